// The guides' spotlight over one target.
#include "guide/UIGuideLayer.h"

#include "club/ItemAnimationLayer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/NewGuideLogic.h"
#include "login/LoadingSprite.h"
#include "shell/hub/GlobalWindows.h"

namespace {
// Darkens the screen around one target and turns a press on it into the guide's next step. init
// builds a hidden button and hand once; initWithNode then aims them at each new target and
// replaces the shaded bands. Two ways lead on to stepNext: the button while armed, and a touch
// reaching the layer while tapAnywhere is set. This pointer lets create hand out the same overlay
// again; it owns nothing, and the destructor clears it.
UIGuideLayer* s_live = nullptr;
}  // namespace

UIGuideLayer::~UIGuideLayer() {
    if (s_live == this) s_live = nullptr;
    if (m_hand && m_hand->getParent()) m_hand->removeFromParentAndCleanup(true);
}

UIGuideLayer* UIGuideLayer::create() {
    if (s_live) return s_live;
    // The new overlay is autoreleased and s_live holds no reference, so the caller has to add it
    // to a parent to keep it.
    UIGuideLayer* made = engine::createAutoreleased<UIGuideLayer>();
    if (made) s_live = made;
    return made;
}

UIGuideLayer* UIGuideLayer::current() { return s_live; }

bool UIGuideLayer::init() {
    if (!engine::Layer::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    setTouchEnabled(true);
    // The button and the hand the pointing moves: made with the overlay, shown at the first target.
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("btn_common.png");
    if (background) background->setOpacity(0);  // the target shows through its button
    m_button =
        engine::RefPtr<GuideButton>(GuideButton::create(background ? background : engine::Scale9Sprite::create()));
    if (m_button) {
        m_button->setTouchPriority(kButtonPriority);
        m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(UIGuideLayer::onGuideButtonClicked),
                                                      engine::kControlEventTouchUpInside);
        m_button->setVisible(false);
        addChild(m_button.get());
    }
    engine::Node* hand =
        GlobalWindows::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), nullptr);
    // An empty node stands in when the layout gives none, so the hand can be used below without a
    // null check.
    m_hand = engine::RefPtr<engine::Node>(hand ? hand : engine::Node::create());
    m_hand->setVisible(false);
    setArmed(false);
    return true;
}

void UIGuideLayer::onEnter() {
    engine::Node::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, -1, true);
    engine::Scene* scene = director->getRunningScene();
    // The hand survives onExit through m_hand's reference, so a later entry can add it again; one
    // that already has a parent stays where it is.
    if (scene && m_hand && !m_hand->getParent()) scene->addChild(m_hand.get());
}

void UIGuideLayer::onExit() {
    engine::Layer::onExit();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    if (m_hand && m_hand->getParent()) m_hand->removeFromParentAndCleanup(true);
}

bool UIGuideLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (tapAnywhere) NewGuideLogic::create()->stepNext();
    return true;
}

// The flag is kept both here and in the button; changing it through this method keeps the two
// equal.
void UIGuideLayer::setArmed(bool armed) {
    m_armed = armed;
    if (m_button) m_button->armed = armed;
}

void UIGuideLayer::onGuideButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (!m_armed) return;
    engine::log(engine::LogLevel::Info, "%s", GuideButton::kLogText);
    NewGuideLogic::create()->stepNext();
}

void UIGuideLayer::initWithNode(engine::Node* target) {
    // Whatever the last call left goes first, so repeated calls don't stack spinners or bands. The
    // band pointers are nulled because removal may free the bands.
    if (engine::Node* spinner = getChildByTag(kSpinnerTag)) spinner->removeFromParentAndCleanup(true);
    for (engine::LayerColor*& band : m_bands) {
        if (band) band->removeFromParentAndCleanup(true);
        band = nullptr;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!target) {
        engine::Sprite* spinner = LoadingSprite::create();
        if (spinner) {
            spinner->setPosition(window.width / 2, window.height / 2);
            addChild(spinner, spinner->getZOrder(), kSpinnerTag);
        }
        // While the spinner shows, the button can't advance the guide, but a touch on the layer
        // still does if tapAnywhere is set.
        setArmed(false);
        if (m_button) m_button->setVisible(false);
        if (m_hand) m_hand->setVisible(false);
        return;
    }
    const engine::Point p = GuideBands::worldPositionOf(target);
    const engine::Size s = target->getContentSize();
    const engine::Point a = GuideBands::anchorOf(target);
    if (m_button) {
        m_button->setAnchorPoint(a);
        m_button->setPreferredSize(s);
        m_button->setPosition(p);
        m_button->setScale(target->getScale());
        m_button->setVisible(true);
    }
    if (m_hand) {
        m_hand->setAnchorPoint(engine::Point(0.5f, 0.2f));
        // Moves from the target's anchor point to the middle of its top edge. An unscaled 100 by
        // 40 target at (200, 300) with anchor (0, 0) puts the hand at (250, 340); with anchor
        // (0.5, 0.5) it would be (200, 320).
        m_hand->setPosition(p.x + s.width * (0.5f - a.x), p.y + s.height * (1 - a.y));
        m_hand->setVisible(true);
    }
    GuideBands::around(p, s, a, window).addTo(this, kShade, m_bands);
    setArmed(true);
}

void UIGuideLayer::initWithNode(engine::Node* target, bool keepSpinner) {
    initWithNode(target);
    if (keepSpinner) return;
    // Matters only without a target, since the call above has already removed the spinner
    // otherwise. The button and hand then stay hidden and disarmed with no spinner in view.
    if (engine::Node* spinner = getChildByTag(kSpinnerTag)) spinner->removeFromParentAndCleanup(true);
}
