// The crowd controller of the club on screen: guests, star guests, hooligans and the secretary.
#pragma once

#include <string>

#include "club/CreateSuperCustomer.h"
#include "engine/scene/Layer.h"

class RoleControllLayer : public engine::Layer, public CreateSuperCustomer {
public:
    ~RoleControllLayer() override;
    static RoleControllLayer* create();

    // Tag of the first hooligan on the item layer; each next one takes the next tag.
    static constexpr int kHoodlumTagBase = 53200;
    // Depths of the reward pick-ups: coins and experience, and items above them.
    static constexpr int kRewardZ = 999999999;
    static constexpr int kItemRewardZ = 1410065407;

    // Also registers the controller as the player logic's star-guest listener; it leaves that slot when it goes.
    bool init() override;
    // Brings the star guest of that code and level into the club.
    void createSuper(engine::String* code, int level) override;
    // A star guest arrives: one vibration of 100 ms, one more star guest counted in the hub and the
    // entrance effect of its code on the club's root layer (the club scene without one).
    void addSupderRole(engine::String* code, int level);
    // "star_2.ccbi" to "star_5.ccbi" for "Ex_NPC_2" to "Ex_NPC_5", "star_1.ccbi" for any other code.
    static const char* entranceEffectOf(const std::string& code);
    // Starts the guests on their spawn timer (the hub's guest interval).
    void addAIRole();
    // Stops the guests and removes the controller's children.
    void stopAIRole();
    bool isSpawning() const { return m_running; }
    // Adds one hooligan ("lm.ccbi") to the club's item layer.
    void addHoodlum();
    // Creates the walking secretary once per club view.
    void addSecretary();
    // "MapCommand_PLAYER_STAR_OVER": the rewards of a tapped star fly as pick-ups: coins / 1000 + 1 coin
    // pick-ups for coins above 0, one for experience above 0, one per item ("res" a PlayerRes, "item" an
    // array of ItemObj; a missing part is skipped), each near the start point lowered by 20.
    void openStar(engine::Ref* object);
    // Hands the first touch to every reward pick-up.
    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;

private:
    int m_spawnCount = 0;
    bool m_running = false;
    bool m_popupShown = false;
    int m_hoodlumCount = 0;
    engine::Node* m_secretary = nullptr;  // the walking secretary on the item layer, or null
};
