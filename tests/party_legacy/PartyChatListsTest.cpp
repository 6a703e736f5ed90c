// The older party overlay's lists: the chat history's line boxes and stacking, voice buttons, and the member list's rows, opened and closed through the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/SpeechBtn.h"
#include "party_legacy/UIListMessageLayer.h"
#include "party_legacy/UIMemberItemLayer.h"
#include "party_legacy/UIMemberLayer.h"
#include "party_legacy/UIPartyChatMessageListLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "support/HubTest.h"
#include "support/ReplyDict.h"

namespace {

struct Guests : LegacyPartyHub {
    engine::RefPtr<engine::Array> players{engine::Array::create()};
    engine::Array* getPlayersAry() const override { return players.get(); }
    void sendMessage(const std::string&, int) override {}
    void sendSpeech() override {}
    bool goHome() override { return true; }
    bool goOther() override { return true; }
    void closeGiveUI() override {}
    int getPartyId() const override { return 7301; }
};

class PartyChatListsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        LegacyPartyHub::setCurrent(&hub);
    }
    void TearDown() override {
        LegacyPartyHub::setCurrent(nullptr);
        HubTest::TearDown();
    }
    void seat(int n) {
        hub.players->removeAllObjects();
        for (int i = 0; i < n; ++i) {
            const std::string uid = std::to_string(20001 + i), name = "客" + std::to_string(i);
            hub.players->addObject(
                PartyPlayerObject::create(replyDict({{"uid", uid.c_str()}, {"name", name.c_str()}, {"lvl", "7"}})));
        }
    }
    Guests hub;
};

// Places are sums of heights added up in another order than a plain stack: they agree to a hundredth of a point.
constexpr float kPlaceTolerance = 0.01f;

// How high an entry of the chat history stands in its scroll container, wherever the list keeps it.
float heightInContainer(UIPartyChatMessageListLayer* list, engine::Node* entry) {
    const engine::Point world = entry->getParent()->convertToWorldSpace(entry->getPosition());
    return world.y - list->scrollView()->getContainer()->convertToWorldSpace(engine::Point(0, 0)).y;
}

}  // namespace

TEST(UIPartyChatMessageListLines, ALongLineWrapsIntoWholeLines) {
    const struct {
        float ratio;
        int lines;
    } cases[] = {{2.5f, 3}, {2.0f, 2}, {1.0f, 1}, {0.4f, 1}, {2.01f, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(UIPartyChatMessageListLayer::lineCount(300 * c.ratio, 300), c.lines) << c.ratio;
}

// The newest entry sits at y 0, the older ones stacked above it; the view shows the newest.
TEST_F(PartyChatListsTest, TheChatHistoryStacksUpwardsFromTheNewest) {
    UIPartyChatMessageListLayer* list = UIPartyChatMessageListLayer::createWithSize(engine::Size(400, 100));
    scene()->addChild(list);
    EXPECT_FLOAT_EQ(list->listSize().width, 360);
    list->addChat(replyDict({{"title", "【夜猫子】对所有人说:"}, {"message", "晚上好"}, {"so", "1"}}));
    const std::string longText(200, 'w');
    list->addChat(replyDict({{"title", "【老板】对所有人说:"}, {"message", longText.c_str()}, {"so", "2"}}));
    list->addSpeech(replyDict({{"text", "夜猫子"}, {"speech", "v20001"}}));
    engine::Array* entries = list->entries();
    ASSERT_EQ(entries->count(), 3u);
    auto entry = [&](unsigned i) { return static_cast<engine::Node*>(entries->objectAtIndex(i)); };
    auto at = [&](unsigned i) { return heightInContainer(list, entry(i)); };
    EXPECT_NEAR(at(2), 0, kPlaceTolerance);
    EXPECT_NEAR(at(1), entry(2)->getContentSize().height, kPlaceTolerance);
    EXPECT_NEAR(at(0), entry(2)->getContentSize().height + entry(1)->getContentSize().height, kPlaceTolerance);
    EXPECT_GT(entry(1)->getContentSize().height, 2 * entry(0)->getContentSize().height - 1) << "the long line wraps";
    engine::LabelTTF* pink = findLabel(list, "【夜猫子】对所有人说:晚上好");
    ASSERT_NE(pink, nullptr);
    EXPECT_EQ(pink->getColor(), engine::Color3B(255, 77, 255));
    EXPECT_NE(findLabel(list, "【老板】对所有人说:" + std::string(200, 'w'))->getColor(),
              engine::Color3B(255, 77, 255));

    const float total = at(0) + entry(0)->getContentSize().height;
    engine::ScrollView* view = list->scrollView();
    EXPECT_NEAR(view->getContainer()->getContentSize().height, std::max(total, 90.0f), kPlaceTolerance);
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, 0));
}

