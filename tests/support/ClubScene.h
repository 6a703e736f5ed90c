// A club on screen for the tests that need one: the real club scene built from the shipped map, premises
// pictures, layouts and music list on the record of a first-premises club.
#pragma once

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "club/MapLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "shell/hub/Global.h"
#include "social/SocialLogic.h"

namespace testsupport {

// Holds the shown club's record (the shipped player's: 16 x 16 tiles, scene level 1) from construction to
// destruction; GameScene::create then builds the own club on it (the hub's own and shown ids as the test
// leaves them: equal by default). Without a resource root it reads from the shipped resources.
class ClubScene {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    ClubScene() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->getResourceRoot().empty()) {
            files->setResourceRoot(LUMIVANE_RESOURCES);
            files->addSearchPath("ccbi");
        }
        MapLogic::destroyInstance();
        auto* bar = new Bar();
        bar->col = kColumns;
        bar->row = kRows;
        bar->sceneLevel = 1;
        MapLogic::create()->setMyBar(bar);
        // The own furniture counts as read (none), so the club shows without a "getBuilds".
        BuildLogic::destroyInstance();
        BuildLogic::create()->loaded = true;
        // The club of a player who has seen the tip guide already, so no tip covers the screen.
        SaveUserInfo::setGuideState(101);
    }
    ~ClubScene() {
        MapLogic::destroyInstance();
        BuildLogic::destroyInstance();
    }
    ClubScene(const ClubScene&) = delete;
    ClubScene& operator=(const ClubScene&) = delete;

    // A new club scene (autoreleased), registered in the hub as the club on screen; its garbage counts
    // as read (none), so it shows without a "getGarbages".
    static GameScene* make() {
        markGarbageRead();
        return GameScene::create();
    }
    static void markGarbageRead() {
        engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
        none->setObject(engine::String::create("0"), "ret");
        SocialLogic::create()->loadGarageOver(none.get(), Global::instance()->shownOwnerId);
    }
    // What the club scene holds of its own before any window opens over it (map root and main screen).
    static constexpr unsigned int kOwnChildren = 2;
};

}  // namespace testsupport
