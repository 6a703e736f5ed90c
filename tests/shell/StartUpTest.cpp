// The launch: design resolution, resource packs and scales by platform and surface, the first scene,
// the surface coming back, and background and foreground.
#include <cstring>

#include "data/ConfigLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "login/LogoWin.h"
#include "login/ProgressBarScene.h"
#include "login/SwipeScene.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "shell/nav/GameApplication.h"
#include "shell/nav/StartUp.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"

using namespace engine;

namespace {

// Runs the application's launch for chosen surfaces, platforms and hub flags, then reads the
// outcome from the director, the view and the hub. A launch needs its order kept: fresh director
// and singletons, frame size, view handed to the director, hub settings, and only then
// applicationDidFinishLaunching. Further tests bring the surface back, and send the application to
// the background and forward again. The last test stands apart and checks how wide text is turned
// into bytes.
class StartUpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        Application::setTargetPlatform(TargetPlatform::Android);
        // The first scenes are read from the shipped layouts.
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    }
    void TearDown() override {
        Singletons::resetAll();
        // The platform is static and one test changes it, so it is put back for the tests that
        // follow.
        Application::setTargetPlatform(TargetPlatform::Android);
        AudioEngine::end();
        EngineTest::TearDown();
    }
    // Runs the launch on a fresh director and hub for a surface of w x h.
    void launch(float w, float h, int choice = 1) {
        Director::reset();
        Singletons::resetAll();
        GLView::shared()->setFrameSize(w, h);
        director()->setOpenGLView(GLView::shared());
        // Written after resetAll, which discards the old hub together with any choice stored
        // there.
        Singleton<Global>::instance()->resolutionChoice = choice;
        GameApplication app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    static Global* hub() { return Singleton<Global>::instance(); }
    testsupport::FreshFiles files;
};

}  // namespace

TEST_F(StartUpTest, AndroidSurfacesChooseDesignPacksAndScales) {
    // The scale is design width over surface width: 1024 / 1280 = 0.8 and 480 / 800 = 0.6. Under
    // NoBorder the design height follows the surface's shape: 576 = 1024 * 720 / 1280, and 1024 *
    // 641 / 960 = 683.7 is cut to 683. Height 641 still gets the HD pack while 640 gets LD, so the
    // pair pins the boundary.
    struct Case {
        float w, h;
        int choice;
        Size design;
        ResolutionPolicy policy;
        const char* pack;
        float windowScale, scale;
    } cases[] = {
        {1280, 720, 1, {1024, 576}, ResolutionPolicy::NoBorder, "HD", 1.0f, 0.8f},
        {1280, 720, 2, {1024, 576}, ResolutionPolicy::NoBorder, "HD", 1.0f, 0.8f},
        {960, 641, 2, {1024, 683}, ResolutionPolicy::NoBorder, "HD", 1.0f, 1024.0f / 960},
        {960, 640, 2, {480, 320}, ResolutionPolicy::ExactFit, "LD", 0.5f, 0.5f},  // exactly 640: stretched
        {800, 480, 2, {480, 288}, ResolutionPolicy::NoBorder, "LD", 0.5f, 0.6f},
        {480, 320, 2, {480, 320}, ResolutionPolicy::ExactFit, "LD", 0.5f, 1.0f},
        {427, 240, 2, {480, 320}, ResolutionPolicy::ExactFit, "LD", 0.5f, 480.0f / 427},
    };
    for (const Case& c : cases) {
        launch(c.w, c.h, c.choice);
        GLView* view = director()->getOpenGLView();
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " choice " << c.choice);
        EXPECT_EQ(view->getDesignResolutionSize(), c.design);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_EQ(hub()->resourcePacks, (std::vector<std::string>{"BASE", c.pack}));
        EXPECT_FLOAT_EQ(Global::wScale, c.windowScale);
        EXPECT_FLOAT_EQ(Global::hScale, c.windowScale);
        EXPECT_FLOAT_EQ(Global::scale, c.scale);
        EXPECT_EQ(hub()->highDefinition, std::string(c.pack) == "HD");
        EXPECT_EQ(hub()->displayMode, std::string(c.pack) == "HD" ? 0 : 2);
        EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 60);
        EXPECT_EQ(hub()->writablePath, files.writable());
    }
}

TEST_F(StartUpTest, IPadKeepsTheHubScalesAndIPhoneTriesDoubleDensity) {
    Application::setTargetPlatform(TargetPlatform::IPad);
    launch(1024, 768);
    EXPECT_EQ(hub()->resourcePacks, (std::vector<std::string>{"BASE", "HD"}));
    EXPECT_TRUE(hub()->highDefinition);
    EXPECT_FLOAT_EQ(Global::wScale, 1.0f);  // 1024 / 1024 from the hub's constructor

    Application::setTargetPlatform(TargetPlatform::IPhone);
    // Without double density the display mode is 2, yet the HD pack is still chosen: on this
    // platform the two do not go together as they do on Android.
    launch(960, 640);  // no double density on this director
    EXPECT_EQ(hub()->displayMode, 2);
    EXPECT_EQ(hub()->resourcePacks, (std::vector<std::string>{"BASE", "HD"}));

    // launch() cannot be used here: it resets the director itself and would lose the double
    // density setting, which has to be made between the reset and the launch.
    Director::reset();
    Singletons::resetAll();
    GLView::shared()->setFrameSize(960, 640);
    director()->setOpenGLView(GLView::shared());
    director()->setRetinaSupported(true);
    GameApplication app;
    app.applicationDidFinishLaunching();
    EXPECT_EQ(hub()->displayMode, 1);
    EXPECT_FLOAT_EQ(Global::wScale, 0.5f);
    EXPECT_FLOAT_EQ(Global::scale, 1024.0f / 960);
}

