// The older guided tour.
#include "guide/GuideLogic.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Selectors.h"
#include "engine/scene/Director.h"
#include "guide/GuideStage.h"
#include "guide/TutorialLogic.h"
#include "shell/hub/GlobalGuideState.h"

namespace {

// The last sub-step of steps 1 to 6 that shows a page of the box; steps 7 and 8 show none.
constexpr int kLastPage[GuideLogic::kSteps + 1] = {0, 11, 112, 228, 311, 405, 506, 0, 0};

GuideStage& stage() { return GuideStage::get(); }

}  // namespace

GuideLogic* GuideLogic::create() { return instance(); }

GuideLogic::~GuideLogic() = default;

// Switching off keeps the step and sub-step, so a later setGuide(true) runs the same sub-step
// again.
void GuideLogic::setGuide(bool on) {
    m_on = on;
    if (on) {
        stepLogic();
        return;
    }
    close();
    removeGuiLayer();
}

void GuideLogic::setGuide(bool on, int subStep) {
    // Stored first, because setGuide(on) runs the step at once and reads it.
    m_subStep = subStep;
    setGuide(on);
}

void GuideLogic::setGuide(bool on, int step, int subStep) {
    m_step = step;
    m_subStep = subStep;
    setGuide(on);
}

void GuideLogic::guideNext(engine::Ref*) {
    removeGuiLayer();
    // Only the sub-step moves on, for example from 11 to 12 in step 1. The step stays the same
    // until the three-argument setGuide changes it.
    setGuide(true, m_subStep + 1);
}

void GuideLogic::openGuideBox() { stage().openOlderBox(); }

void GuideLogic::addGuiLayer(engine::Node* target) {
    removeGuiLayer();
    // Without a target the overlay only blocks touches.
    stage().showOlderOverlay({target, target ? GuideStage::Target::kPress : GuideStage::Target::kBlocker});
}

void GuideLogic::removeGuiLayer() { stage().removeOlderOverlay(); }

void GuideLogic::close() { stage().removeOlderBox(); }

void GuideLogic::hoodlumUpdate(float) {
    if (GlobalGuideState::get()->isInGuide()) stage().followOlderHooligan();
}

void GuideLogic::stepLogic() {
    // This check keeps the kLastPage index in range. With the initial step 0, nothing runs.
    if (m_step >= 1 && m_step <= kSteps) runStep();
}

void GuideLogic::runStep() {
    // Past the last page the step still acts but shows no page: in step 3, 228 has a page and 229
    // has none. The 0 of steps 7 and 8 rules out every positive sub-step.
    if (m_subStep <= kLastPage[m_step]) {
        openGuideBox();
        stage().showOlderPage(m_subStep);
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Following stops before sub-step 310 acts, so the timer no longer moves the overlay that this
    // sub-step may show.
    if (m_subStep == 310 && m_followingHooligan) {
        scheduler->unscheduleSelector(schedule_selector(GuideLogic::hoodlumUpdate), this);
        m_followingHooligan = false;
    }
    const GuideStage::Target target = stage().actOlder(m_step, m_subStep);
    // kNone leaves the present overlay as it is.
    if (target.kind != GuideStage::Target::kNone) {
        removeGuiLayer();
        stage().showOlderOverlay(target);
    }
    // Taps stay as last set: off from 304, on again at 305, off at 309. Sub-steps not listed
    // change nothing.
    switch (m_subStep) {
        case 109:
        case 304:
        case 309: stage().setOlderBoxTaps(false); break;
        case 305: stage().setOlderBoxTaps(true); break;
        default: break;
    }
    // The flag keeps the timer from being scheduled twice when 309 runs again.
    if (m_subStep == 309 && !m_followingHooligan) {
        scheduler->scheduleSelector(schedule_selector(GuideLogic::hoodlumUpdate), this, kTick, false);
        m_followingHooligan = true;
    }
    // The steps that finish report it.
    if (m_step == 1 && m_subStep == 12) TutorialLogic::create()->setTutorial(2);
    if (m_step == 2 && m_subStep == 113) TutorialLogic::create()->setTutorial(3);
    if (m_step == 3 && m_subStep == 229) TutorialLogic::create()->setTutorial(4);
    // The last step reports before the box goes and the menu opens its last two entries.
    if (m_step == 6 && m_subStep == 507) {
        TutorialLogic::create()->setTutorial(7);
        close();
        stage().openMenuEntry(7);
        stage().openMenuEntry(8);
    }
}
