// One friend card of the older party room's invite window: picture, name and level, a tick while chosen.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class Neighbor;

// A tap toggles the card and posts "INVITE_FRIEND_ADD" or "INVITE_FRIEND_REMOVE" with the friend.
class PartyFriendNode : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "paidui_haoyou.ccbi";
    static constexpr const char* kClassName = "party_haoyou";
    static constexpr int kPictureTag = 333;

    static PartyFriendNode* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setNeighbor(Neighbor* friendRecord);
    Neighbor* getNeighbor() const { return m_friend.get(); }
    void setVRect(const engine::Rect& rect) { m_visible = rect; }
    bool isChosen() const { return m_chosen; }
    void onClickBtn(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

private:
    engine::RefPtr<engine::Sprite> m_tick;
    engine::RefPtr<engine::Node> m_iconNode;
    engine::RefPtr<engine::LabelTTF> m_name, m_level;
    bool m_chosen = false;
    engine::Rect m_visible;
    engine::RefPtr<Neighbor> m_friend;
};

class PartyFriendNodeLoader : public engine::ClassLoader<PartyFriendNodeLoader, PartyFriendNode, engine::LayerLoader> {
};
