// The server choice windows' animation manager and grid.
#include "login/ServerChoiceParts.h"

#include "engine/ui/ControlButton.h"

// Moves the window from one animation manager to the next. The old one is cleared only while its
// delegate is still this window, leaving another listener alone.
void ServerChoiceParts::hook(engine::AnimationManager* next, engine::AnimationManagerDelegate* window) {
    if (manager && manager->getDelegate() == window) manager->setDelegate(nullptr);
    manager = next;
    if (next) next->setDelegate(window);
}

MemberBindings ServerChoiceParts::bind() {
    return MemberBindings().add("scr_ServerItemArea", area).add("btn_ServerItem", serverButton);
}
