// The wardrobe against the shipped tables and the test game server: its grid and marks, the choice and its
// buttons, wearing and buying, asking friends for an outfit, coming back, and the task jump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RootWin.h"
#include "shop/CellClothing.h"
#include "shop/ClothingWin.h"
#include "social/CellNeedFromFriend.h"
#include "social/NeedFromFriendWin.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// Fixture for the wardrobe tests. Each one enters the club as the same returning player, opens the
// wardrobe as content of a frame, and drives it by calling its click handlers directly. The
// helpers read the grid afresh on every call and hold no cells, so they stay right after the grid
// is rebuilt.
class WardrobeTest : public PlayerSessionTest {
protected:
    // The base set-up must come first, since the login needs the session it prepares. A failed
    // login is fatal here, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // The returning player: a man wearing n004 and owning n001, n004 and n007, charm 45.
        ASSERT_TRUE(loginAndEnterOwnClub());
        // Recording starts before the wardrobe is opened, so a check that nothing was posted also
        // covers the opening itself.
        keep({"BUY_ATTIRE_START", "AddRemoveArrow"});
    }
    // The frame is closed while the session still exists, and one step of zero time runs before
    // the base class takes the session down. m_frame is null when a test stopped before opening
    // the wardrobe.
    void TearDown() override {
        if (m_frame) m_frame->close();
        step(0);
        PlayerSessionTest::TearDown();
    }

    // Builds the frame first and then the wardrobe inside it. It returns a pointer, so it can't
    // use the ASSERT macros, which need a void function; it records the failure and returns null,
    // and the caller must check for that.
    ClothingWin* openWardrobe() {
        // Both windows are opened with a null parent, so they are attached by hand below. The
        // frame is stored before anything else can fail, which lets TearDown close it even when
        // the wardrobe does not open.
        m_frame = dynamic_cast<RootWin*>(
            Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer", RootWinLoader::loader(), nullptr));
        EXPECT_NE(m_frame, nullptr);
        if (!m_frame) return nullptr;
        // The global frame pointer is set before the wardrobe is created, so code that looks up
        // the current frame finds this one.
        Global::instance()->rootWin = m_frame;
        director()->getRunningScene()->addChild(m_frame);
        auto* wardrobe = dynamic_cast<ClothingWin*>(
            Global::openSubUI(ClothingWin::kLayoutFile, ClothingWin::kClassName, ClothingWinLoader::loader(), nullptr));
        EXPECT_NE(wardrobe, nullptr);
        if (!wardrobe) return nullptr;
        m_frame->addContent(wardrobe);
        step(1.0f / 60);
        return wardrobe;
    }

    // The cells come in the container's child order. The opening test relies on this and reads
    // index k as outfit number k + 1.
    static std::vector<CellClothing*> cells(ClothingWin* wardrobe) {
        return childrenOf<CellClothing>(wardrobe->getGrid()->getContainer());
    }
    // Returns null for a code that has no cell in the grid.
    static CellClothing* cellOf(ClothingWin* wardrobe, const std::string& code) {
        for (CellClothing* cell : cells(wardrobe))
            if (cell->getItemData()->code == code) return cell;
        return nullptr;
    }
    // Collects the code of every cell with a visible mark instead of stopping at the first.
    // Comparing the result with a one-element list therefore proves both that the right cell is
    // marked and that no other one is.
    static std::vector<std::string> chosen(ClothingWin* wardrobe) {
        std::vector<std::string> out;
        for (CellClothing* cell : cells(wardrobe))
            if (cell->getChooseMark()->isVisible()) out.push_back(cell->getItemData()->code);
        return out;
    }
    // A press is the pair of touch-down and touch-up-inside, sent in that order as a real finger
    // would cause them.
    static void tap(CellClothing* cell) {
        cell->on_control_click(nullptr, kControlEventTouchDown);
        cell->on_control_click(nullptr, kControlEventTouchUpInside);
    }
    static bool shows(engine::Sprite* sprite, const std::string& frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Expected names are read from the game's own tables, so the checks follow the shipped data
    // instead of repeating it.
    static std::string nameOf(const std::string& code) { return ConfigLogic::create()->getLangByCode(code)->name; }
    // A missing label gives a readable text, so the comparison fails with a message instead of
    // crashing on a null pointer.
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    static std::string lastBoxText() {
        std::vector<MsgBoxWin*> all = childrenOf<MsgBoxWin>(director()->getRunningScene());
        return all.empty() ? "(no box)" : textOf(all.back());
    }
    // The wardrobe is as it opens: the worn outfit chosen and shown, both buttons off.
    static void expectOpened(ClothingWin* wardrobe) {
        EXPECT_EQ(cells(wardrobe).size(), 14u);
        EXPECT_EQ(chosen(wardrobe), std::vector<std::string>{"n004"});
        // A fatal failure here leaves this helper only; the calling test goes on with its next
        // line.
        ASSERT_NE(wardrobe->getSelectedCell(), nullptr);
        EXPECT_EQ(wardrobe->getSelectedCell()->getItemData()->code, "n004");
        // The chosen outfit is the one already worn, so there is nothing to wear, buy or ask for.
        EXPECT_FALSE(wardrobe->getSaveButton()->isEnabled());
        EXPECT_FALSE(wardrobe->getNeedButton()->isEnabled());
        EXPECT_TRUE(shows(wardrobe->getClothingView(), "n004.png"));
    }

    // Set by openWardrobe and null until then. The friends test also uses it to read the current
    // content and to go back.
    RootWin* m_frame = nullptr;
};

TEST_F(WardrobeTest, OnOpeningTheWornOutfitIsChosenAndEveryOutfitOfTheSexHasItsCell) {
    ClothingWin* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    expectOpened(wardrobe);
    EXPECT_EQ(text(wardrobe->getCharmLabel()), "魅力值：45");
    std::vector<CellClothing*> shown = cells(wardrobe);
    // expectOpened checks the count without stopping the test, so it is asserted again here before
    // the fixed indices 11 and 12 are used.
    ASSERT_EQ(shown.size(), 14u);
    char code[8];
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The index counts from 0 and the codes from 1: k = 0 gives "n001" and k = 13 gives
        // "n014". That is four characters and the terminator, which fits the eight bytes.
        std::snprintf(code, sizeof code, "n%03d", static_cast<int>(k + 1));
        CellClothing* cell = shown[k];
        EXPECT_EQ(cell->getItemData()->code, code);
        EXPECT_EQ(text(cell->getNameLabel()), nameOf(code));
        EXPECT_TRUE(shows(cell->getIcon(), std::string("fs_") + code + ".png")) << code;
        // Not owned: the overlay; VIP outfits: the mark.
        const bool owned = k == 0 || k == 3 || k == 6;
        EXPECT_EQ(cell->getLockLayer()->isVisible(), !owned) << code;
        // Indices 12 and 13 are n013 and n014, the two VIP outfits of this grid.
        EXPECT_EQ(cell->getVipMark()->isVisible(), k >= 12) << code;
    }
    // Four columns of a quarter, rows of a third of the view: 12 fill three rows, the 13th starts a fourth.
    engine::ScrollView* grid = wardrobe->getGrid();
    const engine::Size view = grid->getViewSize();
    // Cell sizes are cut to whole units before they are multiplied. With a view 400 high, for
    // example, a row is 133 and four rows are 532, not 533.33, so the expected values must be cut
    // in the same order.
    const int width = static_cast<int>(view.width / 4), row = static_cast<int>(view.height / 3);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, static_cast<float>(4 * row));
    // Positions count from the bottom, so the container is shifted down by the excess height to
    // show its top row first. In the example of 532 against 400 the offset is -132.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, -(static_cast<float>(4 * row) - view.height));
    // Cell k stands in column k % 4 and at height (3 - k / 4) * row. Cell 0 is at the top left,
    // cell 11 ends the third row at height row, and cell 12 is alone at the bottom at height 0.
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(0, static_cast<float>(3 * row)));
    EXPECT_EQ(shown[11]->getPosition(), engine::Point(static_cast<float>(3 * width), static_cast<float>(row)));
    EXPECT_EQ(shown[12]->getPosition(), engine::Point(0, 0));
    step(1.0f / 60);
    // The mark shows while there are rows below the view. At offset 0 the bottom row is in view,
    // so it must go; a frame is run before each reading.
    EXPECT_TRUE(wardrobe->getDownTag()->isVisible());
    grid->setContentOffset(engine::Point(0, 0));
    step(1.0f / 60);
    EXPECT_FALSE(wardrobe->getDownTag()->isVisible());
}

