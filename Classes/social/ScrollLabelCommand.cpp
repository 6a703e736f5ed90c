// The broadcast queue: adding, the once-a-second check, showing, finishing and emptying.
#include "social/ScrollLabelCommand.h"

#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/GlobalDrawing.h"
#include "social/SocialNotifications.h"

namespace {

// A broadcast queued while none is showing may wait this long before it appears.
constexpr float kCheckSeconds = 1.0f;

// Built on first use, so the maker can be set at any point of start-up. Until then it is empty,
// and showScrollLabel treats that like a failed marquee.
ScrollLabelCommand::MarqueeMaker& maker() {
    static ScrollLabelCommand::MarqueeMaker held;
    return held;
}

}  // namespace

void ScrollLabelCommand::setMarqueeMaker(MarqueeMaker made) { maker() = std::move(made); }

ScrollLabelCommand* ScrollLabelCommand::create() { return instance(); }

ScrollLabelCommand::ScrollLabelCommand() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ScrollLabelCommand::showOver),
                                                           SocialNotifications::kScrollLabelFinish, nullptr);
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        schedule_selector(ScrollLabelCommand::labelUpdate), this, kCheckSeconds, false);
}

ScrollLabelCommand::~ScrollLabelCommand() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// Equal broadcasts are not merged: each one queued gets its own pass.
void ScrollLabelCommand::addLabel(const std::string& text, int type, const std::string& extra, bool own) {
    m_labels.push_back({text, type, extra, own});
}

void ScrollLabelCommand::labelUpdate(float) {
    // The broadcast on screen is still first in the queue; without the flag it would be put up
    // again every second.
    if (m_showing || m_labels.empty()) return;
    // A copy: a broadcast that cannot show leaves the queue while it is read.
    const Label first = m_labels.front();
    showScrollLabel(first);
}

// The label must be the first one queued, since a failure erases the front of the queue whatever
// was passed.
void ScrollLabelCommand::showScrollLabel(const Label& label) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;  // shown once a scene runs
    const int kind = lookOf(label.type);
    // An unknown kind such as 7 has become 0 by now and gets 465 points; kind 3 gets 421, both
    // times the width scale.
    const float width = (kind == 0 ? kNormalWidth : kOtherWidth) * GlobalDrawing::wScale;
    engine::Node* marquee = maker() ? maker()(label, kMargin * GlobalDrawing::wScale, width, kind) : nullptr;
    if (!marquee) {
        // Never let one broadcast hold back the ones after it.
        engine::log(engine::LogLevel::Error, "broadcast marquee of kind %d could not be made; broadcast dropped",
                    label.type);
        if (!m_labels.empty()) m_labels.erase(m_labels.begin());
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    marquee->setPosition(win.width / 2, win.height - kBelowTop * GlobalDrawing::hScale);
    running->addChild(marquee, 0, kMarqueeTag);
    m_showing = true;
}

void ScrollLabelCommand::reset() {
    // Emptied before the marquee goes: its onExit may call marqueeLeft, which frees the screen,
    // and nothing may be left to show again.
    m_labels.clear();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->removeChildByTag(kMarqueeTag, true);
    m_showing = false;
}

// The queue can already be empty here, after a reset. The next broadcast follows at the next
// check, not at once.
void ScrollLabelCommand::showOver(engine::Ref*) {
    if (!m_labels.empty()) m_labels.erase(m_labels.begin());
    m_showing = false;
}

// Only the flag changes, so the next check finds the same broadcast first.
void ScrollLabelCommand::marqueeLeft() { m_showing = false; }
