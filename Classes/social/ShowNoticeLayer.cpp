// The notice band: its build, its passes and its removal.
#include "social/ShowNoticeLayer.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/RetinaTools.h"
#include "shell/util/EngineUtility.h"

namespace {
// The text crosses one window width in this many seconds.
constexpr float kSecondsPerWidth = 5.0f;
// Alpha of the black band on the 0 to 255 scale: 150 lets about two fifths of the scene show
// through behind the text.
constexpr unsigned char kBandOpacity = 150;
}  // namespace

// The new layer is not yet in the autorelease pool while it initialises, so a failed one is
// deleted directly. A successful one goes to the pool and must be added to a parent to stay alive.
ShowNoticeLayer* ShowNoticeLayer::createWithObject(SystemNocie* notice) {
    auto* layer = new ShowNoticeLayer();
    if (!layer->initWithObject(notice)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ShowNoticeLayer::initWithObject(SystemNocie* notice) {
    if (!notice || !engine::Layer::init()) return false;
    m_notice = notice;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float bandHeight = RetinaTools::RetinaScaleForScale(40, 0.5f);
    m_band = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBandOpacity), win.width, bandHeight);
    // The band's top edge meets the window's top: with a height of 640 and a band of 40, y is 600.
    m_band->setPosition(0, win.height - bandHeight);
    addChild(m_band, 0);
    m_label = engine::LabelTTF::create(notice->msg, "Helvetica", RetinaTools::RetinaScaleForScale(24, 0.5f));
    m_label->setColor(EngineUtility::charToColor(notice->color));
    // With the anchor at the lower left, x is the text's left edge: win.width puts it just outside
    // on the right, minus its own width just outside on the left.
    m_label->setAnchorPoint(engine::Point(0, 0));
    m_label->setPosition(win.width, 0);
    m_band->addChild(m_label, 1);
    m_passTime = EngineUtility::MoveSpeedForStartPoint(
        engine::Point(win.width, 0), engine::Point(-m_label->getContentSize().width, 0), kSecondsPerWidth);
    return true;
}

int ShowNoticeLayer::getCycleTime() {
    const int passes = std::max(1, m_notice->repeat);
    const float textWidth = m_label->getContentSize().width;
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < passes; ++i) {
        // MoveTo aims at a fixed point, so each pass needs the reset that follows it; without it a
        // second pass would stand still at the left edge. A repeat of 3 gives three moves, three
        // resets and one removal.
        steps.push_back(engine::MoveTo::create(m_passTime, engine::Point(-textWidth, 0)));
        steps.push_back(engine::CallFunc::create(this, callfunc_selector(ShowNoticeLayer::restPoint)));
    }
    // The removal has to be the last step, because it takes the label and its running sequence
    // away with the layer.
    steps.push_back(engine::CallFunc::create(this, callfunc_selector(ShowNoticeLayer::overRuning)));
    m_label->runAction(engine::Sequence::create(steps));
    return static_cast<int>(m_passTime) * m_notice->repeat;
}

void ShowNoticeLayer::restPoint() { m_label->setPosition(engine::Director::getInstance()->getWinSize().width, 0); }

void ShowNoticeLayer::overRuning() {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void ShowNoticeLayer::onExit() {
    // The slot is freed here and not in overRuning, so a band that goes with its scene in mid-pass
    // frees it too.
    engine::Layer::onExit();
    NoticeManager::shareManager()->removeNoticeListLast(this);
}
