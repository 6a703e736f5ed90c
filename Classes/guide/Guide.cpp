// One tip of the club's tip guide.
#include "guide/Guide.h"

#include "data/SaveUserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "guide/GuideBands.h"
#include "guide/GuideManager.h"
#include "shell/hub/MemberBindings.h"

// Shows one tip over the club scene and moves the tour on or ends it. Entering the scene picks
// between the closing picture and an ordinary tip, going by the step GuideManager holds; setText
// and initWithNode supply the text and the darkening. A touch removes this tip before asking the
// manager for the next, while the jump button stores the tour as done and releases the manager.
Guide* Guide::create() { return engine::createAutoreleased<Guide>(); }

bool Guide::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Guide::onEnter() {
    engine::Layer::onEnter();
    GuideManager* manager = GuideManager::create();
    // The step is read before stepShown is called below, so the choice is made for the step this
    // tip belongs to.
    if (manager->step() == GuideManager::kTips) {
        createLastSprite();
        if (m_jump) m_jump->setEnabled(false);
    } else {
        // The bands are added without a z order of their own, so this high one keeps the text's
        // background and the jump button drawn above them.
        if (m_background) m_background->setZOrder(kRaisedZ);
        if (m_jump) m_jump->setZOrder(kRaisedZ);
    }
    manager->stepShown();
}

void Guide::registerWithTouchDispatcher() {
    // The last argument makes the layer swallow the touches it claims, so they don't reach targets
    // that come after it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool Guide::ccTouchBegan(engine::Touch*, engine::Event*) {
    // Held until the method returns, because the steps after the removal still run inside this
    // object.
    engine::RefPtr<Guide> keep(this);  // removing the tip may release it
    removeFromParentAndCleanup(true);
    GuideManager::create()->nextStep();
    return true;
}

void Guide::setText(const std::string& text) {
    if (!m_text) return;
    m_text->setString(text);
    m_text->setFontName("Helvetica");
}

void Guide::initWithNode(engine::Node* target) {
    const GuideBands bands = GuideBands::around(target, engine::Director::getInstance()->getWinSize());
    // The bands become children of this layer and go away with it; m_bands just points at them and
    // owns nothing.
    bands.addTo(this, kShade, m_bands);
}

void Guide::createLastSprite() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height);
    // Black and picture share one z order, so the picture has to be added second to be drawn on
    // top.
    addChild(black, kLastZ);
    engine::Sprite* picture = engine::Sprite::create(kLastPicture);
    // If the picture can't be loaded, the plain black screen stays and a touch still leads on.
    if (!picture) return;
    picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    picture->setPosition(window.width / 2, window.height / 2);
    addChild(picture, kLastZ);
}

void Guide::onJumpButtonClicked(engine::Ref*, engine::ControlEvent) {
    GuideManager::pointAtTaskButton();
    // The finished state is saved before the tip and the manager go.
    SaveUserInfo::setGuideState(GuideManager::kDone);
    engine::RefPtr<Guide> keep(this);  // removing the tip may release it
    removeFromParentAndCleanup(true);
    if (GuideManager::exists()) GuideManager::releaseShared();
}

engine::SEL_CCControlHandler Guide::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Jump", cccontrol_selector(Guide::onJumpButtonClicked)}});
}

bool Guide::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("lab_Msg", m_text).add("img_Background", m_background).add("btn_Jump", m_jump), memberName,
        node);
}
