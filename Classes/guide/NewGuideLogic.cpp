// The new-player guide's step machine.
#include "guide/NewGuideLogic.h"

#include <cstdlib>
#include <string>

#include "club/ClubNotifications.h"
#include "data/FeatureStores.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Selectors.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/GuideDataLogic.h"
#include "guide/GuideLogTran.h"
#include "guide/GuideNotifications.h"
#include "guide/GuideStage.h"
#include "net/Transaction.h"
#include "party/PartyLogic.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/Navigator.h"
#include "shell/hub/Screens.h"

namespace {

// The last sub-step of each step that shows a dialog page.
constexpr int kLastPage[NewGuideLogic::kSteps + 1] = {0,   107, 210, 305,  410,  502,  602,
                                                      706, 808, 905, 1002, 1103, 1205, 1303};
constexpr int kGuestMode = 3;      // the club's guest mode while a page shows
constexpr int kStarGuestMode = 2;  // step 5's: every new guest leaves a star
constexpr int kFullOpacity = 255;

GuideStage& stage() { return GuideStage::get(); }

}  // namespace

NewGuideLogic* NewGuideLogic::create() { return instance(); }

void NewGuideLogic::installReplies() {
    // The report's reply says nothing the guide needs.
    GuideLogTran::onReply([](engine::Dictionary*, const GuideLogTran&) {});
}

// Only the stored step is read. The guide stays off with nothing pending until one of the setters
// chooses a sub-step.
NewGuideLogic::NewGuideLogic() : m_step(SaveUserInfo::loadGuideIndex()) {}

// The observers are registered under this object, so they have to go with it.
NewGuideLogic::~NewGuideLogic() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void NewGuideLogic::onInstanceReady() {
    auto* center = engine::NotificationCenter::getInstance();
    // The same text as MsgBoxGuide::kNext, so a tap on the dialog arrives here; the two must stay
    // equal.
    center->addObserver(this, "GUIDE_NEXT", [](engine::Ref*) { NewGuideLogic::create()->stepNext(); });
    center->addObserver(this, ClubNotifications::kGuideSmallGameover,
                        [](engine::Ref*) { NewGuideLogic::create()->defendGameOver(); });
    center->addObserver(this, ClubNotifications::kGuideChairPutok,
                        [](engine::Ref*) { NewGuideLogic::create()->putChairOK(); });
    // Scheduled on the director's scheduler and not on a node, so the timer keeps running when
    // scenes are replaced.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(NewGuideLogic::updateStep),
                                                                      this, kTick, false);
}

// ---- choosing sub-steps ----

void NewGuideLogic::setGuideId(int step) {
    // A plain choice cancels an earlier wait for the club. Step 7 starts at sub-step 701.
    m_waitForClub = false;
    setGuide(true, step, step * 100 + 1);
}

void NewGuideLogic::resumeInClub(int step) {
    setGuideId(step);
    // Must follow setGuideId, which clears this flag.
    m_waitForClub = true;
}

void NewGuideLogic::setGuide(bool on, int step, int subStep) {
    m_step = step;
    m_subStep = subStep;
    // Replaces a sub-step that is still pending: the last choice wins here, unlike in stepNext,
    // which gives way.
    m_pending = true;
    setGuide(on);
    SaveUserInfo::saveGuideIndex(step);
}

void NewGuideLogic::setGuide(bool on, int subStep) {
    // Changes the number without marking it pending, so the caller has to do that, as stepNext
    // does; otherwise its logic would not run.
    m_subStep = subStep;
    setGuide(on);
}

void NewGuideLogic::setGuide(bool on) {
    m_on = on;
    if (on) return;
    stage().closeDialog();
    removeGuiLayer();
}

void NewGuideLogic::stepNext() {
    // Guards against double advances: two quick taps within one tick move the guide by one
    // sub-step.
    if (m_pending) return;
    m_pending = true;
    removeGuiLayer();
    auto* params = engine::Dictionary::create();
    // Has to be read before setGuide below raises the number, since the report names the sub-step
    // being left.
    params->setObject(engine::String::create(std::to_string(m_subStep)), "step");
    Transaction::send<GuideLogTran>(params);
    // The step itself stays the same, so the number may run past the last page. From 210 it
    // becomes 211, which guide2Logic turns into step 3.
    setGuide(true, m_subStep + 1);
}

// Works from inside a step's logic because stepLogic clears the pending flag before it calls that
// logic.
void NewGuideLogic::advanceNow() { stepNext(); }

