// The month's sign-in window: page switching and the refresh after the sign-in replies.
#include "events/LoginRewardMainWin.h"

#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/ActivityLogic.h"
#include "events/LoginRewardTodayWin.h"
#include "events/LoginRewardTotalWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Runs the sign-in window as two pages that take turns in m_content, with m_page telling which one
// is up. Entering the window, pressing a page button and the two notifications all end in
// initRewardMain, which finds or opens the page by its tag, hands it the current sign-in record
// and updates the month picture and the day count. Notifications refresh only the page they
// concern, while switchTo removes the old page before the new one is opened.
LoginRewardMainWin::LoginRewardMainWin() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // The callbacks capture a bare this, so the destructor must remove both observers or a later
    // post would call into a destroyed window.
    centre->addObserver(this, ActivityLogic::kSignedPost, [this](engine::Ref* sender) { visitlater_callback(sender); });
    centre->addObserver(this, ActivityLogic::kClaimedPost, [this](engine::Ref* sender) { getit_callback(sender); });
}

LoginRewardMainWin::~LoginRewardMainWin() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, ActivityLogic::kSignedPost);
    centre->removeObserver(this, ActivityLogic::kClaimedPost);
}

LoginRewardMainWin* LoginRewardMainWin::create() { return engine::createAutoreleased<LoginRewardMainWin>(); }

// m_page starts at 0, so the first entry opens the today page. A later entry fills the page again
// from the current record.
void LoginRewardMainWin::onEnter() {
    TemplateWin::onEnter();
    // Coming back from a window the frame stacked over keeps the page shown.
    initRewardMain(m_page == kTotal ? kTotal : kToday);
}

engine::SEL_CCControlHandler LoginRewardMainWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_TodayReward", cccontrol_selector(LoginRewardMainWin::on_btn_TodayReward)},
                       {"on_btn_TotalReward", cccontrol_selector(LoginRewardMainWin::on_btn_TotalReward)}});
}

bool LoginRewardMainWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lay_Content", m_content)
                            .add("img_Month", m_month)
                            .add("lab_LoginTimes", m_loginTimes)
                            .add("btn_TodayReward", m_todayButton)
                            .add("btn_TotalReward", m_totalButton),
                        memberName, node);
}

void LoginRewardMainWin::initRewardMain(int page) {
    SigninInfo* info = ActivityLogic::create()->getSigninInfo();
    if (!m_content) return;
    // Set before the page is filled, because filling the today page can start a sign-in and
    // visitlater_callback compares m_page when the result is posted. Without m_content it keeps
    // its old value, so no page counts as shown.
    m_page = page;
    if (page == kToday) {
        if (m_todayButton) m_todayButton->setEnabled(false);
        // A page already in place is found by tag and filled again, so a refresh does not stack a
        // second copy on top.
        auto* today = dynamic_cast<LoginRewardTodayWin*>(m_content->getChildByTag(kTodayTag));
        if (!today)
            today = dynamic_cast<LoginRewardTodayWin*>(
                GlobalWindows::openSubUI(LoginRewardTodayWin::kLayoutFile, LoginRewardTodayWin::kClassName,
                                         LoginRewardTodayWinLoader::loader(), m_content.get()));
        if (today) {
            // The lookup above and the removal in switchTo both depend on this tag; an untagged
            // page would be opened again and never taken out.
            today->setTag(kTodayTag);
            today->setTodayInfo(info);
        }
    } else {
        if (m_totalButton) m_totalButton->setEnabled(false);
        auto* total = dynamic_cast<LoginRewardTotalWin*>(m_content->getChildByTag(kTotalTag));
        if (!total)
            total = dynamic_cast<LoginRewardTotalWin*>(
                GlobalWindows::openSubUI(LoginRewardTotalWin::kLayoutFile, LoginRewardTotalWin::kClassName,
                                         LoginRewardTotalWinLoader::loader(), m_content.get()));
        if (total) {
            total->setTag(kTotalTag);
            total->setTotalInfo(info);
        }
    }
    // Without a record the page is still opened, but the month picture and day count keep what
    // they had.
    if (!info) return;
    // The month goes into the name without a leading zero: month 7 gives "img_Month_7.png".
    GlobalDrawing::changeSpriteWithPlist("img_Month_" + std::to_string(info->currMonth) + ".png", m_month.get());
    if (m_loginTimes) m_loginTimes->setString("已签到 " + std::to_string(info->signedDays) + " 天");
}

// A post that arrives while the total page is up needs no work here, since switching back builds
// the today page anew from the record.
void LoginRewardMainWin::visitlater_callback(engine::Ref*) {
    if (m_page == kToday) initRewardMain(kToday);
}

void LoginRewardMainWin::getit_callback(engine::Ref*) {
    if (m_page == kTotal) initRewardMain(kTotal);
}

void LoginRewardMainWin::switchTo(int page) {
    // Pressing the button of the page already shown does nothing, so it is neither removed nor
    // read again.
    if (m_page == page || !m_content) return;
    engine::ControlButton* shown = page == kToday ? m_todayButton.get() : m_totalButton.get();
    engine::ControlButton* other = page == kToday ? m_totalButton.get() : m_todayButton.get();
    GlobalDrawing::setDisableButton(other, shown);
    // The page being left is removed with cleanup, which keeps one page at a time in m_content.
    // Its scroll or input state is not kept for the way back.
    m_content->removeChildByTag(page == kToday ? kTotalTag : kTodayTag, true);
    initRewardMain(page);
}

void LoginRewardMainWin::on_btn_TodayReward(engine::Ref*, engine::ControlEvent) { switchTo(kToday); }

void LoginRewardMainWin::on_btn_TotalReward(engine::Ref*, engine::ControlEvent) { switchTo(kTotal); }
