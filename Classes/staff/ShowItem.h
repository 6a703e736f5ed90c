// The flat display record of one draw or reward entry: a star card or an item.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class ShowItem : public engine::Ref {
public:
    static constexpr int kKindItem = 1;
    static constexpr int kKindStarCard = 2;

    ShowItem() = default;
    // An autoreleased cleared record.
    static ShowItem* create();

    int kind = 0;               // 1 item, 2 star card
    std::string code;           // item or star code
    std::string name;           // display name
    int level = 0;              // the card's level; 0 for an item
    int count = 0;              // 1 for a card; the number gained for an item
    std::string picture;        // portrait, or the item's "skin" picture
    std::string secondPicture;  // icon picture
    std::string description;
    int rank = 0;   // the card's rank; 0 for an item
    int value = 0;  // attribute 1 of the card's row; 0 for an item
};