// ---- the timer ----

void NewGuideLogic::updateStep(float) {
    if (m_on) stepLogic();
    if (!m_fading) return;
    // From 0 in steps of 3 the value reaches 255 after 85 ticks, about 4.25 seconds. The end is
    // tested by equality, so the step must divide 255: with 4 the byte would wrap from 252 to 0
    // and the fade would not end.
    m_fadeOpacity = static_cast<std::uint8_t>(m_fadeOpacity + kFadeStep);
    stage().setDarkOpacity(m_fadeOpacity);
    if (m_fadeOpacity != kFullOpacity) return;
    m_fading = false;
    // Only marks 1301 as pending; the next tick runs it and removes the overlay put up by 1206.
    setGuideId(13);
    stage().setDialogTaps(true);
}

void NewGuideLogic::stepLogic() {
    if (!m_pending) return;
    // A sub-step chosen while a scene change is under way (the club's furniture read as its scene is
    // made) runs once the new scene is on stage, so its page and overlay are not lost with the old one.
    if (engine::Director::getInstance()->getNextScene()) return;
    // The sub-step stays pending while it waits, so advances asked for in the meantime are
    // dropped.
    if (m_waitForClub && !Screens::get().clubOnStage()) return;
    m_waitForClub = false;
    removeGuiLayer();
    // Cleared before the switch, because the logic may choose the next sub-step itself. Clearing
    // it afterwards would lose that choice and stall the guide.
    m_pending = false;
    switch (m_step) {
        case 1: guide1Logic(); break;
        case 2: guide2Logic(); break;
        case 3: guide3Logic(); break;
        case 4: guide4Logic(); break;
        case 5: guide5Logic(); break;
        case 6: guide6Logic(); break;
        case 7: guide7Logic(); break;
        case 8: guide8Logic(); break;
        case 9: guide9Logic(); break;
        case 10: guide10Logic(); break;
        case 11: guide11Logic(); break;
        case 12: guide12Logic(); break;
        case 13: guide13Logic(); break;
        default: break;
    }
}

void NewGuideLogic::page() {
    // The step is tested first, which keeps the table index in range. Numbers past the last page,
    // such as 211, show nothing and only serve to end the step.
    if (m_step < 1 || m_step > kSteps || m_subStep > kLastPage[m_step]) return;
    openGuideBox();
    stage().showPage(m_subStep);
    // Step 5 is left out so that 501 keeps the guest mode as it was and 502 can set its own.
    if (m_step != 5) GlobalClubState::get()->setCustomerState(kGuestMode);
    else if (m_subStep == 502) GlobalClubState::get()->setCustomerState(kStarGuestMode);
}

void NewGuideLogic::act() {
    const GuideStage::Target target = stage().act(m_subStep);
    if (target.kind != GuideStage::Target::kNone) stage().showOverlay(target);
}

void NewGuideLogic::openGuideBox() { stage().openDialog(); }

void NewGuideLogic::removeGuiLayer() { stage().removeOverlay(); }

// ---- the steps ----

void NewGuideLogic::guide1Logic() {
    page();
    // Keeps the player on the first page until the start or skip button is pressed;
    // onStartGuideClicked turns taps on again.
    if (m_subStep == 101) stage().setDialogTaps(false);
    if (m_subStep == 108) {
        // Stored before the demonstration club is built, so a failure there resumes at step 2.
        SaveUserInfo::saveGuideIndex(2);
        GlobalGuideState::get()->guideResumePending = true;  // its furniture read starts that step
        // The id is held as text; atoi gives 0 when it does not begin with a number.
        GuideDataLogic::create()->startGuideData(std::atoi(GlobalPlayers::get()->ownUserId.c_str()));
    }
}

void NewGuideLogic::guide2Logic() {
    page();
    act();
    // One past the last page, 210. The choice is only made pending here, and 301 runs on the next
    // tick; the other steps that end this way work alike.
    if (m_subStep == 211) setGuideId(3);
}

void NewGuideLogic::guide3Logic() {
    page();
    act();
    if (m_subStep == 306) setGuideId(4);
}

void NewGuideLogic::guide4Logic() {
    page();
    act();
    // Until 409 a tap on the dialog does not advance. The advance must come another way, as
    // through putChairOK.
    if (m_subStep == 407) stage().setDialogTaps(false);
    if (m_subStep == 409) stage().setDialogTaps(true);
    if (m_subStep == 411) setGuideId(5);
}

