// The local party's window: the way home and the head picture.
#include "guide/LocalPartyMainUI.h"

#include <charconv>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/GuideDataLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

LocalPartyMainUI::LocalPartyMainUI() { s_current = this; }

LocalPartyMainUI::~LocalPartyMainUI() {
    if (s_current == this) s_current = nullptr;
}

LocalPartyMainUI* LocalPartyMainUI::create() { return engine::createAutoreleased<LocalPartyMainUI>(); }

engine::SEL_CCControlHandler LocalPartyMainUI::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onGoHomeClicked", cccontrol_selector(LocalPartyMainUI::onGoHome)}});
}

bool LocalPartyMainUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    BIND_MEMBERS(MemberBindings().add("goHome", m_goHome).add("icon", m_icon), memberName, node);
    return true;  // every other member of the shared layout is shown as drawn
}

void LocalPartyMainUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::SpriteFrame* head = engine::SpriteFrameCache::getInstance()->spriteFrameByName("head101.png");
    if (head && m_icon) m_icon->setDisplayFrame(head);
}

void LocalPartyMainUI::onGoHome(engine::Ref*, engine::ControlEvent) {
    // The demonstration club is the own player's: the user id the hub keeps as text, read as an integer.
    const std::string& text = GlobalPlayers::get()->ownUserId;
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    GuideDataLogic::create()->startGuideData(id);
}
