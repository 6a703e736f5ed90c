// The feature, toast and announcement boxes: what each shows, what its answer does, and how it takes touches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameTest.h"
#include "club/DefendMessage.h"
#include "club/ItemObjectLayer.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/MsgBox.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/boxes/MsgBoxByParty.h"
#include "shell/boxes/MsgBoxDelegate.h"
#include "shell/boxes/MsgBoxDrinksOpen.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxMapAdd.h"
#include "shell/boxes/MsgBoxSystemOpen.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/RootWin.h"
#include "shell/nav/MsgBoxAddMoney.h"
#include "shell/nav/MsgBoxBySec.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/nav/MsgBoxDefend.h"
#include "shell/nav/MsgBoxGameGuide.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "shell/widgets/ColorTTF.h"
#include "staff/HireWin.h"
#include "support/LoadedConfig.h"

using namespace engine;

namespace {

// Opens boxes from their layouts on the club, fills them, answers them through a handler or a real
// tap, and then looks at what is left among the club's children. Some boxes are modal and register
// near the lowest int priority, while others leave touches to the rest of the screen. The last
// test stacks the modal ones over a general box to prove that they block it. This constant is the
// z order that many of the boxes are opened with.
constexpr int kBoxZ = 100000;

class FeatureBoxTest : public FrameTest {
protected:
    // Looks at direct children only and keeps their order. Subclasses of T match as well.
    template <class T>
    std::vector<T*> childrenOf(const Node* node) const {
        std::vector<T*> found;
        for (Node* child : node->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    MsgBoxBySecretary* secretaryHint(const std::string& text, int type) {
        // The second name is the class stored in the layout file; the loader decides which C++
        // class is built for it. MsgBoxBySec is opened from the same file with its own loader.
        auto* box = open<MsgBoxBySecretary, MsgBoxBySecretaryLoader>("msgbox_GuiderOKCancel.ccbi",
                                                                     "MsgboxGuiderOKCancelLayer", club(), kBoxZ);
        // A failed load is passed on as null, so each caller asserts on the result before using
        // it.
        if (box) box->initInfo(text, type);
        return box;
    }
    // Searches depth first, the node itself before its children, and returns the first button with
    // exactly this title, or null if there is none.
    static ControlButton* buttonOf(Node* box, const char* title) {
        if (auto* button = dynamic_cast<ControlButton*>(box); button && button->getCurrentTitle() == title)
            return button;
        for (Node* child : box->getChildren())
            if (ControlButton* found = buttonOf(child, title)) return found;
        return nullptr;
    }
    // The text of the colour label's runs of one colour, in order.
    static std::string runsIn(const ColorTTF* label, const Color3B& colour) {
        // The label keeps its text as child labels of one colour each, so joining the runs of a
        // colour gives that part of the sentence.
        std::string text;
        for (Node* child : label->getChildren())
            if (auto* run = dynamic_cast<LabelTTF*>(child); run && run->getColor() == colour) text += run->getString();
        return text;
    }
};

}  // namespace

TEST_F(FeatureBoxTest, HiringHintOpensHiringInTheFrameAndEachBoxKeepsItsOwnType) {
    // Both boxes are open at the same time with different types, which would expose a type shared
    // between instances.
    MsgBoxBySecretary* hiring = secretaryHint("先雇佣一名调酒师吧", MsgBoxBySecretary::kTypeHire);
    MsgBoxBySecretary* plain = secretaryHint("今天的酒水卖完了", 0);
    ASSERT_NE(hiring, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(hiring->getMessageLabel()->getString(), "先雇佣一名调酒师吧");

    // The box opened later does not decide what the first one's OK does.
    hiring->on_btn_OK(nullptr, 0);
    std::vector<RootWin*> frames = childrenOf<RootWin>(club());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(dynamic_cast<HireWin*>(frames[0]->getContent()), nullptr);
    EXPECT_EQ(childrenOf<MsgBoxBySecretary>(club()).size(), 1u);
    // Closed here so that the next check for frames starts from none.
    frames[0]->close();

    // With type 0, OK closes the box and opens nothing.
    plain->on_btn_OK(nullptr, 0);
    EXPECT_TRUE(childrenOf<RootWin>(club()).empty());
    EXPECT_TRUE(childrenOf<MsgBoxBySecretary>(club()).empty());

    MsgBoxBySecretary* declined = secretaryHint("先雇佣一名调酒师吧", MsgBoxBySecretary::kTypeHire);
    ASSERT_NE(declined, nullptr);
    // Cancel on a hiring hint closes it without opening the hiring window.
    declined->on_btn_Cancel(nullptr, 0);
    EXPECT_TRUE(childrenOf<RootWin>(club()).empty());
    EXPECT_TRUE(childrenOf<MsgBoxBySecretary>(club()).empty());
}

TEST_F(FeatureBoxTest, PurchaseHintShowsTheItemNameInGreenInItsSentence) {
    struct Case {
        int type;
        const char* rest;
    };
    // The type picks only the white part of the sentence; the green part is the item name in each
    // case.
    const Case cases[] = {
        {1, "购买成功,已存入装修仓库"}, {2, "购买成功,已存入仓库"}, {4, "购买成功,可以进入服装界面装扮"}};
    for (const Case& c : cases) {
        MsgBoxBySecretary* box = secretaryHint("%s水晶吊灯%d", c.type);  // the name is never read as a format
        ASSERT_NE(box, nullptr);
        LabelTTF* plain = box->getMessageLabel();
        // The plain label is hidden, not removed, and the coloured one takes its position under
        // the same parent, where it is found by its tag.
        EXPECT_FALSE(plain->isVisible()) << c.type;
        auto* coloured = dynamic_cast<ColorTTF*>(plain->getParent()->getChildByTag(MsgBoxBySecretary::kColorLabelTag));
        ASSERT_NE(coloured, nullptr) << c.type;
        EXPECT_EQ(runsIn(coloured, Color3B(0, 255, 0)), "%s水晶吊灯%d") << c.type;
        EXPECT_EQ(runsIn(coloured, Color3B(255, 255, 255)), c.rest) << c.type;
        EXPECT_EQ(coloured->getPosition(), plain->getPosition());
        box->close();
    }
    // Type 5 is not one of the purchase types above, so the text stays in the plain label just as
    // it was given.
    MsgBoxBySecretary* box = secretaryHint("普通提示", 5);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getMessageLabel()->isVisible());
    EXPECT_EQ(box->getMessageLabel()->getString(), "普通提示");
}

TEST_F(FeatureBoxTest, WarningBoxNotifiesOrQuits) {
    // Counts the exit messages sent to the platform so far; each comparison adds 0 or 1.
    auto quits = [] {
        int n = 0;
        for (const platform::PlatformMessage& m : platform::sentMessages()) n += m.name == "exitDreskSdk";
        return n;
    };
    MsgBox* notice = open<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", club(), kBoxZ);
    ASSERT_NE(notice, nullptr);
    notice->initInfo("网络不稳定", 1);
    EXPECT_EQ(notice->getTextLabel()->getString(), "网络不稳定");
    // Type 1 keeps the single-button layer and takes the other off its parent; type 2 does the
    // reverse. The unused layer is detached, not merely hidden.
    EXPECT_NE(notice->getButtonLayer(1)->getParent(), nullptr);
    EXPECT_EQ(notice->getButtonLayer(2)->getParent(), nullptr);
    // A real tap also proves that the button is wired to its handler, which a direct call would
    // not show.
    tapNode(notice->getSingleOkButton());
    EXPECT_TRUE(childrenOf<MsgBox>(club()).empty());
    EXPECT_FALSE(director()->isEnded());

    // Set before the quit boxes open: on channel 2, confirming sends one exit message as well as
    // ending the director.
    Global::instance()->channelId = 2;
    MsgBox* quit = open<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", club(), kBoxZ);
    ASSERT_NE(quit, nullptr);
    quit->initInfo("确定要退出游戏吗？", 2);
    EXPECT_EQ(quit->getButtonLayer(1)->getParent(), nullptr);
    // Cancel has to leave no trace beyond the closed box: no exit message, and the director keeps
    // running.
    tapNode(quit->getCancelButton());
    EXPECT_TRUE(childrenOf<MsgBox>(club()).empty());
    EXPECT_FALSE(director()->isEnded());
    EXPECT_EQ(quits(), 0);

    quit = open<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", club(), kBoxZ);
    ASSERT_NE(quit, nullptr);
    quit->initInfo("确定要退出游戏吗？", 2);
    // Quitting comes last because nothing in this test restarts an ended director.
    tapNode(quit->getOkButton());
    EXPECT_EQ(quits(), 1);
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(FeatureBoxTest, SummaryBoxesShowTheirNumbers) {
    MsgBoxByFitment* decoration = open<MsgBoxByFitment, MsgBoxByFitmentLoader>(
        "msgbox_DecorateComplete.ccbi", "MsgboxGuiderOnlyOKLayer", club(), kBoxZ);
    ASSERT_NE(decoration, nullptr);
    // Three signs for three formats: a gain gets a plus, zero stays bare and a loss keeps its
    // minus.
    decoration->initInfo(3, 0, -20);
    EXPECT_EQ(decoration->getLuxuryLabel()->getString(), "+3");
    EXPECT_EQ(decoration->getCoinsLabel()->getString(), "0");
    EXPECT_EQ(decoration->getCashLabel()->getString(), "-20");
    decoration->on_btn_OK(nullptr, 0);

    MsgBoxByParty* party =
        open<MsgBoxByParty, MsgBoxByPartyLoader>("xiaomishu_paidui.ccbi", "MsgBoxByParty", club(), kBoxZ);
    ASSERT_NE(party, nullptr);
    // Unlike the decoration box, this one shows a gain without a plus. The labels follow the order
    // of the arguments.
    party->initInfo(120, 0, -3, 45);
    const char* shown[] = {"120", "0", "-3", "45"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(party->getLabel(i)->getString(), shown[i]) << i;
    party->onOkBtnClicked(nullptr, 0);

    MsgBoxExtension* enlarged =
        open<MsgBoxExtension, MsgBoxExtensionLoader>("msgbox_ExpandInfo.ccbi", "MsgboxExpandInfoLayer", club(), 100005);
    ASSERT_NE(enlarged, nullptr);
    enlarged->initInfo(12, 14);
    EXPECT_EQ(enlarged->getInfoLabel()->getString(), "12x14");
    enlarged->on_btn_OK(nullptr, 0);

    MsgBoxWineUnlock* wine =
        open<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>("msgbox_WineInfo.ccbi", "MsgboxWineInfoLayer", club());
    ASSERT_NE(wine, nullptr);
    wine->initInfo("玛格丽特");
    EXPECT_EQ(wine->getWineLabel()->getString(), "玛格丽特");
    wine->on_btn_OK(nullptr, 0);
    // Each of the four boxes has been answered, so the club is back to the children it started
    // with.
    EXPECT_EQ(club()->getChildrenCount(), kClubChildren);
}

TEST_F(FeatureBoxTest, HooliganResultShowsTheWinningsAndReportsBackOnce) {
    // The row for level 2 allows 5 fights. With vip set to 2 and hitTimes to 3 below, the
    // challenge label has to read 3/5.
    testsupport::LoadedConfig config(R"JSON({"vip": [{"lv": "2", "fightTime": "5"}]})JSON");
    // Done after the configuration is loaded, because the layout opened below is read from the
    // shipped resources.
    FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    FileUtils::getInstance()->addSearchPath("ccbi");
    Player& own = Global::instance()->ownPlayer;
    own.vip = 2;
    own.res.hitTimes = 3;
    watch(MsgBoxDefend::kOkNotification);

    MsgBoxDefend* box = open<MsgBoxDefend, MsgBoxDefendLoader>("msgBoxDefend.ccbi", "MsgBoxDefend", club());
    ASSERT_NE(box, nullptr);
    // Held for the whole test, since the same result is changed to a loss and shown again in a
    // second box.
    RefPtr<DefendMessage> result(DefendMessage::create());
    result->coins = 2000;
    result->experience = 10;
    result->won = true;
    box->initInfo(result.get());
    EXPECT_EQ(box->getMoneyLabel()->getString(), "2000");
    EXPECT_EQ(box->getExpLabel()->getString(), "10");
    EXPECT_TRUE(box->getBackground()->getChildByTag(MsgBoxDefend::kWonTag)->isVisible());
    EXPECT_FALSE(box->getBackground()->getChildByTag(MsgBoxDefend::kLostTag)->isVisible());
    // No item was set on this result, so its icon is hidden.
    EXPECT_FALSE(box->getItem()->isVisible());
    EXPECT_EQ(box->getChallengeLabel()->getString(), "今日打流氓 3/5");
    EXPECT_TRUE(box->getChallengeLabel()->isVisible());
    // Not modal: only its button takes touches, at the ordinary priority.
    EXPECT_FALSE(dispatcher()->isRegistered(box));

    ControlButton* ok = buttonOf(box, "确定");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(dispatcher()->getPriority(ok), 1);
    box->onOkButtonClicked(nullptr, 0);
    // Imitates a repeated tap: the notification must still go out only once.
    box->onOkButtonClicked(nullptr, 0);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_TRUE(childrenOf<MsgBoxDefend>(club()).empty());

    MsgBoxDefend* lost = open<MsgBoxDefend, MsgBoxDefendLoader>("msgBoxDefend.ccbi", "MsgBoxDefend", club());
    ASSERT_NE(lost, nullptr);
    // The text the layout came with is kept for comparison. A lost fight leaves the label
    // untouched, even though the result still carries 2000 coins.
    std::string moneyBefore = lost->getMoneyLabel()->getString();
    result->won = false;
    lost->initInfo(result.get());
    EXPECT_FALSE(lost->getBackground()->getChildByTag(MsgBoxDefend::kWonTag)->isVisible());
    EXPECT_TRUE(lost->getBackground()->getChildByTag(MsgBoxDefend::kLostTag)->isVisible());
    EXPECT_EQ(lost->getMoneyLabel()->getString(), moneyBefore);
}

TEST_F(FeatureBoxTest, HelperBoxPostsItsNameBeforeTellingTheDelegateTheSameData) {
    struct Recorder : MsgBoxDelegate {
        // Points at the vector that the notification lambda also appends to, so the two calls land
        // in one list and their order can be compared.
        std::vector<std::string>* order;
        Ref* data = nullptr;
        void msgBoxOkCallBack(MsgBoxForHelper*, Ref* d) override {
            order->push_back("delegate");
            data = d;
        }
    };
    std::vector<std::string> order;
    Ref* posted = nullptr;
    NotificationCenter::getInstance()->addObserver(nullptr, "HELP_OK", [&](Ref* object) {
        order.push_back("notification");
        posted = object;
    });
    Recorder delegate;
    delegate.order = &order;

    MsgBoxForHelper* box = open<MsgBoxForHelper, MsgBoxForHelperLoader>("error_msg.ccbi", "error_msg", club());
    ASSERT_NE(box, nullptr);
    box->setTextLabelString("背包已满");
    EXPECT_EQ(box->getTextLabel()->getString(), "背包已满");
    EXPECT_EQ(box->getTextLabel()->getTag(), MsgBoxForHelper::kTextTag);
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B(255, 255, 255));
    // Both receivers are compared with this pointer by identity, so they must get the very object
    // and not a copy.
    RefPtr<Ref> data(String::create("item11"));
    box->setNotificationName("HELP_OK");
    box->setNotificationData(data.get());
    box->setDelegate(&delegate);
    box->onOkBtnClicked(nullptr, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"notification", "delegate"}));
    EXPECT_EQ(posted, data.get());
    EXPECT_EQ(delegate.data, data.get());
    EXPECT_TRUE(childrenOf<MsgBoxForHelper>(club()).empty());
    // The lambda captures locals by reference, so it must be unregistered before they go out of
    // scope. The null target and the name are the same pair it was added with.
    NotificationCenter::getInstance()->removeObserver(nullptr, "HELP_OK");

