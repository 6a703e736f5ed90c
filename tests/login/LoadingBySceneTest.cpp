// The loading layer's sheet lists, party notices and hand-over for each destination, its windows, the spinner and the older preloader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "club/GameScene.h"
#include "data/ConfigLogic.h"
#include "engine/core/Array.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "guide/LocalPartyScene.h"
#include "login/DreskLoginLyaer.h"
#include "login/LoadingByScene.h"
#include "login/LoadingScene.h"
#include "login/LoadingSprite.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWin.h"
#include "login/LoginCCBLayer.h"
#include "login/LoginMainWin.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/VantiroLoginLayer.h"
#include "net/WorkerThread.h"
#include "party/PartySceneLayer.h"
#include "shell/boxes/MsgBoxWin.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"
#include "support/LogCapture.h"
#include "support/Pump.h"
#include "support/TouchCatcher.h"

namespace {

// Step length for the loading layer's timer: one step of this length loads one sheet or, with none
// left, does the hand-over.
constexpr float kTick = 0.1f;

// A scene that notes every child added to it, in order.
struct RecordingScene : engine::Scene {
    static RecordingScene* create() { return engine::createAutoreleased<RecordingScene>(); }
    // Notes the child before passing it on. Overriding this form hides the shorter addChild
    // overloads, which the using declaration below brings back for calls such as addChild(layer).
    void addChild(engine::Node* child, int zOrder, int tag) override {
        added.push_back(child);
        engine::Scene::addChild(child, zOrder, tag);
    }
    using engine::Scene::addChild;
    // Raw pointers without a reference, valid only while the scene keeps those children. Tests
    // clear the list after entering, so that what follows is counted alone.
    std::vector<engine::Node*> added;
};

// Enters a loading scene, advances it tick by tick and reads its progress from outside: which
// frames the sprite cache holds, which timeline the window plays, and which scene the director
// runs. Helpers write files into the writable folder to replace the shipped sheet list or config,
// so they must be called before the step that reads them.
class LoadingBySceneTest : public HubTest {
protected:
    void TearDown() override {
        // The start gate is static and would outlive the test. Clearing it here also covers a test
        // that stopped early on a failed assertion.
        WorkerThread::setStartGateForTests(nullptr);
        HubTest::TearDown();
    }

    // Puts the loading scene in place of the running one and lets it start running (no timer tick yet).
    LoadingByScene* enter(engine::Scene* loading) {
        director()->replaceScene(loading);
        step(0);
        EXPECT_EQ(director()->getRunningScene(), loading);
        // Only the first child is looked at. An empty scene, or one whose first child is something
        // else, gives null, so callers that use the layer assert on it first.
        return loading->getChildren().empty() ? nullptr : dynamic_cast<LoadingByScene*>(loading->getChildren()[0]);
    }
    // The own sheet list in the writable folder, which wins over the shipped one.
    void writeList(const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + LoadingByScene::kResourceList, text));
    }
    // The body lands directly inside the outer dict, so it must consist of complete key and value
    // pairs.
    static std::string list(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
               "</dict>\n</plist>\n";
    }
    // Writes a config with a single loadPoint entry, so whichever tip a window picks, it can only
    // be this one. The tip is pasted into JSON as it is and must contain no quote or backslash. A
    // failed ASSERT here ends only this helper and not the calling test.
    void writeTips(const std::string& tip) {
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + "all.json",
            testsupport::withRequiredSections(R"({"loadPoint": [{"code": "1", "desc": ")" + tip + R"("}]})")));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }
    // Copies the shipped config into the writable folder and reads it from there. A source that
    // cannot be opened yields an empty text, which is then written as the config.
    void loadBundledConfig() {
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json", std::ios::binary);
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + "all.json",
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }
    // The window is a direct child of the loading layer, found by its tag. Null when there is none
    // or when the tagged node is of another type.
    static LoadingWin* windowOf(engine::Node* layer) {
        return dynamic_cast<LoadingWin*>(layer->getChildByTag(LoadingByScene::kSceneChangeTag));
    }
    // The window is dereferenced and must not be null. A window whose user object is no animation
    // manager gives an empty name.
    static std::string runningTimeline(LoadingWin* window) {
        auto* manager = dynamic_cast<engine::AnimationManager*>(window->getUserObject());
        return manager ? manager->getRunningSequenceName() : "";
    }
    // Returns the first direct child of the type, or null. Deeper nodes are not searched.
    template <class T>
    static T* layerOf(engine::Scene* scene) {
        for (engine::Node* child : scene->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }

    testsupport::LogCapture logs;
};

}  // namespace

