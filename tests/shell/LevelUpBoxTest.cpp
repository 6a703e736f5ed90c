// The level-up box: what it shows, and what its OK unlocks at each level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTest.h"
#include "club/ItemObjectLayer.h"
#include "club/RoleControllLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "shell/widgets/MenuUnlockEffect.h"

using namespace engine;

namespace {

// Sets the player's level and stamina, opens the level-up box under the club, presses its OK and
// checks what is left there: a menu-unlock effect, the secretary's notice, or nothing. openBox
// writes to the shared Global player, and childOf then finds what the press produced. The first
// test walks a table of levels with an item layer in place; the second clears the game scene and
// presses OK without it. A post is counted when its name was given to watch beforehand.
class LevelUpBoxTest : public FrameTest {
protected:
    MsgBoxLevelUp* openBox(int level, int stamina) {
        Player& own = Global::instance()->ownPlayer;
        // The figures go in before initInfo fills the box. Level 3 with stamina 23 must read "3级"
        // and "+23".
        own.res.level = level;
        own.config.cp = stamina;
        auto* box = open<MsgBoxLevelUp, MsgBoxLevelUpLoader>("msgbox_LevelupInfo.ccbi", "MsgboxLevelupInfoLayer",
                                                             club(), 100004);
        if (box) box->initInfo();
        return box;
    }
    // Looks at direct children only and gives the first of the wanted type, or null when there is
    // none.
    template <class T>
    T* childOf(const Node* node) const {
        for (Node* child : node->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(LevelUpBoxTest, OkUnlocksTheMenuEntryOfTheLevel) {
    struct Case {
        int level;
        const char* frame;  // null: no menu-unlock effect
        const char* name;
        bool secretary;
    };
    const Case cases[] = {
        {3, "btn_Main_Clothing_1.png", "服装", false},
        {4, "btn_Main_Hire_1.png", "雇佣", false},
        {7, "btn_Main_Decorate_1.png", "装修", false},
        {8, "btn_Main_Store_1.png", "商城", false},
        {9, "btn_Main_Party_1.png", "派对", false},
        {11, "btn_Event_1.png", "活动", false},
        {15, "btn_Main_Rank_1.png", "排行", false},
        {17, "btn_Main_StarCard_1.png", "星卡", false},
        {10, nullptr, nullptr, true},
        {12, nullptr, nullptr, false},
    };
    // The frames are registered before a box opens, so that frameNamed and the box can find them.
    // The rows for levels 10 and 12 add none, which makes nine names with the secretary's picture.
    std::vector<std::string> frames = {"img_Secretary_1.png"};
    for (const Case& c : cases)
        if (c.frame) frames.push_back(c.frame);
    addFrames(frames);
    watch(MsgBoxLevelUp::kOpenMenuButton);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each round expects exactly one post or none, so those of the round before must go first.
        forgetPosts();
        ItemObjectLayer* items = ItemObjectLayer::create();
        club()->addChild(items);
        // The layer makes its crowd controller at once; without it, the box's reaching for it shows.
        items->removeChildByTag(ItemObjectLayer::kRoleControllTag);
        // Stamina differs from row to row, so a figure left over from an earlier level would fail
        // the label checks.
        MsgBoxLevelUp* box = openBox(c.level, 20 + c.level);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getLevelLabel()->getString(), std::to_string(c.level) + "级");
        EXPECT_EQ(box->getStaminaLabel()->getString(), "+" + std::to_string(20 + c.level));
        EXPECT_EQ(box->getMaxStaminaLabel()->getString(), "+" + std::to_string(20 + c.level));
        EXPECT_TRUE(box->getSecretarySprite()->isFrameDisplayed(frameNamed("img_Secretary_1.png")));

        tapNode(box->getOkButton());
        EXPECT_EQ(childOf<MsgBoxLevelUp>(club()), nullptr);
        MenuUnlockEffect* effect = childOf<MenuUnlockEffect>(club());
        if (c.frame) {
            ASSERT_NE(effect, nullptr);
            EXPECT_TRUE(effect->getMenuSprite()->isFrameDisplayed(frameNamed(c.frame)));
            EXPECT_EQ(effect->getNameLabel()->getString(), c.name);
            EXPECT_EQ(posts().size(), 1u);
            // It blocks ordinary touches for three seconds, then goes.
            EXPECT_EQ(dispatcher()->getPriority(effect), -1);
            // 29 steps of 0.1 make 2.9 seconds, just short of the end; the two steps after that
            // reach 3.1.
            step(0.1f, 29);
            EXPECT_NE(childOf<MenuUnlockEffect>(club()), nullptr);
            step(0.1f, 2);
            EXPECT_EQ(childOf<MenuUnlockEffect>(club()), nullptr);
        } else {
            EXPECT_EQ(effect, nullptr);
            EXPECT_TRUE(posts().empty());
        }
        MsgBoxWin* notice = childOf<MsgBoxWin>(club());
        EXPECT_EQ(items->getChildByTag(ItemObjectLayer::kRoleControllTag) != nullptr, c.secretary);
        if (c.secretary) {
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getMessageLabel()->getString(),
                      "老板！您现在可以在夜店中看到我了，只要点击我头上的图标就可以分派任务给我了。");
            // Left in place, the notice of level 10 would be found again in the round for level
            // 12, which expects none.
            notice->removeFromParent();
        } else {
            EXPECT_EQ(notice, nullptr);
        }
        items->removeFromParent();
    }
}

TEST_F(LevelUpBoxTest, OutsideTheClubTheUnlockIsStillAnnounced) {
    watch(MsgBoxLevelUp::kOpenMenuButton);
    MsgBoxLevelUp* box = openBox(8, 30);
    ASSERT_NE(box, nullptr);
    // Cleared after the box has opened, so only the OK handler meets the missing scene. It stays
    // null for the level 10 box below.
    Global::instance()->gameScene = nullptr;  // a party room: no club scene, no item layer
    box->onOkBtnClicked(nullptr, 0);
    EXPECT_EQ(childOf<MenuUnlockEffect>(club()), nullptr);
    EXPECT_EQ(posts().size(), 1u);

    box = openBox(10, 30);
    ASSERT_NE(box, nullptr);
    box->onOkBtnClicked(nullptr, 0);
    EXPECT_NE(childOf<MsgBoxWin>(club()), nullptr);  // the secretary's notice still shows
}
