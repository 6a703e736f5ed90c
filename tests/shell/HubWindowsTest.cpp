// The hub's window services: reading layouts, the wait and scene-change windows, loading boxes,
// markers, the input windows and leaving the session.
#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Boxed.h"
#include "engine/core/String.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutInterfaces.h"
#include "events/EventEffect.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LoginMainWin.h"
#include "login/ProgressBarScene.h"
#include "mail/SecretaryMessage.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/TemplateWin.h"
#include "shell/sound/AudioSingle.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/NumAction.h"
#include "shop/ViewRecharge.h"
#include "social/Neighbor.h"
#include "social/SystemNocie.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"
#include "support/ClubScene.h"
#include "support/HubTest.h"

using engine::Node;

namespace {

// A root type of its own, so that a dynamic_cast can tell whether openSubUI built the layout root
// with the loader it was given or with another one.
class SampleRoot : public TemplateWin {
public:
    static SampleRoot* create() { return engine::createAutoreleased<SampleRoot>(); }
};

// Ties the loader to SampleRoot; the tests obtain it through loader() and hand it to openSubUI
// together with a class name.
class SampleRootLoader : public engine::ClassLoader<SampleRootLoader, SampleRoot, engine::LayerLoader> {};

// A parent that is also the layout's owner.
class OwnerLayer : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static OwnerLayer* create() { return engine::createAutoreleased<OwnerLayer>(); }
    // Claims the one member name that writeLayout puts into the file and returns false for others.
    // The node is kept as a raw pointer, so it may be read just as long as the loaded layout is
    // alive.
    bool onAssignCCBMemberVariable(engine::Ref*, const char* name, Node* node) override {
        if (std::string(name) != "lay_Owned") return false;
        owned = node;
        return true;
    }
    Node* owned = nullptr;
};

// Fixture for the hub's window services. The logic singletons are dropped before and after a test,
// so switches, loaded flags and running updates do not carry over from one test to the next. The
// club scene is built on demand by runClub, because several tests depend on there being none.
class HubWindowsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        dropLogic();
    }
    // The base tear-down runs first, while the club record and the logic singletons still exist;
    // they are dropped after it.
    void TearDown() override {
        HubTest::TearDown();
        m_clubRecord.reset();
        dropLogic();
    }
    static void dropLogic() {
        for (auto drop : {SettingLogic::destroyInstance, BuildLogic::destroyInstance, DrinkLogic::destroyInstance,
                          AudioSingle::destroyInstance, PlayerLogic::destroyInstance, PingLogic::destroyInstance})
            drop();
    }

    // Writes a small layout file into the test's writable directory: a root of the given class
    // with one child that carries the member name OwnerLayer accepts. A fatal assertion in a
    // helper leaves the helper alone, so the calling test goes on even if the write failed.
    void writeLayout(const std::string& name, const std::string& rootClass) {
        engine::LayoutNode root(rootClass, "Layer");
        root.add(engine::LayoutNode("Layer").member("lay_Owned", true));
        ASSERT_TRUE(
            engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + name, engine::layoutText(root)));
    }

    // A club scene on screen.
    GameScene* runClub() {
        // The record is made on the first call and kept until tear-down, so a second call in the
        // same test reuses it.
        if (!m_clubRecord) m_clubRecord.emplace();
        GameScene* club = testsupport::ClubScene::make();
        director()->replaceScene(club);
        // Replacing a scene takes effect with the next frame. After this step callers can rely on
        // the club being the running scene.
        step(1.0f / 60);
        return club;
    }

    // Optional, so that a test without a club scene does not set up its record.
    std::optional<testsupport::ClubScene> m_clubRecord;

    // Counts the matches instead of asking for a child by tag, which would return one node and
    // hide a marker that was added twice.
    static int childrenTagged(const Node* node, int tag) {
        int n = 0;
        for (Node* child : node->getChildren()) n += child->getTag() == tag;
        return n;
    }
};

}  // namespace

