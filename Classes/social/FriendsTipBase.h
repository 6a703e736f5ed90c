// What the two friend tips of the older friends window share: modal at priority 1, closed by a touch outside.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Touches and closing as every tip's (TipWin).
class FriendsTipBase : public TipWin {
public:
    bool init() override;

    Neighbor* getNeighbor() const { return m_neighbor.get(); }

protected:
    // Name, level "%d", city, the VIP frame "img_VIP_Normal_%d.png" (level 0 too) and the signature.
    void showPlayer(Neighbor* player, engine::LabelTTF* name, engine::LabelTTF* level, engine::LabelTTF* place,
                    engine::Sprite* vip, engine::LabelTTF* sign);

    engine::RefPtr<Neighbor> m_neighbor;
};
