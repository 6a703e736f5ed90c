// The secretary's work panel: her profile, level and bonuses, the four works, the countdown and finishing at once.
#include "mail/SecPanelWin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "club/ClubStage.h"
#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "mail/Secretary.h"
#include "mail/SecretaryFigures.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Runs the secretary's work panel. A work button leads through chooseWork to a confirmation box,
// whose notification brings the work's index to doWorkOk, which starts the work; workStarted and
// workOver then update marks and buttons. Finishing at once takes the same route through a price
// question to finishAtOnce. The secretary is fetched anew from SecretaryLogic on each use, while
// m_ready blocks a second choice until workStarted runs. One index from 0 to 3 links buttons,
// confirmation texts and work rows.
constexpr const char* kDoWorkOk = "doWorkOk";
constexpr const char* kFinishAtOnce = "FINISH_WORK_ATONCE";
constexpr int kLockTag = 1001;  // Global::addLock's label
constexpr float kLockFontSize = 14;

const char* const kConfirmTexts[SecPanelWin::kWorks] = {
    "老板～确定要给小秘书指派[打扫卫生]的工作吗?", "老板～确定要给小秘书指派[夜店活动]的工作吗?",
    "老板～确定要给小秘书指派[仓库整理]的工作吗?", "老板～确定要给小秘书指派[口碑营销]的工作吗?"};
constexpr const char* kTopLevelText = "强兵不压将,小秘书等级已达到玩家等级,无法指派工作,请尽快提升您的等级";
constexpr const char* kPriceFormat = "是否消耗 %d金币 立即完成工作";
constexpr const char* kNoGoldText = "老板~您的金币不足，无法完成该操作";
constexpr const char* kLockFormat = "小秘书%d级解锁";
constexpr SecretaryLabelTags kLabelTags{{1, 2, 3}, {11, 12, 13}, {43, 44, 45}, 21, 31, 1};

const char* const kObserved[] = {kDoWorkOk, kFinishAtOnce};

// Measured against the server time kept in Global, not the device's clock.
std::int64_t secondsLeft(const Secretary* sec) {
    return ReplyValues::difference64(sec->workingEnd, Global::instance()->serverTime);
}

}  // namespace

SecPanelWin* SecPanelWin::create() { return engine::createAutoreleased<SecPanelWin>(); }

SecPanelWin* SecPanelWin::open() {
    // Without a club stage the panel opens in the running scene.
    engine::Node* parent = Global::instance()->clubStage;
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    return dynamic_cast<SecPanelWin*>(Global::openSubUI(kLayoutFile, kClassName, SecPanelWinLoader::loader(), parent));
}

bool SecPanelWin::init() {
    // A failed base init returns before any observer is added.
    if (!SecretaryPanel::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(SecPanelWin::doWorkOk), kDoWorkOk, nullptr);
    center->addObserver(this, callfuncO_selector(SecPanelWin::finishAtOnce), kFinishAtOnce, nullptr);
    return true;
}

void SecPanelWin::onEnter() {
    SecretaryPanel::onEnter();
    // The order matters: fillPanel turns the quick-complete button off and may turn the work
    // buttons on, so the state of a running work has to be applied after it.
    fillPanel();
    // Fills the time label now, since the schedule's first tick comes a second later.
    countdown();
    for (int work = 1; work <= kWorks; ++work) showMark(work, false);
    if (const Secretary* sec = getSec()) {
        const int running = SecretaryLogic::workNumber(sec->working);
        if (running > 0) {
            showMark(running, true);
            setWorkButtonsEnabled(false);
            if (m_quickComplete) m_quickComplete->setEnabled(true);
        }
    }
    // Runs after fillPanel, which enables work buttons without looking at their unlock levels.
    applyLocks();
    schedule(schedule_selector(SecPanelWin::countdown), 1.0f);
}

void SecPanelWin::onExit() {
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) center->removeObserver(this, name);
    SecretaryPanel::onExit();
}

Secretary* SecPanelWin::getSec() const { return SecretaryLogic::create()->getSecretaryInfo(); }

engine::ControlButton* SecPanelWin::getWorkBtn(int index) const {
    return index >= 0 && index < kWorks ? m_works[index].get() : nullptr;
}

void SecPanelWin::addArrowAtBtn(engine::Node* node) {
    if (!node) return;
    Global::addArrow(node);
    engine::Node* arrow = node->getChildByTag(1000);
    if (!arrow) return;
    const engine::Size& size = node->getContentSize();
    // Half the arrow's height above the node's top edge: for a node of 100 by 40 and an arrow 20
    // high, the position is (50, 50).
    arrow->setPosition(size.width / 2, size.height + arrow->getContentSize().height / 2);
}

