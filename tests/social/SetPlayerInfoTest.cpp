// The older profile page and its two-tab frame, read from their shipped layouts over the test game server:
// the tabs, the own record with its bars and VIP badge, the boxes over their labels, the city picker, the
// save, the closed buttons and the VIP window; and the clip trial layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "shell/widgets/CityPickerLayer.h"
#include "shell/widgets/FromPicker.h"
#include "shop/UIVipInfoLayer.h"
#include "social/UISetClipSpriteLayer.h"
#include "social/UISetPlayerInfoLayer.h"
#include "social/UISetPlayerInfoRootLayer.h"
#include "support/SessionTest.h"

namespace {

using engine::kControlEventTouchUpInside;

// Runs the older profile page on a scene against a test server, with a known own player put in
// place before any window opens. Tests open the two-tab frame, or the page inside it, then call
// its handlers or press its controls and read back labels, bars, boxes and the requests that
// reached the server. The player is the one shared through Global, so a test that needs another
// value must set it before opening the page. Windows belong to the scene, and pointers to them
// should not be used once the window is removed.
class SetPlayerInfoTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Player& own = Global::instance()->ownPlayer;
        own.id = 42;
        own.nickname = "夜店老板";
        own.gender = 1;
        own.province = "浙江";
        own.city = "杭州";
        own.phone = "13800000000";
        own.signText = "欢迎光临";
        own.res.level = 7;
        own.res.coins = 1234;
        own.res.cash = 56;
        own.res.partyPoint = 78;
        own.res.charm = 9;
        own.res.popularity = 10;
        // Each value and its maximum give a different bar length: 30 of 75 is 40%, 50 of 200 is
        // 25%, 30 of 40 is 75%. A bar wired to the wrong pair therefore fails its check.
        own.res.hot = 30;
        own.res.hotMax = 75;
        own.res.xp = 50;
        own.config.xp = 200;
        // This value is measured against config.cp, not a maximum in res; together they give the
        // "30/40" label and the 75% of kMpBar.
        own.res.hp = 30;
        own.config.cp = 40;
    }
    // The cast yields null when the layout does not produce this class, so callers assert on the
    // result before using it.
    UISetPlayerInfoRootLayer* openFrame() {
        return dynamic_cast<UISetPlayerInfoRootLayer*>(
            Global::openSubUI(UISetPlayerInfoRootLayer::kLayoutFile, UISetPlayerInfoRootLayer::kClassName,
                              UISetPlayerInfoRootLayerLoader::loader(), scene()));
    }
    // Goes through the frame, so the page has the frame as its parent, and removing the frame
    // takes the page with it.
    UISetPlayerInfoLayer* openPage() {
        UISetPlayerInfoRootLayer* frame = openFrame();
        return frame ? frame->getPage() : nullptr;
    }
    // Compares with the frame cached under that name, so the sprite must show that very picture;
    // being visible is a separate check.
    static bool shows(engine::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Null when no picker is open, which lets a test tell a picker that never opened from one it
    // can drive.
    static FromPicker* pickerOf(UISetPlayerInfoLayer* page) {
        auto pickers = childrenOf<FromPicker>(page);
        return pickers.empty() ? nullptr : pickers.back();
    }
};

