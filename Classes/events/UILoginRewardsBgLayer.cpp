// The consecutive-login rewards window.
#include "events/UILoginRewardsBgLayer.h"

#include "shell/hub/Global.h"

UILoginRewardsBgLayer* UILoginRewardsBgLayer::create() { return engine::createAutoreleased<UILoginRewardsBgLayer>(); }

void UILoginRewardsBgLayer::onEnter() {
    engine::Layer::onEnter();
    Global::instance()->loginRewardsOpen = true;
}

void UILoginRewardsBgLayer::onExit() {
    Global::instance()->loginRewardsOpen = false;
    engine::Layer::onExit();
}