    MsgBoxForHelper* bare = open<MsgBoxForHelper, MsgBoxForHelperLoader>("error_msg.ccbi", "error_msg", club());
    ASSERT_NE(bare, nullptr);
    bare->onOkBtnClicked(nullptr, 0);  // no name, no delegate: only closes
    // Still the two entries from the first box: this one neither posted nor reached the delegate.
    EXPECT_EQ(order.size(), 2u);
    EXPECT_TRUE(childrenOf<MsgBoxForHelper>(club()).empty());
}

TEST_F(FeatureBoxTest, GuideHintSetsTheAddFriendHandOnlyForItsNumber) {
    // The layout stores the name MsgBoxBySecretary for its root, but the loader passed here builds
    // a MsgBoxGameGuide for it.
    MsgBoxGameGuide* rare =
        open<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary", club(), kBoxZ);
    ASSERT_NE(rare, nullptr);
    rare->initInfo("稀有酒水需要达到10级才能解锁", 0);
    EXPECT_EQ(rare->getContentLabel()->getString(), "稀有酒水需要达到10级才能解锁");
    rare->removeSelf(nullptr, 0);
    // Checked before the second hint, which shows that the flag was clear until number 8 set it.
    EXPECT_FALSE(Global::addFriendHand);
    EXPECT_TRUE(childrenOf<MsgBoxGameGuide>(club()).empty());

    MsgBoxGameGuide* friends =
        open<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary", club(), kBoxZ);
    ASSERT_NE(friends, nullptr);
    friends->initInfo("去添加好友吧", 8);
    // The flag is set by the time the hint is dismissed; the hint itself closes in the same way as
    // the first.
    friends->removeSelf(nullptr, 0);
    EXPECT_TRUE(Global::addFriendHand);
    EXPECT_TRUE(childrenOf<MsgBoxGameGuide>(club()).empty());
}

TEST_F(FeatureBoxTest, VisitRewardGoesAfterTwoPointEightSecondsOrAtATouch) {
    addFrames({"item11.png"});
    RefPtr<Dictionary> reward(Dictionary::create());
    // The path comes without an extension and the count as text. They are shown as the frame
    // item11.png and as "x3".
    reward->setObject(String::create("item11"), "path");
    reward->setObject(String::create("3"), "count");
    auto* box = open<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>(
        "hint_FriendVisitReward.ccbi", "FriendVisitRewardLayer", club(), 99998);
    ASSERT_NE(box, nullptr);
    box->initInfo(reward.get());
    EXPECT_TRUE(box->getIcon()->isVisible());
    EXPECT_TRUE(box->getIcon()->isFrameDisplayed(frameNamed("item11.png")));
    EXPECT_EQ(box->getCountLabel()->getString(), "x3");
    EXPECT_EQ(dispatcher()->getPriority(box), FeatureBox::kBoxPriority);
    // 27 ticks of 0.1 s make 2.7 s, just short of the limit, and two more make 2.9 s. Stopping a
    // tick to either side of 2.8 s keeps float drift out of the result.
    step(0.1f, 27);
    EXPECT_EQ(childrenOf<MsgBoxGoFriendHomeRewards>(club()).size(), 1u);
    step(0.1f, 2);
    EXPECT_TRUE(childrenOf<MsgBoxGoFriendHomeRewards>(club()).empty());

    box = open<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>("hint_FriendVisitReward.ccbi",
                                                                           "FriendVisitRewardLayer", club(), 99998);
    ASSERT_NE(box, nullptr);
    // Without a reward, the icon and the count are hidden instead of showing what the layout
    // holds.
    box->initInfo(nullptr);
    EXPECT_FALSE(box->getIcon()->isVisible());
    EXPECT_FALSE(box->getCountLabel()->isVisible());
    // At half a second the box is far from closing by itself, so its end has to come from the tap.
    step(0.5f);
    InputDriver::tap(10, 10);
    EXPECT_TRUE(childrenOf<MsgBoxGoFriendHomeRewards>(club()).empty());
}

TEST_F(FeatureBoxTest, MoneyToastLivesAboutThreePointEightSecondsOrEndsOnATap) {
    // The layer that receives the coins; it stays on the club for both toasts, so its counter
    // shows which of them started a shower.
    ItemObjectLayer* items = ItemObjectLayer::create();
    club()->addChild(items);
    auto openToast = [&](int amount) {
        auto* toast = open<MsgBoxAddMoney, MsgBoxAddMoneyLoader>("msgbox_LoginMoneyAdd.ccbi",
                                                                 "MsgboxLoginMoneyAddLayer", club(), 100004);
        if (toast) toast->initInfo(amount);
        return toast;
    };
    MsgBoxAddMoney* toast = openToast(1500);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getMoneyLabel()->getString(), "+1500");
    // The toast listens at the ordinary priority, unlike the modal boxes, which sit near the
    // lowest int.
    EXPECT_EQ(dispatcher()->getPriority(toast), 1);
    // 3.7 s and then 3.9 s, on either side of the toast's lifetime.
    step(0.1f, 37);
    EXPECT_EQ(childrenOf<MsgBoxAddMoney>(club()).size(), 1u);
    step(0.1f, 2);
    EXPECT_TRUE(childrenOf<MsgBoxAddMoney>(club()).empty());
    EXPECT_EQ(items->getCoinsLeft(), 0);  // left alone: no coin shower

