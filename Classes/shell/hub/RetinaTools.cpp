// Scale operations of hand-placed layouts.
#include "shell/hub/RetinaTools.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {
// Turns the content scale and a screen height into factors for hand-placed nodes, and runs delayed
// node callbacks as actions. The three RetinaScale operations take their height from
// referenceHeight, while newRetinaScale reads the frame height on every platform.
float contentScale() { return engine::Director::getInstance()->getContentScaleFactor(); }

float frameHeight() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize().height : engine::GLView::shared()->getFrameSize().height;
}
}  // namespace

float RetinaTools::referenceHeight() {
    engine::Application* app = engine::Application::getInstance();
    // Without an application object the platform counts as Android, so the design height is used.
    engine::TargetPlatform platform = app ? app->getTargetPlatform() : engine::TargetPlatform::Android;
    if (platform == engine::TargetPlatform::Android) return engine::Director::getInstance()->getWinSize().height;
    return frameHeight();
}

// One condition is enough: at content scale 1 a height of 320 counts and 321 does not, while at
// scale 2 any height does.
bool RetinaTools::smallOrDoubleDensity(float height) { return contentScale() == 2.0f || height <= 320; }

float RetinaTools::RetinaScale(float x) { return smallOrDoubleDensity(referenceHeight()) ? x * 0.5f : x; }

float RetinaTools::RetinaScaleForScale(float x, float f) { return smallOrDoubleDensity(referenceHeight()) ? x * f : x; }

float RetinaTools::RetinaScaleForSize(float x, float f) {
    return contentScale() == 2.0f && referenceHeight() <= 320 ? x * f : x;
}

float RetinaTools::ResolutionScale(float x) { return x / contentScale(); }

float RetinaTools::newRetinaScale(float x) {
    if (smallOrDoubleDensity(frameHeight())) return x * 0.5f;
    // Multiplied in double and narrowed once at the end; 100 gives 80.
    return static_cast<float>(static_cast<double>(x) * 0.8);
}

bool RetinaTools::isRetinaForI5() {
    return engine::Director::getInstance()->getWinSize().height == 568 && contentScale() == 2.0f;
}

void RetinaTools::performSelectorWithObjectAndAfterDelay(engine::SEL_CallFuncN selector, engine::Node* node,
                                                         float delay) {
    performSelectorWithObjectAndAfterDelayForTag(selector, node, delay, engine::Action::kInvalidTag);
}

void RetinaTools::performSelectorWithObjectAndAfterDelayForTag(engine::SEL_CallFuncN selector, engine::Node* node,
                                                               float delay, int tag) {
    if (!node || !selector) return;
    // The node is both the selector's target and the runner of the sequence, so stopping its
    // actions before the delay ends also drops the call.
    engine::Action* seq = engine::Sequence::createWithTwoActions(engine::DelayTime::create(delay),
                                                                 engine::CallFuncN::create(node, selector));
    seq->setTag(tag);
    node->runAction(seq);
}