TEST_F(SetPlayerInfoTest, TheFrameShowsThePageUnderEitherTabAndIsCurrentWhileItLives) {
    UISetPlayerInfoRootLayer* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(UISetPlayerInfoRootLayer::current(), frame);
    UISetPlayerInfoLayer* first = frame->getPage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), frame);
    EXPECT_FALSE(frame->getSelfButton()->isEnabled()) << "the info tab is pressed at first";
    EXPECT_TRUE(frame->getPictureButton()->isEnabled());

    // The handler is called directly with no sender, so the button's enabled state plays no part
    // in whether the tab changes.
    frame->onPictureBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_FALSE(frame->getPictureButton()->isEnabled());
    EXPECT_TRUE(frame->getSelfButton()->isEnabled());
    // The page is fetched again because the tab change may have replaced the one held in first,
    // which must not be touched from here on.
    ASSERT_NE(frame->getPage(), nullptr);
    EXPECT_EQ(childrenOf<UISetPlayerInfoLayer>(frame).size(), 1u) << "the page is read afresh, not added to";

    frame->onInfoBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_FALSE(frame->getSelfButton()->isEnabled());
    EXPECT_TRUE(frame->getPictureButton()->isEnabled());

    frame->onCloseBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<UISetPlayerInfoRootLayer>(scene()).empty());
    // The frame has left the scene already, but current() follows the frame's life, so a step is
    // run before asking whether it has been cleared.
    step(0);
    EXPECT_EQ(UISetPlayerInfoRootLayer::current(), nullptr);
}

TEST_F(SetPlayerInfoTest, ThePageShowsTheOwnRecordWithItsBarsAndTheVipBadgeFromLevelOne) {
    // 0 must hide the badge, 1 is the lowest level that shows it, and 3 proves that the picture
    // follows the level, as vip_3.png.
    for (const int vip : {0, 1, 3}) {
        SCOPED_TRACE(vip);
        Global::instance()->ownPlayer.vip = vip;
        UISetPlayerInfoLayer* page = openPage();
        ASSERT_NE(page, nullptr);
        for (const char* text : {"夜店老板", "LV7", "浙江 杭州", "1234", "56", "78", "9", "10", "30/75", "50/200",
                                 "30/40", "13800000000", "欢迎光临"})
            EXPECT_NE(findLabel(page, text), nullptr) << text;
        EXPECT_TRUE(shows(page->sexFlag(), "img_Sex_Male.png"));
        EXPECT_FLOAT_EQ(page->bar(UISetPlayerInfoLayer::kHotBar)->getPercentage(), 40.0f);
        EXPECT_FLOAT_EQ(page->bar(UISetPlayerInfoLayer::kExpBar)->getPercentage(), 25.0f);
        EXPECT_FLOAT_EQ(page->bar(UISetPlayerInfoLayer::kMpBar)->getPercentage(), 75.0f);
        EXPECT_EQ(page->vipBadge()->isVisible(), vip > 0);
        if (vip > 0) {
            EXPECT_TRUE(shows(page->vipBadge(), ("vip_" + std::to_string(vip) + ".png").c_str()));
        }
        // Clears the scene for the next level, which needs a page opened after vip was changed.
        // The page pointer ends with its frame.
        UISetPlayerInfoRootLayer::current()->removeFromParent();
    }
}

TEST_F(SetPlayerInfoTest, TheBoxesHoldTheTextOnlyWhileEditedAndTheSaveSendsTheLabels) {
    UISetPlayerInfoLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    engine::EditBox* phone = page->phoneBox();
    engine::EditBox* intro = page->introBox();
    ASSERT_NE(phone, nullptr);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(phone->getInputMode(), engine::EditBoxInputMode::PhoneNumber);
    EXPECT_EQ(phone->getMaxLength(), 11);
    EXPECT_EQ(intro->getInputMode(), engine::EditBoxInputMode::Any);
    EXPECT_EQ(intro->getMaxLength(), 40);

    engine::LabelTTF* introLabel = findLabel(page, "欢迎光临");
    ASSERT_NE(introLabel, nullptr);
    // The delegate calls stand in for the keyboard. Beginning an edit moves the text from label to
    // box and blanks the label, so the two are never drawn over each other; ending it moves the
    // text back.
    page->editBoxEditingDidBegin(intro);
    EXPECT_EQ(intro->getText(), "欢迎光临");
    EXPECT_EQ(introLabel->getString(), "");
    intro->setText("今晚全场半价");
    page->editBoxEditingDidEnd(intro);
    EXPECT_EQ(introLabel->getString(), "今晚全场半价");
    EXPECT_EQ(intro->getText(), "");

    // Counted before the save, so that settle waits for one request more than those already made
    // while opening the page.
    const std::size_t before = server.requestCount();
    page->onSaveBtnClicked(nullptr, kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 1));
    const auto saves = server.requestsNamed("updateSignText");
    ASSERT_EQ(saves.size(), 1u);
    // The box is empty again by now, so the new text can only have come from the label. The three
    // fields below were not edited and must still be sent with their old values.
    EXPECT_EQ(saves[0].params()["signText"], "今晚全场半价");
    EXPECT_EQ(saves[0].params()["city"], "杭州");
    EXPECT_EQ(saves[0].params()["province"], "浙江");
    EXPECT_EQ(saves[0].params()["phone"], "13800000000");
}

