// The launch sequence and the background and foreground hooks.
#include "shell/nav/GameApplication.h"

#include "data/ConfigLogic.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextureCache.h"
#include "login/LogoWin.h"
#include "login/ProgressBarScene.h"
#include "login/ServiceSDK.h"
#include "login/SwipeScene.h"
#include "net/MainThreadEventPump.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"
#include "shell/nav/StartUp.h"

// Runs the launch in a fixed order: shell wiring, view, shared Global settings, resolution, first
// scene. The two private steps take what they need from the director and from Global, so they
// depend on the steps before them. The resolution step leaves its scale factors, resource packs
// and display flags in Global for later code. The background hook stops the frame loop and pauses
// the music, and the foreground hook undoes both; the destructor ends the audio engine.
GameApplication::~GameApplication() { engine::AudioEngine::end(); }

bool GameApplication::applicationDidFinishLaunching() {
    // Before the hub: its boxes and scene changes, and what starts beside it, come from the shell.
    ShellNavigator::install();
    engine::Director* director = engine::Director::getInstance();
    // Must come before chooseResolution, which fetches this view back from the director and asks
    // it for its frame size.
    director->setOpenGLView(engine::GLView::shared());
    engine::UserDefault::getInstance();  // opened before anything else reads it
    // Shipped layouts are opened by bare name from their own folder.
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    Global* global = Singleton<Global>::instance();
    // First in the list; chooseResolution appends "HD" or "LD" behind it, or nothing on a platform
    // it does not list.
    global->resourcePacks.push_back("BASE");
    MainThreadEventPump::get_instance();
    director->setAnimationInterval(1.0 / 60);
    // The default applies to textures created afterwards, so it is set before the first scene
    // loads its pictures. This format takes 16 bits a pixel instead of 32.
    engine::TextureCache::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    global->writablePath = engine::FileUtils::getInstance()->getWritablePath();
    chooseResolution();
    runFirstScene();
    return true;
}

void GameApplication::chooseResolution() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    Global* global = Singleton<Global>::instance();
    const engine::Size frame = view->getFrameSize();
    switch (getTargetPlatform()) {
        case engine::TargetPlatform::IPad:
            engine::FileUtils::getInstance()->addSearchResolutionsOrder("HD", true);
            global->resourcePacks.push_back("HD");
            global->highDefinition = true;
            break;
        case engine::TargetPlatform::IPhone:
            // When retina is refused, the "HD" pack is still added but highDefinition and the
            // scale factors stay as they were.
            if (director->enableRetinaDisplay(true)) {
                global->displayMode = 1;
                global->highDefinition = true;
                Global::wScale = Global::hScale = 0.5f;
                Global::scale = largeResource.width / frame.width;
            } else {
                global->displayMode = 2;
            }
            global->resourcePacks.push_back("HD");
            break;
        case engine::TargetPlatform::Android: {
            const float w = frame.width, h = frame.height;
            // The small designs need both a resolutionChoice of 2 and a screen no higher than the
            // medium one.
            const bool wide = global->resolutionChoice != 2 || h > mediumResource.height;
            if (wide) {
                // Keeps the screen's proportions at a fixed design width: were that width 960, a
                // 1280 by 720 screen would give 720 * 960 / 1280 = 540. The inner cast drops any
                // fraction.
                float designHeight = static_cast<float>(static_cast<int>(h * largeResource.width / w));
                view->setDesignResolutionSize(largeResource.width, designHeight, engine::ResolutionPolicy::NoBorder);
                global->highDefinition = true;
                global->resourcePacks.push_back("HD");
                Global::wScale = Global::hScale = 1.0f;
                Global::scale = largeResource.width / w;
                break;
            }
            global->displayMode = 2;
            // Strict at both ends; greater heights have already taken the wide branch.
            if (h > smallResource.height && h < mediumResource.height) {
                float designHeight = static_cast<float>(static_cast<int>(h * smallResource.width / w));
                view->setDesignResolutionSize(smallResource.width, designHeight, engine::ResolutionPolicy::NoBorder);
            } else {
                // 320 or less, and exactly 640: the small design stretched to the screen.
                view->setDesignResolutionSize(smallResource.width, smallResource.height,
                                              engine::ResolutionPolicy::ExactFit);
            }
            Global::wScale = Global::hScale = 0.5f;
            Global::scale = smallResource.width / w;
            global->resourcePacks.push_back("LD");
            break;
        }
        default: break;
    }
}

void GameApplication::runFirstScene() {
    engine::Director* director = engine::Director::getInstance();
    Global* global = Singleton<Global>::instance();
    // The download is tested first, so it wins over the channel's own opening scene. Its progress
    // scene is handed to the director before the download begins.
    if (global->startWithConfigDownload) {
        director->runWithScene(ProgressBarScene::create());
        ConfigLogic::create()->downAllConfig();
    } else if (global->channelId == 2) {
        director->runWithScene(SwipeScene::create());
    } else {
        director->runWithScene(LogoWin::createScene());
    }
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    ServiceSDK::ServicePause();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}
