// The club scene: a club shown with its map, the player's own or a visited friend's.
#pragma once

#include "club/ClubStage.h"
#include "engine/core/Array.h"
#include "engine/input/KeypadDispatcher.h"

class Building;
class DestroyObject;
class Garbage;
class GarbageObject;
class MapRootLayer;
class SecretaryMessage;

// Holds the map root layer and, over it, the main screen (own club) or the visiting overlay. Markers
// stand on the item layer; the scene only lists them.
class GameScene : public ClubStage, public engine::KeypadDelegate {
public:
    static constexpr float kUpdateInterval = 0.1f;
    static constexpr int kGuideDone = 101;  // stored guide state once the tip guide is over
    static constexpr const char* kExitText = "是否退出Lumivane？";
    static constexpr const char* kMovedShareFormat =
        "【Lumivane】%"
        "s将夜店迁到了人流量更加密集的都市，人气爆棚了，如果你已经落后了？不要停止对夜店的经营，争做全国性的Lumivane吧";

    GameScene();
    ~GameScene() override;
    // The club scene the loading layer shows.
    static GameScene* playNewGame();
    static GameScene* create();
    // The map root, then the main screen or the visiting overlay, then the 0.1 s update. A club
    // without its record is shown bare (the map root logs what it misses).
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // The 0.1 s step: the map root's update.
    void update(float dt) override;

    // The own club's main screen from "frm_MainUI.ccbi", then the next tip-guide step unless the
    // guide is over. The decorate window calls it again when decoration mode ends.
    void createOwnerMainGameUI() override;
    // The visiting overlay from "frm_FriendVisitHome.ccbi".
    void createFriendHomeUI();

    // Garbage markers: those of the list go from the map, then one is made per record (they list
    // themselves); "GUIDE_LOAD_GARBAGE" follows.
    void loadGarbageObject(engine::Array* records);
    // The shown club's garbage arrived: the listed markers go and one is made per record of the social
    // logic.
    void addGarBageObjectAgain();
    // The garbage was cleared: its marker leaves the map and the list. Nothing without a marker.
    void clearGarbageObject(const Garbage* garbage);
    // Clearing that garbage was refused: its marker takes taps again.
    void clearGarbageRefused(int garbageId);
    // The furniture was repaired: its broken marker leaves the map and the list. Nothing without one.
    void repairBuilding(const Building* building);
    // Decoration mode begins: every marker leaves the map and both lists are emptied.
    void removeGarbageObjectAndDestroyObject() override;
    // The item layer was rebuilt: its markers went with its children, so both lists are emptied.
    void forgetMarkers() override;

    // Each marker lists itself here when it is made.
    void addGarbageObject(GarbageObject* marker) override;
    void addDestroyObject(DestroyObject* marker) override;
    engine::Array* getGarbageObjects() const { return m_garbageObjects.get(); }
    engine::Array* getDestroyObjects() const { return m_destroyObjects.get(); }
    // Null once the map root is no longer a child: a player load empties the running scene before
    // the next club replaces it.
    MapRootLayer* getMapRoot() const;

    // The back key: asks whether to leave the game ("EXIT_GAME" on OK).
    void keyBackClicked() override;

    // The secretary hint window shown over the club; null when none is shown. Not retained: the window
    // clears the slot when it goes.
    SecretaryMessage* secretaryMessage = nullptr;

private:
    // Reads "MusicPlist.plist" (every entry but the first is a track) and plays one track at random.
    void startMusic();

    engine::RefPtr<engine::Array> m_garbageObjects;  // GarbageObject
    engine::RefPtr<engine::Array> m_destroyObjects;  // DestroyObject
    MapRootLayer* m_mapRoot = nullptr;               // a child; read through getMapRoot
};