TEST_F(LoadingBySceneTest, EachDestinationLoadsItsSheetsOneATickAndHandsOverOnTheNext) {
    struct Case {
        int mode;
        std::vector<std::string> frames;  // one frame of each listed sheet, in list order
    };
    // Entry n stands for the sheet loaded on tick n + 1, so a sheet's frame in the cache proves
    // that sheet was read. Login has two entries and hands over on its third tick; the club has
    // six and hands over on its seventh.
    const std::vector<Case> cases = {
        {LoadingByScene::kLogin, {"login_ui_1.png", "rwcj_1.png"}},
        {LoadingByScene::kClub,
         {"club_ui_1.png", "club_icons_1.png", "head101.png", "img_Day_Back_Black.png", "dr_beer.png",
          "img_Card_Type_1.png"}},
        {LoadingByScene::kParty,
         {"party_ui_1.png", "party_icons_1.png", "img_Day_Back_Black.png", "img_MsgTarget_1.png"}},
        {LoadingByScene::kGuideParty,
         {"party_ui_1.png", "party_icons_1.png", "img_Day_Back_Black.png", "img_MsgTarget_1.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // A party needs an address, a port and an id, which a mode number cannot carry, so it has
        // its own factory. The values are looked up again in the room at the end.
        engine::Scene* loading = c.mode == LoadingByScene::kParty ? LoadingByScene::sceneForParty("10.0.0.7", 9100, 42)
                                                                  : LoadingByScene::scene(c.mode);
        LoadingByScene* layer = enter(loading);
        ASSERT_NE(layer, nullptr);
        // Checked before the first tick: entering already switches the default format, so every
        // sheet loaded afterwards takes it, as the per-frame check below confirms.
        EXPECT_EQ(engine::TextureCache::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA4444);
        LoadingWin* window = windowOf(layer);
        EXPECT_EQ(window != nullptr, c.mode != LoadingByScene::kLogin) << "only the login side has no window";

        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            step(kTick);
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(c.frames[n]);
            ASSERT_NE(frame, nullptr) << c.frames[n];
            EXPECT_EQ(frame->getTexture()->getPixelFormat(), engine::PixelFormat::RGBA4444);
            // The next sheet's frame must still be missing, which shows that a tick loads one
            // sheet and no more. The last sheet has no successor to check.
            if (n + 1 < c.frames.size()) {
                EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame(c.frames[n + 1]));
            }
            EXPECT_EQ(director()->getRunningScene(), loading) << "no hand-over while sheets are left";
            if (window) {
                EXPECT_NE(runningTimeline(window), "Quit Timeline");
            }
        }
        // The guide's party room is built from the shipped furniture rows, which it checks against the table.
        if (c.mode == LoadingByScene::kGuideParty) loadBundledConfig();
        // Watching starts only now, after the sheets. The window's exit posts this once; the login
        // side has no window and posts nothing.
        watch("loadingwin_loadover");
        step(kTick);  // the hand-over tick
        engine::Scene* next = nullptr;
        if (window) {
            EXPECT_EQ(runningTimeline(window), "Quit Timeline");
            // The exit began on the hand-over tick. After 0.1 s the loading scene still runs, and
            // four more ticks, 0.5 s in all, are enough for the next scene to be in place.
            step(kTick);
            EXPECT_EQ(director()->getRunningScene(), loading) << "the window's exit plays first";
            step(kTick, 4);
        } else {
            // Without an exit to play, the scene was already replaced on the hand-over tick, and a
            // frame without time lets the change take effect.
            step(0);
        }
        next = director()->getRunningScene();
        ASSERT_NE(next, loading);
        EXPECT_EQ(posts().size(), window ? 1u : 0u);
        // Cleared for the next destination, since the loop goes on in the same test and expects
        // each count to start from zero.
        forgetPosts();
        switch (c.mode) {
            case LoadingByScene::kLogin: EXPECT_NE(layerOf<DreskLoginLyaer>(next), nullptr); break;
            case LoadingByScene::kClub:
                EXPECT_NE(dynamic_cast<GameScene*>(next), nullptr);
                EXPECT_EQ(Global::instance()->gameScene, next);
                break;
            case LoadingByScene::kParty: {
                auto* room = layerOf<PartySceneLayer>(next);
                ASSERT_NE(room, nullptr);
                EXPECT_EQ(room->getAddress(), "10.0.0.7");
                EXPECT_EQ(room->getPort(), 9100);
                EXPECT_EQ(room->getPartyId(), 42);
                break;
            }
            default: EXPECT_NE(layerOf<LocalPartyScene>(next), nullptr); break;
        }
        // A loading timer that kept running after the hand-over would replace the scene again
        // within these ticks.
        step(kTick, 3);
        EXPECT_EQ(director()->getRunningScene(), next) << "the hand-over happens once";
    }
}

