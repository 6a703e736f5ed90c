// The album, the settings and customer-service pages and the share box, each read from its shipped layout:
// album slots from the device's files, the switches' stored keys, the operator's numbers from settings, and
// the share box's ticks and platform messages.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "net/FileUpload.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/bridge/JavaCallbacks.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "social/MsgBoxForShareMessage.h"
#include "social/UISetCsLayer.h"
#include "social/UISettingsLayer.h"
#include "social/ViewPhoto.h"
#include "support/Pictures.h"
#include "support/Pump.h"
#include "support/SessionTest.h"
#include "support/TouchCatcher.h"

namespace {

using engine::kControlEventTouchUpInside;

// Fixture for pages opened from layout files. A test seeds what a page reads (disk, UserDefault or
// hub), opens it on scene(), drives it by handler calls or simulated touches, and reads the effect
// from nodes, stored keys, files or platform::sentMessages(). Seeding comes before open(), because
// the pages take their first state while opening.
class ProfilePagesTest : public SessionTest {
protected:
    // The base set-up runs first, so the hub values written below are the ones the test starts
    // with.
    void SetUp() override {
        SessionTest::SetUp();
        Global* hub = Global::instance();
        hub->writablePath = files.writable();
        // The id becomes the suffix of the settings keys: the settings test expects "effect42",
        // "sec42" and so on, so another id here breaks those literals.
        hub->ownPlayer.id = 42;
        // Tests compare the whole list of sent messages, so one left over from an earlier test
        // would fail them.
        platform::clearSentMessages();
    }

    // Gives null both when nothing was opened and when the opened layer is of another class.
    // ASSERT macros need a function returning void, so this one only records the failure with
    // EXPECT, and callers must check the result before using it.
    template <class W>
    W* open(const char* file, const char* className, engine::NodeLoader* loader) {
        auto* window = dynamic_cast<W*>(Global::openSubUI(file, className, loader, scene()));
        EXPECT_NE(window, nullptr) << file;
        return window;
    }
    // Slots count from 1, as the album test walks them from 1 to 8. The result is null if the
    // tagged child is not a control button, and the slot itself must exist because it is
    // dereferenced here.
    static engine::ControlButton* slotButton(ViewPhoto* album, int slot, int tag) {
        return dynamic_cast<engine::ControlButton*>(album->slot(slot)->getChildByTag(tag));
    }
    static engine::Sprite* photo(ViewPhoto* album, int slot) {
        return dynamic_cast<engine::Sprite*>(album->slot(slot)->getChildByTag(ViewPhoto::kPhotoTag));
    }
    static bool shows(engine::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // A control button keeps its picture in the background sprite of its normal state, so that
    // sprite's frame is compared with the cached one by address. A button without such a sprite
    // counts as not showing the frame.
    static bool shows(engine::ControlButton* button, const char* frame) {
        engine::Scale9Sprite* back = button->getBackgroundSpriteForState(engine::kControlStateNormal);
        return back && back->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    }
    // The size is chosen by the caller so that the expected scale can be worked out. A failed
    // write ends this helper only; the calling test carries on and fails at its later checks.
    void writePhoto(int slot, unsigned int width, unsigned int height) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(ViewPhoto::photoPath(slot),
                                                                          testsupport::pngBytes(width, height)));
    }
};

}  // namespace

// ---- the album ----