// The history keeps the newest 99 entries, as the newer history does: a long party neither grows the list
// nor the cost of the next line; the oldest leaves the container, and the rest still stack from the newest.
TEST_F(PartyChatListsTest, TheChatHistoryKeepsTheNewest99Entries) {
    struct Case {
        int added;
        unsigned kept;
    };
    for (const Case c : {Case{98, 98}, Case{99, 99}, Case{100, 99}, Case{3000, 99}}) {
        SCOPED_TRACE(c.added);
        UIPartyChatMessageListLayer* list = UIPartyChatMessageListLayer::createWithSize(engine::Size(400, 100));
        scene()->addChild(list);
        for (int i = 0; i < c.added; ++i) {
            const std::string message = "第" + std::to_string(i) + "句";
            if (i % 10 == 9) list->addSpeech(replyDict({{"text", "夜猫子"}, {"speech", "v20001"}}));
            else
                list->addChat(
                    replyDict({{"title", "【夜猫子】对所有人说:"}, {"message", message.c_str()}, {"so", "1"}}));
        }
        engine::Array* entries = list->entries();
        ASSERT_EQ(entries->count(), c.kept);
        engine::Node* container = list->scrollView()->getContainer();
        EXPECT_EQ(list->lines()->getChildrenCount(), c.kept) << "a dropped entry leaves the container";
        const int oldest = c.added - static_cast<int>(c.kept);
        const std::string first =
            "【夜猫子】对所有人说:第" + std::to_string(oldest % 10 == 9 ? oldest + 1 : oldest) + "句";
        EXPECT_NE(findLabel(list, first), nullptr);
        if (oldest > 0) {
            EXPECT_EQ(findLabel(list, "【夜猫子】对所有人说:第" + std::to_string(oldest - 1) + "句"), nullptr);
        }
        float y = 0;
        for (int i = static_cast<int>(c.kept) - 1; i >= 0; --i) {
            auto* entry = static_cast<engine::Node*>(entries->objectAtIndex(static_cast<unsigned>(i)));
            EXPECT_NEAR(heightInContainer(list, entry), y, kPlaceTolerance) << i;
            y += entry->getContentSize().height;
        }
        EXPECT_NEAR(container->getContentSize().height, y, kPlaceTolerance);
        EXPECT_EQ(list->scrollView()->getContentOffset(), engine::Point(0, 0));
        list->removeFromParentAndCleanup(true);
    }
}

// On screen the history reads as it always did: each entry stands on the heights of the newer ones, counted
// from the view's bottom, the newest at the bottom, whether the list is short, full, or has dropped its oldest.
TEST_F(PartyChatListsTest, TheShownEntriesKeepTheirPlacesOnScreen) {
    const std::string longText(150, 'w');
    for (const int added : {1, 2, 98, 99, 100}) {
        SCOPED_TRACE(added);
        UIPartyChatMessageListLayer* list = UIPartyChatMessageListLayer::createWithSize(engine::Size(400, 100));
        list->setScrollViewPoisition(engine::Point(30, 200));
        scene()->addChild(list);
        for (int i = 0; i < added; ++i) {
            const std::string message = (i % 7 == 3 ? longText : "") + "第" + std::to_string(i) + "句";
            if (i % 10 == 9) list->addSpeech(replyDict({{"text", "夜猫子"}, {"speech", "v20001"}}));
            else
                list->addChat(
                    replyDict({{"title", "【夜猫子】对所有人说:"}, {"message", message.c_str()}, {"so", "1"}}));
        }
        engine::Array* entries = list->entries();
        ASSERT_EQ(entries->count(), static_cast<unsigned>(std::min(added, 99)));
        engine::ScrollView* view = list->scrollView();
        float below = 0;
        for (int i = static_cast<int>(entries->count()) - 1; i >= 0; --i) {
            auto* entry = static_cast<engine::Node*>(entries->objectAtIndex(static_cast<unsigned>(i)));
            const engine::Point shown = entry->getParent()->convertToWorldSpace(entry->getPosition());
            const engine::Point expected = view->convertToWorldSpace(engine::Point(0, below));
            EXPECT_FLOAT_EQ(shown.x, expected.x) << i;
            EXPECT_NEAR(shown.y, expected.y, kPlaceTolerance) << i;
            below += entry->getContentSize().height;
        }
        const int oldest = added > 99 ? added - 99 : 0;
        EXPECT_NE(findLabel(static_cast<engine::Node*>(entries->objectAtIndex(0)),
                            "【夜猫子】对所有人说:" + std::string(oldest % 7 == 3 ? longText : "") + "第" +
                                std::to_string(oldest) + "句"),
                  nullptr);
        list->removeFromParentAndCleanup(true);
    }
}