TEST_F(LoadingBySceneTest, EnteringDropsTheFramesAndUnusedPicturesOfTheSceneLeft) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("party_ui.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("party_icons.plist"));
    // The sprite is in no scene; the RefPtr alone keeps it alive, and through its frame the
    // party_ui picture. That makes one picture used and the party_icons one unused.
    engine::RefPtr<engine::Sprite> shown(engine::Sprite::createWithSpriteFrameName("party_ui_1.png"));
    ASSERT_NE(shown, nullptr);
    const unsigned int texturesBefore = static_cast<unsigned int>(engine::TextureCache::getInstance()->count());
    // Objects made above may still be referenced by the autorelease pool. Such a reference would
    // make the unused picture look used, and the purge on entering would leave it.
    engine::AutoreleasePool::getInstance()->clear();  // as a frame later: only the caches hold the sheets

    enter(LoadingByScene::scene(LoadingByScene::kLogin));
    EXPECT_EQ(frames->count(), 0u);
    EXPECT_FALSE(frames->hasSpriteFrame("party_ui_1.png"));
    // The shown sprite keeps its picture; the other sheet's picture is gone.
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), texturesBefore - 1);
    // The sprite holds its own reference to the frame, so emptying the frame cache does not take
    // it away.
    EXPECT_NE(shown->displayFrame(), nullptr);
    step(kTick);
    EXPECT_TRUE(frames->hasSpriteFrame("login_ui_1.png"));
}