// Each started minute is charged in full: 60 seconds cost one kPricePerMinute, 61 seconds cost
// two, and 0 or less costs nothing. Capping the minutes at INT_MAX / kPricePerMinute keeps the
// product within int.
int SecPanelWin::quickCompletePrice(std::int64_t secondsLeft) {
    const double minutes = std::ceil(static_cast<double>(secondsLeft) / 60.0);
    if (minutes <= 0) return 0;
    return static_cast<int>(std::min(minutes, static_cast<double>(INT_MAX / kPricePerMinute))) * kPricePerMinute;
}

std::string SecPanelWin::timeLeftText(std::int64_t secondsLeft) {
    if (secondsLeft < 1) return "00:00:00";
    // Clamped before the cast, because timeFormat is given an int and the difference has 64 bits.
    return Global::timeFormat(static_cast<int>(std::min<std::int64_t>(secondsLeft, INT_MAX)));
}

float SecPanelWin::expPercent(int exp, int nextExp) {
    // At the highest level there is no next experience: the bar stays full.
    if (nextExp <= 0) return 100.0f;
    // Multiplied as long long, since exp * 100 passes the int range from about 21.5 million. The
    // division drops fractions: 1 of 3 gives 33. Experience above nextExp gives more than 100.
    return static_cast<float>(static_cast<long long>(exp) * 100 / nextExp);
}

void SecPanelWin::setWorkButtonsEnabled(bool enabled) {
    for (auto& button : m_works)
        if (button) button->setEnabled(enabled);
}

// Redraws all that depends on the secretary's record and resets the buttons as if no work were
// running. Callers must then restore a running work's state and call applyLocks.
void SecPanelWin::fillPanel() {
    const Secretary* sec = getSec();
    if (!sec) return;
    if (m_bar) m_bar->setPercentage(expPercent(sec->exp, sec->nextExp));
    showSecretaryFigures(*sec, kLabelTags, kWorks, [this](int tag, const std::string& text) { setLabel(tag, text); });
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", sec->exp, sec->nextExp);
    setLabel(kExpTag, text);
    if (m_labels)
        if (engine::Node* exp = m_labels->getChildByTag(kExpTag)) exp->setZOrder(100);
    std::snprintf(text, sizeof text, "LV:%d", sec->level);
    setLabel(kLevelTag, text);
    std::snprintf(text, sizeof text, "img_SecretaryHead_%d.png", SecretaryLogic::create()->getSecretaryKey());
    Global::changeSpriteWithPlist(text, m_headPicture.get());
    if (m_quickComplete) m_quickComplete->setEnabled(false);
    // She never gets ahead of the player's level.
    if (sec->exp >= sec->nextExp && Global::instance()->ownPlayer.res.level == sec->level) {
        // Takes both full experience and equal levels: at level 10 with 500/500 she is blocked
        // beside a level 10 player, but not beside a level 11 one.
        setWorkButtonsEnabled(false);
        Global::showMsgBox(kTopLevelText);
    } else {
        // Enables all four works, even those she has not unlocked; applyLocks turns these off
        // again.
        setWorkButtonsEnabled(true);
    }
}

void SecPanelWin::applyLocks() {
    const Secretary* sec = getSec();
    if (!sec) return;
    for (int i = 0; i < kWorks; ++i) {
        engine::ControlButton* button = m_works[i].get();
        const SecWorkConfig* row = secretaryWorkRow(sec, i);
        if (!button || !row) continue;
        // The unlock level itself is enough: with unlock 5, level 4 is locked and level 5 is open.
        if (sec->level < row->unlock) {
            button->setEnabled(false);
            char text[64];
            std::snprintf(text, sizeof text, kLockFormat, row->unlock);
            Global::addLock(button, text);
            // The label is looked up only after addLock, which puts it on the button.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(button->getChildByTag(kLockTag)))
                label->setFontSize(kLockFontSize * Global::wScale);
        } else {
            Global::removeLock(button);
        }
    }
}

// The elapsed time passed in is ignored. Every tick works out the rest from the end time, so late
// or skipped ticks add no error.
void SecPanelWin::countdown(float) {
    const Secretary* sec = getSec();
    if (!sec) return;
    setLabel(kTimeLeftTag, timeLeftText(secondsLeft(sec)));
}

