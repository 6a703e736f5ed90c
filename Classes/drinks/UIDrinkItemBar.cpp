// One row of the newer drinks window: a drink, its stock, lock and actions.
#include "drinks/UIDrinkItemBar.h"

#include <string>

#include "club/ItemAnimationLayer.h"
#include "data/DrinkCf.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRowParts.h"
#include "drinks/DrinkRules.h"
#include "drinks/DrinksNotifications.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinksLayer.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "drinks/UILevelUpDrinkLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {

constexpr int kRareType = 2;
constexpr int kVipType = 1;
constexpr int kTopLevel = 5;
constexpr int kLimitLabelTag = 1;

void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

UIDrinkItemBar* UIDrinkItemBar::create() { return engine::createAutoreleased<UIDrinkItemBar>(); }

UIDrinkItemBar::~UIDrinkItemBar() = default;

std::string UIDrinkItemBar::getDrinkCode() const { return m_drink ? m_drink->code : std::string(); }

void UIDrinkItemBar::setDrink(Drink* drink, bool allowed) {
    m_drink = drink;
    if (!m_drink) return;
    setDrinkMoney();
    setDrinkIcon();
    setDrinkName();
    setDrinkState();
    // The stock bar takes the place of the bar picture; made once, whatever drink comes later.
    if (!m_stockBar) {
        m_stockBar = DrinkRowParts::barInPlaceOf(m_amountBar.get(), engine::Point(1, 0));
        if (m_stockBar && m_amount && m_amount->getParent()) m_amount->getParent()->reorderChild(m_amount.get(), 10);
    }
    setDrinkStar();
    updateDrinkExtend();
    updateExtendTime();
    schedule(schedule_selector(UIDrinkItemBar::updateExtendTime), 1.0f);
    setExtend(allowed);
}

// ---- text and pictures ----

void UIDrinkItemBar::setDrinkMoney() {
    if (m_drink) DrinkRowParts::showPrices(*m_drink, m_saleMoney.get(), m_buyMoney.get());
}

void UIDrinkItemBar::setDrinkIcon() {
    if (m_drink) DrinkRowParts::showIcon(*m_drink, m_drinkIcon.get());
}

void UIDrinkItemBar::setDrinkName() {
    if (!m_drink) return;
    m_drinkName = DrinkRowParts::name(*m_drink);
    setText(m_drinkNameLabel.get(), m_drinkName);
}

void UIDrinkItemBar::setDrinkAmount() {
    if (!m_drink) return;
    setText(m_amount.get(), std::to_string(m_drink->num) + "/" + std::to_string(m_drink->capacity));
}

void UIDrinkItemBar::updateDrinkExtend() {
    if (!m_drink) return;
    // A drink without a capacity row has no stock to show against it.
    const float percent = m_drink->capacity > 0 ? m_drink->num * 100.0f / m_drink->capacity : 0.0f;
    if (m_stockBar) m_stockBar->setPercentage(percent);
    setDrinkAmount();
}

void UIDrinkItemBar::addDrinkProgress() {
    if (!m_drink) return;
    setDrinkAmount();
    const float percent = m_drink->capacity > 0 ? m_drink->num * 100.0f / m_drink->capacity : 0.0f;
    if (m_stockBar) m_stockBar->setPercentage(percent);
}

void UIDrinkItemBar::setDrinkState() {
    if (!m_drink) return;
    const int type = m_drink->drinkCf.type;
    if (type != kRareType) setEnabled(m_iconButton.get(), false);
    if (m_drink->open) {
        show(m_lock.get(), false);
        if (m_drink->level > 4) setEnabled(m_levelUpButton.get(), false);
    } else {
        setEnabled(m_extendButton.get(), false);
        setEnabled(m_levelUpButton.get(), false);
        setEnabled(m_buyDrink.get(), false);
        show(m_lock.get(), true);
        const std::string unlock = std::to_string(m_drink->drinkCf.unlock);
        if (type == kVipType) {
            setText(m_vipLock.get(), "VIP" + unlock + "解锁");
            show(m_vipLock.get(), true);
        } else if (type == kRareType) {
            setText(m_vipLock.get(), unlock + "级可解锁");
            show(m_vipLock.get(), true);
        }
    }
    if (type == kVipType) show(m_iconBack1.get(), true);
    if (type == kRareType) show(m_iconBack2.get(), true);
}

