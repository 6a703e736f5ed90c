// The today page of the sign-in window: day cells from the month's record and the paid fill-in.
#include "events/LoginRewardTodayWin.h"

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "events/ActivityLogic.h"
#include "events/SigninInfo.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Fills the day cells from the month's record and handles the paid fill-in of a missed day. The
// sign-in window calls setTodayInfo on opening and again on each refresh, so a fill first clears
// what the last one added to a cell. A fill with an unsigned today also starts the sign-in itself.
// The fill-in button only asks for confirmation; the confirmed notification then leads to
// fillCheck, and m_info is what the button reads for counts and prices.
LoginRewardTodayWin::LoginRewardTodayWin() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, kFillConfirmed, [this](engine::Ref* sender) { on_btn_visitLater_callback(sender); });
}

LoginRewardTodayWin::~LoginRewardTodayWin() {
    // The page is destroyed when the window switches to the total page, so its observer, which
    // holds a bare this, must go with it.
    engine::NotificationCenter::getInstance()->removeObserver(this, kFillConfirmed);
}

LoginRewardTodayWin* LoginRewardTodayWin::create() { return engine::createAutoreleased<LoginRewardTodayWin>(); }

engine::SEL_CCControlHandler LoginRewardTodayWin::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_VisitLater", cccontrol_selector(LoginRewardTodayWin::on_btn_VisitLater)}});
}

bool LoginRewardTodayWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lay_DayContent", m_days).add("lab_VisitLaterChanceCount", m_chances),
                        memberName, node);
}

void LoginRewardTodayWin::setTodayInfo(SigninInfo* info) {
    // Stored even when null, which makes the fill-in button do nothing until a record arrives.
    m_info = info;
    if (!info) return;
    if (m_chances) {
        // Coin fill-ins are offered before gold ones, in the same order as in on_btn_VisitLater.
        // With 2 coin and 3 gold chances left the label shows 2; with 0 and 3 it shows the gold
        // text with 3.
        if (info->coinsFillLeft >= 1)
            m_chances->setString("剩余补签次数: " + std::to_string(info->coinsFillLeft) + "次");
        else if (info->cashFillLeft >= 1)
            m_chances->setString("剩余金币补签次数: " + std::to_string(info->cashFillLeft) + "次");
        else m_chances->setString("本月所有补签机会已用完!");
    }
    // Cell tags count from 1 and rewards from 0. A missing m_days ends the loop at once but still
    // lets the sign-in below run.
    for (int i = 1; m_days && i <= kCells; ++i) {
        engine::Node* cell = m_days->getChildByTag(i);
        if (!cell) continue;
        cell->removeChildByTag(kFrameTag, true);
        const std::size_t index = static_cast<std::size_t>(i - 1);
        // With 28 rewards, cell 28 reads index 27 and a cell 29 is hidden. The continue below must
        // come before the element access, as a hidden cell has no entry.
        cell->setVisible(index < info->dayRewards.size());
        if (!cell->isVisible()) continue;
        const ActivityReward* day = info->dayRewards[index].get();
        // A day with no reward picture (none configured, or a kind without one) shows its state but no
        // reward: neither the picture left by the layout nor an amount.
        const bool reward = !day->picture.empty();
        auto* picture = dynamic_cast<engine::Sprite*>(cell->getChildByTag(kPictureTag));
        if (picture) picture->setVisible(reward);
        if (reward) GlobalDrawing::changeSpriteWithPlist(day->picture + ".png", picture);
        if (auto* count = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(kCountTag))) {
            count->setVisible(reward);
            count->setString(reward ? "x " + std::to_string(day->num) : std::string());
        }
        if (auto* mark = dynamic_cast<engine::Sprite*>(cell->getChildByTag(kMarkTag))) {
            // A future day has no mark. The other states show it, but only not signed and signed
            // change its picture.
            mark->setVisible(day->state != ActivityReward::kFuture);
            if (day->state == ActivityReward::kNotSigned)
                GlobalDrawing::changeSpriteWithPlist("img_No_Visit.png", mark);
            if (day->state == ActivityReward::kSigned) GlobalDrawing::changeSpriteWithPlist("img_Has_Visit.png", mark);
        }
        // The old background is removed first, or every refresh would add another one under the
        // same tag and yesterday's highlight could remain.
        cell->removeChildByTag(kBackTag, true);
        const bool today = static_cast<int>(index) == info->todayIndex;
        engine::Sprite* back =
            engine::Sprite::createWithSpriteFrameName(today ? "img_Day_Back_Light.png" : "img_Day_Back_Black.png");
        // An empty sprite stands in when the frame is not found, so the calls below have an object
        // to work on.
        if (!back) back = engine::Sprite::create();
        back->setAnchorPoint(engine::Point(0, 0));
        // The order of -10 draws the background behind the cell's picture, count and mark.
        cell->addChild(back, -10, kBackTag);
    }
    // Comes last, so the cells already show the current record when the sign-in starts. Once it is
    // posted as done, the window calls this method again with the record of that time.
    if (!info->signedToday) ActivityLogic::create()->signin();
}

void LoginRewardTodayWin::on_btn_VisitLater(engine::Ref*, engine::ControlEvent) {
    const SigninInfo* info = m_info.get();
    if (!info) return;
    // Coins go first: gold is offered only when no coin chance is left, and with neither left a
    // plain message is shown instead of a question.
    if (info->coinsFillLeft > 0) {
        // Nothing is paid here. The message carries kFillConfirmed, the name this page observes,
        // and fillCheck runs when that is posted.
        GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
            "老板,您确定要花费" + std::to_string(info->coinsFillPrice) + "钞票补签吗?", kFillConfirmed, ""));
    } else if (info->cashFillLeft < 1) {
        GlobalWindows::showMsgBox("老板,您已经没有补签次数了!");
    } else {
        GlobalWindows::showMessageBox(CommonMessage::createWithMessage(
            "老板,您确定要花费" + std::to_string(info->cashFillPrice) + "金币补签吗?", kFillConfirmed, ""));
    }
}

// Neither the day nor the currency is passed on, so the choice made for the question text only
// affects what the player reads.
void LoginRewardTodayWin::on_btn_visitLater_callback(engine::Ref*) { ActivityLogic::create()->fillCheck(); }
