// The hub's club-view values and the club's per-login flags.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

class GlobalClubState {
public:
    // The hub's part (Global derives from it); main thread only.
    static GlobalClubState* get();
    int getCustomerState() const { return customerState; }
    void setCustomerState(int state) { customerState = state; }
    bool isMiniGame() const { return inMiniGame; }
    void setInMiniGame(bool on) { inMiniGame = on; }

    int clubMode = 0;        // 1 club with main screen, 2 decoration mode, 0 after the newer decoration window
    float mapTileWidth = 0;  // tile size of the club map in points
    float mapTileHeight = 0;
    int mapColumns = 0;  // club map size in tiles
    int mapRows = 0;
    bool itemMenuShown = false;  // a furniture item's action menu is open in decoration mode
    bool firstBuildLoad = true;
    int hooliganCount = 0;
    int starGuestCount = 0;
    engine::Dictionary openWindows;            // windows opened from the main menu
    engine::RefPtr<engine::Array> movedItems;  // the misplaced items: furniture nodes floating where they may not stand
    bool mainMenuShown = false;
    int friendHomePage = 0;
    bool itemTouched = false;
    int customerState = 4;
    bool menuEnabled = true;
    engine::RefPtr<engine::Ref> visitRecord;  // the player load's "vr"
    bool fitmentBuyShown = false;
    bool tipGameWon = false;
    float guestInterval = 2.0f;  // seconds between arriving guests
    bool sceneLevelUpPending = false;
    // Once-per-process flags: each handler reads its flag and then sets it, acting the first time only.
    bool onceStarClick = false;
    bool onceLevelUp = false;
    bool onceClubSceneEntry = false;
    bool onceLandLevelUp = false;
    bool onceDrinkLevelUp = false;
    bool onceItemUse = false;
    bool onceStaffReward = false;
    bool inMiniGame = false;
};
