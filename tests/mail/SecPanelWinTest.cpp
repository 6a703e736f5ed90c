// The secretary's work panel read from its shipped layout: the countdown, the price of finishing at once, the
// marks and locks, the bar, choosing a work; and the hint popup's text.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecPanelWin.h"
#include "mail/SecretaryLogic.h"
#include "mail/SecretaryMessage.h"
#include "support/LogCapture.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

// Every countdown here is the record's end minus this server time, so an end of 1700001800 reads
// as 1800 s, or 00:30:00.
constexpr std::int64_t kNow = 1700000000;

// Fixture for tests that need a live session and the shipped tables. A test usually writes the
// secretary's record with secretary(), opens the panel, then reads labels and marks back by their
// layout tags and compares the text of the message boxes left open. Both the server clock and the
// player's level are plain fields of the hub, so a case sets them directly.
class SecPanelWinTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(dataFile("files/json/all.json")));
        Global* hub = Global::instance();
        hub->serverTime = kNow;
        // Well above the secretary's level 3, so the rule that closes the works at the player's
        // level stays out of the way unless a test lowers this.
        hub->ownPlayer.res.level = 18;
        logic()->cacheSecWorkInfo();
        logic()->cacheSecretaryInfo();
        // Waits for the answer to the request made by cacheSecretaryInfo(); a reply arriving later
        // could overwrite the record that a test has just set.
        ASSERT_TRUE(settle(1));  // the bundled "getSecretary": level 3, idle
    }
    // Reads the whole file unchanged, in binary mode. A path that cannot be opened gives an empty
    // string, not an error.
    static std::string dataFile(const std::string& path) {
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/" + path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static SecretaryLogic* logic() { return SecretaryLogic::create(); }
    // Puts a record in place as a reply would, but without a request. The values go in as text
    // because that is how the server sends them, the end time included.
    static void secretary(const char* level, const char* exp, const char* working, std::int64_t end) {
        const std::string endText = std::to_string(end);
        logic()->updateSecretaryCache(
            replyDict({{"level", level}, {"exp", exp}, {"working", working}, {"workingEnd", endText.c_str()}}));
    }
    // Steps a single frame of 1/60 s, far short of the second that the countdown waits for. That
    // frame still counts towards the first tick.
    SecPanelWin* openPanel() {
        SecPanelWin* panel = SecPanelWin::open();
        EXPECT_NE(panel, nullptr);
        step(1.0f / 60);
        return panel;
    }
    static std::string label(SecPanelWin* panel, int tag) {
        auto* l = dynamic_cast<engine::LabelTTF*>(panel->getContainer()->getChildByTag(tag));
        return l ? l->getString() : "<none>";
    }
    // The tag must exist in the layout: the child is used directly, without the fallback that
    // label() has.
    static bool markShown(SecPanelWin* panel, int tag) {
        return panel->getContainer()->getChildByTag(tag)->isVisible();
    }
    // Lists every box still open, whichever step opened it, so a test clears old boxes before it
    // checks for new ones.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (MsgBoxWin* box : boxes()) out.push_back(textOf(box));
        return out;
    }
    void clearBoxes() {
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
    }
};

}  // namespace

