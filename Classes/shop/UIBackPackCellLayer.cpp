// One material cell of the backpack.
#include "shop/UIBackPackCellLayer.h"

#include "data/ConfigLogic.h"
#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Screens.h"
#include "shop/UIMallSLLayer.h"

namespace {
// Keeps a copy of the shown item's code, count and sell price, and answers the cell's two buttons.
// Selling goes through the sell box of the base class, while giving looks the item's row up by the
// copied code and passes it to the picker. Both handlers first ask pressedInGrid whether the press
// counts.
constexpr int kGoodsItem = 1;  // goods kind of the gift picker
constexpr int kGive = 0;       // the picker gives rather than asks
}  // namespace

UIBackPackCellLayer* UIBackPackCellLayer::create() { return engine::createAutoreleased<UIBackPackCellLayer>(); }

void UIBackPackCellLayer::setIconInfo(ItemObj* item) {
    // The base class receives the item even when it is null; the copies below then keep their
    // former values.
    BackPackCell::setIconInfo(item);
    if (!item) return;
    m_code = item->code;
    m_num = item->num;
    m_sellPrice = item->config.sellprice;
}

void UIBackPackCellLayer::onSellButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (pressedInGrid(sender)) openSellBox();
}

void UIBackPackCellLayer::onGiveButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!pressedInGrid(sender)) return;
    engine::Node* club = Screens::get().clubScene();
    ItemConfig* row = ConfigLogic::create()->getItemConfig(m_code);
    // Without a club scene to hold the picker, or a config row for the code, the press does
    // nothing.
    if (!club || !row) return;
    // The cast gives null if the layout could not be read as a picker, and init is then skipped.
    if (auto* picker = dynamic_cast<UIMallSLLayer*>(
            GlobalWindows::openSubUI("shangcheng_sl.ccbi", "UIMallSLLayer", UIMallSLLayerLoader::loader(), club)))
        picker->init(row, kGoodsItem, kGive);
}

engine::SEL_CCControlHandler UIBackPackCellLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onSellButtonClicked", cccontrol_selector(UIBackPackCellLayer::onSellButtonClicked)},
                       {"onGiveButtonClicked", cccontrol_selector(UIBackPackCellLayer::onGiveButtonClicked)}});
}

bool UIBackPackCellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(cellMembers(), memberName, node);
}