TEST_F(WardrobeTest, AnOwnedOutfitIsWornAtOnceAndAnotherIsBoughtAfterTheBox) {
    ClothingWin* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // Tapping the chosen cell does nothing.
    tap(cellOf(wardrobe, "n004"));
    EXPECT_TRUE(keptNamed("AddRemoveArrow").empty());
    // One row per way of saving. n001 is owned, so it is worn without a question and can't be
    // asked for; n002 is not, so it can be asked for and needs a confirmation.
    struct Case {
        const char* code;
        bool needOn;
        const char* confirm;  // the box before the purchase, or null
        const char* done;     // the box of the reply
    };
    const Case cases[] = {
        {"n001", false, nullptr, "%s 换装成功！"},
        {"n002", true, "是否花费12金币购买%s", "%s 购买成功！"},
    };
    for (const Case& c : cases) {
        // Boxes from the round before are taken off first, because the box helpers read the last
        // one on the scene. The list is a separate vector, so removing children does not disturb
        // the loop.
        for (MsgBoxWin* shownBox : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            shownBox->removeFromParentAndCleanup(true);
        // Records and requests are cleared too, so the counts of exactly one below belong to this
        // round alone.
        kept.clear();
        server.clearRequests();
        server.script("buyAttire", R"({"ret":"0"})");
        CellClothing* cell = cellOf(wardrobe, c.code);
        tap(cell);
        EXPECT_EQ(chosen(wardrobe), std::vector<std::string>{c.code});
        EXPECT_EQ(wardrobe->getSelectedCell(), cell);
        EXPECT_TRUE(shows(wardrobe->getClothingView(), std::string(c.code) + ".png"));
        EXPECT_TRUE(wardrobe->getSaveButton()->isEnabled()) << c.code;
        EXPECT_EQ(wardrobe->getNeedButton()->isEnabled(), c.needOn) << c.code;
        ASSERT_EQ(keptNamed("AddRemoveArrow").size(), 1u);
        // The text is "0" when the tapped cell carried no guide arrow; the task jump test sees "1"
        // for a cell that did.
        EXPECT_EQ(stringOf(keptNamed("AddRemoveArrow")[0].object.get()), "0");
        const std::string name = nameOf(c.code);
        auto fill = [&name](const char* format) {
            // The result is the format without its two characters "%s", plus the name and the
            // terminator. Adding 8 to both lengths therefore leaves room to spare.
            std::vector<char> out(std::string(format).size() + name.size() + 8);
            std::snprintf(out.data(), out.size(), format, name.c_str());
            return std::string(out.data());
        };
        if (c.confirm) {
            // For an outfit not owned, saving just opens the question. The request and its start
            // notification must wait for the OK button.
            EXPECT_EQ(sentBy([&] { wardrobe->on_save_click(nullptr, kControlEventTouchUpInside); }), 0u);
            MsgBoxWin* box = lastBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(boxText(box), fill(c.confirm));
            EXPECT_TRUE(keptNamed("BUY_ATTIRE_START").empty());
            ASSERT_TRUE(exchange([&] { box->on_ok_click(nullptr, kControlEventTouchUpInside); }));
        } else {
            ASSERT_TRUE(exchange([&] { wardrobe->on_save_click(nullptr, kControlEventTouchUpInside); }));
        }
        ASSERT_EQ(keptNamed("BUY_ATTIRE_START").size(), 1u);
        EXPECT_EQ(stringOf(keptNamed("BUY_ATTIRE_START")[0].object.get()), c.code);
        const auto sent = server.requestsNamed("buyAttire");
        ASSERT_EQ(sent.size(), 1u);
        // Wearing and buying send the same request with type "1". ordered_json keeps the order of
        // keys, so the comparison also fixes "attire" before "type".
        EXPECT_EQ(sent[0].params(),
                  nlohmann::ordered_json::parse("{\"attire\":\"" + std::string(c.code) + "\",\"type\":\"1\"}"));
        EXPECT_EQ(lastBoxText(), fill(c.done)) << c.code;
        // "BUY_ATTIRE_OVER": the chosen cell is owned; marks and buttons stay.
        EXPECT_FALSE(cell->getLockLayer()->isVisible()) << c.code;
        EXPECT_EQ(chosen(wardrobe), std::vector<std::string>{c.code});
        EXPECT_TRUE(wardrobe->getSaveButton()->isEnabled());
    }
    // Cancel buys nothing.
    for (MsgBoxWin* shownBox : childrenOf<MsgBoxWin>(director()->getRunningScene()))
        shownBox->removeFromParentAndCleanup(true);
    tap(cellOf(wardrobe, "n005"));
    wardrobe->on_save_click(nullptr, kControlEventTouchUpInside);
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "是否花费30金币购买" + nameOf("n005"));
    // The back button is the box's cancel, and closing it this way must send no request.
    EXPECT_EQ(sentBy([&] { box->on_back_click(nullptr, kControlEventTouchUpInside); }), 0u);
}

