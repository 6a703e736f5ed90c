// One recommended player's card in the add-friends hub's strip ("haoyou_tj.ccbi"); a tap opens the player's card.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class Neighbor;

// Layout class "haoyoutj". A tap hides the hub (three levels up: card, strip, hub) and opens the player
// information card with its add-friend button; the card shows the hub again when it closes.
class SysRecommenNode : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "haoyou_tj.ccbi";
    static constexpr const char* kClassName = "haoyoutj";

    static SysRecommenNode* create();

    // The nickname (red for a VIP) and the head frame when the cache has it.
    void setNeighbor(Neighbor* player);
    Neighbor* getNeighbor() const { return m_player.get(); }
    void onClickButton(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getIconSprite() const { return m_icon.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_icon;    // "iconSprite"
    engine::RefPtr<engine::LabelTTF> m_name;  // "nameLabel"
    engine::RefPtr<Neighbor> m_player;
};

class SysRecommenNodeLoader : public engine::ClassLoader<SysRecommenNodeLoader, SysRecommenNode, engine::LayerLoader> {
};
