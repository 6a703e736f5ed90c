// The horn marquee: its frame, colour and text window, the party button, and the scrolling pass.
#include "social/ScrollLabelTTF.h"

#include <cstdio>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "party/PartyLogic.h"
#include "shell/hub/GlobalDrawing.h"
#include "social/SocialNotifications.h"

namespace {

constexpr float kTextSize = 18;
constexpr float kTitleSize = 16;
// Width of the strip of text the label is cut to before its first step.
constexpr float kSliver = 10;

struct Look {
    const char* frame;
    engine::Color3B colour;
};

// Indexed by horn kind, so the order must match kinds 0 to 4, and kLastKind must not exceed the
// last index.
const Look kLooks[] = {
    {"img_Horn_Normal.png", {255, 255, 255}},   {"img_Horn_Love.png", {245, 181, 194}},
    {"img_Horn_Birthday.png", {202, 161, 255}}, {"img_Horn_Party.png", {227, 242, 115}},
    {"img_Horn_GoldKing.png", {240, 240, 240}},
};

// lookOf turns any kind outside 0 to 4 into 0, which keeps the index inside the table.
const Look& lookFor(int kind) { return kLooks[ScrollLabelCommand::lookOf(kind)]; }

}  // namespace

const char* ScrollLabelTTF::frameOf(int kind) { return lookFor(kind).frame; }
engine::Color3B ScrollLabelTTF::colourOf(int kind) { return lookFor(kind).colour; }

// Returns an autoreleased marquee, or null if it could not be set up. A failed one is deleted
// directly, as it has not been autoreleased yet.
ScrollLabelTTF* ScrollLabelTTF::create(CommonLabel* description, float margin, float windowWidth, int kind) {
    auto* marquee = new ScrollLabelTTF();
    if (!marquee->initWithAttributs(description, margin, windowWidth, kind)) {
        delete marquee;
        return nullptr;
    }
    marquee->autorelease();
    return marquee;
}

// Has the signature of the queue's MarqueeMaker and packs the queued broadcast into the
// description that the marquee reads.
engine::Node* ScrollLabelTTF::createForQueue(const ScrollLabelCommand::Label& label, float margin, float windowWidth,
                                             int kind) {
    CommonLabel* description = CommonLabel::create();
    description->text = label.text;
    description->partyId = label.extra;
    description->own = label.own ? 1 : 0;
    return create(description, margin, windowWidth, kind);
}

bool ScrollLabelTTF::initWithAttributs(CommonLabel* description, float margin, float windowWidth, int kind) {
    if (!description) return false;
    // Kept beyond this call because gotoParty reads the party id from it when the button is
    // touched.
    m_description = description;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    const Look& look = lookFor(kind);
    description->color = look.colour;
    if (!initWithSpriteFrameName(look.frame)) {
        engine::log(engine::LogLevel::Error, "horn marquee: frame \"%s\" missing", look.frame);
        return false;
    }
    const engine::Size frame = getContentSize();

    m_label = engine::LabelTTF::create(description->text, description->fontName, description->fontSize);
    // The final size must be set before the width is measured below, since labelScroll decides
    // from that width when the text has passed.
    m_label->setFontSize(kTextSize * GlobalDrawing::hScale);
    m_label->setAnchorPoint(engine::Point(0, 0.5f));
    m_label->setColor(look.colour);
    m_textWidth = m_label->getContentSize().width;
    m_textHeight = m_label->getContentSize().height;
    m_windowWidth = windowWidth;
    m_margin = margin;
    m_step = kStepPoints * GlobalDrawing::wScale;
    // The anchor is the left end, so the text starts at the window's right edge: with margin 63,
    // width 465 and a scale of 1 that is x 528.
    m_label->setPosition(margin + windowWidth, frame.height / 2);
    m_label->setTextureRect(engine::Rect(0, 0, kSliver, m_textHeight));
    addChild(m_label);

    // The player's own party horn needs no way in: the player is there.
    if (ScrollLabelCommand::lookOf(kind) == kPartyKind && !description->own) {
        engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName(kPartyButtonFrame);
        if (background) {
            m_partyButton = engine::ControlButton::create(background);
            m_partyButton->setAnchorPoint(engine::Point(0, 0));
            m_partyButton->setPreferredSize(background->getOriginalSize());
            char title[256];
            // A title longer than 255 characters is cut, not written past the buffer.
            std::snprintf(title, sizeof title, kPartyTitleFormat, description->partyId.c_str());
            for (engine::ControlState state :
                 {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateSelected}) {
                m_partyButton->setTitleForState(title, state);
                m_partyButton->setTitleTTFSizeForState(kTitleSize * GlobalDrawing::wScale, state);
            }
            m_partyButton->setPosition(frame.width * 2 / 3, frame.height / 2);
            m_partyButton->addTargetWithActionForControlEvents(this, cccontrol_selector(ScrollLabelTTF::gotoParty),
                                                               engine::kControlEventTouchDown);
            addChild(m_partyButton);
        } else {
            engine::log(engine::LogLevel::Error, "horn marquee: frame \"%s\" missing", kPartyButtonFrame);
        }
    }
    schedule(schedule_selector(ScrollLabelTTF::labelScroll), kStepSeconds);
    return true;
}

