// The dice cup of the drinking dice game.
#include "party_legacy/DoujiuSZLayer.h"

#include <cstdio>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "party_legacy/DoujiuDelegate.h"
#include "shell/hub/MemberBindings.h"

// Plays the cup's shake and open animations and puts the dice pictures on the tray before it
// opens. The layout fills the tray first, and setAnimationManager must have supplied a manager, or
// shake and open play nothing. When the "open" sequence ends, the manager calls back as its
// delegate and the dice window is told.
DoujiuSZLayer* DoujiuSZLayer::create() { return engine::createAutoreleased<DoujiuSZLayer>(); }

void DoujiuSZLayer::setAnimationManager(engine::AnimationManager* manager) {
    // The old manager is let go only while this layer is still its delegate, so a delegate set by
    // someone else stays. Passing the same manager again is harmless: it is cleared here and set
    // again below.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
    m_animationManager = manager;
    if (manager) manager->setDelegate(this);
}

DoujiuSZLayer::~DoujiuSZLayer() {
    // The manager may outlive this layer through other references, so it must not keep a pointer
    // to it.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

bool DoujiuSZLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("szdSprite", m_tray), name, node);
}

std::string DoujiuSZLayer::faceFrame(const char* format, const std::string& value) {
    // The value names a picture: only a single digit 1 to 6 may reach the format.
    if (value.size() != 1 || value[0] < '1' || value[0] > '6') return {};
    char name[32];
    std::snprintf(name, sizeof name, format, value.c_str());
    return name;
}

void DoujiuSZLayer::actionShake() {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("shake");
}

void DoujiuSZLayer::openSz(engine::Array* dice) {
    if (dice && m_tray) {
        unsigned int i = 0;
        for (engine::Ref* item : *dice) {
            const auto* text = dynamic_cast<engine::String*>(item);
            const std::string frame = faceFrame("xsz_00%s.png", text ? text->getCString() : "");
            // The index advances for each item, even one that shows no picture, so later dice keep
            // their places: the third item always goes to tag 103. A value "4" gives
            // "xsz_004.png".
            auto* face = dynamic_cast<engine::Sprite*>(m_tray->getChildByTag(kFirstDieTag + static_cast<int>(i++)));
            if (face && !frame.empty())
                if (engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                    face->setDisplayFrame(picture);
        }
    }
    // Runs even without dice or a tray, because the window waits for the end of this sequence.
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("open");
}

void DoujiuSZLayer::completedAnimationSequenceNamed(const char* name) {
    // The null test comes first because a std::string cannot be built from a null pointer. The end
    // of "shake" is ignored.
    if (name && std::string(name) == "open" && m_window) m_window->openJiaoPai();
}
