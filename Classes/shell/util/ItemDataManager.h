// Placeholder display records the hub hands out where no real item or furniture is known.
#pragma once

namespace engine {
class Dictionary;
}

class ItemDataManager {
public:
    // An item display record: "imagePath" "i_0022.png" and "0" for every price and lock key.
    engine::Dictionary* getData() const;
    // A furniture record: code "sf1" in storage at tile 0, 0.
    engine::Dictionary* getItemData() const;
};
