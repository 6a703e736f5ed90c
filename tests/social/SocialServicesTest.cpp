// Notices and their marquee band, the broadcast queue, party invitations, the message inputs and the picture replacements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "party/PartyLogic.h"
#include "platform/PlatformChannel.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "social/ScrollLabelCommand.h"
#include "social/SelfInformationLayer.h"
#include "social/ShowNoticeLayer.h"
#include "social/SocialLogic.h"
#include "social/SystemNocie.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"
#include "social/ViewPhoto.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/ReplyDict.h"
#include "support/SentRequests.h"

namespace {

// The singletons, the notification center and the static picture flag outlive a single test, so
// they are reset both before and after each one. A test can then compare counts and sent messages
// as absolute numbers.
class SocialServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
        Global::instance();  // its construction asks the platform for its version
        // Cleared after the hub is built, or the version question would still be in the list that
        // the picture tests compare as a whole.
        platform::clearSentMessages();
        SelfInformationLayer::s_bReplaceIcon = false;
    }
    void TearDown() override {
        Singletons::resetAll();
        // The album test ends with its picture request unanswered; a false result is reported here
        // so that the request does not carry over into the next test.
        MangerCropperIconAndroid::refreshPicture(false);
        SelfInformationLayer::s_bReplaceIcon = false;
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    // A 1024 x 768 window.
    static void window() {
        engine::GLView* view = engine::GLView::shared();
        // Frame and design size are equal, so nothing is scaled and the band's positions can be
        // checked against 1024 and 768 directly.
        view->setFrameSize(1024, 768);
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
        director()->setOpenGLView(view);
    }
};

}  // namespace

TEST_F(SocialServicesTest, NoticeRecordReadsItsKeysAndCopiesWhole) {
    // The reply holds its numbers as text, and the record turns them into integers. The %s in the
    // message has to survive untouched, so the text must not pass through a formatter.
    SystemNocie* notice = SystemNocie::create(
        replyDict({{"id", "9"}, {"msg", "开服%s活动"}, {"color", "0xFFDF00"}, {"time", "1700000015"}, {"diff", "15"}}));
    EXPECT_EQ(notice->retainCount(), 1u);
    EXPECT_EQ(notice->id, 9);
    EXPECT_EQ(notice->msg, "开服%s活动");
    EXPECT_EQ(notice->color, "0xFFDF00");
    EXPECT_EQ(notice->time, 1700000015);
    EXPECT_EQ(notice->diff, 15);
    // The reply has no key for this field; a new record starts at one pass.
    EXPECT_EQ(notice->repeat, 1);
    // Changed from its starting value, so the 3 found in the copy can only have come from this
    // record.
    notice->repeat = 3;
    SystemNocie* copy = SystemNocie::createWithSystemNoice(notice);
    EXPECT_NE(copy, notice);
    EXPECT_EQ(copy->msg, notice->msg);
    EXPECT_EQ(copy->time, notice->time);
    EXPECT_EQ(copy->repeat, 3);
    notice->release();
}