    toast = openToast(30000);
    ASSERT_NE(toast, nullptr);
    step(1.0f);
    // A tap differs from the timeout: it closes the toast early and also starts the coins, 3 of
    // them for 30000.
    InputDriver::tap(500, 400);
    EXPECT_TRUE(childrenOf<MsgBoxAddMoney>(club()).empty());
    EXPECT_EQ(items->getCoinsLeft(), 3);  // the shower of the same amount
}

TEST_F(FeatureBoxTest, AnnouncementBoxesBlockAGeneralBoxBeneathThem) {
    struct Case {
        const char* name;
        std::function<Node*()> open;
        // The priority expected of the box's OK button. The box itself is expected at the same
        // priority in each row.
        int buttonPriority;
    };
    // Lower numbers are asked first. These are the lowest int plus 2 and plus 1, so a button at
    // top is offered a touch before its own box, while one at box shares the box's priority.
    const int box = -2147483646, top = -2147483647;
    const Case cases[] = {
        {"level-up",
         [this]() -> Node* {
             return open<MsgBoxLevelUp, MsgBoxLevelUpLoader>("msgbox_LevelupInfo.ccbi", "MsgboxLevelupInfoLayer",
                                                             club(), 100004);
         },
         top},
        {"drink unlocked",
         [this]() -> Node* {
             return open<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>("msgbox_WineInfo.ccbi", "MsgboxWineInfoLayer",
                                                                   club());
         },
         top},
        {"club enlarged",
         [this]() -> Node* {
             return open<MsgBoxExtension, MsgBoxExtensionLoader>("msgbox_ExpandInfo.ccbi", "MsgboxExpandInfoLayer",
                                                                 club(), 100005);
         },
         top},
        {"new feature",
         [this]() -> Node* {
             return open<MsgBoxSystemOpen, MsgBoxSystemOpenLoader>("tishi_xitong_kaifang.ccbi", "MsgBoxSystemOpen",
                                                                   club(), 100003);
         },
         top},
        {"guide hint",
         [this]() -> Node* {
             return open<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary", club(), kBoxZ);
         },
         top},
        {"decoration summary",
         [this]() -> Node* {
             return open<MsgBoxByFitment, MsgBoxByFitmentLoader>("msgbox_DecorateComplete.ccbi",
                                                                 "MsgboxGuiderOnlyOKLayer", club(), kBoxZ);
         },
         box},
        {"party summary",
         [this]() -> Node* {
             return open<MsgBoxByParty, MsgBoxByPartyLoader>("xiaomishu_paidui.ccbi", "MsgBoxByParty", club(), kBoxZ);
         },
         box},
        {"decoration question",
         [this]() -> Node* {
             return open<MsgBoxBySec, MsgBoxBySecLoader>("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer",
                                                         club(), kBoxZ);
         },
         box},
        {"secretary hint",
         [this]() -> Node* {
             return open<MsgBoxBySecretary, MsgBoxBySecretaryLoader>("msgbox_GuiderOKCancel.ccbi",
                                                                     "MsgboxGuiderOKCancelLayer", club(), kBoxZ);
         },
         box},
        {"warning",
         [this]() -> Node* {
             MsgBox* warning = open<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", club(), kBoxZ);
             // Type 1 detaches the two-button layer, so the search for the OK title finds the
             // button that is actually on screen.
             if (warning) warning->initInfo("网络不稳定", 1);
             return warning;
         },
         box},
    };
    // The two boxes no screen opens have no shipped layout; built ones stand in.
    auto writeBox = [this](const char* file, const char* className, const char* icon, const char* text) {
        LayoutNode root(className, "Layer");
        // The member names tie these nodes to the box's fields and differ between the two boxes,
        // so they come in as arguments. The button's title is what buttonOf looks for later.
        root.add(LayoutNode("Sprite").member(icon))
            .add(LayoutNode("LabelTTF").member(text).prop("string", ""))
            .add(LayoutNode("ControlButton")
                     .member("m_pOkBtn")
                     .controlHandler("onOkBtnClicked")
                     .prop("position", {512, 200})
                     .prop("preferredSize", {160, 64})
                     .prop("title", "确定"));
        // Inside a lambda, a failed ASSERT leaves only the lambda; the missing file then shows up
        // as a null box in the loop.
        ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(files.writable() + file, layoutText(root)));
    };
    writeBox("drinks_open.ccbi", "MsgBoxDrinksOpen", "m_pDrinkIconSprite", "m_pDrinkNameLabel");
    writeBox("map_add.ccbi", "MsgBoxMapAdd", "m_pIconSprite", "m_pSizeLabel");
    const Case built[] = {
        {"drink opened",
         [this]() -> Node* {
             auto* drink =
                 open<MsgBoxDrinksOpen, MsgBoxDrinksOpenLoader>("drinks_open.ccbi", "MsgBoxDrinksOpen", club());
             if (!drink) return nullptr;
             drink->initInfo("长岛冰茶", "drink_7.png");
             EXPECT_EQ(drink->getNameLabel()->getString(), "长岛冰茶");
             return drink;
         },
         top},
        {"land added",
         [this]() -> Node* {
             auto* land = open<MsgBoxMapAdd, MsgBoxMapAddLoader>("map_add.ccbi", "MsgBoxMapAdd", club());
             if (!land) return nullptr;
             land->initInfo(20, 22, "land_2");
             EXPECT_EQ(land->getSizeLabel()->getString(), "20x22");
             return land;
         },
         top},
    };
    // Holds pointers into both arrays, which outlive the loop, so the closures are not copied.
    std::vector<const Case*> all;
    for (const Case& c : cases) all.push_back(&c);
    for (const Case& c : built) all.push_back(&c);

    watch("GENERAL_OK");
    for (const Case* each : all) {
        const Case& c = *each;
        SCOPED_TRACE(c.name);
        // Posts are cleared for each row, so the single post expected at the end belongs to this
        // row.
        forgetPosts();
        // The general box is opened first, so the feature box comes to lie over it.
        Global::showMessageBoxNotGuider(
            CommonMessage::createWithMessage("确定吗？", "GENERAL_OK", "", nullptr, nullptr));
        std::vector<MsgBoxWin*> general = childrenOf<MsgBoxWin>(club());
        ASSERT_EQ(general.size(), 1u);
        // Held because the box may go away in response to the tap on this very button.
        RefPtr<ControlButton> generalOk(general[0]->getOkButton());
        ASSERT_NE(generalOk, nullptr);

        Node* feature = c.open();
        ASSERT_NE(feature, nullptr);
        // Keeps the feature box and its buttons alive after it closes, since its parent is checked
        // afterwards.
        RefPtr<Node> held(feature);
        // The dispatcher knows its handlers as TouchDelegate, a different base from Node, hence
        // the cast across.
        EXPECT_EQ(dispatcher()->getPriority(dynamic_cast<TouchDelegate*>(feature)), box);
        EXPECT_TRUE(dispatcher()->swallows(dynamic_cast<TouchDelegate*>(feature)));
        ControlButton* ok = buttonOf(feature, "确定");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(dispatcher()->getPriority(ok), c.buttonPriority);
        EXPECT_TRUE(dispatcher()->swallows(ok));

        // The general box's OK is tapped while covered. The feature box has to swallow the touch,
        // so nothing is posted and the general box stays.
        tapNode(generalOk.get());
        EXPECT_TRUE(posts().empty());
        EXPECT_EQ(general[0]->getParent(), club());
        // The blocked tap may already have closed the feature box, and then there is no button
        // left to tap.
        if (feature->getParent()) tapNode(ok);
        EXPECT_EQ(feature->getParent(), nullptr);
        // The same tap as before now gets through, which shows that only the feature box was
        // holding it back.
        tapNode(generalOk.get());
        EXPECT_EQ(posts().size(), 1u);
        EXPECT_TRUE(childrenOf<MsgBoxWin>(club()).empty());
    }
}