TEST_F(ProfilePagesTest, AlbumShowsTheDevicesPhotosScaledToTheFrame) {
    // The file has to be there before the album opens, since a slot takes its picture at that
    // moment and nothing later in this test makes the album look again.
    writePhoto(3, 320, 120);  // twice the empty frame's width
    ViewPhoto* album = open<ViewPhoto>("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", ViewPhotoLoader::loader());
    ASSERT_NE(album, nullptr);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(album->slot(n), nullptr);
        // Just slot 3 has a file, so it alone offers deletion. Add is the exact opposite and is
        // both hidden and disabled on a filled slot.
        EXPECT_EQ(slotButton(album, n, ViewPhoto::kDeleteTag)->isVisible(), n == 3);
        EXPECT_EQ(slotButton(album, n, ViewPhoto::kAddTag)->isVisible(), n != 3);
        EXPECT_EQ(slotButton(album, n, ViewPhoto::kAddTag)->isEnabled(), n != 3);
    }
    // The empty frame is 160 by 120, so a 320 by 120 photo is scaled 160 / 320 = 0.5 across and
    // 120 / 120 = 1 down. The axes are scaled separately: the photo fills the frame and does not
    // keep its proportions.
    EXPECT_FLOAT_EQ(photo(album, 3)->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(photo(album, 3)->getScaleY(), 1.0f);
    EXPECT_TRUE(shows(photo(album, 1), "img_Photo_Back.png"));
    // Modal: every touch stops at the album.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(album), 1);
    EXPECT_TRUE(touches->swallows(album));
    // Null touch and event are accepted, so the claim does not depend on where the touch lies.
    EXPECT_TRUE(album->ccTouchBegan(nullptr, nullptr));
    album->on_btn_Close(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(album->getParent(), nullptr);
}

TEST_F(ProfilePagesTest, AlbumDeletesAPhotoOnlyAfterTheConfirmation) {
    writePhoto(5, 160, 120);
    ViewPhoto* album = open<ViewPhoto>("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", ViewPhotoLoader::loader());
    ASSERT_NE(album, nullptr);
    // The pressed button stands for the slot through the whole exchange: it goes into the box as
    // its OK object and comes back as the object of the PHOTO_DELETE notification, from which slot
    // 5 is found.
    engine::ControlButton* remove = slotButton(album, 5, ViewPhoto::kDeleteTag);
    album->on_btn_DeletePhoto(remove, kControlEventTouchUpInside);
    // A fatal check, because boxes()[0] is read on the next lines.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "老板！确认要删除该张相片吗？");
    EXPECT_EQ(boxes()[0]->getOkName(), "PHOTO_DELETE");
    EXPECT_EQ(boxes()[0]->getOkObject(), remove);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(ViewPhoto::photoPath(5))) << "nothing before OK";

    // OK posts the box's name with the pressed button.
    engine::NotificationCenter::getInstance()->postNotification("PHOTO_DELETE", remove);
    // The notification alone does the work: the file goes, the placeholder returns unscaled, and
    // Delete gives way to Add without the album being reopened.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(ViewPhoto::photoPath(5)));
    EXPECT_TRUE(shows(photo(album, 5), "img_Photo_Back.png"));
    EXPECT_FLOAT_EQ(photo(album, 5)->getScaleX(), 1.0f);
    EXPECT_FALSE(remove->isVisible());
    EXPECT_TRUE(slotButton(album, 5, ViewPhoto::kAddTag)->isVisible());
    album->removeFromParent();

    // Reopened, the slot is empty.
    ViewPhoto* again = open<ViewPhoto>("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", ViewPhotoLoader::loader());
    // A new album reads the disk afresh, which shows that the deletion reached the file and not
    // just the old album's picture.
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(slotButton(again, 5, ViewPhoto::kDeleteTag)->isVisible());
}