TEST_F(SecPanelWinTest, CountdownAndPriceOfFinishingAtOnce) {
    // The prices agree with 2 gold for each started minute: 60 s is one minute and costs 2, 61 s
    // starts a second and costs 4, and 3661 s starts the 62nd and costs 124. An end now or in the
    // past costs nothing.
    const struct {
        std::int64_t left;
        const char* shown;
        int price;  // 0: quick complete does nothing
    } cases[] = {
        {61, "00:01:01", 4},     {60, "00:01:00", 2}, {1, "00:00:01", 2},
        {3661, "01:01:01", 124}, {0, "00:00:00", 0},  {-30, "00:00:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        secretary("3", "0", "work1", kNow + c.left);
        SecPanelWin* panel = openPanel();
        EXPECT_EQ(label(panel, 41), c.shown);
        clearBoxes();

        // Gold exactly the price asks; one less refuses.
        Global::instance()->ownPlayer.res.cash = c.price;
        // Neither press spends anything; each can only open a box. With the exact price in hand
        // the first asks for confirmation, and with one gold less the second refuses, so both
        // texts are compared together, in that order.
        panel->on_btn_QuickComplete();
        Global::instance()->ownPlayer.res.cash = c.price - 1;
        panel->on_btn_QuickComplete();
        // With nothing left to pay, even a balance of -1 brings no refusal, because the press ends
        // before gold is compared.
        if (c.price == 0) {
            EXPECT_TRUE(boxTexts().empty());
        } else {
            EXPECT_EQ(boxTexts(), (std::vector<std::string>{"是否消耗 " + std::to_string(c.price) + "金币 立即完成工作",
                                                            "老板~您的金币不足，无法完成该操作"}));
        }
        clearBoxes();
        panel->removeFromParent();
    }

    // An end at the foot of the 64-bit range is long over, with nothing to pay, and ticks without overflow.
    secretary("3", "0", "work1", std::numeric_limits<std::int64_t>::min());
    SecPanelWin* over = openPanel();
    EXPECT_EQ(label(over, 41), "00:00:00");
    // With no gold at all, a price above zero would open the refusal box, so an empty list proves
    // that the price came out as 0.
    Global::instance()->ownPlayer.res.cash = 0;
    over->on_btn_QuickComplete();
    EXPECT_TRUE(boxTexts().empty());
    // Long enough for one tick. Plainly subtracting the server time from the smallest 64-bit value
    // would leave the signed range, which is undefined in C++.
    step(1.1f);
    EXPECT_EQ(label(over, 41), "00:00:00");
    over->removeFromParent();

    // The countdown moves once a second with the server clock.
    secretary("3", "0", "work1", kNow + 5);
    SecPanelWin* panel = openPanel();
    EXPECT_EQ(label(panel, 41), "00:00:05");
    // The server clock jumps 2 s, but the label is rewritten only on the panel's own tick, which
    // counts stepped time. The clock gives the value and the tick gives the moment.
    Global::instance()->serverTime = kNow + 2;
    step(0.5f);
    EXPECT_EQ(label(panel, 41), "00:00:05") << "not before the second is up";
    // Stepped time is now 1/60 + 0.5 + 0.6, about 1.12 s, so the first tick has run and shows 5 -
    // 2 = 3.
    step(0.6f);
    EXPECT_EQ(label(panel, 41), "00:00:03");
    // Four seconds past the end: the difference is negative and must show as zero.
    Global::instance()->serverTime = kNow + 9;
    step(1.0f);
    EXPECT_EQ(label(panel, 41), "00:00:00");
}

TEST_F(SecPanelWinTest, OpeningShowsTheRunningWorkHerLevelsAndTheLocks) {
    secretary("3", "1200", "work3", kNow + 600);
    SecPanelWin* panel = openPanel();
    // Marks 101 to 104 belong to work1 to work4, so with work3 running only 103 may show.
    for (int tag = 101; tag <= 104; ++tag) EXPECT_EQ(markShown(panel, tag), tag == 103) << tag;
    // One running work closes all the work buttons, those she has the level for included.
    for (int i = 0; i < SecPanelWin::kWorks; ++i) EXPECT_FALSE(panel->getWorkBtn(i)->isEnabled()) << i;
    EXPECT_TRUE(panel->getQuickCompleteBtn()->isEnabled());
    // The bundled works unlock at levels 1 to 4: the fourth is locked for a level-3 secretary.
    auto* lock = dynamic_cast<engine::LabelTTF*>(panel->getWorkBtn(3)->getChildByTag(1001));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getString(), "小秘书4级解锁");
    // Buttons count from 0, so index 2 is the third work, unlocked at level 3: it carries no lock
    // label at all.
    EXPECT_EQ(panel->getWorkBtn(2)->getChildByTag(1001), nullptr);

    EXPECT_EQ(label(panel, 42), "LV:3");
    EXPECT_EQ(label(panel, 46), "1200/3200");
    EXPECT_EQ(label(panel, 1), "1.50%");
    EXPECT_EQ(label(panel, 11), "2.00%");
    EXPECT_EQ(label(panel, 3), "0.30%");
    EXPECT_EQ(label(panel, 21), "500");
    EXPECT_EQ(label(panel, 31), "00:30:00");
    EXPECT_EQ(label(panel, 24), "2000");
    EXPECT_EQ(label(panel, 43), "小蔓");
    // 1200 * 100 / 3200 is 37.5; the fraction is dropped, not rounded up to 38.
    EXPECT_FLOAT_EQ(panel->getExpBar()->getPercentage(), 37) << "1200 of 3200, in whole percent";

    // The work ends: its mark goes, the free works open again, the lock stays.
    secretary("3", "1300", "0", 0);
    // The record is made idle before this notice goes out, since the notice carries only the
    // number of the work that ended, 3 for work3, and not her new state.
    engine::NotificationCenter::getInstance()->postNotification("SEC_WORK_OVER", engine::String::create("3"));
    EXPECT_FALSE(markShown(panel, 103));
    EXPECT_TRUE(panel->getWorkBtn(0)->isEnabled());
    EXPECT_FALSE(panel->getWorkBtn(3)->isEnabled());
    EXPECT_FALSE(panel->getQuickCompleteBtn()->isEnabled());
}