// Follows openSubUI through its three outcomes: a matching class name, a name the file does not
// use, and a file that is missing. OwnerLayer plays both roles of the last argument, as the parent
// of the root and as the owner that receives the named member.
TEST_F(HubWindowsTest, OpenSubUIReadsWithTheLoaderOfTheLayoutsClassBindsTheOwnerAndAddsTheRoot) {
    writeLayout("sample.ccbi", "SampleLayer");
    OwnerLayer* parent = OwnerLayer::create();
    scene()->addChild(parent);

    Node* root = Global::openSubUI("sample.ccbi", "SampleLayer", SampleRootLoader::loader(), parent);
    ASSERT_NE(dynamic_cast<SampleRoot*>(root), nullptr);
    EXPECT_EQ(root->getParent(), parent);
    EXPECT_EQ(root->getZOrder(), 0);
    // The root is added without a tag, so it has to be kept by the returned pointer and cannot be
    // found again by tag.
    EXPECT_EQ(root->getTag(), Node::kInvalidTag);
    ASSERT_NE(parent->owned, nullptr);
    EXPECT_EQ(parent->owned->getParent(), root);

    // The loader counts only under the class name the file names; without a parent nothing is added.
    Node* other = Global::openSubUI("sample.ccbi", "AnotherLayer", SampleRootLoader::loader(), nullptr);
    ASSERT_NE(other, nullptr);
    // The file names SampleLayer, so a loader registered as AnotherLayer is not used. The root is
    // still built, just not as a SampleRoot.
    EXPECT_EQ(dynamic_cast<SampleRoot*>(other), nullptr);
    EXPECT_EQ(other->getParent(), nullptr);

    // A file that cannot be read yields null and adds nothing.
    const unsigned before = parent->getChildrenCount();
    EXPECT_EQ(Global::openSubUI("missing.ccbi", "SampleLayer", SampleRootLoader::loader(), parent), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), before);
}

// Opening a second wait window leaves one on the scene, showing the newer text. The test does not
// fix whether the first window is replaced or given new text.
TEST_F(HubWindowsTest, OneWaitWindowAtATimeAndClosingTwiceIsHarmless) {
    Global::openWaitWin("first");
    Global::openWaitWin("second");
    auto waits = childrenOf<LoadingWaitWin>(scene());
    ASSERT_EQ(waits.size(), 1u);
    // The hub's own reference must point at the window on the scene, since closing relies on the
    // hub and takes no argument.
    EXPECT_EQ(Global::instance()->waitWindow.get(), waits[0]);
    EXPECT_NE(findLabel(waits[0], "second"), nullptr);
    EXPECT_EQ(findLabel(waits[0], "first"), nullptr);

    Global::closeWaitWin();
    EXPECT_TRUE(childrenOf<LoadingWaitWin>(scene()).empty());
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
    // The hub's reference is already null here, and closing must accept that, as replies may close
    // the same wait twice.
    Global::closeWaitWin();
    EXPECT_TRUE(childrenOf<LoadingWaitWin>(scene()).empty());
}

// The window belongs to the old scene, but the hub still refers to it after that scene is
// replaced. Closing has to cope with a window whose scene is gone, and the next opening must not
// be held back by the old reference.
TEST_F(HubWindowsTest, AWaitWindowOutlivingItsSceneClosesSafely) {
    Global::openWaitWin("loading");
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    step(1.0f / 60, 2);  // the old scene and everything in it are released
    Global::closeWaitWin();
    // A null text is accepted and still opens a window, this time on the new scene.
    Global::openWaitWin(nullptr);
    EXPECT_EQ(childrenOf<LoadingWaitWin>(next).size(), 1u);
}