TEST_F(SetPlayerInfoTest, TheCityPickerTakesTheBoxesOffScreenUntilItAnswers) {
    UISetPlayerInfoLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    // Copied before the picker opens, since the boxes are about to be moved and must return to
    // exactly these places.
    const engine::Point phoneAt = page->phoneBox()->getPosition();
    const engine::Point introAt = page->introBox()->getPosition();
    auto offScreen = [&] {
        return page->phoneBox()->getPositionX() == UISetPlayerInfoLayer::kOffScreenX &&
               page->introBox()->getPositionX() == UISetPlayerInfoLayer::kOffScreenX;
    };

    // Cancelled: the boxes come back and the address stays.
    page->onCityBtnClicked(nullptr, kControlEventTouchUpInside);
    FromPicker* picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(offScreen());
    picker->onBack(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(page->phoneBox()->getPosition(), phoneAt);
    EXPECT_EQ(page->introBox()->getPosition(), introAt);
    EXPECT_NE(findLabel(page, "浙江 杭州"), nullptr);

    // Another window's choice changes nothing here.
    engine::NotificationCenter::getInstance()->postNotification("CHOOSE_CITY", engine::String::create("上海"));
    // The cancelled picker is gone when the notice is posted, so a page that still acted on
    // CHOOSE_CITY would lose 杭州 here.
    EXPECT_EQ(page->city(), "杭州");

    // Chosen: the wheels' province and city become the address and the save sends them.
    page->onCityBtnClicked(nullptr, kControlEventTouchUpInside);
    picker = pickerOf(page);
    ASSERT_NE(picker, nullptr);
    // Both names are read before onDone, which closes the picker. Taking whatever the wheels show
    // keeps the test independent of the order of the city list.
    const std::string province = picker->getWheel(FromPicker::kProvinceTag)->getCurrentText();
    const std::string city = picker->getWheel(FromPicker::kCityTag)->loadRow();
    ASSERT_FALSE(province.empty());
    picker->onDone(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(page->phoneBox()->getPosition(), phoneAt);
    EXPECT_EQ(page->province(), province);
    // A city named like its province is stored as empty and shown once: 上海 with 上海 gives the label
    // "上海", while 浙江 with 杭州 gives "浙江 杭州".
    EXPECT_EQ(page->city(), city == province ? "" : city);
    EXPECT_NE(findLabel(page, city == province ? province : province + " " + city), nullptr);
    EXPECT_TRUE(childrenOf<FromPicker>(page).empty());

    const std::size_t before = server.requestCount();
    page->onSaveBtnClicked(nullptr, kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(server.requestsNamed("updateSignText").at(0).params()["province"], province);
}

TEST_F(SetPlayerInfoTest, ClosedButtonsSayNotOpenAndTheVipButtonSwapsTheFrameForTheVipWindow) {
    using Handler = void (UISetPlayerInfoLayer::*)(engine::Ref*, engine::ControlEvent);
    // Member pointers let one body check all three buttons, each on a freshly opened page.
    for (const Handler handler :
         {&UISetPlayerInfoLayer::onReplaceIconBtnClicked, &UISetPlayerInfoLayer::onUploadPictureBtnClicked,
          &UISetPlayerInfoLayer::onSetPhotoBtnClicked}) {
        UISetPlayerInfoLayer* page = openPage();
        ASSERT_NE(page, nullptr);
        (page->*handler)(nullptr, kControlEventTouchUpInside);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(textOf(boxes()[0]), "未开放");
        // The message box is removed along with the frame below, or the next pass would count two
        // boxes.
        boxes()[0]->removeFromParent();
        UISetPlayerInfoRootLayer::current()->removeFromParent();
    }

    // The page's own "VIP" button, pressed as the player presses it, in its frame and shown alone.
    for (const bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "in its frame" : "alone");
        // Alone, the page sits directly on the scene with no frame around it, so the VIP button
        // has to remove the page itself rather than its parent frame.
        UISetPlayerInfoLayer* page =
            framed
                ? openPage()
                : dynamic_cast<UISetPlayerInfoLayer*>(Global::openSubUI("set_player_info.ccbi", "UISetPlayerInfoLayer",
                                                                        UISetPlayerInfoLayerLoader::loader(), scene()));
        ASSERT_NE(page, nullptr);
        engine::ControlButton* vip = findButton(page, "VIP");
        ASSERT_NE(vip, nullptr);
        // Sent through the button found by its caption, so the layout's binding to the handler is
        // tested too, unlike the direct calls above. Page and button may be gone afterwards; only
        // the scene is read.
        vip->sendActionsForControlEvents(kControlEventTouchUpInside);
        const std::vector<UIVipInfoLayer*> windows = childrenOf<UIVipInfoLayer>(scene());
        ASSERT_EQ(windows.size(), 1u) << "vip.ccbi opens where the frame was";
        EXPECT_NE(windows[0]->getButtonView(), nullptr) << "read from its layout";
        EXPECT_TRUE(childrenOf<UISetPlayerInfoRootLayer>(scene()).empty());
        EXPECT_TRUE(childrenOf<UISetPlayerInfoLayer>(scene()).empty());
        // Leaves the scene without a VIP window, so the second pass can again expect exactly one.
        windows[0]->removeFromParent();
    }
}

TEST_F(SetPlayerInfoTest, TheClipLayerDrawsThePictureIntoItsTextureAndMovesItWithTheFinger) {
    engine::RefPtr<UISetClipSpriteLayer> layer(UISetClipSpriteLayer::create());
    ASSERT_NE(layer, nullptr);
    scene()->addChild(layer.get());
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Point middle(screen.width / 2, screen.height / 2);
    ASSERT_NE(layer->getPicture(), nullptr) << "barMain.jpg is shipped";
    ASSERT_NE(layer->getClip(), nullptr) << "rect_clip_sprite.png is shipped";
    EXPECT_EQ(layer->getPicture()->getPosition(), middle);
    EXPECT_EQ(layer->getClip()->getPosition(), middle);
    engine::RenderTexture* texture = layer->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPosition(), engine::Point(300, 300));
    EXPECT_EQ(texture->getZOrder(), 1000);
    EXPECT_EQ(texture->getSprite()->getContentSize(), engine::Size(300, 200));
    // The count is kept because a later redraw shows up as further operations on the same texture.
    const std::size_t drawn = texture->getOperations().size();
    EXPECT_GT(drawn, 0u);

    // All three calls use the same touch id, so they form one drag. It starts away from the
    // picture's centre, which tells moving by the finger's travel from jumping to the finger.
    engine::InputDriver::touchBegan(1, 100, 100);
    engine::InputDriver::touchMoved(1, 130, 90);
    engine::InputDriver::touchEnded(1, 130, 90);
    // The travel is 130 - 100 = 30 across and 90 - 100 = -10 in height, added to the starting
    // middle.
    EXPECT_EQ(layer->getPicture()->getPosition(), middle + engine::Point(30, -10));
    EXPECT_GT(texture->getOperations().size(), drawn) << "drawn again where it moved";
}

}  // namespace