// A voice button plays its own file of the writable folder, and a second press restarts it.
TEST_F(PartyChatListsTest, AVoiceButtonRestartsItsMessage) {
    SpeechBtn* button = SpeechBtn::createWithDict(replyDict({{"text", "夜猫子"}, {"speech", "v20001"}}));
    ASSERT_NE(button, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->clearCalls();
    button->onPlayer();
    const unsigned first = button->effectId();
    button->onPlayer();
    std::vector<std::string> plays;
    for (const std::string& call : audio->calls())
        if (call.rfind("playEffect", 0) == 0 || call.rfind("stopEffect", 0) == 0) plays.push_back(call);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NE(plays[0].find(engine::FileUtils::getInstance()->getWritablePath() + "v20001.amr"), std::string::npos)
        << plays[0];
    EXPECT_EQ(plays[1], "stopEffect " + std::to_string(first));
    EXPECT_NE(plays[2].find("v20001.amr"), std::string::npos);
    EXPECT_NE(button->effectId(), first);
    // A name from the server that leaves the folder is not played.
    SpeechBtn* away = SpeechBtn::createWithDict(replyDict({{"text", "x"}, {"speech", "../../etc/passwd"}}));
    audio->clearCalls();
    away->onPlayer();
    for (const std::string& call : audio->calls()) EXPECT_EQ(call.find("playEffect"), std::string::npos) << call;
}

// Four rows a view at least, the first guest at the top; the overlay counts the open list and frees it on close.
TEST_F(PartyChatListsTest, TheMemberListShowsTheGuestsFromTheTop) {
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(Global::openSubUI(
        UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName, UIPartyMainLayerLoader::loader(), scene()));
    ASSERT_NE(overlay, nullptr);
    const std::pair<int, int> cases[] = {{2, 4}, {6, 6}};
    for (const auto& [guests, rows] : cases) {
        SCOPED_TRACE(guests);
        seat(guests);
        overlay->onMemberButtonClicked();
        auto* list = dynamic_cast<UIMemberLayer*>(overlay->getChildByTag(UIPartyMainLayer::kMemberListTag));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(overlay->uiOpenCount(), 1);
        EXPECT_EQ(list->getDelegate(), overlay);
        const float view = list->scrollView()->getViewSize().height;
        const float row = view / 4;
        EXPECT_FLOAT_EQ(list->rows()->getContentSize().height, rows * row);
        EXPECT_FLOAT_EQ(list->scrollView()->getContentOffset().y, -(rows * row - view));
        auto cells = childrenOf<UIMemberItemLayer>(list->rows());
        ASSERT_EQ(cells.size(), static_cast<size_t>(guests));
        EXPECT_FLOAT_EQ(cells[0]->getPosition().y, (rows - 1) * row);
        EXPECT_FLOAT_EQ(cells[1]->getPosition().y, (rows - 2) * row);
        EXPECT_NE(findLabel(cells[0], "客0"), nullptr);
        EXPECT_NE(findLabel(cells[0], "7"), nullptr);

        seat(guests + 1);  // the hub's list changed
        overlay->setMemberList();
        EXPECT_EQ(childrenOf<UIMemberItemLayer>(list->rows()).size(), static_cast<size_t>(guests + 1));
        overlay->onMemberButtonClicked();  // one window at a time
        EXPECT_EQ(overlay->uiOpenCount(), 1);
        list->onCloseButtonClicked();
        EXPECT_EQ(overlay->getChildByTag(UIPartyMainLayer::kMemberListTag), nullptr);
        EXPECT_EQ(overlay->uiOpenCount(), 0);
        EXPECT_FALSE(overlay->isMemberListOpen());
    }
}

// The talk-line table sits over the node tagged 11 and shows its one empty line until a line is added.
TEST_F(PartyChatListsTest, TheTalkLinesStartWithOneEmptyCell) {
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(Global::openSubUI(
        UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName, UIPartyMainLayerLoader::loader(), scene()));
    ASSERT_NE(overlay, nullptr);
    step(0);
    UIListMessageLayer* lines = overlay->talkLines();
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(lines->table(), nullptr);
    engine::Node* anchor = overlay->getChildByTag(UIListMessageLayer::kAnchorTag);
    EXPECT_EQ(lines->table()->getPosition(), anchor->getPosition());
    EXPECT_EQ(lines->table()->getViewSize(), anchor->getContentSize());
    EXPECT_EQ(lines->table()->getCellCount(), 1u);
    lines->addTalkingString("欢迎光临");
    EXPECT_EQ(lines->table()->getCellCount(), 2u);
    EXPECT_NE(findLabel(lines, "欢迎光临"), nullptr);
}
