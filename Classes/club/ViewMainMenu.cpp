// The main screen's panel of feature buttons, inside the shared frame.
#include "club/ViewMainMenu.h"

#include "engine/core/NotificationCenter.h"

ViewMainMenu* ViewMainMenu::create() { return engine::createAutoreleased<ViewMainMenu>(); }

void ViewMainMenu::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ViewMainMenu::initViewButton),
                                                           "open_menu_button", nullptr);
}

void ViewMainMenu::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, "open_menu_button");
    engine::Layer::onExit();
}

void ViewMainMenu::initViewButton(engine::Ref*) {
    // Waits for the panel's buttons and their lock labels ("11级解锁").
}

engine::SEL_MenuHandler ViewMainMenu::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ViewMainMenu::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ViewMainMenu::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void ViewMainMenu::completedAnimationSequenceNamed(const char*) {}