TEST_F(SocialServicesTest, NoticeBandScrollsItsPassesThenRemovesItself) {
    window();
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    step(0.1f);
    SystemNocie* notice = SystemNocie::create(replyDict({{"msg", "系统维护通知"}, {"color", "0x00FF00"}}));
    notice->repeat = 3;
    ShowNoticeLayer* band = ShowNoticeLayer::createWithObject(notice);
    // The test gives up its reference here, yet the band still hands out the notice below: the
    // band has to keep a reference of its own.
    notice->release();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getNotice(), notice);

    // A black strip of opacity 150 along the top edge.
    auto* strip = dynamic_cast<engine::LayerColor*>(band->getChildren().at(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getOpacity(), 150);
    EXPECT_FLOAT_EQ(strip->getContentSize().width, 1024);
    EXPECT_FLOAT_EQ(strip->getPositionY() + strip->getContentSize().height, 768);
    auto* text = dynamic_cast<engine::LabelTTF*>(strip->getChildren().at(0));
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionX(), 1024);  // waiting at the right edge

    // One pass crosses the window and the text's width at a window width per 5 seconds.
    const float pass = (1024 + text->getContentSize().width) / (1024 / 5.0f);
    // The speed is 1024 / 5 = 204.8 points a second. A text 204.8 wide would need (1024 + 204.8) /
    // 204.8 = 6 seconds for a pass.
    EXPECT_NEAR(band->getPassTime(), pass, 1e-3);
    scene->addChild(band, 999999999);
    // The pass is cut to whole seconds before it is multiplied: 6.7 seconds and three repeats give
    // 18, not 20.
    EXPECT_EQ(band->getCycleTime(), static_cast<int>(pass) * 3);
    // Ten steps make a second, so pass * 10 steps are one pass and this runs two of the three.
    step(0.1f, static_cast<int>(pass * 10 * 2));
    EXPECT_EQ(band->getParent(), scene);  // two passes: still scrolling
    // The third pass, with three spare steps for the rounding and for the band's own removal from
    // the scene.
    step(0.1f, static_cast<int>(pass * 10) + 3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SocialServicesTest, BroadcastQueueEmptiesAndDropsTheMarquee) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    step(0.1f);
    // A plain node is enough for the marquee, because the test only follows the tag on the running
    // scene.
    scene->addChild(engine::Node::create(), 0, ScrollLabelCommand::kMarqueeTag);
    ScrollLabelCommand* queue = ScrollLabelCommand::create();
    queue->addLabel("小明说:你好", 0, "", false);
    queue->addLabel("派对开始", 3, "1203", true);
    ASSERT_EQ(queue->getLabels().size(), 2u);
    EXPECT_EQ(queue->getLabels()[1].extra, "1203");
    // No method of the queue is called here: it listens for this name itself and drops its front
    // entry, so the oldest text goes first.
    engine::NotificationCenter::getInstance()->postNotification("SCROLL_LABEL_FINISH");
    ASSERT_EQ(queue->getLabels().size(), 1u);
    EXPECT_EQ(queue->getLabels()[0].text, "派对开始");
    // Besides the entry still waiting, a reset takes the tagged node off the running scene and
    // ends the showing state.
    queue->reset();
    EXPECT_TRUE(queue->getLabels().empty());
    EXPECT_FALSE(queue->isShowing());
    EXPECT_EQ(scene->getChildByTag(ScrollLabelCommand::kMarqueeTag), nullptr);
}

TEST_F(SocialServicesTest, AnsweringAnInvitationClearsTheInvitationBoxFlag) {
    SocialLogic* social = SocialLogic::create();
    testsupport::SentRequests sent;
    for (const char* answer : {"PARTYINVITE", "PARTYINVITE_CANCEL"}) {
        // Raised again in each round, since the answer before has lowered it.
        social->partyInviteOpen = true;
        engine::Dictionary* invitation = replyDict({{"id", "31"}, {"partyID", "1203"}});
        engine::NotificationCenter::getInstance()->postNotification(answer, invitation);
        EXPECT_FALSE(social->partyInviteOpen) << answer;
        EXPECT_EQ(invitation->retainCount(), 1u) << "the box, not the answer, holds the invitation";
    }
    // Only the accepted invitation joins its party, without a password.
    ASSERT_TRUE(sent.waitFor("partyCheck"));
    // Both answers were posted before this count, so a single request shows that the cancelled
    // invitation asked for nothing.
    EXPECT_EQ(sent.count("partyCheck"), 1u);
    EXPECT_EQ(sent.last("partyCheck"), nlohmann::ordered_json::parse(R"({"pw":"","pid":"1203"})"));
}

TEST_F(SocialServicesTest, MessageInputsClearTheBroadcastFlagWhenClosed) {
    Global* hub = Global::instance();
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    step(0.1f);

    UIBroadcastLayer* horn = UIBroadcastLayer::create();
    scene->addChild(horn);
    horn->setType(0);
    hub->broadcastOpen = true;
    // The handler is called directly and without a sender; closing must not depend on the button
    // that was pressed.
    horn->onCancelBtnClicked(nullptr, 32);
    EXPECT_FALSE(hub->broadcastOpen);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    UISeneMessageBoxLayer* box = UISeneMessageBoxLayer::create();
    // Both values are -1 until they are set, which keeps a fresh box distinct from kind 0.
    EXPECT_EQ(box->getType(), -1);
    EXPECT_EQ(box->getPartyId(), -1);
    scene->addChild(box);
    box->setType(3);
    box->setPartyId(1203);
    hub->broadcastOpen = true;
    box->onCancelBtnClicked(nullptr, 32);
    EXPECT_FALSE(hub->broadcastOpen);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // The redeem box clears the flag whatever takes it off the screen.
    ViewExchange* exchange = ViewExchange::create();
    scene->addChild(exchange);
    exchange->setType(2);
    // The box spends a frame on the screen and is then removed through the scene, not by a button
    // of its own, so the flag cannot depend on a cancel handler.
    step(0.1f);
    hub->broadcastOpen = true;
    scene->removeChild(exchange);
    EXPECT_FALSE(hub->broadcastOpen);
}

