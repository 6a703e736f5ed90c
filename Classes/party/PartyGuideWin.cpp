// One step of the party room's first-visit guide.
#include "party/PartyGuideWin.h"

#include <cstdio>

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Darkens the screen around one node, explains it with a text and tells how the step ended.
// setGuideInfo works out the target's world rectangle and lays dark layers beside it. A finished
// tap posts the notification and removes the step; the button stores the player's flag and removes
// it without posting. The layers are added anew on each setGuideInfo call, so a window takes one
// call.
PartyGuideWin* PartyGuideWin::create() { return engine::createAutoreleased<PartyGuideWin>(); }

void PartyGuideWin::registerWithTouchDispatcher() { registerAsModal(1); }

bool PartyGuideWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_Msg", m_message).add("btn_Jump", m_jump), memberName, node);
}

engine::SEL_CCControlHandler PartyGuideWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Jump", cccontrol_selector(PartyGuideWin::on_btn_Jump)}});
}

std::string PartyGuideWin::doneKey() {
    char key[32];
    // The longest result is 8 letters, 11 characters of number and the end mark, 20 in all, so 32
    // is enough.
    std::snprintf(key, sizeof key, kDoneKeyFormat, GlobalPlayers::get()->ownPlayer.id);
    return key;
}

void PartyGuideWin::setGuideInfo(const std::string& text, engine::Node* target) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Point o;
    engine::Size size;
    if (target) {
        const engine::Point p = target->getParent() ? target->getParent()->convertToWorldSpace(target->getPosition())
                                                    : target->getPosition();
        // A node that ignores its anchor is placed by its lower left corner, so nothing is taken
        // off below.
        const engine::Point a = target->isIgnoreAnchorPointForPosition() ? engine::Point() : target->getAnchorPoint();
        size = target->getContentSize();
        // A 100 by 40 target at (300, 200) with anchor (0.5, 0.5) has its corner at (250, 180).
        o = engine::Point(p.x - size.width * a.x, p.y - size.height * a.y);
    }
    // Above, below, left, right. The side bands are only as high as the target, so no bands
    // overlap and darken twice. Without a target the first band fills the window and the others
    // have no area.
    const struct {
        engine::Size size;
        engine::Point at;
    } bands[] = {
        {{win.width, win.height - o.y - size.height}, {0, o.y + size.height}},
        {{win.width, o.y}, {0, 0}},
        {{o.x, size.height}, {0, o.y}},
        {{win.width - o.x - size.width, size.height}, {o.x + size.width, o.y}},
    };
    for (const auto& band : bands) {
        engine::LayerColor* dark = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkAlpha));
        dark->setContentSize(band.size);
        dark->setAnchorPoint(engine::Point(0, 0));
        dark->setPosition(band.at);
        addChild(dark, -1);
    }
    if (m_message) {
        m_message->setString(text);
        m_message->setFontName("Helvetica");
    }
}

bool PartyGuideWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void PartyGuideWin::ccTouchEnded(engine::Touch*, engine::Event*) {
    // A receiver of the notification may remove this window; the reference keeps it alive for the
    // last call.
    engine::RefPtr<PartyGuideWin> keep(this);
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyGuideGotoNext);
    removeFromParentAndCleanup(true);
}

void PartyGuideWin::on_btn_Jump(engine::Ref*, engine::ControlEvent) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(doneKey(), true);
    store->flush();
    removeFromParentAndCleanup(true);
}