TEST_F(LoadingBySceneTest, LoginSideSwitchesByChannelWithoutAWindow) {
    struct Case {
        int channel;
        // A plain function pointer is enough because the lambdas stored here capture nothing.
        bool (*isTarget)(engine::Scene*);
    };
    // Takes a typed null pointer only to learn the class to look for; it is never dereferenced.
    // The returned check goes through the direct children of the scene.
    auto holds = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [](engine::Scene* s) {
            for (engine::Node* child : s->getChildren())
                if (dynamic_cast<T*>(child)) return true;
            return false;
        };
    };
    // Channels 3 and 7 share one login layer, and 0, 4 and 6 get LoginMainWin. Channels 1, 2 and 5
    // each have a layer of their own.
    const std::vector<Case> cases = {
        {2, holds(static_cast<DreskLoginLyaer*>(nullptr))},    {1, holds(static_cast<LoginCCBLayer*>(nullptr))},
        {3, holds(static_cast<SDKPalvoLoginLayer*>(nullptr))}, {7, holds(static_cast<SDKPalvoLoginLayer*>(nullptr))},
        {5, holds(static_cast<VantiroLoginLayer*>(nullptr))},  {0, holds(static_cast<LoginMainWin*>(nullptr))},
        {4, holds(static_cast<LoginMainWin*>(nullptr))},       {6, holds(static_cast<LoginMainWin*>(nullptr))},
    };
    writeList(list("<key>Login</key><array/>\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel));
        Global::instance()->channelId = c.channel;
        engine::Scene* loading = LoadingByScene::scene(LoadingByScene::kLogin);
        enter(loading);
        step(kTick);  // an empty list hands over on the first tick
        step(0);
        engine::Scene* next = director()->getRunningScene();
        ASSERT_NE(next, loading);
        EXPECT_TRUE(c.isTarget(next));
        // Entered when the next scene holds a LoginMainWin, as for channels 0, 4 and 6. It must be
        // the delegate of its own animation manager to be told about its timelines.
        if (auto* login = layerOf<LoginMainWin>(next)) {
            auto* manager = dynamic_cast<engine::AnimationManager*>(login->getUserObject());
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(manager->getDelegate(), login);
        }
    }
}

TEST_F(LoadingBySceneTest, UnusableListsLoadNothingAndStillHandOver) {
    // The key is absent, its value has the wrong type, or the file does not parse. The written
    // list replaces the shipped one entirely, so even a missing key does not fall back to the
    // shipped sheets.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"key missing", list("<key>Login</key><array><string>login_ui.plist</string></array>\n")},
        {"not a list", list("<key>GameScene</key><string>club_ui.plist</string>\n")},
        {"broken file", "<plist><dict><key>GameScene</key>"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        writeList(text);
        engine::Scene* loading = LoadingByScene::scene(LoadingByScene::kClub);
        LoadingByScene* layer = enter(loading);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getResources()->count(), 0u);
        // With no sheet to load, the first tick is already the hand-over, and the window starts
        // its exit at once.
        step(kTick);
        EXPECT_EQ(runningTimeline(windowOf(layer)), "Quit Timeline");
        step(kTick, 5);
        EXPECT_NE(dynamic_cast<GameScene*>(director()->getRunningScene()), nullptr);
    }
}

TEST_F(LoadingBySceneTest, ASheetThatCannotBeReadIsSkippedAndTheRestLoad) {
    writeList(
        list("<key>GameScene</key><array><string>missing.plist</string><dict/>"
             "<string>club_icons.plist</string></array>\n"));
    LoadingByScene* layer = enter(LoadingByScene::scene(LoadingByScene::kClub));
    ASSERT_NE(layer, nullptr);
    // Of three entries the dict is dropped when the list is read, which leaves two. missing.plist
    // stays, because that it cannot be read shows only when its turn comes.
    EXPECT_EQ(layer->getResources()->count(), 2u) << "an entry that is no name is left out";
    // The unreadable sheet uses up the first tick and club_icons loads on the second. The
    // hand-over therefore waits for the third.
    step(kTick, 2);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("club_icons_1.png"));
    EXPECT_NE(runningTimeline(windowOf(layer)), "Quit Timeline");
    step(kTick);
    EXPECT_EQ(runningTimeline(windowOf(layer)), "Quit Timeline");
}