TEST_F(WardrobeTest, AskingFriendsSendsALetterAndComingBackBuildsTheGridAfresh) {
    ClothingWin* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    CellClothing* cell = cellOf(wardrobe, "n002");
    tap(cell);
    wardrobe->on_need_click(nullptr, kControlEventTouchUpInside);
    step(1.0f / 60);
    // The frame's content is now the ask window, but the wardrobe is kept for coming back, so its
    // cell can still be read below.
    auto* ask = dynamic_cast<NeedFromFriendWin*>(m_frame->getContent());
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(cell->getChooseMark()->isVisible());
    // This is the charm of n002, the outfit asked for, and not the player's own 45.
    EXPECT_EQ(text(ask->getCharmLabel()), "魅力值 ：10");
    std::vector<CellNeedFromFriend*> friends = childrenOf<CellNeedFromFriend>(ask->getFriendArea()->getContainer());
    ASSERT_EQ(friends.size(), 6u);
    EXPECT_EQ(text(friends[0]->getNameLabel()), "阿杰");
    EXPECT_FALSE(ask->getFriendArea()->isTouchEnabled());
    // Nobody chosen: the notice, nothing sent.
    EXPECT_EQ(sentBy([&] { ask->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(lastBoxText(), "老板!请至少选择一个好友");
    // One choice at a time; a tap on the chosen cell keeps it.
    for (CellNeedFromFriend* pick : {friends[4], friends[1], friends[1]}) {
        // The picks are cells 4, 1 and 1 again. The second must take the mark from cell 4, and the
        // third must not switch cell 1 off.
        pick->on_btn_FriendCell(nullptr, kControlEventTouchDown);
        pick->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    }
    EXPECT_FALSE(friends[4]->getChooseMark()->isVisible());
    EXPECT_TRUE(friends[1]->getChooseMark()->isVisible());
    EXPECT_EQ(ask->getSelectedCell(), friends[1]);
    ASSERT_TRUE(exchange([&] { ask->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }));
    const auto sent = server.requestsNamed("sendRequset");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["receiver"], "20417");
    EXPECT_EQ(sent[0].params()["type"], "2");
    // The items travel as JSON text inside a string, so they are parsed a second time. Comparing
    // parsed values leaves spacing out of the check.
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].params()["items"].get<std::string>()),
              nlohmann::ordered_json::parse(R"([{"code":"n002","type":"0"}])"));
    EXPECT_EQ(m_frame->getContent(), ask);

    // Back: one cell per outfit again, as it opened.
    m_frame->back();
    step(1.0f / 60);
    // Going back gives the same wardrobe object. The count of 14 in expectOpened then shows that
    // the old cells were replaced and not added to, and the choice is n004 again instead of n002.
    ASSERT_EQ(m_frame->getContent(), wardrobe);
    expectOpened(wardrobe);
}