TEST_F(ProfilePagesTest, AlbumWaitsForThePlatformAndReloadsTheSlotItWrote) {
    // The address leads to the test server, so an upload, if one were started, would be recorded.
    // Without a working address the absence of uploads at the end would prove little.
    Global::instance()->uploadUrl = server.baseUrl() + "/upload";
    int uploads = 0;
    FileUpload::setCompletionObserver([&](const std::string&, FileUpload::Result) { ++uploads; });
    // The observer holds a reference to the local counter, so it has to be removed before the
    // counter goes. Locals are destroyed in reverse order, and the destructor also runs when an
    // ASSERT leaves the test early.
    struct Unobserve {
        ~Unobserve() { FileUpload::setCompletionObserver(nullptr); }
    } unobserve;
    ViewPhoto* album = open<ViewPhoto>("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", ViewPhotoLoader::loader());
    ASSERT_NE(album, nullptr);
    album->on_btn_AddPhoto(slotButton(album, 2, ViewPhoto::kAddTag), kControlEventTouchUpInside);
    ASSERT_TRUE(album->isBusy());
    EXPECT_EQ(MangerCropperIconAndroid::s_iAndroidType, 1);
    // The request carries the file name of the slot, so slot 2 gives "/photo2.png". Comparing the
    // whole list also shows that nothing else was sent.
    const std::vector<platform::PlatformMessage> asked = {{"replace_icon", "/photo2.png", true}};
    EXPECT_EQ(platform::sentMessages(), asked);

    // While waiting, add, delete and close do nothing.
    album->on_btn_AddPhoto(slotButton(album, 4, ViewPhoto::kAddTag), kControlEventTouchUpInside);
    album->on_btn_DeletePhoto(slotButton(album, 4, ViewPhoto::kDeleteTag), kControlEventTouchUpInside);
    album->on_btn_Close(nullptr, kControlEventTouchUpInside);
    // One check for each ignored press: no second request from Add, no confirmation box from
    // Delete, and the album still on the scene after Close.
    EXPECT_EQ(platform::sentMessages().size(), 1u);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(album->getParent(), scene());

    // The order matters: the file must be in place before the answer is reported, because the
    // answer is what makes the album read the slot again.
    writePhoto(2, 80, 60);  // what the platform leaves
    MangerCropperIconAndroid::refreshPicture(true);
    // The waiting state ends within the callback itself, whereas the new picture is looked for
    // after a frame has been stepped.
    EXPECT_FALSE(album->isBusy());
    step(1.0f / 60);
    EXPECT_TRUE(slotButton(album, 2, ViewPhoto::kDeleteTag)->isVisible());
    // The photo is 80 wide in a frame of 160, so it is enlarged by 160 / 80 = 2.
    EXPECT_FLOAT_EQ(photo(album, 2)->getScaleX(), 2.0f);
    // The album stays on the device: nothing is uploaded, not even after the upload delay.
    step(0.25f, 8);
    // Running into the time limit is the expected result here, so a passing test waits it out.
    EXPECT_FALSE(pumpUntil([&] { return uploads > 0; }, 1.0));
    // The observer counts finished uploads; the server's own record also catches one that was
    // started but did not complete.
    for (const RecordedRequest& r : server.requests()) EXPECT_NE(r.kind, RecordedRequest::Kind::Upload) << r.path;
}

// ---- the settings page ----

TEST_F(ProfilePagesTest, SettingsSwitchesStoreTheirKeysWithThePlayerId) {
    UISettingsLayer* page = open<UISettingsLayer>("settings.ccbi", "UISettingsLayer", UISettingsLayerLoader::loader());
    ASSERT_NE(page, nullptr);
    // The switches are looked up by tag under the page's first child, so this test depends on the
    // order of children in the layout.
    engine::Node* switches = page->getChildren()[0];
    struct Case {
        int tag;
        const char* key;
    };
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Tag 3 is left out because it is the slider, which is checked separately below.
    for (const Case c : {Case{1, "effect42"}, Case{2, "sec42"}, Case{4, "drink42"}, Case{5, "friendlogin42"}}) {
        SCOPED_TRACE(c.key);
        auto* sprite = dynamic_cast<engine::Sprite*>(switches->getChildByTag(c.tag));
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(shows(sprite, "sz_015.png")) << "on at first";
        tapNode(sprite);
        // The stored number means switched off: the first tap turns the switch off and stores 1,
        // the second turns it on and stores 0. The default of -1 tells a key that was not written
        // from a stored 0.
        EXPECT_EQ(store->getIntegerForKey(c.key, -1), 1);
        EXPECT_TRUE(shows(sprite, "sz_016.png"));
        tapNode(sprite);
        EXPECT_EQ(store->getIntegerForKey(c.key, -1), 0);
        EXPECT_TRUE(shows(sprite, "sz_015.png"));
    }

    // The slider's knob follows the touch-down only; nothing is stored.
    auto* slider = dynamic_cast<engine::Sprite*>(switches->getChildByTag(3));
    ASSERT_NE(slider, nullptr);
    engine::Node* knob = slider->getChildByTag(1);
    // The input driver takes world coordinates, so a point in the slider's own space is converted
    // first; the knob is then expected at that same local x of 30.
    const engine::Point at = slider->convertToWorldSpace(engine::Point(30, 12));
    engine::InputDriver::touchBegan(1, at.x, at.y);
    EXPECT_FLOAT_EQ(knob->getPositionX(), 30);
    const engine::Point later = slider->convertToWorldSpace(engine::Point(200, 12));
    engine::InputDriver::touchMoved(1, later.x, later.y);
    engine::InputDriver::touchEnded(1, later.x, later.y);
    // The finger ended at x = 200, yet the knob stays at 30: neither the move nor the release
    // shifts it.
    EXPECT_FLOAT_EQ(knob->getPositionX(), 30);

    // A touch in no switch changes nothing.
    engine::InputDriver::tap(1000, 20);
    // The second tap of the loop above left each key at 0, so a stray toggle would show up as 1.
    for (const char* key : {"effect42", "sec42", "drink42", "friendlogin42"})
        EXPECT_EQ(store->getIntegerForKey(key, -1), 0);
}

