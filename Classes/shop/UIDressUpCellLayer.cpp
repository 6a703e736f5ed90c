// One outfit cell of the dress-up window.
#include "shop/UIDressUpCellLayer.h"

#include "engine/scene/Director.h"
#include "shop/UIDressUpLayer.h"

// Shows one outfit and reports a press to the dress-up window that owns the choice. setInfo must
// supply both the row and the window first, as a press does nothing without them. The base class
// receives the layout's member names here and draws the outfit.
UIDressUpCellLayer::UIDressUpCellLayer()
    : OutfitCell({"m_nameLabel", "m_iconSprite", "m_selectedSprite", "m_lockSprite", "m_pButton"}) {}

UIDressUpCellLayer* UIDressUpCellLayer::create() { return engine::createAutoreleased<UIDressUpCellLayer>(); }

void UIDressUpCellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 2, true);
}

bool UIDressUpCellLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIDressUpCellLayer::setInfo(FashionConfig* row, UIDressUpLayer* window) {
    m_row = row;
    m_window = window;
    // Clears the chosen mark first, so a cell given a new row does not keep the old one's mark.
    setChosenShown(false);
    if (row) showOutfit(*row);
}

void UIDressUpCellLayer::onButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (!m_window || !m_row) return;
    // The window first moves the selection to this outfit's code, then receives the full row.
    m_window->setSelectedDressUpCell(m_row->code);
    m_window->setInfo(m_row.get());
}

engine::SEL_CCControlHandler UIDressUpCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonClicked", cccontrol_selector(UIDressUpCellLayer::onButtonClicked)}});
}