void UIDrinkItemBar::setDrinkStar() {
    if (!m_drink) return;
    if (m_levelStar)
        for (int tag = 1; tag <= m_drink->level && tag <= kStarCount; ++tag)
            Global::changeSpriteWithPlist(kStarFrame, dynamic_cast<engine::Sprite*>(m_levelStar->getChildByTag(tag)));
    if (m_drink->level >= kTopLevel) setEnabled(m_levelUpButton.get(), false);
    else levelUpLimit();
}

void UIDrinkItemBar::levelUpLimit() {
    if (!m_drink) return;
    bool vip = false;
    const int unlock = DrinkRules::levelUpRequirement(m_drink.get(), &vip);
    if (unlock == 0) return;
    setEnabled(m_levelUpButton.get(), false);
    show(m_levelUpButton.get(), false);
    show(m_levelLimit.get(), true);
    const std::string text = std::to_string(unlock);
    if (m_levelLimit)
        setText(dynamic_cast<engine::LabelTTF*>(m_levelLimit->getChildByTag(kLimitLabelTag)),
                vip ? "VIP" + text + "解锁" : text + "级解锁");
}

void UIDrinkItemBar::setExtend(bool allowed) {
    m_extendAllowed = allowed;
    if (!m_drink) return;
    if (m_drink->upgradeTime > 0) {
        setEnabled(m_extendButton.get(), false);
        show(m_extendNoButton.get(), true);
        return;
    }
    if (!allowed) {
        setEnabled(m_extendButton.get(), false);
        return;
    }
    if (m_drink->open) setEnabled(m_extendButton.get(), m_drink->capacity != m_drink->nextCapacity);
    show(m_extendNoButton.get(), false);
}

void UIDrinkItemBar::extendDrinkProgress() {
    setEnabled(m_extendButton.get(), false);
    show(m_extendNoButton.get(), true);
}

void UIDrinkItemBar::updateExtendTime(float) {
    if (!m_drink) return;
    Global* hub = Global::instance();
    const int remaining = ReplyValues::difference(m_drink->upgradeTime, hub->serverTime);
    if (remaining > 0) {
        setText(m_extendTime.get(), Global::timeFormat(remaining));
        return;
    }
    // During the guide the row ends its own extension. Only a running one, and also when the second of
    // the end was skipped, so that it can never stay running for good.
    if (hub->isInGuide() && m_drink->upgradeTime > 0) DrinkLogic::create()->tankageUpOverOK(m_drink->code);
}

// ---- actions ----

engine::ScrollView* UIDrinkItemBar::listView() const {
    engine::Node* container = getParent();
    return dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
}

bool UIDrinkItemBar::inList(engine::Ref* sender) const {
    return Global::inScrollRange(listView(), dynamic_cast<engine::Node*>(sender));
}

engine::Node* UIDrinkItemBar::openDialog(const char* file, const char* className, engine::NodeLoader* loader) {
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification(DrinksNotifications::kPauseUpdate);
    engine::Node* dialog = Global::openSubUI(file, className, loader, UIDrinksLayer::uiRoot());
    // No dialog would ever give the scrolling back.
    if (!dialog) UIDrinksLayer::resumeScrolling();
    return dialog;
}

void UIDrinkItemBar::onControlBuyClicked(engine::Ref* sender, engine::ControlEvent) {
    engine::RefPtr<UIDrinkItemBar> self(this);
    if (inList(sender)) {
        auto* dialog = dynamic_cast<UIAddDrinkLayer*>(
            openDialog("jinhuo.ccbi", "UIAddDrinkLayer", UIAddDrinkLayerLoader::loader()));
        if (dialog) dialog->init(this);
    }
    if (m_handShown) removeHand();
}

