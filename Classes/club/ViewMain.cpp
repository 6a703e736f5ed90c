// The main screen over the player's own club: figures, badges and the buttons to every feature.
#include "club/ViewMain.h"

#include "engine/core/NotificationCenter.h"
#include "shell/hub/Global.h"

ViewMain::ViewMain() {
    Global::instance()->viewMain = this;
    Global::instance()->clubMode = 1;
    Global::instance()->mainMenuShown = true;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ViewMain::showEmailCountCallback), "SHOW_EMAIL_COUNT", nullptr);
    center->addObserver(this, callfuncO_selector(ViewMain::haveTaskHintCallback), "HAVE_TASK", nullptr);
    center->addObserver(this, callfuncO_selector(ViewMain::setVip), "CHANGE_VIP_LEVEL", nullptr);
    center->addObserver(this, callfuncO_selector(ViewMain::setRechargeBtn), "FIRST_RECHARGE_SUCCESS", nullptr);
    center->addObserver(this, callfuncO_selector(ViewMain::levelUpCallback), "open_menu_button", nullptr);
}

ViewMain::~ViewMain() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Global::instance()->mainMenuShown = false;
    Global::clearEntry(Global::instance()->viewMain, this);
}

ViewMain* ViewMain::create() { return engine::createAutoreleased<ViewMain>(); }

void ViewMain::playerResoureChangeCallBack() {
    // Waits for the screen's labels and bars.
}

void ViewMain::setPlayerResoureData() {
    const Player& own = Global::instance()->ownPlayer;
    shownDrinkIncome = own.drinkIncome;
    shownDrinkTime = own.drinkTime;
    // Drawing these and the other resource figures waits for the screen's labels and bars.
}

void ViewMain::showEmailCountCallback(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void ViewMain::haveTaskHintCallback(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void ViewMain::setVip(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void ViewMain::setRechargeBtn(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void ViewMain::levelUpCallback(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

engine::SEL_MenuHandler ViewMain::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ViewMain::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ViewMain::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

