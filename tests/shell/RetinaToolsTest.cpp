// Scale operations by content scale and reference height.
#include "engine/actions/Actions.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "shell/hub/RetinaTools.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RetinaToolsTest : public EngineTest {
protected:
    // Puts a view of the given frame and design size in place. The content scale is a separate
    // input, so density can vary while the frame stays the same.
    void setScreen(float frameW, float frameH, float designW, float designH, float contentScale) {
        GLView* view = GLView::shared();
        view->setFrameSize(frameW, frameH);
        view->setDesignResolutionSize(designW, designH, ResolutionPolicy::NoBorder);
        director()->setOpenGLView(view);
        director()->setContentScaleFactor(contentScale);
    }
};

struct Pinged : Node {
    int pings = 0;
    void ping(Node*) { ++pings; }
};

}  // namespace

TEST_F(RetinaToolsTest, ScalesByContentScaleAndReferenceHeight) {
    // The inputs below are 10 and a factor of 0.3, so an expected 3 means the factor was applied
    // and 10 means the value was left as it is. In the first row, 8 equals 10 * 576 / 720.
    struct Case {
        float frameH, designH, contentScale;
        float scale, forScale, forSize, newScale;
    } cases[] = {
        {720, 576, 1, 10, 10, 10, 8},  // large Android screen
        {720, 576, 2, 5, 3, 10, 5},    // double density taller than 320: ForSize leaves it
        {320, 320, 2, 5, 3, 3, 5},     // double density and small: both multiply
        {320, 320, 1, 5, 3, 10, 5},    // small frame
    };
    for (const Case& c : cases) {
        setScreen(c.frameH * 16 / 9, c.frameH, 1024, c.designH, c.contentScale);
        EXPECT_FLOAT_EQ(RetinaTools::RetinaScale(10), c.scale) << c.frameH << " x" << c.contentScale;
        EXPECT_FLOAT_EQ(RetinaTools::RetinaScaleForScale(10, 0.3f), c.forScale) << c.frameH;
        EXPECT_FLOAT_EQ(RetinaTools::RetinaScaleForSize(10, 0.3f), c.forSize) << c.frameH;
        EXPECT_FLOAT_EQ(RetinaTools::newRetinaScale(10), c.newScale) << c.frameH;
    }
    // Runs on the screen the last row left behind, 320 high at content scale 1, where RetinaScale
    // halves 10 but ResolutionScale returns it unchanged.
    EXPECT_FLOAT_EQ(RetinaTools::ResolutionScale(10), 10);
}

TEST_F(RetinaToolsTest, DelayedSelectorRunsOnceAfterTheDelayWithItsTag) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    auto* node = new Pinged();
    scene->addChild(node);
    // Gives up the reference from new, leaving the scene as the node's owner.
    node->release();
    // A frame of zero length lets the scene start without using up any of the delay.
    step(0);
    RetinaTools::performSelectorWithObjectAndAfterDelayForTag(callfuncN_selector(Pinged::ping), node, 0.5f, 77);
    EXPECT_NE(node->getActionByTag(77), nullptr);
    // Two steps of 0.25 add up to exactly 0.5 in floating point, so the second one reaches the
    // delay with no rounding gap.
    step(0.25f);
    EXPECT_EQ(node->pings, 0);
    step(0.25f);
    EXPECT_EQ(node->pings, 1);
    // A further second, twice the delay, shows that the call does not repeat.
    step(1);
    EXPECT_EQ(node->pings, 1);
}
