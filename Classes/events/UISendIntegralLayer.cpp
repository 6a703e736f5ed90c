// The points exchange panel.
#include "events/UISendIntegralLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "events/EventLogic.h"
#include "events/EventsNotifications.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIMallLayer.h"

namespace {
// Trades the player's points for goods in fixed amounts and shows the balance. The amount buttons
// all lead to exchange, which compares the amount with m_balance and passes the request to
// EventLogic. That balance is a copy which refresh takes from the player's data, so the label and
// the check work from the same number. The table here holds the tips in the order of the tip
// buttons' tags, so moving an entry gives a button the wrong text.
constexpr const char* kTips[9] = {"使用后增加当日派对购买饮品上限10次",
                                  "在世界面前向所爱的人宣示你心中的火热的爱意吧！",
                                  "使用后店里出现顾客的时间间隔直接达到极限值，持续时间5分钟",
                                  "使用后获得100万游戏币",
                                  "教师常穿着的服装",
                                  "超级调制配方100%开启稀有饮品血腥玛丽（也是升级必需品）",
                                  "一个字：酷！(奢华度+656)",
                                  "疯测纪念专属装饰。（奢华度+363）",
                                  "友谊地久天长……"};
}  // namespace

// The callfuncO form calls its handler with a Ref argument, which is why refresh has a parameter
// it doesn't use.
UISendIntegralLayer::UISendIntegralLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UISendIntegralLayer::refresh),
                                                           EventsNotifications::kActive2ChangeIntegral, nullptr);
}

// The observer is registered on this object and must go with it, or a later points notification
// would reach a destroyed panel.
UISendIntegralLayer::~UISendIntegralLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UISendIntegralLayer* UISendIntegralLayer::create() { return engine::createAutoreleased<UISendIntegralLayer>(); }

// Shows the real balance as soon as the panel enters the scene; until this first refresh m_balance
// is 0.
void UISendIntegralLayer::onEnter() {
    SeasonalPanel::onEnter();
    refresh();
}

// The balance is copied even when no label is bound, because exchange depends on it. The
// subscription starts in the constructor, before the layout can bind the label, so the label has
// to be tested here.
void UISendIntegralLayer::refresh(engine::Ref*) {
    m_balance = GlobalPlayers::get()->ownPlayer.res.vipjf;
    if (m_score) m_score->setString(std::to_string(m_balance));
}

// Tags count from 1 and the table from 0: tag 1 reads entry 0 and tag 9 entry 8. Tags such as 0 or
// 10 are turned away before they could index outside the table.
std::string UISendIntegralLayer::tipText(int tag) { return tag >= 1 && tag <= 9 ? kTips[tag - 1] : ""; }

void UISendIntegralLayer::exchange(int points) {
    // An exact balance is enough: 300 points pay for the 300 exchange, while 299 only bring up the
    // message and send no request.
    if (m_balance < points) return GlobalWindows::showMsgWithLabel(kShortText);
    EventLogic::create()->exchangejf(points);
    // Nothing is subtracted here; the balance is read again from the player's data as it stands
    // now. A change that comes later is picked up through the notification.
    refresh();
}

// Each of these handlers only fixes the amount for its button. A new amount needs a handler here,
// its selector name in the table below and a button in the layout that uses that name.
void UISendIntegralLayer::on100Clicked(engine::Ref*, engine::ControlEvent) { exchange(100); }
void UISendIntegralLayer::on300Clicked(engine::Ref*, engine::ControlEvent) { exchange(300); }
void UISendIntegralLayer::on500Clicked(engine::Ref*, engine::ControlEvent) { exchange(500); }
void UISendIntegralLayer::on1000Clicked(engine::Ref*, engine::ControlEvent) { exchange(1000); }
void UISendIntegralLayer::on3000Clicked(engine::Ref*, engine::ControlEvent) { exchange(3000); }
void UISendIntegralLayer::on5000Clicked(engine::Ref*, engine::ControlEvent) { exchange(5000); }
void UISendIntegralLayer::on10000Clicked(engine::Ref*, engine::ControlEvent) { exchange(10000); }
void UISendIntegralLayer::on30000Clicked(engine::Ref*, engine::ControlEvent) { exchange(30000); }
void UISendIntegralLayer::on50000Clicked(engine::Ref*, engine::ControlEvent) { exchange(50000); }

void UISendIntegralLayer::onClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* parent = currentRoot();
    // Opens the mall and presses its recharge button at once, so the player doesn't have to find
    // it there. If the mall can't be loaded, the cast gives null and the press is skipped.
    if (auto* mall = dynamic_cast<UIMallLayer*>(
            GlobalWindows::openSubUI("shangcheng.ccbi", "UIMallLayer", UIMallLayerLoader::loader(), parent)))
        mall->onRechargeBtnClicked(nullptr, engine::kControlEventTouchUpInside);
}

// The tag of the pressed button picks the tip, so one handler serves all the tip buttons; a sender
// that isn't a node is ignored.
void UISendIntegralLayer::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Any other tag gives an empty bubble.
    std::string text = tipText(button->getTag());
    // The single space stands in for a missing tip, so showTip is never handed an empty text from
    // here.
    if (text.empty()) text.assign(1, ' ');  // not = " ": GCC 12 warns falsely on it (-Wrestrict)
    showTip(button, text, getChildByTag(kFontTag), button->getParent());
}

engine::SEL_CCControlHandler UISendIntegralLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    // Selectors meant for another target are declined, so only names addressed to this panel are
    // looked up in its table.
    if (target != this) return nullptr;
    using L = UISendIntegralLayer;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(L::onClicked)},
                       {"on100Clicked", cccontrol_selector(L::on100Clicked)},
                       {"on300Clicked", cccontrol_selector(L::on300Clicked)},
                       {"on500Clicked", cccontrol_selector(L::on500Clicked)},
                       {"on1000Clicked", cccontrol_selector(L::on1000Clicked)},
                       {"on3000Clicked", cccontrol_selector(L::on3000Clicked)},
                       {"on5000Clicked", cccontrol_selector(L::on5000Clicked)},
                       {"on10000Clicked", cccontrol_selector(L::on10000Clicked)},
                       {"on30000Clicked", cccontrol_selector(L::on30000Clicked)},
                       {"on50000Clicked", cccontrol_selector(L::on50000Clicked)},
                       {"onTipsBtnClicked", cccontrol_selector(L::onTipsBtnClicked)}});
}

bool UISendIntegralLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The label stays null if the layout has no node of this name, and refresh then only updates
    // the number.
    return BIND_MEMBERS(MemberBindings().add("m_pScoreLabel", m_score), memberName, node);
}