TEST_F(ProfilePagesTest, LogoutIsHiddenOnChannelsTwoAndThree) {
    for (const int channel : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(channel);
        // The channel is set before the page opens and a new page is opened for each value, so the
        // button's state is the one the page gives it on opening.
        Global::instance()->channelId = channel;
        UISettingsLayer* page =
            open<UISettingsLayer>("settings.ccbi", "UISettingsLayer", UISettingsLayerLoader::loader());
        ASSERT_NE(page, nullptr);
        engine::ControlButton* logout = nullptr;
        // The logout button is found by type among the page's direct children. If the layout had
        // several control buttons there, the last one would be taken.
        for (engine::Node* child : page->getChildren())
            if (auto* b = dynamic_cast<engine::ControlButton*>(child)) logout = b;
        ASSERT_NE(logout, nullptr);
        const bool offered = channel != 2 && channel != 3;
        EXPECT_EQ(logout->isVisible(), offered);
        EXPECT_EQ(logout->isEnabled(), offered);
        page->removeFromParent();
    }
}

// ---- the customer-service page ----

TEST_F(ProfilePagesTest, CustomerServiceNumbersComeFromTheSettings) {
    // Opened before either number has been stored, so it shows what the page does with missing
    // settings.
    UISetCsLayer* bare = open<UISetCsLayer>("kefu.ccbi", "UISetCsLayer", UISetCsLayerLoader::loader());
    ASSERT_NE(bare, nullptr);
    // It claims every touch at priority 1 but lets it through.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(bare), 1);
    EXPECT_FALSE(touches->swallows(bare));
    EXPECT_TRUE(bare->ccTouchBegan(nullptr, nullptr));
    // No number is built in: without the settings neither line shows one.
    std::vector<engine::Node*> all{bare};
    // Walks the whole tree through a list that grows as it is read. An index is used because
    // push_back may move the elements, which would break an iterator or a range loop over the same
    // vector.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(all[i])) {
            // rfind with position 0 can match at the very start only, so a result of 0 would mean
            // that the label begins with this prefix.
            EXPECT_NE(label->getString().rfind("电话：", 0), 0u) << label->getString();
            EXPECT_NE(label->getString().rfind("QQ群：", 0), 0u) << label->getString();
        }
        for (engine::Node* child : all[i]->getChildren()) all.push_back(child);
    }
    bare->removeFromParent();

    // Both numbers are stored before the second page opens; each label is then the fixed prefix
    // followed by the stored text unchanged.
    engine::UserDefault::getInstance()->setStringForKey("servicePhone", "4000-123-456");
    engine::UserDefault::getInstance()->setStringForKey("serviceQQGroup", "12345678");
    UISetCsLayer* page = open<UISetCsLayer>("kefu.ccbi", "UISetCsLayer", UISetCsLayerLoader::loader());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(findLabel(page, "电话：4000-123-456"), nullptr);
    EXPECT_NE(findLabel(page, "QQ群：12345678"), nullptr);
}

// ---- the share box ----

