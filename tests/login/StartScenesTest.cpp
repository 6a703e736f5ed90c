// The start road: channel splash, logo, gate-connect layer, the channel platform's messages and the loading scene.
#include <gtest/gtest.h>

#include "data/ConfigLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputDriver.h"
#include "login/BarMsg.h"
#include "login/LoadOnLayer.h"
#include "login/LoadingByScene.h"
#include "login/LogoWin.h"
#include "login/ProgressBarScene.h"
#include "login/ServiceSDK.h"
#include "login/SwipeScene.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/widgets/ProgressBar.h"
#include "support/GateTest.h"

namespace {

// Walks the start of the program in stepped frames, from the splash over the logo and the
// gate-connect layer to the login window. The scenes call on each other through names posted to
// the notification center, above all "startProgress", which makes the gate-connect layer ask the
// gate. The tests count posts and gate requests separately, because the name may be posted again
// while the gate must be asked only once per visit.
class StartScenesTest : public GateTest {
protected:
    // Steps 1/60 s frames until the time has passed.
    static void stepFor(float seconds) {
        // Rounds to whole frames: 1.95 s gives 117 and 0.1 s gives 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step(1 / 60.f);
    }
    int countPosts(const char* name) {
        int n = 0;
        for (const Post& p : posts()) n += p.name == name;
        return n;
    }
};

}  // namespace

TEST_F(StartScenesTest, SplashTwoSecondsThenTheLogoThenExactlyOneGateRequest) {
    // Up to date: the gate lets the client on, and the configuration download it starts posts
    // "startProgress" again while the gate-connect layer is still there.
    ASSERT_TRUE(SaveUserInfo::saveVerRes("1.0.1"));
    // The gate's reply waits until the gate-connect scene has been seen.
    server.hold("check_version");
    // Watching begins before the first scene runs, so no early post escapes the count.
    watch("startProgress");
    director()->replaceScene(SwipeScene::create());
    step(0);
    // The splash lasts 120 frames. After 117 it is still there, and the 6 frames that follow carry
    // the count past its end.
    stepFor(1.95f);
    EXPECT_NE(dynamic_cast<SwipeScene*>(director()->getRunningScene()), nullptr);
    stepFor(0.1f);
    LogoWin* logo = shown<LogoWin>();
    ASSERT_NE(logo, nullptr) << "the logo follows the splash after 2 s";
    // The logo is read from its layout, whose timeline it hears end.
    auto* manager = dynamic_cast<engine::AnimationManager*>(logo->getUserObject());
    ASSERT_NE(manager, nullptr);
    // The logo has to be the manager's delegate, or it would not hear the timeline end and the
    // start would stop here.
    EXPECT_EQ(manager->getDelegate(), logo);
    EXPECT_EQ(manager->getRunningSequenceName(), "Default Timeline");
    EXPECT_TRUE(gateRequests().empty());

    // The loop ends as soon as the gate-connect scene shows and gives up after 126 frames, which
    // is 2.1 s.
    for (int frame = 0; frame < 126 && !shown<ProgressBarScene>(); ++frame) step(1 / 60.f);
    EXPECT_NE(shown<ProgressBarScene>(), nullptr) << "the logo's timeline ended by itself";
    // The request has reached the server but its reply is held back, so the state before the
    // answer can be looked at.
    ASSERT_TRUE(server.waitForHeld("check_version", 1)) << "the gate was asked";
    EXPECT_EQ(countPosts("startProgress"), 1);
    // Before the gate has answered there is no configuration address: nothing is fetched.
    EXPECT_EQ(ConfigLogic::create()->pendingDownloads(), 0);
    server.release("check_version");
    ASSERT_TRUE(settleGate(1));
    stepFor(3);
    // The second post found the layer still there, but it had already asked, so the number of
    // requests stays at 1.
    EXPECT_EQ(gateRequests().size(), 1u);
    EXPECT_EQ(countPosts("startProgress"), 2);
    EXPECT_NE(shown<LoginMainWin>(), nullptr);
    EXPECT_TRUE(ConfigLogic::create()->isLoaded());
}