void NewGuideLogic::guide5Logic() {
    page();
    // Stays off through step 5 and is switched on again at 601.
    if (m_subStep == 501) GlobalClubState::get()->menuEnabled = false;
    if (m_subStep == 502) {
        stage().setDialogTaps(false);
        // Nothing the player does ends this sub-step: the guide goes on to the parties at once.
        advanceNow();
    }
    if (m_subStep == 503) setGuideId(6);
}

void NewGuideLogic::guide6Logic() {
    page();
    if (m_subStep == 601) GlobalClubState::get()->menuEnabled = true;
    act();
    // The party window shows no highlight of its own to end this sub-step: the guide joins at once.
    if (m_subStep == 602) advanceNow();
    // Step 7 is not chosen here: LocalPartyScene::onEnter starts it when the party room shows.
    if (m_subStep == 603) PartyLogic::create()->joinParty("", 0);
}

void NewGuideLogic::guide7Logic() {
    page();
    act();
    if (m_subStep == 707) {
        // Stored before leaving the party room, so a failure on the way to the club resumes at
        // step 8 and does not repeat the party.
        SaveUserInfo::saveGuideIndex(8);
        GlobalGuideState::get()->guideResumePending = true;
        Navigator::get().toClubLoading();
    }
}

void NewGuideLogic::guide8Logic() {
    page();
    act();
    if (m_subStep == 809) setGuideId(9);
}

void NewGuideLogic::guide9Logic() {
    page();
    act();
    if (m_subStep == 906) setGuideId(10);
}

void NewGuideLogic::guide10Logic() {
    page();
    act();
    if (m_subStep == 1003) setGuideId(11);
}

void NewGuideLogic::guide11Logic() {
    page();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The timer stops before act() so that it no longer moves the overlay once 1103 puts up its
    // own.
    if (m_subStep == 1103 && m_followingHooligan) {
        scheduler->unscheduleSelector(schedule_selector(NewGuideLogic::hoodlumUpdate), this);
        m_followingHooligan = false;
    }
    act();
    // Starts after act(), which may put up the overlay that the timer moves. The flag prevents a
    // second timer if 1102 runs again.
    if (m_subStep == 1102 && !m_followingHooligan) {
        scheduler->scheduleSelector(schedule_selector(NewGuideLogic::hoodlumUpdate), this, kTick, false);
        m_followingHooligan = true;
    }
    if (m_subStep == 1104) {
        stage().closeDialog();
        // The guide now rests without a pending sub-step; the end-of-game message brings it to
        // step 12 through defendGameOver.
        engine::NotificationCenter::getInstance()->postNotification(GuideNotifications::kGuideDefendGamestart, nullptr);
    }
}

void NewGuideLogic::guide12Logic() {
    page();
    if (m_subStep == 1201) GlobalClubState::get()->menuEnabled = false;
    if (m_subStep == 1206) {
        GlobalClubState::get()->menuEnabled = true;
        stage().closeDialog();
        stage().showOverlay({nullptr, GuideStage::Target::kBlocker});
        // The dark layer is made and the opacity reset before the fade is switched on, since
        // updateStep starts raising it on the same tick.
        stage().makeDarkLayer();
        m_fadeOpacity = 0;
        m_fading = true;
    }
    act();
}

void NewGuideLogic::guide13Logic() {
    page();
    if (m_subStep == 1304) closeGuide();
}

// ---- the end and the events ----

void NewGuideLogic::closeGuide() {
    // Stored first, so an interruption during the reload or scene change does not bring the guide
    // back. Skipping comes through here too, from whichever sub-step is current.
    SaveUserInfo::saveGuideIndex(kOver);
    PlayerLogic::create()->loginPending = false;
    FeatureStores::reloadClub();
    Navigator::get().toRoleCreationScene();
}

void NewGuideLogic::defendGameOver() {
    // Outside the guide the message must change nothing, because setGuideId would switch the guide
    // on and store step 12.
    if (GlobalGuideState::get()->isInGuide()) setGuideId(12);
}

void NewGuideLogic::putChairOK() {
    if (GlobalGuideState::get()->isInGuide()) stepNext();
}

void NewGuideLogic::loadPartyListOk() {
    // The list may arrive when no overlay is up, and then there is nothing to point with.
    if (stage().overlayShown()) stage().pointAtFirstParty();
}

void NewGuideLogic::hoodlumUpdate(float) {
    // A tick that comes after the guide has ended does nothing, even if the timer is still
    // scheduled.
    if (GlobalGuideState::get()->isInGuide()) stage().followHooligan();
}
