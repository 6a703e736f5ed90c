// Fixture for the own-club main screen and its menus: the returning player logged in and at home, the main
// screen the club scene read, and helpers to read its members and the frames its buttons open.
#pragma once

#include <functional>
#include <string>

#include "club/ViewMain.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/RootWin.h"
#include "support/PlayerSession.h"

class MainScreenSession : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
        screen = Global::instance()->viewMain;
        ASSERT_NE(screen, nullptr);
    }

    // A window layout the feature subsystems do not ship yet: a bare root of that class, so that the
    // window a button opens can be seen.
    void provideLayout(const char* file, const char* rootClass) {
        if (engine::FileUtils::getInstance()->isFileExist(file)) return;
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
            files.writable() + file, engine::layoutText(engine::LayoutNode(rootClass, "Layer"), {})));
    }

    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::LabelTTF*>(screen->member(name));
        return label ? label->getString() : "<missing>";
    }
    bool visible(const char* name) const {
        engine::Node* node = screen->member(name);
        return node && node->isVisible();
    }
    // The button shows that frame of the sprite-frame cache in that state.
    static bool shows(engine::ControlButton* button, const std::string& frame, int state) {
        if (!button) return false;
        engine::Scale9Sprite* background =
            button->getBackgroundSpriteForState(static_cast<engine::ControlState>(state));
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return background && wanted && background->getSpriteFrame() && background->getSpriteFrame()->isSameAs(wanted);
    }
    // The newest shared frame on the screen, or null.
    RootWin* frameOnScreen() const {
        RootWin* found = nullptr;
        for (engine::Node* child : screen->getChildren())
            if (auto* frame = dynamic_cast<RootWin*>(child)) found = frame;
        return found;
    }
    unsigned int framesOnScreen() const {
        unsigned int n = 0;
        for (engine::Node* child : screen->getChildren()) n += dynamic_cast<RootWin*>(child) != nullptr;
        return n;
    }

    ViewMain* screen = nullptr;
};
