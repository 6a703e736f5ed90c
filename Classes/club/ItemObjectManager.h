// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#pragma once

#include "engine/core/Ref.h"

class ItemObjectManager : public engine::Ref {
public:
    ItemObjectManager();
    ~ItemObjectManager() override;

    // Packs every item placed during this decoration that may be taken back into storage and drops it
    // from the hub's misplaced items.
    void recoverItemObject();
};
