// What the two friend tips of the older friends window share: modal at priority 1, closed by a touch outside.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Every touch is taken; one that begins outside the tip (its bounding box in its parent's space) closes
// it when it ends, so the rest of that touch reaches nothing beneath.
class FriendsTipBase : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    // Removes the tip; a second call does nothing. May release the tip.
    void close();

protected:
    // Name, level "%d", city, the VIP frame "img_VIP_Normal_%d.png" (level 0 too) and the signature.
    void showPlayer(Neighbor* player, engine::LabelTTF* name, engine::LabelTTF* level, engine::LabelTTF* place,
                    engine::Sprite* vip, engine::LabelTTF* sign);

    engine::RefPtr<Neighbor> m_neighbor;

private:
    bool m_closing = false;
    bool m_closed = false;
};