TEST_F(ProfilePagesTest, ShareBoxOpensWithTheStoredServicesTickedAndSendsToEach) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("sinawb", true);
    store->setBoolForKey("wxpyq", true);
    auto* box = open<MsgBoxForShareMessage>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                            MsgBoxForShareMessageLoader::loader());
    ASSERT_NE(box, nullptr);
    // Sending takes the box off the scene, and its parent is read after that, so the test holds a
    // reference of its own.
    engine::RefPtr<MsgBoxForShareMessage> keep(box);
    box->setContentStr("我的夜店开张了");
    engine::Array* chosen = box->chosenServices();
    // The ticks come from the stored flags: "sinawb" is service 1 and "wxpyq" is service 4. The
    // chosen codes are held as strings, in ascending order here.
    ASSERT_EQ(chosen->count(), 2u);
    EXPECT_EQ(dynamic_cast<engine::String*>(chosen->objectAtIndex(0))->getString(), "1");
    EXPECT_EQ(dynamic_cast<engine::String*>(chosen->objectAtIndex(1))->getString(), "4");
    EXPECT_TRUE(shows(box->serviceButton(1), "fx_001.png"));
    EXPECT_TRUE(shows(box->serviceButton(4), "fx_004.png"));
    EXPECT_TRUE(shows(box->serviceButton(2), "fx_007.png"));
    EXPECT_NE(findLabel(box, "我的夜店开张了"), nullptr);

    // A ticked service pressed again sends nothing.
    box->onSelectSinaWB(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(platform::sentMessages().empty());

    box->onSendShare(nullptr, kControlEventTouchUpInside);
    // One message goes out per chosen service, its name being "share" followed by the code, and
    // the box then closes itself.
    const std::vector<platform::PlatformMessage> sent = {{"share1", "我的夜店开张了", true},
                                                         {"share4", "我的夜店开张了", true}};
    EXPECT_EQ(platform::sentMessages(), sent);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(ProfilePagesTest, ShareAuthorisationAnswersChooseOrUntickTheService) {
    JavaCallbacks::install();
    // Takes the callbacks down again even when an ASSERT ends the test early, so later tests do
    // not inherit them.
    struct Uninstall {
        ~Uninstall() { JavaCallbacks::uninstall(); }
    } uninstall;
    auto* box = open<MsgBoxForShareMessage>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                            MsgBoxForShareMessageLoader::loader());
    ASSERT_NE(box, nullptr);
    engine::RefPtr<MsgBoxForShareMessage> keep(box);
    box->setContentStr("来玩");
    box->onSendShare(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(platform::sentMessages().empty()) << "nothing chosen: nothing sent";
    // A send with nothing chosen leaves the box open, unlike a send that reached a service.
    EXPECT_EQ(box->getParent(), scene());

    box->onSelectTencentWB(nullptr, kControlEventTouchUpInside);
    box->onSelectQQSpace(nullptr, kControlEventTouchUpInside);
    const std::vector<platform::PlatformMessage> asked = {{"authorize", "2", true}, {"authorize", "3", true}};
    EXPECT_EQ(platform::sentMessages(), asked);
    EXPECT_TRUE(shows(box->serviceButton(2), "fx_003.png"));
    // The ticked picture and being chosen are separate states: a press ticks the service at once,
    // but it joins the chosen ones after the platform has agreed.
    EXPECT_EQ(box->chosenServices()->count(), 0u) << "ticked and waiting";

    // The platform's answers come through the native callback on the main thread.
    platform::onShareAuthorized(false, 2);
    platform::onShareAuthorized(true, 3);
    // The answers are handed to the main thread, so they take effect while it is pumped. The
    // checks on service 2 have no wait of their own and rely on its answer, reported first, having
    // arrived by the time service 3 is chosen.
    ASSERT_TRUE(pumpUntil([&] { return box->chosenServices()->count() == 1; }, 5));
    EXPECT_TRUE(shows(box->serviceButton(2), "fx_007.png"));
    // A refusal leaves the key unset, while an approval stores it, and a later box opens with that
    // service ticked.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("txwb", false));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("qqspace", false));
    // A refused service can be ticked again.
    platform::clearSentMessages();
    box->onSelectTencentWB(nullptr, kControlEventTouchUpInside);
    const std::vector<platform::PlatformMessage> again = {{"authorize", "2", true}};
    EXPECT_EQ(platform::sentMessages(), again);

    platform::clearSentMessages();
    box->onSendShare(nullptr, kControlEventTouchUpInside);
    // Service 2 has been ticked again but its request is still unanswered, so the send goes to
    // service 3 alone.
    const std::vector<platform::PlatformMessage> sent = {{"share3", "来玩", true}};
    EXPECT_EQ(platform::sentMessages(), sent);
}

// Every service of the table: its ticked and unticked frames, its code in "authorize" and its stored key.
TEST_F(ProfilePagesTest, EachShareServiceTicksAsksUnticksAndStoresByItsRow) {
    // The handler is kept as a pointer to member so that one loop can press each service. Picture
    // numbers do not follow the codes, as service 2 uses fx_003 and service 3 uses fx_002; an
    // unticked frame is the ticked one's number plus 4.
    struct Row {
        int code;
        void (MsgBoxForShareMessage::*select)(engine::Ref*, engine::ControlEvent);
        const char* key;
        const char* ticked;
        const char* unticked;
    };
    const Row rows[] = {
        {1, &MsgBoxForShareMessage::onSelectSinaWB, "sinawb", "fx_001.png", "fx_005.png"},
        {2, &MsgBoxForShareMessage::onSelectTencentWB, "txwb", "fx_003.png", "fx_007.png"},
        {3, &MsgBoxForShareMessage::onSelectQQSpace, "qqspace", "fx_002.png", "fx_006.png"},
        {4, &MsgBoxForShareMessage::onSelectWeixin, "wxpyq", "fx_004.png", "fx_008.png"},
    };
    // Posts the answer straight to the notification centre, with the state and the code as
    // strings. No thread change is involved, so the checks can follow without pumping.
    auto answer = [](bool state, int code) {
        engine::Dictionary* dict = engine::Dictionary::create();
        dict->setObject(engine::String::create(state ? "1" : "0"), "state");
        dict->setObject(engine::String::create(std::to_string(code)), "type");
        engine::NotificationCenter::getInstance()->postNotification("ShareAuthMessage", dict);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        platform::clearSentMessages();
        // The previous round stored its own key as true. Left there, that service would open
        // ticked and the chosen count would no longer be 1.
        for (const Row& other : rows) engine::UserDefault::getInstance()->setBoolForKey(other.key, false);
        auto* box = open<MsgBoxForShareMessage>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                                MsgBoxForShareMessageLoader::loader());
        ASSERT_NE(box, nullptr);
        engine::RefPtr<MsgBoxForShareMessage> keep(box);
        (box->*row.select)(nullptr, kControlEventTouchUpInside);
        EXPECT_TRUE(shows(box->serviceButton(row.code), row.ticked));
        const std::vector<platform::PlatformMessage> asked = {{"authorize", std::to_string(row.code), true}};
        EXPECT_EQ(platform::sentMessages(), asked);
        answer(false, row.code);
        EXPECT_TRUE(shows(box->serviceButton(row.code), row.unticked));
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(row.key, false));
        // The approval comes without another press, and it chooses the service although the
        // refusal has just unticked it.
        answer(true, row.code);
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(row.key, false));
        ASSERT_EQ(box->chosenServices()->count(), 1u);
        EXPECT_EQ(dynamic_cast<engine::String*>(box->chosenServices()->objectAtIndex(0))->getString(),
                  std::to_string(row.code));
        box->removeFromParentAndCleanup(true);
    }
}

