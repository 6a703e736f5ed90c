// The older party room's invite window: friends chosen from the friend list are invited all at once (304).
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party_legacy/UIDelegate.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Sprite;
}
class PartyFriendScorllView;

// Read from "paidui_yaoqing.ccbi" (layout class "party_yaoqing"). The chosen ids are decimal texts, each
// once, in the order chosen. Closing goes through the delegate; without one the window stays.
class PartyInviteLayer : public BaseWin, public engine::NodeLoaderListener, public UIDelegate {
public:
    static constexpr const char* kLayoutFile = "paidui_yaoqing.ccbi";
    static constexpr const char* kClassName = "party_yaoqing";

    static PartyInviteLayer* create();
    PartyInviteLayer();
    ~PartyInviteLayer() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onCloseButton(engine::Ref*, engine::Ref*) override {}

    virtual UIDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(UIDelegate* delegate) { m_delegate = delegate; }

    void onClose(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onYaoqing(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void addInviteHaoyou(engine::Ref* friendRecord);
    void removeInviteHaoyou(engine::Ref* friendRecord);

    engine::Array* chosenIds() const { return m_chosen.get(); }
    PartyFriendScorllView* friendList() const { return m_list; }

private:
    engine::RefPtr<engine::Sprite> m_back;
    engine::RefPtr<engine::Node> m_buttons;
    PartyFriendScorllView* m_list = nullptr;  // a child
    engine::RefPtr<engine::Array> m_chosen;
    UIDelegate* m_delegate = nullptr;  // not owned
};

class PartyInviteLayerLoader
    : public engine::ClassLoader<PartyInviteLayerLoader, PartyInviteLayer, engine::LayerLoader> {};
