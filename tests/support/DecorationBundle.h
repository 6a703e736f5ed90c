// A configuration bundle for the second-generation decoration tests: rows of every shop type on sale.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace testsupport {

// On sale (each type also has one row that is not): walls "wa_shown" (the map's own "wall0") and "wa_new";
// floor "fl_new"; door "do_new"; 13 "dance" rows dn_0 .. dn_12 (price 10 + i coins); 5 "ornament"; 7
// "sound"; 6 "bar"; chairs "ch_coin" (200 coins, luxury 3), "ch_gold" (25 gold, luxury 2), "ch_lock"
// (level 40, VIP 2), "ch_big" (15000 coins) and ch_f0 .. ch_f3. Language rows name every "ch_" row.
// Premises 1 to 4 with rising needs.
inline std::string decorationBundle() {
    nlohmann::ordered_json build = nlohmann::ordered_json::array();
    auto row = [&](const std::string& code, const std::string& type, int price, int buytype, int sale,
                   const std::string& skin = "", int unlock = 0, int vip = 0, int degree = 1) {
        build.push_back({{"code", code},
                         {"type", type},
                         {"skincode", skin.empty() ? "sk_" + code : skin},
                         {"icon", "icon_" + code},
                         {"price", std::to_string(price)},
                         {"sellPrice", std::to_string(price / 2)},
                         {"buytype", std::to_string(buytype)},
                         {"degree", std::to_string(degree)},
                         {"sale", std::to_string(sale)},
                         {"unlock", std::to_string(unlock)},
                         {"vip", std::to_string(vip)},
                         {"width", "1"},
                         {"height", "1"}});
    };
    row("wa_shown", "wall", 60, 0, 1, "wall0");
    row("wa_new", "wall", 60, 0, 1, "sk_wa01", 0, 0, 4);
    row("fl_new", "floor", 80, 0, 1, "sk_fl01", 0, 0, 5);
    row("do_new", "door", 50, 0, 1, "sk_do01", 0, 0, 2);
    for (int i = 0; i < 13; ++i) row("dn_" + std::to_string(i), "dance", 10 + i, 0, 1);
    for (int i = 0; i < 5; ++i) row("or_" + std::to_string(i), "ornament", 30, 0, 1);
    for (int i = 0; i < 7; ++i) row("so_" + std::to_string(i), "sound", 40, 0, 1);
    for (int i = 0; i < 6; ++i) row("ba_" + std::to_string(i), "bar", 50, 0, 1);
    row("ch_coin", "chair", 200, 0, 1, "", 0, 0, 3);
    row("ch_gold", "chair", 25, 1, 1, "", 0, 0, 2);
    row("ch_lock", "chair", 10, 0, 1, "", 40, 2);
    row("ch_big", "chair", 15000, 0, 1);
    for (int i = 0; i < 4; ++i) row("ch_f" + std::to_string(i), "chair", 10, 0, 1);
    for (const char* type : {"wall", "floor", "door", "dance", "ornament", "sound", "bar", "chair"})
        row(std::string("off_") + type, type, 1, 0, 0);
    nlohmann::ordered_json lang = nlohmann::ordered_json::array();
    for (const char* code : {"ch_coin", "ch_gold", "ch_lock", "ch_big"})
        lang.push_back({{"code", code}, {"name", std::string("名") + code}, {"desc", std::string("述") + code}});
    nlohmann::ordered_json scene = nlohmann::ordered_json::array();
    const int needs[4][3] = {{1, 0, 0}, {10, 800, 5000}, {20, 2500, 9000}, {30, 6000, 20000}};
    for (int level = 1; level <= 4; ++level)
        scene.push_back({{"level", std::to_string(level)},
                         {"col", std::to_string(8 + 2 * level)},
                         {"row", std::to_string(9 + 2 * level)},
                         {"unlock", std::to_string(needs[level - 1][0])},
                         {"degree", std::to_string(needs[level - 1][1])},
                         {"coins", std::to_string(needs[level - 1][2])},
                         {"x", "0"},
                         {"y", "0"},
                         {"add", std::to_string(5 * (level - 1))},
                         {"name", "premises" + std::to_string(level)}});
    return nlohmann::ordered_json{{"build", build}, {"lang", lang}, {"scene", scene}}.dump();
}

}  // namespace testsupport
