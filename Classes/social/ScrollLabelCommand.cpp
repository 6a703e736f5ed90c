// The broadcast queue: adding, finishing and emptying.
#include "social/ScrollLabelCommand.h"

#include "engine/scene/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"

ScrollLabelCommand* ScrollLabelCommand::create() { return instance(); }

ScrollLabelCommand::ScrollLabelCommand() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ScrollLabelCommand::showOver),
                                                           "SCROLL_LABEL_FINISH", nullptr);
    // The marquee itself, shown from the queue once a second, waits for the scrolling broadcast label.
}

ScrollLabelCommand::~ScrollLabelCommand() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void ScrollLabelCommand::addLabel(const std::string& text, int type, const std::string& extra, bool own) {
    m_labels.push_back({text, type, extra, own});
}

void ScrollLabelCommand::reset() {
    m_labels.clear();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->removeChildByTag(kMarqueeTag, true);
    m_showing = false;
}

void ScrollLabelCommand::showOver(engine::Ref*) {
    if (!m_labels.empty()) m_labels.erase(m_labels.begin());
    m_showing = false;
}
