// Progress bar layout by display mode, and its update.
#include "shell/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "shell/hub/Global.h"

namespace {
// Lays out a picture bar with a number and updates it on request. Pictures, scale and container
// are set first, then init() builds the nodes under one root and hangs that root in the container.
// Each later run() turns a value and the total into a percentage for the timer and the label found
// by tag. Offsets and digit cell sizes depend on the display mode.
struct Metrics {
    float barX;
    unsigned int digitWidth, digitHeight;
};

Metrics metricsFor(int displayMode) {
    if (displayMode == 1) return {4, 8, 11};
    if (displayMode == 2) return {4, 16, 20};
    return {8, 16, 22};
}
}  // namespace

ProgressBar::ProgressBar()
    : m_callBackParm(engine::createAutoreleased<engine::Node>()),
      m_backImage(engine::String::create("p_top.png")),
      m_barImage(engine::String::create("p_bar.png")) {}

ProgressBar* ProgressBar::create() {
    // Leaves here autoreleased, so a caller that keeps the bar beyond the current frame must
    // retain it.
    auto* bar = new ProgressBar();
    bar->autorelease();
    return bar;
}

bool ProgressBar::init() {
    if (!m_container) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Point centre(win.width * 0.5f, win.height * 0.2f);
    const Metrics m = metricsFor(Global::instance()->displayMode);
    const auto scale = static_cast<float>(m_scale);

    engine::Sprite* back = engine::Sprite::create(m_backImage->getString());
    engine::Sprite* bar = engine::Sprite::create(m_barImage->getString());
    engine::ProgressTimer* timer = bar ? engine::ProgressTimer::create(bar) : nullptr;
    engine::LabelAtlas* label = engine::LabelAtlas::create("10", "sz_004.png", m.digitWidth, m.digitHeight, '0');
    // Checked before the root node exists, so a failure leaves the container as it was.
    if (!back || !timer || !label) {
        engine::log(engine::LogLevel::Error, "ProgressBar: a picture of the bar is missing");
        return false;
    }
    engine::Node* root = engine::Node::create();
    back->setPosition(centre);
    back->setScale(scale);
    root->addChild(back, 1);

    timer->setType(engine::ProgressTimerType::Bar);
    timer->setMidpoint(engine::Point(0, 0));
    timer->setBarChangeRate(engine::Point(1, 0));  // fills from the left
    timer->setPercentage(0);
    timer->setPosition(engine::Point(centre.x + m.barX, centre.y));
    timer->setScale(scale);
    root->addChild(timer, 2, kTimerTag);

    label->setPosition(centre);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setString("100");
    root->addChild(label, 5, kLabelTag);

    m_backSprite = back;
    m_barSprite = bar;
    m_timer = timer;
    m_label = label;
    m_root = root;
    m_container->addChild(root);
    return true;
}

bool ProgressBar::run(double value) {
    engine::log(engine::LogLevel::Debug, "ProgressBar");
    // A bar is never more than full nor less than empty, and a total of 0 is full at once.
    double percent = m_total > 0 ? value * 100 / m_total : 100;
    // NaN is caught first because clamp would let it through, and converting it to int below is
    // undefined. With total 8 and value 3, the timer gets 37.5 and the label reads 37.
    percent = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
    if (m_timer) m_timer->setPercentage(static_cast<float>(percent));
    if (m_root)
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(m_root->getChildByTag(kLabelTag)))
            label->setString(std::to_string(static_cast<int>(percent)));
    // Compares the raw value, not the clamped percentage, so it also works before init() has made
    // any nodes.
    return value >= m_total;
}
