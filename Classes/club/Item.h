// One purchasable icon of the code-built decorate-mode bar: level and money checks, then the purchase.
#pragma once

#include <string>

#include "data/BuildConfig.h"
#include "engine/ui/Menu.h"

class Item : public engine::Menu {
public:
    static constexpr const char* kNoCoinsText = "钞票不足";
    static constexpr const char* kNoCoinsTitle = "钞票购买";
    static constexpr const char* kNoGoldText = "金币不足";
    static constexpr const char* kNoGoldTitle = "金币购买";

    // A menu of one image item, "<icon>.png" both normal and selected; a tap buys. An icon picture
    // that is missing leaves the menu without an item (logged), so the bar still lays out.
    static Item* create(const BuildConfig& row);
    // An empty entry.
    static Item* create();
    bool initWithRow(const BuildConfig& row);

    // Whether the row may be bought now: the level silently, then the player's money with the native
    // box, then a covering that is the one shown already (silently).
    bool isCreate() const;
    // The purchase: a wall, floor or door previews on the map; any other kind floats at the door. The
    // price (and the luxury of furniture) is booked into the buy bar.
    void onClickedCallBack(engine::Ref* sender);

    const BuildConfig& getConfig() const { return m_config; }
    int getBuyType() const { return m_buytype; }
    int getPrice() const { return m_price; }

private:
    std::string m_icon;
    BuildConfig m_config;
    int m_buytype = 0;  // 0 coins, 1 gold
    int m_price = 0;
    int m_degree = 0;
};