// Each step is in one of three phases, told apart by the label's x and m_offset. Take margin 63,
// window 465, text 300 and a step of 2: x falls from 528 to 62 in 233 steps, then the label stands
// still while m_offset grows to 300 in 150 more. The following step finds 62 + 300 - 300 - 63
// below zero and ends the pass.
void ScrollLabelTTF::labelScroll(float) {
    if (m_left) {
        // Its scene came back after the queue had moved on: the broadcast shows elsewhere.
        m_finished = true;
        // No finish is posted on this path, as it would take a broadcast off the queue that has
        // not had its pass.
        removeFromParentAndCleanup(true);
        return;
    }
    const float x = m_label->getPositionX();
    if (x + m_textWidth - m_offset - m_margin < 0) {
        // The text has left the window on the left: one pass.
        m_label->setPositionX(m_margin + m_windowWidth);
        ++m_passes;
    } else if (x - m_margin >= 0) {
        // Still coming in from the right: move and show what lies inside the window.
        m_offset = 0;
        const float moved = x - m_step;
        m_label->setPositionX(moved);
        // The cut widens as the label moves left, so its right edge stays at the window's: at x
        // 526 the strip is 2 wide, at 428 it is 100.
        m_label->setTextureRect(engine::Rect(0, 0, m_margin + m_windowWidth - moved, m_textHeight));
    } else {
        // The left end reached the margin: the label stays and the text slides through the window.
        m_offset += m_step;
        // Only the cut moves now, by one step each time, always one window wide.
        m_label->setTextureRect(engine::Rect(m_offset, 0, m_windowWidth, m_textHeight));
    }
    if (m_passes >= 1) {
        engine::RefPtr<ScrollLabelTTF> keep(this);  // the parent may hold the last reference
        // Must be set before the removal: onExit then stays silent instead of reporting a marquee
        // that left too early.
        m_finished = true;
        removeFromParentAndCleanup(true);
        // Posted after the marquee has left the scene; ScrollLabelCommand::showOver then drops the
        // broadcast and frees the screen for the next one.
        finish();
    }
}

void ScrollLabelTTF::finish() {
    engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kScrollLabelFinish);
}

void ScrollLabelTTF::gotoParty(engine::Ref*, engine::ControlEvent) {
    PartyLogic::create()->joinParty("", ReplyValues::integerOf(m_description->partyId));
}

// Tells the queue at most once, and only if the pass had not ended. m_left stays set, so if the
// scene comes back the next labelScroll removes this marquee instead of running a second one
// beside the queue's.
void ScrollLabelTTF::onExit() {
    engine::Sprite::onExit();
    if (m_finished || m_left) return;
    m_left = true;
    // The queue may not exist at this point, in which case there is nobody to tell.
    if (ScrollLabelCommand* queue = ScrollLabelCommand::existing()) queue->marqueeLeft();
}
