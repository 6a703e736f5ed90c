// The add-friends hub: import, search and the recommended friends.
#include "social/UIFriendsLayer.h"

UIFriendsLayer* UIFriendsLayer::create() { return engine::createAutoreleased<UIFriendsLayer>(); }