// The scene-change window lives on the given holder under tag 11111. Closing it passes on the next
// scene, which appears some frames later and not at the call.
TEST_F(HubWindowsTest, SceneChangeWindowSitsAtItsTagAndLeadsToTheNextScene) {
    Node* holder = engine::Layer::create();
    scene()->addChild(holder);
    // The watch starts before the first close, so a post sent by that call without a window would
    // be counted in the final check as well.
    watch("loadingwin_loadover");

    Global::closeLoadingWin(holder, engine::Scene::create());  // none open: nothing happens
    step(1.0f, 2);
    EXPECT_EQ(director()->getRunningScene(), scene());

    Global::openloadingWin(holder);
    auto* win = dynamic_cast<LoadingWin*>(holder->getChildByTag(11111));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getZOrder(), 99999);

    engine::Scene* next = engine::Scene::create();
    Global::closeLoadingWin(holder, next);
    // Waits for the change with a limit, so a window that does not lead on fails the test instead
    // of hanging it.
    ASSERT_TRUE(director()->runUntil([&] { return director()->getRunningScene() == next; }, 120));
    EXPECT_EQ(posts().size(), 1u);
}

// The same tag serves two places: the functions without an argument work on the running scene, the
// layer versions on the given node. In both places a second removal finds nothing under the tag
// and must do no harm.
TEST_F(HubWindowsTest, LoadingBoxesSitUnderTheirTag) {
    Global::showLodingMessageBox();
    ASSERT_NE(dynamic_cast<LoadingToScene*>(scene()->getChildByTag(90901)), nullptr);
    Global::removeLodingMessageBox();
    EXPECT_EQ(scene()->getChildByTag(90901), nullptr);
    Global::removeLodingMessageBox();

    Node* holder = Node::create();
    scene()->addChild(holder);
    Global::showLayerLodingMessageBox(holder);
    Node* box = holder->getChildByTag(90901);
    ASSERT_NE(dynamic_cast<LoadingToScene*>(box), nullptr);
    EXPECT_EQ(box->getZOrder(), 99999);
    Global::removeLayerLodingMessageBox(holder);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    Global::removeLayerLodingMessageBox(holder);
}

// Runs the same sequence over the three kinds of marker: remove when absent, add twice, remove
// twice. Menus may refresh a marker repeatedly, so a repeated add must leave a single node.
TEST_F(HubWindowsTest, EveryMarkerIsAddedOnceAndRemovedOnlyWhenThere) {
    struct Marker {
        const char* name;
        int tag;
        std::function<void(Node*)> add, remove;
        std::function<bool(Node*)> isRightKind;
    };
    // Each row gives the tag by which the marker is found again. The lock is wrapped in a lambda
    // because addLock also needs a text, whereas the others take just the node.
    const Marker markers[] = {
        {"effect", 123, Global::addEventEffect, Global::removeEventEffect,
         [](Node* n) { return dynamic_cast<EventEffect*>(n) != nullptr; }},
        {"arrow", 1000, Global::addArrow, Global::removeArrow,
         [](Node* n) { return dynamic_cast<HintArrow*>(n) != nullptr; }},
        {"lock", 1001, [](Node* n) { Global::addLock(n, "11级解锁"); }, Global::removeLock,
         [](Node* n) { return dynamic_cast<engine::LabelTTF*>(n) != nullptr; }},
    };
    for (const Marker& m : markers) {
        SCOPED_TRACE(m.name);
        Node* button = Node::create();
        button->setContentSize(engine::Size(120, 40));
        button->addChild(Node::create(), 0, 7);  // a child of its own, which removals leave alone
        scene()->addChild(button);
        // Removing before anything was added must leave the button's own child in place, hence a
        // count of 1 and not 0.
        m.remove(button);
        EXPECT_EQ(button->getChildrenCount(), 1u);
        m.add(button);
        m.add(button);
        EXPECT_EQ(childrenTagged(button, m.tag), 1);
        EXPECT_TRUE(m.isRightKind(button->getChildByTag(m.tag)));
        m.remove(button);
        m.remove(button);
        EXPECT_EQ(childrenTagged(button, m.tag), 0);
        EXPECT_NE(button->getChildByTag(7), nullptr);
    }
}

// The expected size comes from 18 x 0.5 = 9, and the position is the middle of the button: 120 / 2
// = 60 and 40 / 2 = 20.
TEST_F(HubWindowsTest, LockLabelIsYellowCentredAndScaledToTheWindow) {
    Global::wScale = 0.5f;
    Node* button = Node::create();
    button->setContentSize(engine::Size(120, 40));
    Global::addLock(button, "11级解锁");
    auto* lock = dynamic_cast<engine::LabelTTF*>(button->getChildByTag(1001));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getString(), "11级解锁");
    EXPECT_EQ(lock->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_FLOAT_EQ(lock->getFontSize(), 9.0f);
    EXPECT_EQ(lock->getPosition(), engine::Point(60, 20));
    // The factor is static, so the changed value would otherwise reach tests that run later in the
    // same process.
    Global::wScale = 1.0f;
}