TEST_F(StartScenesTest, LogoLeavesOnTheFirstTimelineEndWhateverItsName) {
    watch("startProgress");
    director()->replaceScene(LogoWin::createScene());
    step(0);
    LogoWin* logo = shown<LogoWin>();
    ASSERT_NE(logo, nullptr);
    // The check runs inside the post. At that moment the new scene is set but not yet running, so
    // it is taken from getNextScene.
    engine::NotificationCenter::getInstance()->addObserver(nullptr, "startProgress", [&](engine::Ref*) {
        // The new gate-connect layer already observes the name when the configuration posts it.
        EXPECT_TRUE(engine::NotificationCenter::getInstance()->observerExisted(
            ProgressBarScene::layerOf(director()->getNextScene()), "startProgress"));
    });
    // The name of the timeline plays no part: the first call leaves the logo. The second must do
    // nothing, or there would be two posts and two requests.
    logo->completedAnimationSequenceNamed("whatever");
    logo->completedAnimationSequenceNamed("Default Timeline");
    EXPECT_EQ(countPosts("startProgress"), 1);
    ASSERT_TRUE(settleGate(1));
    EXPECT_EQ(gateRequests().size(), 1u);
}

// The scene is never run here, so the layer must start observing when it is made and stop when it
// is destroyed, not on entering and leaving.
TEST_F(StartScenesTest, GateConnectLayerReadsItsLayoutAndObservesItsNamesFromBirthToDeath) {
    auto* center = engine::NotificationCenter::getInstance();
    const std::size_t before = center->observerCount();
    engine::RefPtr<engine::Scene> scene(ProgressBarScene::scene());
    ProgressBarScene* layer = ProgressBarScene::layerOf(scene.get());
    ASSERT_NE(layer, nullptr);
    for (const char* name : {"testtest", "tologin", "addDownloadFile", "startProgress"})
        EXPECT_TRUE(center->observerExisted(layer, name)) << name;
    EXPECT_TRUE(layer->isKeypadEnabled());
    auto tips = childrenOf<LoadOnLayer>(layer);
    ASSERT_EQ(tips.size(), 1u);
    ASSERT_NE(tips[0]->getTipLabel(), nullptr);
    // The text goes through the tip layer, whose label member was filled while the layout was
    // read.
    tips[0]->setLoadText("资源检查中");
    EXPECT_EQ(tips[0]->getTipLabel()->getString(), "资源检查中");

    // "testtest" moves the bar nobody sees; "addDownloadFile" does nothing.
    BarMsg* progress = BarMsg::create();
    progress->totalSize = 200;
    progress->doneSize = 50;
    center->postNotification("testtest", progress);
    // An object of another class must be passed over. The total of 200 from the record before it
    // stays in force.
    center->postNotification("testtest", engine::String::create("not a record"));
    center->postNotification("addDownloadFile");
    // run is true only when the total is reached: 50 of 200 is not enough, 200 is.
    EXPECT_FALSE(layer->getBar()->run(50)) << "the total came from the record";
    EXPECT_TRUE(layer->getBar()->run(200));

    scene = nullptr;
    // Dropping the reference is not enough while the autorelease pool still holds some. Clearing
    // it destroys the layer, and with it go its observers.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(center->observerCount(), before);
}