TEST_F(LoadingBySceneTest, PartyNoticesComeInOrderOnASheetTickAndClearTheirFlags) {
    Global* hub = Global::instance();
    RecordingScene* loading = RecordingScene::create();
    // sceneForParty() would build its own scene, so the layer is created alone and put into the
    // recording one.
    loading->addChild(LoadingByScene::createWithParyt("10.0.0.7", 9100, 42));
    enter(loading);
    hub->kickedOutOfParty = true;
    hub->partyNetworkFailure = true;
    // Drops what was noted while entering, the loading layer included, so the two entries counted
    // below are the notices alone.
    loading->added.clear();
    step(kTick);
    ASSERT_EQ(loading->added.size(), 2u);
    EXPECT_NE(findLabel(loading->added[0], "您已经被房主踢出房间!"), nullptr);
    EXPECT_NE(findLabel(loading->added[1], "老板,您的网络出故障,请重新尝试!"), nullptr);
    EXPECT_FALSE(hub->kickedOutOfParty);
    EXPECT_FALSE(hub->partyNetworkFailure);
    // The party list has four sheets, so this second tick still loads one. That no notice comes is
    // thus due to the cleared flags and not to a hand-over.
    step(kTick);
    EXPECT_EQ(loading->added.size(), 2u) << "each notice once";

    // On the hand-over tick (nothing left to load) neither is shown.
    writeList(list("<key>PartyScene</key><array/>\n"));
    RecordingScene* empty = RecordingScene::create();
    // The guide's party takes its sheets from the same PartyScene key, so the empty list written
    // above makes its first tick the hand-over.
    empty->addChild(LoadingByScene::create(LoadingByScene::kGuideParty));
    enter(empty);
    hub->kickedOutOfParty = true;
    hub->partyNetworkFailure = true;
    empty->added.clear();
    step(kTick);
    EXPECT_TRUE(empty->added.empty());
    // A flag is cleared only together with showing its notice, so both stay set here.
    EXPECT_TRUE(hub->kickedOutOfParty);
    EXPECT_TRUE(hub->partyNetworkFailure);
}

TEST_F(LoadingBySceneTest, WithoutItsWindowTheClubStillOpens) {
    // The scene-change layout cannot be read: nothing would ever close a window that is not there.
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::Scene* loading = LoadingByScene::scene(LoadingByScene::kClub);
    LoadingByScene* layer = enter(loading);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(windowOf(layer), nullptr);
    step(kTick, 7);  // six sheets, then the hand-over
    // There is no exit to wait for, so a frame without time brings in the club, where the other
    // tests allow 0.5 s.
    step(0);
    EXPECT_NE(dynamic_cast<GameScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(LoadingBySceneTest, SceneChangeWindowShowsATipOrNothing) {
    LoadingByScene* layer = enter(LoadingByScene::scene(LoadingByScene::kClub));
    ASSERT_NE(windowOf(layer), nullptr);
    EXPECT_NE(findLabel(windowOf(layer), ""), nullptr) << "no tips: an empty text";

    writeTips("派对上能认识新朋友");
    // A new loading scene is needed: the first window got its text before the tips were read.
    layer = enter(LoadingByScene::scene(LoadingByScene::kClub));
    EXPECT_NE(findLabel(windowOf(layer), "派对上能认识新朋友"), nullptr);
}

TEST_F(LoadingBySceneTest, LoadingBoxShowsATipAndClaimsEveryTouch) {
    writeTips("调酒师越多客人越多");
    testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(2);
    scene()->addChild(below);
    step(0);
    Global::showLodingMessageBox();
    engine::Node* box = scene()->getChildByTag(90901);
    ASSERT_NE(box, nullptr);
    step(0);
    auto* tip = dynamic_cast<engine::LabelTTF*>(box->getChildByTag(LoadingToScene::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "调酒师越多客人越多");
    // The same point is tapped again after the box is removed. Only the box differs between the
    // two taps, so the count going from 0 to 1 shows that it had claimed the first.
    engine::InputDriver::tap(512, 384);
    EXPECT_EQ(below->began, 0);
    Global::removeLodingMessageBox();
    step(0);
    engine::InputDriver::tap(512, 384);
    EXPECT_EQ(below->began, 1);
}

TEST_F(LoadingBySceneTest, OlderPreloaderAddsItsSheetsOnTheMainThread) {
    // Two of its sheets, made from shipped ones.
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    for (const char* stem : {"sceneui", "bt"}) {
        std::string sheet = fu->getFileData(fu->fullPathForFilename("login_ui.plist")).value_or("");
        ASSERT_FALSE(sheet.empty());
        // Renames every "login_ui" (8 characters) to the stem, in frame names as well as the
        // picture's name, so login_ui_1.png becomes bt_1.png. The loop ends because neither stem
        // contains the searched text.
        for (std::size_t at; (at = sheet.find("login_ui")) != std::string::npos;) sheet.replace(at, 8, stem);
        ASSERT_TRUE(fu->writeFileAtomically(files.writable() + stem + ".plist", sheet));
        ASSERT_TRUE(fu->writeFileAtomically(files.writable() + stem + ".png",
                                            fu->getFileData(fu->fullPathForFilename("login_ui.png")).value_or("")));
    }
    // Both ways must end with the same frames. If no worker can start, loadingResoure() does all
    // the work before it returns; otherwise the frames wait for a step on the main thread.
    for (bool workerStarts : {true, false}) {
        SCOPED_TRACE(workerStarts ? "worker" : "no worker");
        // Caches and the static flag survive a round, so both are reset; otherwise the second
        // round could pass on what the first one loaded.
        testsupport::FreshCaches::drop();
        LoadingScene::m_bLoadComplete = false;
        WorkerThread::setStartGateForTests([workerStarts] { return workerStarts; });
        LoadingScene::loadingResoure();
        EXPECT_NE(engine::TextureCache::getInstance()->textureForKey("sceneui.png"), nullptr);
        // With a worker nothing is added before the main thread runs the step.
        EXPECT_EQ(LoadingScene::m_bLoadComplete, !workerStarts);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("bt_1.png"), !workerStarts);
        // Runs the main thread's queued work until the flag is set. In the round without a worker
        // it is set already.
        ASSERT_TRUE(pumpUntil([] { return LoadingScene::m_bLoadComplete; }));
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("sceneui_4.png"));
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("bt_1.png"));
    }
}