TEST_F(SecPanelWinTest, TheBarIsFullAtTheTopLevelAndShePassesNoPlayer) {
    // Works close only when both conditions hold: she has reached the player's level and her
    // experience is full. At level 3 of 3, 3200 of 3200 closes them but 1600 leaves them open;
    // against a level-4 player full experience does no harm. The top level counts as full, having
    // no next amount to divide by.
    const struct {
        const char* level;
        const char* exp;
        int playerLevel;
        float bar;
        bool worksOpen;
    } cases[] = {
        {"10", "25000", 18, 100, true},   // the highest level: no next experience
        {"10", "25000", 10, 100, false},  // and at the player's level
        {"3", "3200", 3, 100, false},     // full experience at the player's level
        {"3", "3200", 4, 100, true},     {"3", "1600", 3, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.exp + " player " + std::to_string(c.playerLevel));
        // A closed case leaves its box open at the end of its round, and it would be counted in
        // the next.
        clearBoxes();
        Global::instance()->ownPlayer.res.level = c.playerLevel;
        secretary(c.level, c.exp, "0", 0);
        SecPanelWin* panel = openPanel();
        EXPECT_FLOAT_EQ(panel->getExpBar()->getPercentage(), c.bar);
        EXPECT_EQ(panel->getWorkSweepBtn()->isEnabled(), c.worksOpen);
        // No button has been pressed: opening the panel is enough to bring up the warning.
        EXPECT_EQ(boxTexts(), c.worksOpen ? std::vector<std::string>{}
                                          : std::vector<std::string>{
                                                "强兵不压将,小秘书等级已达到玩家等级,无法指派工作,请尽快提升您的等级"});
        panel->removeFromParent();
    }
}