TEST_F(WardrobeTest, TheTaskJumpMarksTheOutfitOfThePlayersSexAndTheArrowGoesOnToSave) {
    // An arrow 30 wide and 10 high (the shipped one measures 0), so its rise shows which side it is by.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "hint_Arrow.ccbi",
        R"({"format":"lumivane-layout","version":1,"root":{"class":"HintArrowLayer","base":"Layer",)"
        R"("props":{"contentSize":[30,10],"anchorPoint":[0.5,0.5]}}})"));
    ClothingWin* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // The argument holds just the digits; the player's sex supplies the letter, so "010" becomes
    // "n010" for this man.
    wardrobe->tasktToBuyCloth("010");
    CellClothing* cell = cellOf(wardrobe, "n010");
    engine::Node* arrow = cell->getChildByTag(1000);
    ASSERT_NE(arrow, nullptr);
    // Proves that the layout written above is the one loaded, which the positions below depend on.
    ASSERT_EQ(arrow->getContentSize(), engine::Size(30, 10));
    const engine::Point icon = cell->getIcon()->getPosition();
    EXPECT_EQ(arrow->getPosition(), engine::Point(icon.x, icon.y + 5)) << "half the arrow's height";
    // The tap moves it to the save button, half the arrow's width above it; saving takes it off.
    tap(cell);
    // The arrow leaves the cell at the tap, and the notification carries "1" because this cell had
    // it.
    EXPECT_EQ(cell->getChildByTag(1000), nullptr);
    ASSERT_EQ(keptNamed("AddRemoveArrow").size(), 1u);
    EXPECT_EQ(stringOf(keptNamed("AddRemoveArrow")[0].object.get()), "1");
    engine::ControlButton* save = wardrobe->getSaveButton();
    engine::Node* moved = save->getChildByTag(1000);
    ASSERT_NE(moved, nullptr);
    // The arrow is centred over the button at its full height plus 15, half of the width of 30.
    EXPECT_EQ(moved->getPosition(), engine::Point(save->getContentSize().width / 2, save->getContentSize().height + 15))
        << "half the arrow's width";
    wardrobe->on_save_click(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(save->getChildByTag(1000), nullptr);
    // A woman's code is "v…"; another sex matches nothing.
    for (int gender : {0, 2}) {
        // Just the player's sex changes; the open grid keeps its men's cells. For 0 the jump looks
        // for "v011", which this grid does not hold, so no cell may receive an arrow.
        Global::instance()->ownPlayer.gender = gender;
        wardrobe->tasktToBuyCloth("011");
        EXPECT_EQ(cellOf(wardrobe, "n011")->getChildByTag(1000), nullptr) << gender;
    }
}

}  // namespace
