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

// Draws one drink as a list row and opens the restock, extension and level-up dialogs for it.
// setDrink must come first: it binds the drink, runs the drawing steps in a fixed order and starts
// a one-second timer for the extension countdown. Later the window calls single steps again when a
// notice names this drink, and they redraw from the same bound object. A tap is first checked
// against the list's visible range; opening a dialog then freezes the list, and the dialog gets
// the row itself to work on.
constexpr int kRareType = 2;
constexpr int kVipType = 1;
constexpr int kTopLevel = 5;
constexpr int kLimitLabelTag = 1;

// These three helpers accept null, since a layout may leave a member unbound.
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

// The order matters: setDrinkState turns off the buttons of a locked drink, setDrinkStar may then
// replace the level-up button, and setExtend comes last because it alone can turn a button on. If
// the drink cannot be shown, nothing is drawn and no timer starts.
void UIDrinkItemBar::setDrink(Drink* drink, bool allowed) {
    if (!m_row.show(drink)) return;
    setDrinkState();
    // The stock bar takes the place of the bar picture; made once, whatever drink comes later.
    if (m_row.placeBar(engine::Point(1, 0)) && m_row.stock && m_row.stock->getParent())
        m_row.stock->getParent()->reorderChild(m_row.stock.get(), 10);
    setDrinkStar();
    updateDrinkExtend();
    // Called once directly, or the countdown would stay blank for the first second.
    updateExtendTime();
    schedule(schedule_selector(UIDrinkItemBar::updateExtendTime), 1.0f);
    setExtend(allowed);
}

// ---- text and pictures ----

void UIDrinkItemBar::setDrinkMoney() { m_row.showPrices(); }

void UIDrinkItemBar::setDrinkIcon() { m_row.showIcon(); }

void UIDrinkItemBar::setDrinkName() { m_row.showName(); }

void UIDrinkItemBar::setDrinkAmount() {
    if (!m_row.drink) return;
    setText(m_row.stock.get(), std::to_string(m_row.drink->num) + "/" + std::to_string(m_row.drink->capacity));
}

void UIDrinkItemBar::updateDrinkExtend() {
    if (!m_row.drink) return;
    // A drink without a capacity row has no stock to show against it.
    const float percent = m_row.drink->capacity > 0 ? m_row.drink->num * 100.0f / m_row.drink->capacity : 0.0f;
    // The percentage was worked out in floating point through 100.0f: 30 of 120 gives 25, where a
    // plain integer 30 / 120 would give 0.
    if (m_row.bar) m_row.bar->setPercentage(percent);
    setDrinkAmount();
}

// Reads the new stock from the bound drink, so the drink must be updated before the notice that
// leads here.
void UIDrinkItemBar::addDrinkProgress() {
    if (!m_row.drink) return;
    setDrinkAmount();
    const float percent = m_row.drink->capacity > 0 ? m_row.drink->num * 100.0f / m_row.drink->capacity : 0.0f;
    if (m_row.bar) m_row.bar->setPercentage(percent);
}

// Only switches buttons off; for an open drink they keep the state they had, apart from level-up
// at level 5 and the extension button, which setExtend settles afterwards.
void UIDrinkItemBar::setDrinkState() {
    if (!m_row.drink) return;
    const int type = m_row.drink->drinkCf.type;
    if (type != kRareType) setEnabled(m_iconButton.get(), false);
    if (m_row.drink->open) {
        show(m_lock.get(), false);
        if (m_row.drink->level > 4) setEnabled(m_levelUpButton.get(), false);
    } else {
        setEnabled(m_extendButton.get(), false);
        setEnabled(m_levelUpButton.get(), false);
        setEnabled(m_buyDrink.get(), false);
        show(m_lock.get(), true);
        const std::string unlock = std::to_string(m_row.drink->drinkCf.unlock);
        // An unlock value of 3 reads "VIP3解锁" for a VIP drink and "3级可解锁" for a rare one. Other
        // types show the lock without a text.
        if (type == kVipType) {
            setText(m_row.lockText.get(), "VIP" + unlock + "解锁");
            show(m_row.lockText.get(), true);
        } else if (type == kRareType) {
            setText(m_row.lockText.get(), unlock + "级可解锁");
            show(m_row.lockText.get(), true);
        }
    }
    if (type == kVipType) show(m_iconBack1.get(), true);
    if (type == kRareType) show(m_iconBack2.get(), true);
}

void UIDrinkItemBar::setDrinkStar() {
    if (!m_row.drink) return;
    // The star sprites carry the tags 1 to 5, so level 3 lights tags 1, 2 and 3. The second bound
    // stops a level above 5 from asking for a tag outside that range.
    if (m_levelStar)
        for (int tag = 1; tag <= m_row.drink->level && tag <= kStarCount; ++tag)
            Global::changeSpriteWithPlist(kStarFrame, dynamic_cast<engine::Sprite*>(m_levelStar->getChildByTag(tag)));
    // At the top level there is no next requirement to look up, so levelUpLimit is asked only
    // below it.
    if (m_row.drink->level >= kTopLevel) setEnabled(m_levelUpButton.get(), false);
    else levelUpLimit();
}

