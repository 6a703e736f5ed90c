// The account windows' shared steps: binding, timelines, the way back and the reply to the sent form.
#include "login/AccountFormWin.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "login/LoginNotifications.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Runs the course both account windows share. The end of "Default Timeline" has the derived window
// make its boxes; Back and an accepted reply both play "Quit Timeline", whose end removes the
// window. m_pending carries the chosen step from the button to that end, and a refused reply sets
// it to kIdle again. The login-complete notice is observed from construction to destruction.
AccountFormWin::AccountFormWin() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(AccountFormWin::replied),
                                                           LoginNotifications::kStcLoginLoginComplete, nullptr);
}

AccountFormWin::~AccountFormWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void AccountFormWin::setAnimationManager(engine::AnimationManager* manager) { m_form.hook(manager, this); }

void AccountFormWin::onExit() {
    TemplateWin::onExit();
    // A null manager makes the form let go of the one it held, so no timeline end reaches the
    // window once it has left the stage.
    setAnimationManager(nullptr);
}

void AccountFormWin::registerWithTouchDispatcher() { registerAsModal(1); }

bool AccountFormWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return target == this && BIND_MEMBERS(m_form.labels(), memberName, node);
}

void AccountFormWin::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) == "Default Timeline") initEditBox();
    if (!AccountForm::isQuit(name)) return;
    // Keeps the window alive to the end of this method: an observer of the notice or quitEnded()
    // may drop other references to it, and removeFromParentAndCleanup() still has to run on it.
    engine::RefPtr<AccountFormWin> self(this);
    if (m_pending == kBack)
        engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kCtcLoginGotoLoginmain);
    quitEnded();
    removeFromParentAndCleanup(true);
}

void AccountFormWin::on_btn_Back(engine::Ref*, engine::ControlEvent) {
    // A repeated press while the way back is pending must not start the quit timeline again.
    if (m_pending == kBack) return;
    m_pending = kBack;
    m_form.quit();
}

engine::EditBox* AccountFormWin::editBoxNamed(std::string_view labelName) const { return m_form.boxNamed(labelName); }

engine::SEL_CCControlHandler AccountFormWin::resolveForm(const char* selectorName, engine::SEL_CCControlHandler ok,
                                                         std::pair<const char*, engine::SEL_CCControlHandler> second) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", ok}, second, {"on_btn_Back", cccontrol_selector(AccountFormWin::on_btn_Back)}});
}

void AccountFormWin::replied(engine::Ref* reply) {
    GlobalWindows::closeWaitWin();
    if (acceptReply(reply)) {
        m_form.quit();
        return;
    }
    m_pending = kIdle;
    m_form.showBoxes(true);
}