// The box and its six buttons take touches at the lowest int plus one, swallowing.
TEST_F(ProfilePagesTest, TheShareBoxAndItsSixButtonsRegisterFirstOfAllAndSwallow) {
    auto* box = open<MsgBoxForShareMessage>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                            MsgBoxForShareMessageLoader::loader());
    ASSERT_NE(box, nullptr);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(box), -2147483647);
    EXPECT_TRUE(touches->swallows(box));
    std::vector<engine::ControlButton*> buttons;
    // The lambda calls itself by name, which needs a declared std::function; with auto its type
    // would not be known inside its own body.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) buttons.push_back(button);
            walk(child);
        }
    };
    walk(box);
    ASSERT_EQ(buttons.size(), 6u);
    for (engine::ControlButton* button : buttons) {
        EXPECT_EQ(touches->getPriority(button), -2147483647);
        EXPECT_TRUE(touches->swallows(button));
    }
    box->removeFromParentAndCleanup(true);
    EXPECT_FALSE(touches->isRegistered(box));
    for (engine::ControlButton* button : buttons) EXPECT_FALSE(touches->isRegistered(button));
}

TEST_F(ProfilePagesTest, ShareBoxTakesEveryTouchBeforeAnyOtherNode) {
    auto* box = open<MsgBoxForShareMessage>("msgbox_Share.ccbi", "MsgBoxForShareMessage",
                                            MsgBoxForShareMessageLoader::loader());
    ASSERT_NE(box, nullptr);
    // A handler at the menus' priority, which comes before most windows.
    testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(engine::kMenuHandlerPriority);
    // The catcher lies behind the box in drawing order too, but it is the dispatcher's priority
    // that decides who is asked first.
    scene()->addChild(below, -1);
    engine::InputDriver::tap(3, 3);
    EXPECT_EQ(below->began, 0) << "the box swallowed a touch outside its buttons";
    // The box and its buttons share one priority, so this shows that the box's claim on every
    // touch does not keep one from the button under it.
    tapNode(box->serviceButton(4));
    const std::vector<platform::PlatformMessage> asked = {{"authorize", "4", true}};
    EXPECT_EQ(platform::sentMessages(), asked) << "its buttons still react";
}