// The layout is built by hand: a sprite carries the member name meant for the label, and a real
// label carries a name the layer doesn't know.
TEST_F(StartScenesTest, TipLabelOfTheWrongKindShowsTheAssertBoxAndStaysUnset) {
    using engine::LayoutNode;
    const std::string text = engine::layoutText(LayoutNode(LoadOnLayer::kClassName, "Layer")
                                                    .add(LayoutNode("Sprite").member("loadingTipLabel"))
                                                    .add(LayoutNode("LabelTTF").member("someOtherLabel")));
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(LoadOnLayer::kClassName, LoadOnLayerLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
    // new starts with one reference and the RefPtr adds a second. The release leaves the RefPtr as
    // the only owner.
    reader->release();
    engine::clearShownMessageBoxes();
    engine::RefPtr<engine::Node> root(reader->readNodeGraphFromString(text));
    auto* layer = dynamic_cast<LoadOnLayer*>(root.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTipLabel(), nullptr);
    // Two members fail to match but only one box appears: the wrong class under a known name is
    // reported, an unknown name is not.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u) << "the other member is ignored";
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Assert error");
    layer->setLoadText("no label");  // nothing to show it on, and no crash
}

TEST_F(StartScenesTest, BackKeyOnTheGateConnectSceneEndsTheProgram) {
    director()->replaceScene(ProgressBarScene::scene());
    step(0);
    ASSERT_NE(shown<ProgressBarScene>(), nullptr);
    // Checked before the key as well, so that the end is known to come from the key.
    EXPECT_FALSE(director()->isEnded());
    engine::InputDriver::backKey();
    EXPECT_TRUE(director()->isEnded());
}

// The layer waits one second after the name: 54 frames are too few, and 12 more make 66, just past
// the 60 needed.
TEST_F(StartScenesTest, ToLoginOpensTheLoginWindowOneSecondLaterWithoutGateInformation) {
    director()->replaceScene(ProgressBarScene::scene());
    step(0);
    engine::NotificationCenter::getInstance()->postNotification("tologin");
    stepFor(0.9f);
    EXPECT_EQ(shown<LoginMainWin>(), nullptr);
    stepFor(0.2f);
    LoginMainWin* login = shown<LoginMainWin>();
    ASSERT_NE(login, nullptr);
    // The gate was never asked on this path, so the window opens without its information.
    EXPECT_EQ(login->getGateInfo(), nullptr);
    EXPECT_TRUE(gateRequests().empty());
}

// Every gate-connect scene sends its own single request. The total of 2 is one from askGate and
// one from the way back, although "startProgress" is posted once more by hand.
TEST_F(StartScenesTest, TheWayBackToTheGateSendsOneRequestAndALaterStartProgressNoOther) {
    ASSERT_TRUE(askGate());
    EXPECT_EQ(gateRequests().size(), 1u);
    // The bundled reply offered packs; the gate-connect scene is gone.
    EXPECT_NE(shown<LoginMainWin>(), nullptr);

    Global::toGate();
    step(0);
    ASSERT_NE(shown<ProgressBarScene>(), nullptr) << "a fresh gate-connect scene";
    engine::NotificationCenter::getInstance()->postNotification("startProgress");
    ASSERT_TRUE(settleGate(2));
    // The extra second gives a surplus request time to show up before the count.
    stepFor(1);
    EXPECT_EQ(gateRequests().size(), 2u);
}

// Pausing sends no message, while logging out and paying send one each. The list is compared as a
// whole, so the order counts too.
TEST_F(StartScenesTest, ChannelPlatformMessages) {
    platform::clearSentMessages();
    ServiceSDK::ServicePause();
    EXPECT_TRUE(platform::sentMessages().empty());
    ServiceSDK::ServiceLogout();
    ServiceSDK::ServicePay("20240501A7", 30, "gold_30");
    // The three payment values are joined with slashes. Empty ones and a zero keep their places,
    // which gives "/0/".
    ServiceSDK::ServicePay("", 0, "");
    const std::vector<platform::PlatformMessage> expected = {
        {"serviceLogout", "", false},
        {"dreskpay", "20240501A7/30/gold_30", true},
        {"dreskpay", "/0/", true},
    };
    EXPECT_EQ(platform::sentMessages(), expected);
}

TEST_F(StartScenesTest, LoadingSceneHoldsOneLayerOfItsDestination) {
    // Each destination is only built, not shown. The scene must hold a single child, and that
    // layer must have kept the mode it was made for.
    for (int mode :
         {LoadingByScene::kLogin, LoadingByScene::kClub, LoadingByScene::kParty, LoadingByScene::kGuideParty}) {
        engine::Scene* scene = LoadingByScene::scene(mode);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        auto* layer = dynamic_cast<LoadingByScene*>(scene->getChildren()[0]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getMode(), mode);
    }
}
