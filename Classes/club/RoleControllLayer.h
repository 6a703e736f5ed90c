// The crowd controller of the club on screen: guests, star guests, hooligans and the secretary.
#pragma once

#include <string>

#include "club/ClubCrowd.h"
#include "club/CreateSuperCustomer.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class Neighbor;
class NewRoleNode;

class RoleControllLayer : public ClubCrowd, public CreateSuperCustomer {
public:
    ~RoleControllLayer() override;
    static RoleControllLayer* create();

    // Tag of the first hooligan on the item layer; each next one takes the next tag.
    static constexpr int kHoodlumTagBase = 53200;
    // Tag of the spawn loop's pending cycle, which stopping cancels.
    static constexpr int kSpawnActionTag = 301;
    // The spawn counter goes back to 0 once a creation takes it above this.
    static constexpr int kSpawnCountWrap = 200;
    // Tags of the employee popup and the expression bubble among the controller's children.
    static constexpr int kPopupTag = 40001;
    static constexpr int kBubbleTag = 10001;
    static constexpr const char* kBubbleFile = "biaoqing.ccbi";
    static constexpr float kBubbleSeconds = 5.0f;

    // Also registers the controller as the player logic's star-guest listener; it leaves that slot when it goes.
    bool init() override;
    // Brings the star guest of that code and level into the club.
    void createSuper(engine::String* code, int level) override;
    // A star guest arrives: one vibration of 100 ms, one more star guest counted in the hub and the
    // entrance effect of its code on the club's root layer (the club scene without one).
    void addSupderRole(engine::String* code, int level);
    // "star_2.ccbi" to "star_5.ccbi" for "Ex_NPC_2" to "Ex_NPC_5", "star_1.ccbi" for any other code.
    static const char* entranceEffectOf(const std::string& code);
    // Starts the guests: the bar places, seats and dance points reloaded, the counter at 0, a first cycle at
    // once. A running crowd is left as it is.
    void addAIRole();
    // One cycle of the spawn loop: the counter rises; unless the hub's customer state is 1 a plain guest
    // enters at the door with the counter as its serial number (its star chance set by the state); the
    // next cycle follows after the hub's guest interval, read anew each time.
    void actionAddRole();
    // Stops the loop, takes the secretary and every registered guest off the map and removes the
    // controller's children (popup, bubble, pick-ups).
    void stopAIRole();
    bool isSpawning() const { return m_running; }
    int getSpawnCount() const { return m_spawnCount; }
    // The star chance the hub's customer state gives a new guest: 100, 0 or 50 for states 2, 3 and 4, the
    // guest's own chance otherwise.
    static int starChanceFor(int customerState, int ownChance);
    // Leaving the club (the scene replaced, the item layer emptied): the loop stops and the guests of this
    // controller's club leave the registry, so none is left behind for the next club to count or find.
    void cleanup() override;
    // Adds one hooligan ("lm.ccbi") to the club's item layer.
    void addHoodlum() override;
    // Creates the walking secretary once per club view.
    void addSecretary();
    // The employee popup over a staff figure at the point (the controller's space); ignored while one is
    // shown. The point is where the expression bubble will show.
    void addHdBtn(Neighbor* employee, const engine::Point& point, int post) override;
    // Hides the employee popup when one is shown.
    void closeHdBtn() override;
    // A depth pass over the item layer's children: hooligans, walkers, guests and furniture by their far
    // corner, then by footprint overlap, from z 1000 on. Lavatories ("wc") stand at z = tile x + tile y;
    // wall items keep theirs. Nothing on the road calls it: the item layer's own pass orders the map.
    void reorderItemVec();
    bool isPopupShown() const { return m_popupShown; }
    const engine::Point& getPopupPoint() const { return m_popupPoint; }
    // The expression bubble of that timeline (0 to 7) at the popup point for 5 s; a second one replaces
    // the first.
    void playerHdAction(int index) override;
    void hdStop();
    void hdStopTick(float dt);
    // "MapCommand_PLAYER_STAR_OVER": the rewards of a tapped star fly as pick-ups: coins / 1000 + 1 coin
    // pick-ups for coins above 0, one for experience above 0, one per item ("res" a PlayerRes, "item" an
    // array of ItemObj; a missing part is skipped), each near the start point lowered by 20. Only in the
    // own club: the gains are booked by the replies either way, a visited club shows none of them.
    void openStar(engine::Ref* object);
    // Hands the first touch to every reward pick-up.
    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;

private:
    // Puts a new guest on the entrance tile of the item layer with the counter as its serial number and
    // starts its visit.
    void enter(NewRoleNode* guest);
    // The next cycle after one guest interval, under the loop's tag.
    void scheduleNextCycle();

    int m_spawnCount = 0;
    bool m_running = false;
    bool m_popupShown = false;
    int m_hoodlumCount = 0;
    engine::Point m_popupPoint;
    engine::RefPtr<engine::Node> m_secretary;  // the walking secretary on the item layer, or null
};
