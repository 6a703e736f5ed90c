// One row of the older party room's member list: a guest's picture, level and name.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class PartyPlayerObject;

class UIMemberItemLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "paidui_memItem.ccbi";
    static constexpr const char* kClassName = "UIMemberItemLayer";

    static UIMemberItemLayer* create();
    UIMemberItemLayer();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void setMember(PartyPlayerObject* player);
    // Closes the room's avatar menu; the room opens none for a member.
    void onMemberClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_level, m_name;
    engine::RefPtr<PartyPlayerObject> m_player;
};

class UIMemberItemLayerLoader
    : public engine::ClassLoader<UIMemberItemLayerLoader, UIMemberItemLayer, engine::LayerLoader> {};
