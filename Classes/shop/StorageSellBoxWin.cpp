// The depot's sell box: how many of an owned item to sell (1 to the owned count) and the money they bring.
#include "shop/StorageSellBoxWin.h"

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/TipUtil.h"

float StorageSellBoxWin::s_addHeld = 0;
float StorageSellBoxWin::s_reduceHeld = 0;

StorageSellBoxWin* StorageSellBoxWin::create() { return engine::createAutoreleased<StorageSellBoxWin>(); }

StorageSellBoxWin* StorageSellBoxWin::openFor(ItemObj* item, engine::Node* cell, engine::Node* parent) {
    if (!item || !parent) return nullptr;
    auto* box = dynamic_cast<StorageSellBoxWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, StorageSellBoxWinLoader::loader(), parent));
    if (!box) return nullptr;
    box->setInfo(item);
    TipUtil::setTipPosition(box, cell, 0);
    return box;
}

void StorageSellBoxWin::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
}

void StorageSellBoxWin::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void StorageSellBoxWin::setInfo(const ItemObj* item) {
    if (!item) return;
    m_maximum = item->num;
    m_chosen = 1;
    m_code = item->code;
    m_price = item->config.sellprice;
    const Lang* lang = ConfigLogic::create()->getLangByCode(m_code);
    if (m_name) m_name->setString(lang ? lang->name : m_code);
    setCount(m_chosen);
}

void StorageSellBoxWin::setCount(int n) {
    if (m_countLabel) m_countLabel->setString(std::to_string(n));
    if (m_money) m_money->setString(std::to_string(static_cast<long long>(n) * m_price));
}

void StorageSellBoxWin::onAddBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_chosen >= m_maximum) return;
    ++m_chosen;
    setCount(m_chosen);
}

void StorageSellBoxWin::onMinusBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_chosen <= 1) return;
    --m_chosen;
    setCount(m_chosen);
}

void StorageSellBoxWin::update(float dt) {
    if (m_add && m_add->isPushed()) {
        s_addHeld += dt;
        // Below the delay the minus button is not looked at in this frame.
        if (s_addHeld < kHoldDelay) return;
        onAddBtnClicked(m_add.get(), engine::kControlEventTouchDown);
    } else {
        s_addHeld = 0;
    }
    if (m_reduce && m_reduce->isPushed()) {
        s_reduceHeld += dt;
        if (s_reduceHeld < kHoldDelay) return;
        onMinusBtnClicked(m_reduce.get(), engine::kControlEventTouchDown);
    } else {
        s_reduceHeld = 0;
    }
}

void StorageSellBoxWin::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed()) return;
    const std::string code = m_code;
    const int count = m_chosen;
    close();
    engine::RefPtr<engine::String> text(engine::String::create(code));
    ItemLogic::create()->sellItem(text.get(), count);
}

engine::SEL_CCControlHandler StorageSellBoxWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_NumberAdd", cccontrol_selector(StorageSellBoxWin::onAddBtnClicked)},
                       {"on_btn_NumberReduce", cccontrol_selector(StorageSellBoxWin::onMinusBtnClicked)},
                       {"on_btn_BuyItem", cccontrol_selector(StorageSellBoxWin::onOkBtnClicked)}});
}

bool StorageSellBoxWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_StoreItemName", m_name)
                            .add("lab_BuyNumber", m_countLabel)
                            .add("lab_MoneyCount", m_money)
                            .add("btn_NumberAdd", m_add)
                            .add("btn_NumberReduce", m_reduce),
                        memberName, node);
}
