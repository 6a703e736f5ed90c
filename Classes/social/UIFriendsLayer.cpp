// The add-friends hub: import, search and the recommended friends.
#include "social/UIFriendsLayer.h"

UIFriendsLayer* UIFriendsLayer::create() { return engine::createAutoreleased<UIFriendsLayer>(); }

engine::SEL_MenuHandler UIFriendsLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIFriendsLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIFriendsLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void UIFriendsLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