TEST_F(LoadingBySceneTest, SpinnerTurnsThroughItsSixteenFrames) {
    // stopLoading() takes the spinner out of its parent, which may hold the last other reference.
    // The RefPtr keeps it valid for the getParent() check afterwards.
    engine::RefPtr<LoadingSprite> spinner(LoadingSprite::create());
    ASSERT_NE(spinner, nullptr);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(spinner->isFrameDisplayed(frames->spriteFrameByName("r1.png")));
    scene()->addChild(spinner.get());
    spinner->openLoading();
    step(0);
    // Two turns, 32 steps in all, to cover the wrap from r16 back to r1. Each frame is checked
    // before its step, so r1 of the second turn is expected after 16 steps.
    for (int turn = 0; turn < 2; ++turn)
        for (int n = 1; n <= 16; ++n) {
            EXPECT_TRUE(spinner->isFrameDisplayed(frames->spriteFrameByName("r" + std::to_string(n) + ".png")))
                << "turn " << turn << " frame " << n;
            step(LoadingSprite::kFrameSeconds);
        }
    spinner->stopLoading();
    EXPECT_EQ(spinner->getParent(), nullptr);
}

TEST_F(LoadingBySceneTest, SpinnerNeedsItsFirstFrame) {
    std::string sheet = engine::FileUtils::getInstance()
                            ->getFileData(engine::FileUtils::getInstance()->fullPathForFilename("loading.plist"))
                            .value_or("");
    const std::size_t at = sheet.find("<key>r1.png</key>");
    ASSERT_NE(at, std::string::npos);
    // 17 is the length of the whole key element: 5 for the opening tag, 6 for the name and 6 for
    // the closing tag. The sheet stays well formed and lacks only r1.png.
    sheet.replace(at, 17, "<key>r0.png</key>");
    // Sheet and picture are both written to the writable folder, where they win over the shipped
    // pair.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "loading.plist", sheet));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "loading.png",
        engine::FileUtils::getInstance()
            ->getFileData(engine::FileUtils::getInstance()->fullPathForFilename("loading.png"))
            .value_or("")));
    EXPECT_EQ(LoadingSprite::create(), nullptr);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("r2.png")) << "the sheet itself was read";
}
