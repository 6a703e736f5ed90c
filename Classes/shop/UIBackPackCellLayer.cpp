// One material cell of the backpack.
#include "shop/UIBackPackCellLayer.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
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
#include "shop/UIMallSLLayer.h"

namespace {

constexpr int kGoodsItem = 1;  // goods kind of the gift picker
constexpr int kGive = 0;       // the picker gives rather than asks

engine::ScrollView* gridOf(engine::Node* cell) {
    engine::Node* container = cell->getParent();
    return container ? dynamic_cast<engine::ScrollView*>(container->getParent()) : nullptr;
}

}  // namespace

UIBackPackCellLayer* UIBackPackCellLayer::create() { return engine::createAutoreleased<UIBackPackCellLayer>(); }

bool UIBackPackCellLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIBackPackCellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIBackPackCellLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && GlobalDrawing::touchInNode(this, touch->getLocation());
}

void UIBackPackCellLayer::setIconInfo(ItemObj* item) {
    m_item = engine::RefPtr<ItemObj>(item);
    if (!item) return;
    m_code = item->code;
    m_num = item->num;
    m_sellPrice = item->config.sellprice;
    const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
    if (m_name) m_name->setString(lang->name);
    if (m_text) m_text->setString(lang->desc);
    if (m_count) m_count->setString("x" + std::to_string(item->num));
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
}

void UIBackPackCellLayer::onSellButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!m_item || !GlobalDrawing::inScrollRange(gridOf(this), dynamic_cast<engine::Node*>(sender))) return;
    engine::Node* club = Screens::get().clubScene();
    if (!club) return;
    if (auto* box = dynamic_cast<UIBackPackSellBoxLayer*>(
            GlobalWindows::openSubUI(UIBackPackSellBoxLayer::kLayoutFile, UIBackPackSellBoxLayer::kClassName,
                                     UIBackPackSellBoxLayerLoader::loader(), club)))
        box->setInfo(m_item.get());
}

void UIBackPackCellLayer::onGiveButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!m_item || !GlobalDrawing::inScrollRange(gridOf(this), dynamic_cast<engine::Node*>(sender))) return;
    engine::Node* club = Screens::get().clubScene();
    ItemConfig* row = ConfigLogic::create()->getItemConfig(m_code);
    if (!club || !row) return;
    if (auto* picker = dynamic_cast<UIMallSLLayer*>(
            GlobalWindows::openSubUI("shangcheng_sl.ccbi", "UIMallSLLayer", UIMallSLLayerLoader::loader(), club)))
        picker->init(row, kGoodsItem, kGive);
}

engine::SEL_CCControlHandler UIBackPackCellLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onSellButtonClicked", cccontrol_selector(UIBackPackCellLayer::onSellButtonClicked)},
                       {"onGiveButtonClicked", cccontrol_selector(UIBackPackCellLayer::onGiveButtonClicked)}});
}

bool UIBackPackCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("t", m_name).add("n", m_count).add("i", m_icon).add("m_pTextLabel", m_text),
                        memberName, node);
}
