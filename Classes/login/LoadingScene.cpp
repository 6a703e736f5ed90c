// The older preloader of the club's pictures and sprite sheets; no screen of the live flow starts it.
#include "login/LoadingScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "net/WorkerThread.h"

// Fills the texture cache with a fixed list of pictures and then registers the sprite frames cut
// from them. loadingResoure creates the loader and calls start, which loads the pictures on the
// calling thread and sends addSheets back to the main thread by way of a detached worker. The two
// steps are joined by picture name alone: addSheets looks each texture up in the cache and does
// not load it. This flag begins false, turns true at the end of addSheets and is not reset here.
bool LoadingScene::m_bLoadComplete = false;

// Every image named in sheets() has to be listed here as well, otherwise addSheets may find no
// texture for it. The two lists may differ in order, as they do for zhuangxiu.png.
const std::vector<std::string>& LoadingScene::images() {
    static const std::vector<std::string> list = {
        "wineicon.pvr.ccz", "sceneui.png",   "xvgk2_2.png",    "xvgk3_2.png", "xvgk4_2.png", "xvgk5_2.png",
        "xvgk4.png",        "xvgk5.png",     "nx5x.png",       "nx4x.png",    "nx3x.png",    "nx2x.png",
        "nx1x.png",         "nx5s.png",      "nx4s.png",       "nx3s.png",    "nx2s.png",    "nx1s.png",
        "js.png",           "jiupuicon.png", "wujianicon.png", "11.png",      "14.png",      "15.png",
        "bt.png",           "zhuangxiu.png"};
    return list;
}

const std::vector<LoadingScene::Sheet>& LoadingScene::sheets() {
    static const std::vector<Sheet> list = {{"wineicon.plist", "wineicon.pvr.ccz"},
                                            {"sceneui.plist", "sceneui.png"},
                                            {"xvgk2_2.plist", "xvgk2_2.png"},
                                            {"xvgk3_2.plist", "xvgk3_2.png"},
                                            {"xvgk4_2.plist", "xvgk4_2.png"},
                                            {"xvgk5_2.plist", "xvgk5_2.png"},
                                            {"xvgk4.plist", "xvgk4.png"},
                                            {"xvgk5.plist", "xvgk5.png"},
                                            {"nx5x.plist", "nx5x.png"},
                                            {"nx4x.plist", "nx4x.png"},
                                            {"nx3x.plist", "nx3x.png"},
                                            {"nx2x.plist", "nx2x.png"},
                                            {"nx1x.plist", "nx1x.png"},
                                            {"nx5s.plist", "nx5s.png"},
                                            {"nx4s.plist", "nx4s.png"},
                                            {"nx3s.plist", "nx3s.png"},
                                            {"nx2s.plist", "nx2s.png"},
                                            {"nx1s.plist", "nx1s.png"},
                                            {"js.plist", "js.png"},
                                            {"zhuangxiu.plist", "zhuangxiu.png"},
                                            {"jiupuicon.plist", "jiupuicon.png"},
                                            {"wujianicon.plist", "wujianicon.png"},
                                            {"11.plist", "11.png"},
                                            {"14.plist", "14.png"},
                                            {"15.plist", "15.png"},
                                            {"bt.plist", "bt.png"}};
    return list;
}

LoadingScene* LoadingScene::loadingResoure() {
    auto* loader = new LoadingScene();
    loader->autorelease();
    loader->start();
    return loader;
}

void LoadingScene::start() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // A failed picture is logged and the loop goes on, so one missing file costs only its own
    // sheet, which addSheets then logs as well.
    for (const std::string& image : images())
        if (!textures->addImage(image))
            engine::log(engine::LogLevel::Error, "picture %s was not loaded", image.c_str());

    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The lambda captures the scheduler and not this, since the autoreleased loader may be gone
    // before the worker runs.
    const bool started = WorkerThread::startDetached([scheduler] {
        // The caches belong to the main thread: the sheets are added there.
        scheduler->performFunctionInMainThread(&LoadingScene::addSheets);
    });
    // No worker: add the sheets here rather than stopping the program.
    if (!started) addSheets();
}

void LoadingScene::addSheets() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const Sheet& sheet : sheets()) {
        engine::Texture2D* texture = textures->textureForKey(sheet.image);
        // A missing texture ends the test before the frames are touched, and the loop continues
        // with the next sheet.
        if (!texture || !frames->addSpriteFramesWithFile(sheet.plist, texture))
            engine::log(engine::LogLevel::Error, "sprite sheet %s was not loaded", sheet.plist);
    }
    // Set even when some sheets failed: true means that every sheet was tried, not that all frames
    // are there.
    m_bLoadComplete = true;
}
