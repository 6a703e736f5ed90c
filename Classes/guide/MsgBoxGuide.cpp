// The guides' talking box.
#include "guide/MsgBoxGuide.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/NewGuideLogic.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Holds no reference: the scene owns the dialog, and the destructor clears this pointer.
MsgBoxGuide* s_dialog = nullptr;
// Shared by both guides' boxes, not kept per box.
int s_currentPage = MsgBoxGuide::kFirstPage;
}  // namespace

MsgBoxGuide::MsgBoxGuide() { s_currentPage = kFirstPage; }

MsgBoxGuide::~MsgBoxGuide() {
    // The older guide's box going leaves the new-player guide's dialog in place.
    if (s_dialog == this) s_dialog = nullptr;
}

MsgBoxGuide* MsgBoxGuide::create() { return engine::createAutoreleased<MsgBoxGuide>(); }

bool MsgBoxGuide::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void MsgBoxGuide::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

bool MsgBoxGuide::ccTouchBegan(engine::Touch*, engine::Event*) {
    // No page counts as shown until the first setMessage, so a box that has just been read lets
    // touches through. The answer comes on touch down; a second tap before the next tick is
    // dropped by stepNext.
    if (!pageShown || !acceptsTaps) return false;
    engine::NotificationCenter::getInstance()->postNotification(kNext, nullptr);
    return true;
}

MsgBoxGuide* MsgBoxGuide::createDlg() {
    // Keeps the dialog single: later calls return the same box until it is destroyed.
    if (s_dialog) return s_dialog;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    // Null when nothing was read or the root is of another class. The pointer then stays unset, so
    // the next call tries again.
    auto* made = dynamic_cast<MsgBoxGuide*>(
        GlobalWindows::openSubUI(kDialogFile, kClassName, MsgBoxGuideLoader::loader(), scene));
    if (!made) return nullptr;
    made->setZOrder(kDialogZ);
    s_dialog = made;
    return made;
}

MsgBoxGuide* MsgBoxGuide::dialog() { return s_dialog; }

void MsgBoxGuide::close() {
    // The pointer is not reset here, because the destructor does it, possibly during this very
    // call. Nothing may use the dialog after this line.
    if (s_dialog && s_dialog->getParent()) s_dialog->removeFromParentAndCleanup(true);
}

int MsgBoxGuide::currentPage() { return s_currentPage; }

void MsgBoxGuide::setMessage(int page) {
    pageShown = true;
    // Hiding comes before showing, so asking for the same page again leaves it visible. A tag
    // without a child shows nothing but is still remembered.
    if (engine::Node* shown = getChildByTag(s_currentPage)) shown->setVisible(false);
    s_currentPage = page;
    if (engine::Node* next = getChildByTag(page)) next->setVisible(true);
}

void MsgBoxGuide::onStartGuideClicked(engine::Ref*, engine::ControlEvent) {
    // Sub-step 101 turns taps off so that a button has to be pressed; from here on taps move the
    // guide again.
    acceptsTaps = true;
    NewGuideLogic::create()->stepNext();
}

void MsgBoxGuide::onSkipGuideClicked(engine::Ref*, engine::ControlEvent) { NewGuideLogic::create()->skipGuide(); }

engine::SEL_CCControlHandler MsgBoxGuide::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    // The names are matched as text against those in the layout file, so renaming a handler must
    // leave these strings alone.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onStartGuideClicked", cccontrol_selector(MsgBoxGuide::onStartGuideClicked)},
                       {"onSkipGuideClicked", cccontrol_selector(MsgBoxGuide::onSkipGuideClicked)}});
}
