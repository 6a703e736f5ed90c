// The secretary's hint popup over the own club: the hints whose code names a club-map button flash that
// button, and a new hint gives the flashing one back its colour first.
#include <gtest/gtest.h>

#include "club/MapRootLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecretaryMessage.h"
#include "shell/hub/Global.h"
#include "support/MainScreenSession.h"

namespace {

class SecretaryHintTest : public MainScreenSession {
protected:
    SecretaryMessage* popup() {
        return dynamic_cast<SecretaryMessage*>(Global::openSubUI(
            SecretaryMessage::kLayoutFile, SecretaryMessage::kClassName, SecretaryMessageLoader::loader(), screen));
    }
    static bool flashes(engine::Node* node) { return node->getActionByTag(333) != nullptr; }
};

TEST_F(SecretaryHintTest, CodesFiveAndSixFlashTheClubMapsLandButtons) {
    MapRootLayer* map = Global::instance()->mapRootLayer;
    ASSERT_NE(map, nullptr);
    engine::Node* extension = map->getExtensionButton();
    engine::Node* moveHouse = map->getReplaceButton();
    ASSERT_NE(extension, nullptr) << "the own club has the enlarge button";
    ASSERT_NE(moveHouse, nullptr);
    SecretaryMessage* hint = popup();
    ASSERT_NE(hint, nullptr);

    // The shipped list's last two hints carry codes 5 and 6.
    hint->setIndex(8, "");
    EXPECT_EQ(hint->getTextLabel()->getString(), "老板,夜店有点挤了,扩建一下场地吧!");
    EXPECT_EQ(hint->getFlashing(), extension);
    EXPECT_TRUE(flashes(extension));
    step(0.3f);

    hint->setIndex(9, "");
    EXPECT_EQ(hint->getFlashing(), moveHouse);
    EXPECT_TRUE(flashes(moveHouse));
    EXPECT_FALSE(flashes(extension)) << "the earlier button stops first";
    const engine::Color3B white(255, 255, 255);
    EXPECT_EQ(extension->getColor(), white);

    // Closing after 5 s lets the button go.
    step(5.1f);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->getFlashing(), nullptr);
    EXPECT_FALSE(flashes(moveHouse));

    // Without a club map nothing flashes for those codes.
    MapRoot* kept = Global::instance()->mapRoot;
    Global::instance()->mapRoot = nullptr;
    EXPECT_EQ(SecretaryMessage::flashNodeOf(5), nullptr);
    EXPECT_EQ(SecretaryMessage::flashNodeOf(6), nullptr);
    Global::instance()->mapRoot = kept;
    EXPECT_EQ(SecretaryMessage::flashNodeOf(5), extension);
    EXPECT_EQ(SecretaryMessage::flashNodeOf(9), nullptr);
}

TEST_F(SecretaryHintTest, MenuCodesFlashTheButtonsOfTheMenuTheHubKeeps) {
    EXPECT_EQ(SecretaryMessage::flashNodeOf(1), nullptr) << "no menu yet";
    auto* menu = dynamic_cast<UINewMainGameMenuLayer*>(Global::openSubUI(
        "xin_zhujiemian.ccbi", "UINewMainGameMenuLayer", UINewMainGameMenuLayerLoader::loader(), screen));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(Global::instance()->mainGameMenuLayer, menu);
    const struct {
        int code;
        const char* button;
    } cases[] = {{1, "m_DrinkButton"}, {4, "m_PartyButton"}, {7, "m_EmailButton"}, {10, "m_ShopButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(menu->button(c.button), nullptr);
        EXPECT_EQ(SecretaryMessage::flashNodeOf(c.code), menu->button(c.button));
    }
}

}  // namespace
