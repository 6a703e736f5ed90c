// One outfit cell of the dress-up window.
#include "shop/UIDressUpCellLayer.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIDressUpLayer.h"

UIDressUpCellLayer* UIDressUpCellLayer::create() { return engine::createAutoreleased<UIDressUpCellLayer>(); }

bool UIDressUpCellLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIDressUpCellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 2, true);
}

bool UIDressUpCellLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIDressUpCellLayer::setInfo(FashionConfig* row, UIDressUpLayer* window) {
    m_row = engine::RefPtr<FashionConfig>(row);
    m_window = window;
    if (m_selected) m_selected->setVisible(false);
    if (!row) return;
    if (m_name) m_name->setString(ConfigLogic::create()->getLangByCode(row->code)->name);
    GlobalDrawing::changeSpriteWithPlist(row->icon + ".png", m_icon.get());
}

void UIDressUpCellLayer::onButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (!m_window || !m_row) return;
    m_window->setSelectedDressUpCell(m_row->code);
    m_window->setInfo(m_row.get());
}

engine::SEL_CCControlHandler UIDressUpCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonClicked", cccontrol_selector(UIDressUpCellLayer::onButtonClicked)}});
}

bool UIDressUpCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_nameLabel", m_name)
                            .add("m_iconSprite", m_icon)
                            .add("m_selectedSprite", m_selected)
                            .add("m_lockSprite", m_lock)
                            .add("m_pButton", m_button),
                        memberName, node);
}