TEST_F(SecPanelWinTest, AChosenWorkIsConfirmedSentOnceAndThePanelWaitsForItsAnswer) {
    SecPanelWin* panel = openPanel();
    clearBoxes();
    // Pressing a work only asks. Nothing is sent until "doWorkOk" is posted, which the test does
    // itself below in place of the box's answer.
    panel->on_btn_WorkEvent();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"老板～确定要给小秘书指派[夜店活动]的工作吗?"}));
    clearBoxes();

    // The delay keeps the answer away long enough to look at the panel while it waits.
    server.script("secretaryWork", Reply::json(R"({"ret":"410"})").after(std::chrono::milliseconds(100)));
    const std::size_t from = server.requestCount();
    // The object is the work's index from 0, so "1" starts work2.
    engine::NotificationCenter::getInstance()->postNotification("doWorkOk", engine::String::create("1"));
    EXPECT_FALSE(panel->isReady());
    EXPECT_TRUE(panel->getQuickCompleteBtn()->isEnabled());
    panel->on_btn_WorkSweep();
    EXPECT_TRUE(boxTexts().empty()) << "a second press while waiting does nothing";
    ASSERT_TRUE(settle(from + 1));
    // Compared as parsed JSON, so spacing in the sent text does not matter.
    EXPECT_EQ(nlohmann::ordered_json::parse(server.requests()[from].field("json")),
              nlohmann::ordered_json::parse(R"({"code":"work2"})"));
    // A refusal must end the wait as well, or the panel would ignore every later press.
    EXPECT_TRUE(panel->isReady());
    EXPECT_FALSE(markShown(panel, 102)) << "a refused start shows no mark";

    // Accepted: the mark shows and the works close.
    server.script("secretaryWork",
                  R"({"ret":"0","p":{"level":"3","exp":"1200","working":"work1","workingEnd":"1700001800"}})");
    engine::NotificationCenter::getInstance()->postNotification("doWorkOk", engine::String::create("0"));
    ASSERT_TRUE(settle(from + 2));
    EXPECT_TRUE(markShown(panel, 101));
    EXPECT_FALSE(panel->getWorkSweepBtn()->isEnabled());
    // The tick brings the label up to date: 1700001800 - 1700000000 is 1800 s.
    step(1.0f);
    EXPECT_EQ(label(panel, 41), "00:30:00");
}

TEST_F(SecPanelWinTest, TheHintFillsItsOnePlaceholderAndNeverReadsTheTextAsAFormat) {
    // Only the first placeholder takes the text, "%%" becomes one percent sign, and a lone "%" at
    // the end stays. Inserted text is not scanned again, so "%n%s%d" comes out as it went in; a
    // printf-style call would look for arguments that are not there.
    const struct {
        const char* hint;
        const char* text;
        const char* shown;
    } cases[] = {
        {"老板,%s邀请您去他的夜店看看!", "小明", "老板,小明邀请您去他的夜店看看!"},
        {"完成%d%%", "5", "完成5%"},
        {"%s和%s", "甲", "甲和%s"},
        {"%s", "%n%s%d", "%n%s%d"},
        {"没有占位", "x", "没有占位"},
        {"尾巴%", "x", "尾巴%"},
    };
    for (const auto& c : cases) EXPECT_EQ(SecretaryMessage::fillPlaceholder(c.hint, c.text), c.shown) << c.hint;

    // The shipped list: hint 2 has a placeholder, hint 6 (code 9) flashes nothing; past the end hides it.
    testsupport::LogCapture log;
    auto* popup = dynamic_cast<SecretaryMessage*>(Global::openSubUI(
        SecretaryMessage::kLayoutFile, SecretaryMessage::kClassName, SecretaryMessageLoader::loader(), scene()));
    ASSERT_NE(popup, nullptr);
    popup->setIndex(2, "%s%n");
    EXPECT_EQ(popup->getTextLabel()->getString(), "老板,%s%n邀请您去他的夜店看看!");
    EXPECT_TRUE(popup->isVisible());
    popup->setIndex(6, "x");
    EXPECT_EQ(popup->getTextLabel()->getString(), "老板,今天也要加油哦!");
    EXPECT_EQ(popup->getFlashing(), nullptr);
    // 4.9 s stays just inside the 5 s limit, and the next 0.2 s crosses it at 5.1.
    step(4.9f);
    EXPECT_TRUE(popup->isVisible());
    step(0.2f);
    EXPECT_FALSE(popup->isVisible()) << "closed after 5 s";
    popup->setIndex(99, "x");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(log.contains("Error::SecretaryMessage::setIndex99"));
}
