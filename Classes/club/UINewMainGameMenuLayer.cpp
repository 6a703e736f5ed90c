// The second design of the main screen over the player's own club.
#include "club/UINewMainGameMenuLayer.h"

#include "club/GameScene.h"
#include "engine/core/NotificationCenter.h"
#include "shell/hub/Global.h"
#include "shell/widgets/UIOptionLayer.h"

UINewMainGameMenuLayer::UINewMainGameMenuLayer() {
    Global::instance()->mainGameMenuLayer = this;
    Global::instance()->clubMode = 1;
    Global::instance()->mainMenuShown = true;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::showEmailCountCallback), "SHOW_EMAIL_COUNT",
                        nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::setVip), "CHANGE_VIP_LEVEL", nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::getRewardHint), "GET_ACTIVE_REWARD", nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::openFirstRecharge), "OPEN_FIRST_RECHARGE",
                        nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::openActive), "OPEN_ACTIVE", nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::haveTaskHintCallback), "HAVE_TASK", nullptr);
    center->addObserver(this, callfuncO_selector(UINewMainGameMenuLayer::firstRechargeSuccess),
                        "FIRST_RECHARGE_SUCCESS", nullptr);
}

UINewMainGameMenuLayer::~UINewMainGameMenuLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Global::instance()->mainMenuShown = false;
    Global::clearEntry(Global::instance()->mainGameMenuLayer, this);
}

UINewMainGameMenuLayer* UINewMainGameMenuLayer::create() {
    return engine::createAutoreleased<UINewMainGameMenuLayer>();
}

void UINewMainGameMenuLayer::playerResoureChangeCallBack() {
    // Waits for the screen's labels and bars.
}

void UINewMainGameMenuLayer::onSetBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    Global* hub = Global::instance();
    // In the guide only the guide's own (sender-less) presses get through.
    if ((hub->isInGuide() && sender) || !hub->menuEnabled) return;
    if (!hub->gameScene) return;
    Global::openSubUI("shezhi.ccbi", "UIOptionLayer", UIOptionLayerLoader::loader(), hub->gameScene);
}

void UINewMainGameMenuLayer::showEmailCountCallback(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::setVip(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::getRewardHint(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::openFirstRecharge(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::openActive(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::haveTaskHintCallback(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

void UINewMainGameMenuLayer::firstRechargeSuccess(engine::Ref*) {
    // Waits for the screen's badges, labels and buttons.
}

engine::SEL_MenuHandler UINewMainGameMenuLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UINewMainGameMenuLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UINewMainGameMenuLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UINewMainGameMenuLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