// The hand is a sibling of the button, not its child: removeHand takes the button and looks for
// tag 10086 on its parent. The button itself stays, which leaves one child.
TEST_F(HubWindowsTest, RemoveHandTakesTheGuideHandOffTheParent) {
    Node* parent = Node::create();
    Node* button = Node::create();
    parent->addChild(button);
    parent->addChild(Node::create(), 0, 10086);
    Global::removeHand(button);
    EXPECT_EQ(parent->getChildByTag(10086), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    Global::removeHand(button);
    Global::removeHand(parent);  // no parent of its own
}

// Covers the plain, the error and the positioned form. The positioned form is told apart by its
// own z order, while its green matches the plain one.
TEST_F(HubWindowsTest, FloatingTextsRiseOnTheRunningSceneInTheirStyle) {
    struct Case {
        const char* name;
        std::function<void()> show;
        int z;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {"normal", [] { Global::showMsgWithLabel("+100"); }, NumAction::kCentredZOrder, engine::Color3B(0, 255, 0)},
        {"error", [] { Global::showErrorMsgWithLabel("失败"); }, NumAction::kCentredZOrder, engine::Color3B(255, 0, 0)},
        {"at a point", [] { Global::showMsgWithLabel(engine::Point(100, 200), "+5"); }, NumAction::kPointZOrder,
         engine::Color3B(0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        auto texts = childrenOf<NumAction>(scene());
        // A fatal check, since the lines below read the first entry. It also relies on the
        // previous row's text having gone, or two would be found.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->getZOrder(), c.z);
        EXPECT_EQ(texts[0]->getColor(), c.colour);
        // Four steps of 0.5 s make 2 s, longer than the time the text needs to rise and fade.
        step(0.5f, 4);  // it removes itself
        EXPECT_TRUE(childrenOf<NumAction>(scene()).empty());
    }
}

// Notice rows and plain tips end up in separate lists of the manager, so one of each gives a count
// of 1 in both.
TEST_F(HubWindowsTest, NoticesGoToTheNoticeManager) {
    GameScene* club = runClub();
    (void)club;
    engine::Dictionary* row = engine::Dictionary::create();
    for (auto [key, value] :
         {std::pair{"id", "1"}, {"msg", "news"}, {"color", "0xFFDF00s"}, {"time", "999999"}, {"diff", "15"}})
        row->setObject(engine::String::create(value), key);
    SystemNocie* notice = SystemNocie::create(row);  // one reference, which the list takes over
    engine::Array* notices = engine::Array::create();
    notices->addObject(notice);
    // Gives up the reference from create once the array holds the notice. Released any earlier,
    // the notice could be gone before it is added.
    notice->release();
    Global::showNoticeBoard(notices);
    // A null list must be accepted and add nothing, so the count below stays at 1.
    Global::showNoticeBoard(nullptr);
    EXPECT_EQ(NoticeManager::shareManager()->getWaitList()->count(), 1u);
    Global::showTextNoticeBoard("tip");
    EXPECT_EQ(NoticeManager::shareManager()->getTextList()->count(), 1u);
}

// Opens four input windows in turn and checks for each its class, type, parent and z order, as
// well as the shared broadcastOpen flag. The types seen are 0 for the horn, 3 for the party horn
// as passed in, 2 for the exchange and 1 for a message to a friend.
TEST_F(HubWindowsTest, InputWindowsOpenWhereTheHubPutsThemAndMarkTheBroadcastOpen) {
    GameScene* club = runClub();
    Node* party = Node::create();
    club->addChild(party);
    engine::RefPtr<Neighbor> buddy = engine::adopt(new Neighbor());

    // The parent is a function rather than a node, so that it is looked up when the row runs.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<Node*()> parent;
        std::function<bool(Node*)> check;
        int z;
    };
    const Case cases[] = {
        {"horn", Global::openBroadcast, [] { return director()->getRunningScene(); },
         [](Node* n) {
             auto* w = dynamic_cast<UIBroadcastLayer*>(n);
             return w && w->getType() == 0;
         },
         100000},
        {"party horn", [&] { Global::openBroadcastForSuperView(party, 3, 77); }, [&] { return party; },
         [](Node* n) {
             auto* w = dynamic_cast<UISeneMessageBoxLayer*>(n);
             return w && w->getType() == 3 && w->getPartyId() == 77;
         },
         100000},
        {"exchange", Global::openExChangeBroadcast, [] { return director()->getRunningScene(); },
         [](Node* n) {
             auto* w = dynamic_cast<ViewExchange*>(n);
             return w && w->getType() == 2;
         },
         100000},
        {"friend message", [&] { Global::sendMsgToFriends(buddy.get()); }, [&] { return static_cast<Node*>(club); },
         [&](Node* n) {
             auto* w = dynamic_cast<UISeneMessageBoxLayer*>(n);
             return w && w->getType() == 1 && w->getNeighbor() == buddy.get();
         },
         100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row has left the flag set, and a set flag keeps the next window from
        // opening.
        Global::instance()->broadcastOpen = false;
        Node* parent = c.parent();
        const unsigned before = parent->getChildrenCount();
        c.open();
        EXPECT_TRUE(Global::instance()->broadcastOpen);
        // Exactly one child more than before, which makes it reasonable to take the last child as
        // the new window.
        ASSERT_EQ(parent->getChildrenCount(), before + 1);
        Node* win = parent->getChildren().back();
        EXPECT_TRUE(c.check(win));
        EXPECT_EQ(win->getZOrder(), c.z);
        // Removed by hand so that the windows do not pile up on the shared parents.
        win->removeFromParent();
    }

    // The recharge window goes onto the club scene, while the account centre has no window of its
    // own here and is requested from the platform by a message.
    Global::showRecharge();
    EXPECT_EQ(childrenOf<ViewRecharge>(club).size(), 1u);
    Global::gotoAccountCenter();
    ASSERT_FALSE(platform::sentMessages().empty());
    EXPECT_EQ(platform::sentMessages().back().name, "userCenter");
}

// The flag may be set only after the window has found a place. Both failing calls start from a
// cleared flag and must leave it so.
TEST_F(HubWindowsTest, AnInputWindowThatCannotOpenLeavesTheBroadcastFlagClear) {
    engine::RefPtr<Neighbor> buddy = engine::adopt(new Neighbor());
    // No club scene to hold the message box, no node for the party horn: nothing is shown, and a flag
    // left set would keep every later horn or message box from opening.
    Global::instance()->gameScene = nullptr;
    Global::instance()->broadcastOpen = false;
    Global::sendMsgToFriends(buddy.get());
    EXPECT_FALSE(Global::instance()->broadcastOpen);
    Global::openBroadcastForSuperView(nullptr, 3, 77);
    EXPECT_FALSE(Global::instance()->broadcastOpen);

    // Once a window is there, the flag is set.
    Node* party = Node::create();
    director()->getRunningScene()->addChild(party);
    // The same arguments as in the failing call above apart from the node, so the missing node was
    // what kept the window from opening.
    Global::openBroadcastForSuperView(party, 3, 77);
    EXPECT_TRUE(Global::instance()->broadcastOpen);
    ASSERT_EQ(childrenOf<UISeneMessageBoxLayer>(party).size(), 1u);
}

// Three conditions decide the outcome: the running scene, the hint switch and whether a message is
// already open. Without a club scene the call does nothing.
TEST_F(HubWindowsTest, SecretaryHintFollowsTheSwitchAndOnlyOnTheClubScene) {
    Global::showSecretaryMessage(1, "hint");  // not the club scene: nothing
    GameScene* club = runClub();
    SettingLogic::create()->setSECHint(true);
    Global::showSecretaryMessage(1, "hint");
    SecretaryMessage* first = club->secretaryMessage;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), club);
    Global::showSecretaryMessage(2, "again");
    // A second call with another type and text keeps the open message instead of replacing it or
    // stacking another.
    EXPECT_EQ(club->secretaryMessage, first);
    EXPECT_EQ(childrenOf<SecretaryMessage>(club).size(), 1u);

    SettingLogic::create()->setSECHint(false);
    // With the switch off the call goes further than showing nothing: it takes the open message
    // away and clears the scene's pointer to it.
    Global::showSecretaryMessage(3, "off");
    EXPECT_EQ(club->secretaryMessage, nullptr);
    EXPECT_TRUE(childrenOf<SecretaryMessage>(club).empty());
}

// A stored 1 means the switch is off and a stored 0 means it is on. The values alternate between 1
// and 0, so reading a neighbouring entry by mistake would show.
TEST_F(HubWindowsTest, LoadUserInfoTakesTheStoredSwitchesInverted) {
    Global::instance()->ownPlayer.id = 42;
    SaveUserInfo::saveWithSEC(1);
    SaveUserInfo::saveWithDrink(0);
    SaveUserInfo::saveWithEffect(1);
    SaveUserInfo::saveWithFriendLogin(0);
    // Dropping the instance makes sure that the values checked below come from loadUserInfo and
    // not from an earlier state.
    SettingLogic::destroyInstance();
    Global::loadUserInfo();
    SettingLogic* s = SettingLogic::create();
    EXPECT_FALSE(s->getSECHint());
    EXPECT_TRUE(s->getDrinkHint());
    EXPECT_FALSE(s->getEnvEffectState());
    EXPECT_TRUE(s->getFriendHint());
}

// Puts the hub and several logic objects into a state that differs from the default, then checks
// that toLogin resets each of them. Without that preparation, most of the later checks would hold
// even if nothing was reset.
TEST_F(HubWindowsTest, ToLoginEndsTheSessionInOrderAndShowsTheLoginWindow) {
    Global* hub = Global::instance();
    hub->ownUserId = "1001";
    runClub();
    hub->partyFriendRequests->setObject(engine::Integer::create(1), "7");
    BuildLogic::create()->loaded = true;
    DrinkLogic::create()->loaded = true;
    PlayerLogic::create()->loginPending = true;
    PingLogic::create()->startUpdate();
    // Saved under "-1", the id that toLogin gives the hub, so the guide progress of that id has to
    // be back at 0 afterwards.
    SaveUserInfo::saveGuideIndex("-1", 5);
    // Drops the messages sent while the scene was prepared, so the list compared below holds just
    // those of toLogin.
    platform::clearSentMessages();

    LoginMainWin* login = Global::toLogin(nullptr);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(hub->ownUserId, "-1");
    // Comparing lists also fixes the order: the push alias is cleared first, then the service logs
    // out, then the music stops.
    const std::vector<platform::PlatformMessage> expected = {
        {"setPushAlias", "", true}, {"serviceLogout", "", false}, {"netMusicStop", "", false}};
    EXPECT_EQ(platform::sentMessages(), expected);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("-1"), 0);
    EXPECT_FALSE(BuildLogic::create()->loaded);
    EXPECT_FALSE(DrinkLogic::create()->loaded);
    EXPECT_FALSE(PlayerLogic::create()->loginPending);
    EXPECT_FALSE(PingLogic::create()->isRunning());
    EXPECT_EQ(hub->partyFriendRequests->count(), 0u);
    EXPECT_EQ(hub->gameScene, nullptr);

    // The login window is returned at once, but its scene becomes the running one with the next
    // frame.
    step(1.0f / 60);
    EXPECT_EQ(login->getParent(), director()->getRunningScene());
}

// The step is needed for the same reason as elsewhere: the new scene is not running until a frame
// has passed.
TEST_F(HubWindowsTest, ToGateShowsTheGateConnectScene) {
    Global::toGate();
    step(1.0f / 60);
    EXPECT_EQ(childrenOf<ProgressBarScene>(director()->getRunningScene()).size(), 1u);
}