// The index must be 0 to 3, as it picks the text unchecked. It travels in the message as a string:
// the depot button sends "2", which doWorkOk turns back into 2.
void SecPanelWin::chooseWork(int index) {
    if (m_ready != 1) return;
    Global::showMessageBox(CommonMessage::createWithMessage(kConfirmTexts[index], kDoWorkOk, "",
                                                            engine::String::create(std::to_string(index))));
}

void SecPanelWin::on_btn_WorkSweep(engine::Ref*, engine::ControlEvent) { chooseWork(0); }
void SecPanelWin::on_btn_WorkEvent(engine::Ref*, engine::ControlEvent) { chooseWork(1); }
void SecPanelWin::on_btn_WorkDepot(engine::Ref*, engine::ControlEvent) { chooseWork(2); }
void SecPanelWin::on_btn_WorkMarket(engine::Ref*, engine::ControlEvent) { chooseWork(3); }

void SecPanelWin::doWorkOk(engine::Ref* object) {
    const std::optional<int> index = ReplyValues::exactIntegerOf(secretaryNoticeText(object));
    // Text that is no exact integer, or an index without a work row, ends here with nothing
    // started and m_ready unchanged.
    const SecWorkConfig* row = index ? secretaryWorkRow(getSec(), *index) : nullptr;
    if (!row) return;
    SecretaryLogic::create()->startWork(row->work);
    // Further choices are ignored from here until workStarted sets it back to 1.
    m_ready = 0;
    if (m_quickComplete) m_quickComplete->setEnabled(true);
    Global::removeArrow(m_works[0].get());
}

// A call without an object only makes the panel ready again; marks and buttons stay as they are.
void SecPanelWin::workStarted(engine::Ref* object) {
    m_ready = 1;
    if (!object) return;
    showMark(SecretaryLogic::workNumber(secretaryNoticeText(object)), true);
    setWorkButtonsEnabled(false);
}

void SecPanelWin::workOver(engine::Ref* object) {
    // The text here is already the work's number, whereas workStarted has to convert its text with
    // workNumber.
    showMark(ReplyValues::integerOf(secretaryNoticeText(object)), false);
    fillPanel();
    // Has to follow fillPanel, which may have just enabled locked works.
    applyLocks();
}

void SecPanelWin::on_btn_QuickComplete(engine::Ref*, engine::ControlEvent) {
    const Secretary* sec = getSec();
    if (!sec) return;
    const int price = quickCompletePrice(secondsLeft(sec));
    // No time is left, so there is nothing to pay for and no question is asked.
    if (price <= 0) return;
    if (Global::instance()->ownPlayer.res.cash >= price) {
        char text[128];
        std::snprintf(text, sizeof text, kPriceFormat, price);
        // The price shown is the one at the moment of the press; the message does not carry it,
        // and finishAtOnce passes none on.
        Global::showMessageBox(CommonMessage::createWithMessage(text, kFinishAtOnce, ""));
    } else {
        Global::showMsgBox(kNoGoldText);
    }
}

void SecPanelWin::finishAtOnce(engine::Ref*) {
    Global::removeArrow(m_quickComplete.get());
    SecretaryLogic::create()->finishWorkAtOnce();
}

void SecPanelWin::on_btn_Close(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

// Answers only for controls whose target is this panel; others get null.
engine::SEL_CCControlHandler SecPanelWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_WorkSweep", cccontrol_selector(SecPanelWin::on_btn_WorkSweep)},
               {"on_btn_WorkEvent", cccontrol_selector(SecPanelWin::on_btn_WorkEvent)},
               {"on_btn_WorkDepot", cccontrol_selector(SecPanelWin::on_btn_WorkDepot)},
               {"on_btn_WorkMarket", cccontrol_selector(SecPanelWin::on_btn_WorkMarket)},
               {"on_btn_QuickComplete", cccontrol_selector(SecPanelWin::on_btn_QuickComplete)},
               {"on_btn_Close", cccontrol_selector(SecPanelWin::on_btn_Close)}});
}

bool SecPanelWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The order of m_works is fixed here and must match the indexes the button handlers pass to
    // chooseWork, or a button would ask about one work and be locked by the level of another.
    return BIND_MEMBERS(bindings("Container", "img_Exp")
                            .add("img_HeadPic", m_headPicture)
                            .add("btn_QuickComplete", m_quickComplete)
                            .add("btn_WorkSweep", m_works[0])
                            .add("btn_WorkEvent", m_works[1])
                            .add("btn_WorkDepot", m_works[2])
                            .add("btn_WorkMarket", m_works[3]),
                        name, node);
}
