// The main menu's settings button opens the options window over the club unless the guide or a
// switched-off menu holds it back.
#include "club/GameScene.h"
#include "club/UINewMainGameMenuLayer.h"
#include "shell/widgets/UIOptionLayer.h"
#include "support/ClubScene.h"
#include "support/HubTest.h"

using namespace engine;

namespace {

int optionWindows(Node* parent) {
    int n = 0;
    for (Node* child : parent->getChildren()) n += dynamic_cast<UIOptionLayer*>(child) != nullptr;
    return n;
}

}  // namespace

using MainMenuOptionsTest = HubTest;

TEST_F(MainMenuOptionsTest, SettingsButtonOpensOptionsUnlessHeldBack) {
    struct Case {
        bool inGuide, menuEnabled, fromButton;
        int opened;
    } cases[] = {
        {false, true, true, 1},
        {true, true, true, 0},   // a player's press during the guide
        {true, true, false, 1},  // the guide's own press has no sender
        {false, false, true, 0},
    };
    testsupport::ClubScene record;
    for (const Case& c : cases) {
        RefPtr<GameScene> club(testsupport::ClubScene::make());
        RefPtr<UINewMainGameMenuLayer> menu(UINewMainGameMenuLayer::create());
        Global* hub = Global::instance();
        hub->inGuide = c.inGuide;
        hub->menuEnabled = c.menuEnabled;
        menu->onSetBtnClicked(c.fromButton ? menu.get() : nullptr, 32);
        EXPECT_EQ(optionWindows(club.get()), c.opened) << c.inGuide << c.menuEnabled << c.fromButton;
    }
}
