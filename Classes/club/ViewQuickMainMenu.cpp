// The main screen's quick menu of feature buttons.
#include "club/ViewQuickMainMenu.h"

#include "engine/core/NotificationCenter.h"

ViewQuickMainMenu* ViewQuickMainMenu::create() { return engine::createAutoreleased<ViewQuickMainMenu>(); }

void ViewQuickMainMenu::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ViewQuickMainMenu::initViewButton),
                                                           "open_menu_button", nullptr);
}

void ViewQuickMainMenu::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, "open_menu_button");
    engine::Layer::onExit();
}

void ViewQuickMainMenu::initViewButton(engine::Ref*) {
    // Waits for the menu's buttons and their lock labels.
}

engine::SEL_MenuHandler ViewQuickMainMenu::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ViewQuickMainMenu::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool ViewQuickMainMenu::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