TEST_F(SocialServicesTest, HeadPictureReplacementNamesTheNewPictureAndDeletesTheOldOnceReplaced) {
    testsupport::FreshFiles files;
    Global* hub = Global::instance();
    hub->writablePath = files.writable();
    hub->ownPlayer.id = 42;
    hub->ownPlayer.icon = "head_42_900.png";
    // The new name is made of the player's id and this time: head_42_1700000000.png. It differs
    // from the old name, so the old file can be followed separately.
    hub->serverTime = 1700000000;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "head_42_900.png", "old"));

    engine::RefPtr<SelfInformationLayer> profile(SelfInformationLayer::create());
    profile->on_btn_ChangeHead(nullptr, 32);
    EXPECT_EQ(hub->ownPlayer.icon, "head_42_1700000000.png");
    // The old picture stays on disk while the replacement is under way; it goes when success is
    // reported at the end of the test.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(files.writable() + "head_42_900.png"));
    EXPECT_EQ(MangerCropperIconAndroid::s_iAndroidType, MangerCropperIconAndroid::kHeadPicture);
    EXPECT_TRUE(SelfInformationLayer::s_bReplaceIcon);
    const std::vector<platform::PlatformMessage> expected = {{"replace_icon", "/head_42_1700000000.png", true}};
    EXPECT_EQ(platform::sentMessages(), expected);

    // While a replacement runs a second press does nothing.
    hub->serverTime += 5;
    profile->on_btn_ChangeHead(nullptr, 32);
    EXPECT_EQ(hub->ownPlayer.icon, "head_42_1700000000.png");
    EXPECT_EQ(platform::sentMessages().size(), 1u);

    // The platform's answer, given by hand: true completes the replacement and deletes the picture
    // named before the first press.
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(files.writable() + "head_42_900.png"));
}

TEST_F(SocialServicesTest, HeadPictureReplacementDeletesOnlyAPlainFileOfTheWritableFolder) {
    testsupport::FreshFiles files;
    Global* hub = Global::instance();
    hub->writablePath = files.writable();
    // The file lies one folder above the writable one, just where the writable path joined with
    // "../keep.png" leads.
    const std::string outside = files.folder().path() + "keep.png";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(outside, "keep"));
    hub->ownPlayer.icon = "../keep.png";  // a name from the server
    engine::RefPtr<SelfInformationLayer> profile(SelfInformationLayer::create());
    profile->on_btn_ChangeHead(nullptr, 32);
    // Success is reported as in the ordinary case, so the file survives because of its name and
    // not because the replacement failed.
    MangerCropperIconAndroid::refreshPicture(true);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(outside));
}

TEST_F(SocialServicesTest, UploadMarkFollowsTheUpload) {
    engine::RefPtr<SelfInformationLayer> profile(SelfInformationLayer::create());
    profile->uploadCallBack(true);  // nothing bound yet
    engine::Node* mark = engine::Node::create();
    // The mark is bound by its name, and true says that the name was recognised. Before this the
    // callback has to do without a mark.
    EXPECT_TRUE(profile->onAssignCCBMemberVariable(profile.get(), "lay_Upload", mark));
    profile->uploadCallBack(false);
    EXPECT_FALSE(mark->isVisible());
    profile->uploadCallBack(true);
    EXPECT_TRUE(mark->isVisible());
}

TEST_F(SocialServicesTest, AlbumAsksForThePictureOfThePressedSlot) {
    engine::RefPtr<ViewPhoto> album(ViewPhoto::create());
    engine::Node* slot = engine::Node::create();
    // The slot number is the tag of the button's parent, not of the button: a press under tag 3
    // selects slot 3 and asks for /photo3.png.
    slot->setTag(3);
    engine::Node* add = engine::Node::create();
    slot->addChild(add);
    album->on_btn_AddPhoto(add, 32);
    EXPECT_EQ(album->getSelectedSlot(), 3);
    EXPECT_TRUE(album->isBusy());
    EXPECT_EQ(MangerCropperIconAndroid::s_iAndroidType, MangerCropperIconAndroid::kAlbumPhoto);
    const std::vector<platform::PlatformMessage> expected = {{"replace_icon", "/photo3.png", true}};
    EXPECT_EQ(platform::sentMessages(), expected);
    album->on_btn_AddPhoto(add, 32);  // busy: nothing
    EXPECT_EQ(platform::sentMessages().size(), 1u);
}