void UIDrinkItemBar::levelUpLimit() {
    if (!m_row.drink) return;
    bool vip = false;
    const int unlock = DrinkRules::levelUpRequirement(m_row.drink.get(), &vip);
    // 0 means that nothing stands in the way of the next level, and the button is left as it is.
    // Otherwise the limit picture takes the button's place, and the vip flag picks the wording: 8
    // becomes "VIP8解锁" or "8级解锁".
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
    // Remembered even without a drink, so that extendDrink can put the button back if its dialog
    // fails to open.
    m_extendAllowed = allowed;
    if (!m_row.drink) return;
    // A running extension is tested before the window's answer: this row must show its busy
    // picture even while the limit bars every row from starting another.
    if (m_row.drink->upgradeTime > 0) {
        setEnabled(m_extendButton.get(), false);
        show(m_extendNoButton.get(), true);
        return;
    }
    if (!allowed) {
        setEnabled(m_extendButton.get(), false);
        return;
    }
    // Equal capacities mean there is no further step: 200 with a next capacity of 200 leaves the
    // button off. A locked drink is skipped and keeps the button disabled by setDrinkState.
    if (m_row.drink->open) setEnabled(m_extendButton.get(), m_row.drink->capacity != m_row.drink->nextCapacity);
    show(m_extendNoButton.get(), false);
}

// Does not look at upgradeTime, so the row shows as busy as soon as the notice of a started
// extension arrives.
void UIDrinkItemBar::extendDrinkProgress() {
    setEnabled(m_extendButton.get(), false);
    show(m_extendNoButton.get(), true);
}

void UIDrinkItemBar::updateExtendTime(float) {
    if (!m_row.drink) return;
    Global* hub = Global::instance();
    // While time remains only the label changes. Outside the guide, reaching zero does nothing
    // here; the window redraws the row when the notice of the finished extension comes in.
    const int remaining = ReplyValues::difference(m_row.drink->upgradeTime, hub->serverTime);
    if (remaining > 0) {
        setText(m_extendTime.get(), Global::timeFormat(remaining));
        return;
    }
    // During the guide the row ends its own extension. Only a running one, and also when the second of
    // the end was skipped, so that it can never stay running for good.
    if (hub->isInGuide() && m_row.drink->upgradeTime > 0) DrinkLogic::create()->tankageUpOverOK(m_row.drink->code);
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
    // Posted without an object, which UIDrinksLayer::pauseUpdate reads as "stop scrolling";
    // resumeScrolling posts the same notice with one. It goes out before the dialog is read, so
    // the failure path below has to undo it.
    center->postNotification(DrinksNotifications::kPauseUpdate);
    engine::Node* dialog = Global::openSubUI(file, className, loader, UIDrinksLayer::uiRoot());
    // No dialog would ever give the scrolling back.
    if (!dialog) UIDrinksLayer::resumeScrolling();
    return dialog;
}

void UIDrinkItemBar::onControlBuyClicked(engine::Ref* sender, engine::ControlEvent) {
    // The row is still used after the dialog code has run, so it is held until the handler ends.
    engine::RefPtr<UIDrinkItemBar> self(this);
    if (inList(sender)) {
        auto* dialog = dynamic_cast<UIAddDrinkLayer*>(
            openDialog("jinhuo.ccbi", "UIAddDrinkLayer", UIAddDrinkLayerLoader::loader()));
        if (dialog) dialog->init(this);
    }
    // Outside the range test on purpose of the hand: any tap on the button takes it away, even one
    // that opens nothing.
    if (m_handShown) removeHand();
}

void UIDrinkItemBar::onControlExtendClicked(engine::Ref* sender, engine::ControlEvent) {
    engine::RefPtr<UIDrinkItemBar> self(this);
    if (inList(sender)) {
        // Disabled before the dialog opens, so a second tap cannot open another; extendDrink
        // restores it if no dialog comes.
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

// Unlike the extension, no button was switched off on the way here, so a dialog that fails to open
// leaves nothing to restore.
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
    // A task kind outside 1 to 3 gives no target; the hand is still added, but stays at its
    // default position.
    engine::ControlButton* target = taskType == 1   ? m_buyDrink.get()
                                    : taskType == 2 ? m_extendButton.get()
                                    : taskType == 3 ? m_levelUpButton.get()
                                                    : nullptr;
    engine::Node* hand = Global::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), this);
    // m_handShown is already true at this point even though no hand exists; removeHand allows for
    // that by looking for the tag before removing.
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
    return BIND_MEMBERS(
        m_row.bind({"drinkname", "drinkicon", "salemoney", "buymoney", "amount", "amountbar", "viplock"})
            .add("extendButton", m_extendButton)
            .add("levelUpButton", m_levelUpButton)
            .add("buyDrink", m_buyDrink)
            .add("iconButton", m_iconButton)
            .add("extendNoButton", m_extendNoButton)
            .add("lock", m_lock)
            .add("levelLimit", m_levelLimit)
            .add("drinkBar", m_drinkBar)
            .add("iconback1", m_iconBack1)
            .add("iconback2", m_iconBack2)
            .add("extendTime", m_extendTime)
            .add("levelStar", m_levelStar),
        name, node);
}

// Runs while the layout is being read, thus before the window calls setDrink on the row.
void UIDrinkItemBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) { setEnabled(m_iconButton.get(), false); }
