// The hub opens each feature box from its layout on its parent at its z order.
#include <functional>

#include "club/DefendMessage.h"
#include "club/GameScene.h"
#include "events/UILoginRewardsBgLayer.h"
#include "shell/boxes/MsgBox.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/boxes/MsgBoxByParty.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxSystemOpen.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/nav/MsgBoxAddMoney.h"
#include "shell/nav/MsgBoxBySec.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/nav/MsgBoxDefend.h"
#include "shell/nav/MsgBoxGameGuide.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "support/ClubScene.h"
#include "support/HubTest.h"

using namespace engine;

namespace {

// Calls the hub's openers row by row and checks that a box of the expected type lands on the
// expected parent, the running scene or a club, at the expected z order. isA turns the type check
// into a plain function pointer, so a row can carry it beside the closure that fixes the opener's
// arguments.
template <class Box>
bool isA(Node* n) {
    return dynamic_cast<Box*>(n) != nullptr;
}

struct Case {
    const char* what;
    std::function<void()> open;
    bool (*kind)(Node*);
    // Picks the parent whose children are searched: a club made for the row, or the test's scene.
    bool onClub;
    int z;
};

}  // namespace

using FeatureBoxOpenersTest = HubTest;

TEST_F(FeatureBoxOpenersTest, EachOpenerPutsItsBoxOnItsParentAtItsOrder) {
    // The z order of a node that is added without an explicit one.
    constexpr int kDefault = 0;
    const Case cases[] = {
        {"secretary", [] { Global::showMsgBoxBySecretary("你好", 3); }, isA<MsgBoxBySecretary>, false, 100000},
        {"sec", [] { Global::showMsgBoxBySec("你好", 1); }, isA<MsgBoxBySec>, false, 100000},
        {"guide", [] { Global::showMsgBoxGameGuide("你好", 2); }, isA<MsgBoxGameGuide>, false, 100000},
        {"fitment", [] { Global::showMsgBoxByFitment(1, 2, 3); }, isA<MsgBoxByFitment>, false, 100000},
        {"party", [] { Global::showMsgBoxByParty(1, 2, 3, 4); }, isA<MsgBoxByParty>, false, 100000},
        {"old", [] { Global::showMsgBoxOld("旧"); }, isA<MsgBox>, false, 100000},
        {"dialog", [] { Global::showDlgBox("旧"); }, isA<MsgBox>, false, 100000},
        {"map add", [] { Global::showMsgBoxWithMapAdd(8, 8, ""); }, isA<MsgBoxExtension>, false, 100005},
        {"drink open", [] { Global::showMsgBoxWithDrinkOpen("啤酒", ""); }, isA<MsgBoxWineUnlock>, false, kDefault},
        {"level up", [] { Global::showMsgBoxWithLevelUp(); }, isA<MsgBoxLevelUp>, false, 100004},
        {"defend", [] { Global::showMsgBoxWithDefend(DefendMessage::create()); }, isA<MsgBoxDefend>, false, kDefault},
        {"system open", [] { Global::showMsgBoxWithSystemOpen(); }, isA<MsgBoxSystemOpen>, false, 100003},
        {"helper", [] { Global::showMsgHelpForDelegate("帮助", nullptr, nullptr); }, isA<MsgBoxForHelper>, false,
         kDefault},
        {"login rewards", [] { Global::showLoginRewardsUI(); }, isA<UILoginRewardsBgLayer>, false, kDefault},
        {"visit reward", [] { Global::showMsgWithGoFriendHome(Dictionary::create()); }, isA<MsgBoxGoFriendHomeRewards>,
         true, 99998},
        {"money", [] { Global::showMsgWithMoneyAdd(500); }, isA<MsgBoxAddMoney>, true, 100004},
    };
    testsupport::ClubScene record;
    for (const Case& c : cases) {
        RefPtr<GameScene> club;
        Node* parent = scene();
        if (c.onClub) {
            // The club has to exist before open() runs, because the openers are given no parent
            // and find it themselves.
            club = testsupport::ClubScene::make();
            parent = club.get();
        }
        c.open();
        Node* found = nullptr;
        // Only direct children are searched, so a box that landed elsewhere or deeper counts as
        // missing.
        for (Node* child : parent->getChildren())
            if (c.kind(child)) found = child;
        // Stops the whole test, since the next lines use the pointer; the row's name tells which
        // opener failed.
        ASSERT_NE(found, nullptr) << c.what;
        EXPECT_EQ(found->getZOrder(), c.z) << c.what;
        // A box left behind could satisfy a later row: "old" and "dialog" both expect a MsgBox on
        // the same scene.
        found->removeFromParent();
    }
}
