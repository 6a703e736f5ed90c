// The character creation window over a new account's login: carousel, sex, name and "setInfo".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/InputDriver.h"
#include "login/LoginChooseRoleCell.h"
#include "login/LoginCreateRoleWin.h"
#include "support/PlayerSession.h"

namespace {

// Registers a new account so that the creation window opens over the running scene, then drives it
// by touch, button handlers and the name box. The chosen cell and sex decide the head and gender
// sent in "setInfo", and the name box supplies the nickname. The box is closed while a request or
// an error is being dealt with and opens again when the error box is confirmed. Notifications are
// kept from the start, so a test can tell a finished login from a refused one.
class CharacterCreationTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        keep({"stc_login_login_complete", "stc_login_create_fail"});
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->registerUser(account("lv10002", "k3Jm9xQ2")); }));
        window = shownWindow();
        ASSERT_NE(window, nullptr);
        step(0.4f);  // "Default Timeline" ends
        ASSERT_NE(window->getNameBox(), nullptr);
    }

    static LoginCreateRoleWin* shownWindow() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (running)
            for (engine::Node* child : running->getChildren())
                if (auto* found = dynamic_cast<LoginCreateRoleWin*>(child)) return found;
        return nullptr;
    }
    // The cast is unchecked, so i must be below the cell count.
    LoginChooseRoleCell* cell(unsigned i) const {
        return static_cast<LoginChooseRoleCell*>(window->getCells()->objectAtIndex(i));
    }
    std::vector<std::string> heads() const {
        std::vector<std::string> names;
        for (unsigned i = 0; i < window->getCells()->count(); ++i) names.push_back(cell(i)->getHeadName());
        return names;
    }
    // Sixteen names in a row: base 101 gives head101.png to head116.png.
    static std::vector<std::string> expectedHeads(int base) {
        std::vector<std::string> names;
        for (int i = 0; i < 16; ++i) names.push_back("head" + std::to_string(base + i) + ".png");
        return names;
    }
    // Gives up after 200 steps of 1/30 s, about 6.7 s, so a carousel that does not come to rest
    // fails the test instead of hanging it.
    void settle() {
        for (int i = 0; i < 200 && window->isSettling(); ++i) step(1.0f / 30);
    }
    void enterGame() { window->on_btn_EnterGame(nullptr, engine::kControlEventTouchUpInside); }
    bool boxOpen() const { return window->getNameBox()->isVisible() && window->getNameBox()->isEnabled(); }

    LoginCreateRoleWin* window = nullptr;
};

}  // namespace

TEST_F(CharacterCreationTest, CarouselShowsTheHeadsOfEachSexAndSettlesOnTheFlungCell) {
    EXPECT_EQ(heads(), expectedHeads(101));
    EXPECT_EQ(window->getStep(), 62);  // the shipped cell is 120 high
    EXPECT_FLOAT_EQ(cell(0)->getPositionY(), window->getCentreY());
    // Before the first touch the next cell lies 72 below the centre, not one step of 62; the even
    // spacing is checked after the fling.
    EXPECT_FLOAT_EQ(cell(1)->getPositionY(), window->getCentreY() - 72);
    EXPECT_TRUE(cell(0)->getHeadLight()->isVisible());
    EXPECT_FALSE(cell(1)->getHeadLight()->isVisible());
    EXPECT_FLOAT_EQ(cell(0)->getScale(), 1.0f);
    EXPECT_EQ(cell(0)->getHeadPic()->getOpacity(), 255);

    window->on_btn_Woman(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(window->getSex(), GenderWoman);
    EXPECT_EQ(heads(), expectedHeads(201));

    // Up 100 with a last move of 100: (100 + 500) / 62 = 9.67 steps, so ten cells on.
    engine::InputDriver::touchBegan(0, 200, 300);
    engine::InputDriver::touchMoved(0, 200, 400);
    engine::InputDriver::touchEnded(0, 200, 400);
    EXPECT_EQ(window->getIndex(), 10);
    ASSERT_TRUE(window->isSettling());
    // With index 10 at the centre, cell 0 rests 10 x 62 = 620 above it and cell 15 rests 310
    // below. The float 10.0f in the check keeps the unsigned i from wrapping for cells past the
    // tenth.
    settle();
    EXPECT_FALSE(window->isSettling());
    // Every cell rests one step from the next, the chosen one at the centre.
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(cell(i)->getPositionY(), window->getCentreY() + (10.0f - i) * 62) << i;
    EXPECT_TRUE(cell(10)->getHeadLight()->isVisible());
    EXPECT_FALSE(cell(9)->getHeadLight()->isVisible());

    window->getNameBox()->insertText("夜猫");
    // Index 10 in the women's row, which starts at 201, makes head211.png, and the woman's gender
    // is sent as "0".
    ASSERT_TRUE(exchange([this] { enterGame(); }));
    EXPECT_EQ(server.requestsNamed("setInfo").back().params(),
              nlohmann::ordered_json::parse(R"({"head":"head211.png","nickname":"夜猫","gender":"0"})"));

    // Back to the man: the carousel starts again on head 101.
    window->on_btn_Man(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(heads(), expectedHeads(101));
    EXPECT_EQ(window->getIndex(), 0);
}

// An empty name is stopped in the window, while a filled one goes to the server and may be refused
// there. In both cases the name box stays closed until the error box is confirmed, and then the
// player can try again.
TEST_F(CharacterCreationTest, EmptyNameIsRefusedAndRefusalsOpenTheBoxAgain) {
    enterGame();
    EXPECT_TRUE(server.requestsNamed("setInfo").empty());
    EXPECT_FALSE(boxOpen());
    MsgBoxWin* box = lastBox();
    EXPECT_EQ(boxText(box), "资料填写错误");
    ASSERT_NE(box, nullptr);
    box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(boxOpen());

    // Fourteen Chinese characters: the box keeps twelve characters, not twelve bytes.
    window->getNameBox()->insertText("一二三四五六七八九十百千万亿");
    EXPECT_EQ(window->getNameBox()->getText(), "一二三四五六七八九十百千");
    window->getNameBox()->setText("%s%n夜");  // a name is text, never a format
    // The three refusals are handled alike, and the same name goes out each time, so a refusal
    // must leave the text in the box as it was.
    for (int ret : {94, 96, 97}) {
        SCOPED_TRACE(ret);
        kept.clear();
        server.script("setInfo", "{\"ret\":" + std::to_string(ret) + "}");
        ASSERT_TRUE(exchange([this] { enterGame(); }));
        EXPECT_FALSE(boxOpen());
        EXPECT_EQ(server.requestsNamed("setInfo").back().params(),
                  nlohmann::ordered_json::parse(R"({"head":"head101.png","nickname":"%s%n夜","gender":"1"})"));
        box = lastBox();
        ASSERT_NE(box, nullptr);
        box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_TRUE(boxOpen());
    }
    EXPECT_TRUE(keptNamed("stc_login_login_complete").empty());

    // Nothing is scripted this time, so the server's default reply accepts the name and the
    // held-back login completes once, with the new account's id.
    ASSERT_TRUE(exchange([this] { enterGame(); }));
    const auto done = keptNamed("stc_login_login_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(stringOf(done[0].object.get()), "10002");
    EXPECT_EQ(shownWindow(), window);  // stays until the loading scene replaces the running one
}