void UIDrinkItemBar::onControlExtendClicked(engine::Ref* sender, engine::ControlEvent) {
    engine::RefPtr<UIDrinkItemBar> self(this);
    if (inList(sender)) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
        extendDrink();
    }
    if (m_handShown) removeHand();
}

void UIDrinkItemBar::onControlLevUpClicked(engine::Ref* sender, engine::ControlEvent) {
    engine::RefPtr<UIDrinkItemBar> self(this);
    if (inList(sender)) levelUpDrink();
    if (m_handShown) removeHand();
}

void UIDrinkItemBar::extendDrink() {
    auto* dialog = dynamic_cast<UIExtendDrinkLayer*>(
        openDialog("kuochong.ccbi", "UIExtendDrinkLayer", UIExtendDrinkLayerLoader::loader()));
    if (dialog) dialog->init(this);
    else setExtend(m_extendAllowed);  // the button the click took goes back
}

void UIDrinkItemBar::levelUpDrink() {
    auto* dialog = dynamic_cast<UILevelUpDrinkLayer*>(
        openDialog("shengji.ccbi", "UILevelUpDrinkLayer", UILevelUpDrinkLayerLoader::loader()));
    if (dialog) dialog->init(this);
}

void UIDrinkItemBar::onIconClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!inList(sender)) return;
    Global::showMsgBoxGameGuide(kRareDrinkText, 0);
}

// ---- task hand ----

void UIDrinkItemBar::showHand(int taskType) {
    m_handShown = true;
    engine::ControlButton* target = taskType == 1   ? m_buyDrink.get()
                                    : taskType == 2 ? m_extendButton.get()
                                    : taskType == 3 ? m_levelUpButton.get()
                                                    : nullptr;
    engine::Node* hand = Global::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), this);
    if (!hand) return;
    hand->setAnchorPoint(engine::Point(0.5f, -0.12f));
    if (target) hand->setPosition(target->getPosition());
    hand->setTag(kHandTag);
}

void UIDrinkItemBar::removeHand() {
    m_handShown = false;
    if (getChildByTag(kHandTag)) removeChildByTag(kHandTag, true);
}

// ---- layout binding ----

engine::SEL_CCControlHandler UIDrinkItemBar::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onControlExtendClicked", cccontrol_selector(UIDrinkItemBar::onControlExtendClicked)},
               {"onControlLevUpClicked", cccontrol_selector(UIDrinkItemBar::onControlLevUpClicked)},
               {"onControlBuyClicked", cccontrol_selector(UIDrinkItemBar::onControlBuyClicked)},
               {"onIconClicked", cccontrol_selector(UIDrinkItemBar::onIconClicked)}});
}

bool UIDrinkItemBar::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("extendButton", m_extendButton)
                            .add("levelUpButton", m_levelUpButton)
                            .add("buyDrink", m_buyDrink)
                            .add("iconButton", m_iconButton)
                            .add("extendNoButton", m_extendNoButton)
                            .add("lock", m_lock)
                            .add("drinkicon", m_drinkIcon)
                            .add("amountbar", m_amountBar)
                            .add("levelLimit", m_levelLimit)
                            .add("drinkBar", m_drinkBar)
                            .add("iconback1", m_iconBack1)
                            .add("iconback2", m_iconBack2)
                            .add("drinkname", m_drinkNameLabel)
                            .add("salemoney", m_saleMoney)
                            .add("buymoney", m_buyMoney)
                            .add("extendTime", m_extendTime)
                            .add("amount", m_amount)
                            .add("viplock", m_vipLock)
                            .add("levelStar", m_levelStar),
                        name, node);
}

void UIDrinkItemBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) { setEnabled(m_iconButton.get(), false); }
