// One club scene level, a row of the "scene" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class SceneConfig : public ConfigRecord {
public:
    SceneConfig() = default;

    // A new row holding one reference for the caller.
    static SceneConfig* create(const ConfigRow& row);

    int level = 0;     // "level": scene level, the table's key
    int col = 0;       // "col": map columns
    int row = 0;       // "row": map rows
    int unlock = 0;    // "unlock": player level needed to move to this scene
    int degree = 0;    // "degree"
    int coins = 0;     // "coins": price in coins, a decimal number truncated toward zero
    int x = 0;         // "x": horizontal offset of the club map from the screen centre
    int y = 0;         // "y": vertical offset of the club map from the screen centre
    int add = 0;       // "add"
    std::string name;  // "name": display name
};
