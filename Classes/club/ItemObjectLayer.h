// The layer of the club map that holds furniture, staff, guests, hooligans and markers.
#pragma once

#include "engine/scene/Layer.h"

class RoleControllLayer;
namespace engine {
class String;
}

class ItemObjectLayer : public engine::Layer {
public:
    ItemObjectLayer();
    ~ItemObjectLayer() override;
    static ItemObjectLayer* create();

    // Tags and depth of the crowd controller child.
    static constexpr int kRoleControllTag = 30012;
    static constexpr int kRoleControllZ = 99999999;
    // Coins of the shower: one below 10000, else one per 10000 of the amount, capped at 300000.
    static constexpr int kCoinStep = 10000;
    static constexpr int kCoinCap = 300000;

    // The crowd controller, the child tagged 30012; created and added at depth 99999999 on first use.
    RoleControllLayer* getRoleControll();
    // Puts the club's staff figures on the map from the hub's post table.
    void addWorker();
    // Takes the figure of a post (its number as text) off the map, or puts the default figure back.
    void deleteWorker(engine::String* post);
    // Starts the coin shower of a money gain: the number of coins, then one coin every 0.01 s.
    void startCreatMoneySprite(int amount);
    // One coin of the shower per tick while coins are left.
    void updateByCreateMoneySprite(float dt);
    // One coin of the shower: a pick-up of kind 100 on the crowd controller, jumping to a random point.
    void createMoneySprite();
    int getCoinsLeft() const { return m_coinsLeft; }

private:
    int m_coinsLeft = 0;
};