TEST_F(StartUpTest, FirstSceneFollowsTheStartUpFlagAndTheChannel) {
    // The flag outranks the channel: channel 2 leads to the splash without it and to the gate with
    // it.
    struct Case {
        bool configFirst;
        int channel;
        const char* expected;
    } cases[] = {{false, 2, "splash"}, {false, 1, "logo"}, {true, 2, "gate"}};
    for (const Case& c : cases) {
        Director::reset();
        Singletons::resetAll();
        GLView::shared()->setFrameSize(1280, 720);
        director()->setOpenGLView(GLView::shared());
        hub()->startWithConfigDownload = c.configFirst;
        hub()->channelId = c.channel;
        GameApplication app;
        app.applicationDidFinishLaunching();
        step(0);
        Scene* scene = director()->getRunningScene();
        ASSERT_NE(scene, nullptr) << c.expected;
        // The splash is the running scene itself, while the gate and the logo are the first child
        // of a plain scene. The emptiness test guards the index.
        bool splash = dynamic_cast<SwipeScene*>(scene) != nullptr;
        bool gate = !scene->getChildren().empty() && dynamic_cast<ProgressBarScene*>(scene->getChildren()[0]);
        bool logo = !scene->getChildren().empty() && dynamic_cast<LogoWin*>(scene->getChildren()[0]);
        EXPECT_EQ(splash, std::string(c.expected) == "splash");
        EXPECT_EQ(gate, std::string(c.expected) == "gate");
        EXPECT_EQ(logo, std::string(c.expected) == "logo");
    }
}

TEST_F(StartUpTest, SecondSurfaceRestoresDrawingAndPostsComeToForeground) {
    int posts = 0;
    struct Watcher : Ref {
        int* count;
        void seen(Ref*) { ++*count; }
    } watcher;
    // Registered before the first surface arrives, so a post made during the launch would be
    // counted too.
    watcher.count = &posts;
    NotificationCenter::getInstance()->addObserver(&watcher, callfuncO_selector(Watcher::seen),
                                                   "event_come_to_foreground", nullptr);
    onRendererInit(1280, 720);
    step(0);
    Scene* first = director()->getRunningScene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(posts, 0);
    // The same call as the launch, but a scene is already running: it must post the event and
    // reload the shaders, and keep that scene.
    onRendererInit(1280, 720);
    step(0);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_NE(std::find(director()->glOperations().begin(), director()->glOperations().end(), "reloadDefaultShaders"),
              director()->glOperations().end());
    // The watcher lives on the stack, so it has to leave the centre before the function ends.
    NotificationCenter::getInstance()->removeAllObservers(&watcher);
}

TEST_F(StartUpTest, BackgroundStopsTheLoopAndMusicForegroundResumesBoth) {
    launch(1280, 720);
    AudioEngine::getInstance()->playBackgroundMusic("bg_Main.mp3", true);
    // Not the object that launched the game. The loop and the music belong to the shared director
    // and audio engine, so a second application object can pause them.
    GameApplication app;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(AudioEngine::getInstance()->isMusicPaused());
    double before = director()->getTotalTime();
    // Three seconds of steps must not move the total time while the loop is stopped.
    step(1.0f, 3);
    EXPECT_EQ(director()->getTotalTime(), before);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(AudioEngine::getInstance()->isMusicPaused());
}

TEST(StartUpText, WideTextIsWrittenHighByteFirstAndNeverPastTheOutput) {
    const wchar_t text[] = {0x4E2D, 0x0041, 0x6587, 0};
    char out[5];
    // Filled with a non-zero byte, so a zero found later was really written.
    std::memset(out, 0x7f, sizeof out);
    // Each character takes two bytes: 2 * 2 + 1 = 5 fills the output exactly. The third character
    // is dropped although the limit of 10 would allow it.
    wstr2cstr(text, out, sizeof out, 10);  // room for two characters and the zero
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x4E);
    EXPECT_EQ(static_cast<unsigned char>(out[1]), 0x2D);
    // The high byte of 0x0041, not the end of the text; the result cannot be measured with strlen.
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0x41);
    EXPECT_EQ(out[4], 0);
    char big[16];
    // Here the character limit decides, not the space: one character fills bytes 0 and 1, and the
    // closing zero goes to byte 2.
    wstr2cstr(text, big, sizeof big, 1);  // max characters
    EXPECT_EQ(big[2], 0);
}
