// One props cell of the backpack.
#include "shop/UIBackPackItemCellLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/Lang.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "shop/UIBackPackSellBoxLayer.h"

namespace {

// The grid a cell lies in: its container's scroll view.
engine::ScrollView* gridOf(engine::Node* cell) {
    engine::Node* container = cell->getParent();
    return container ? dynamic_cast<engine::ScrollView*>(container->getParent()) : nullptr;
}

}  // namespace

UIBackPackItemCellLayer* UIBackPackItemCellLayer::create() { return engine::createAutoreleased<UIBackPackItemCellLayer>(); }

bool UIBackPackItemCellLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIBackPackItemCellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIBackPackItemCellLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && GlobalDrawing::touchInNode(this, touch->getLocation());
}

void UIBackPackItemCellLayer::setIconInfo(ItemObj* item) {
    m_item = engine::RefPtr<ItemObj>(item);
    if (!item) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
    if (m_name) m_name->setString(lang->name);
    if (m_text) m_text->setString(lang->desc);
    if (m_count) m_count->setString("x" + std::to_string(item->num));
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
    if (m_use) m_use->setEnabled(item->config.used != 0);
}

void UIBackPackItemCellLayer::onButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!m_item || !GlobalDrawing::inScrollRange(gridOf(this), dynamic_cast<engine::Node*>(sender))) return;
    ItemLogic::create()->useItem(engine::String::create(m_item->code), nullptr);
}

void UIBackPackItemCellLayer::onSellBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!m_item || !GlobalDrawing::inScrollRange(gridOf(this), dynamic_cast<engine::Node*>(sender))) return;
    engine::Node* club = Screens::get().clubScene();
    if (!club) return;
    if (auto* box = dynamic_cast<UIBackPackSellBoxLayer*>(
            GlobalWindows::openSubUI(UIBackPackSellBoxLayer::kLayoutFile, UIBackPackSellBoxLayer::kClassName,
                                     UIBackPackSellBoxLayerLoader::loader(), club)))
        box->setInfo(m_item.get());
}

engine::SEL_CCControlHandler UIBackPackItemCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onButtonClicked", cccontrol_selector(UIBackPackItemCellLayer::onButtonClicked)},
                       {"onSellBtnClicked", cccontrol_selector(UIBackPackItemCellLayer::onSellBtnClicked)}});
}

bool UIBackPackItemCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("t", m_name)
                            .add("n", m_count)
                            .add("i", m_icon)
                            .add("m_pTextLabel", m_text)
                            .add("m_pUseBtn", m_use),
                        memberName, node);
}
