// One row of the newer join list: number, name, host, guests, city, the slot-machine, song and lock marks, join.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/Party.h"
#include "party/PartyRowWin.h"

// Read from "paidui_joinBar.ccbi" (layout class "UIJoinItemLayer"). The row takes no touches; its join button
// acts only while it lies well inside the list's view.
class UIJoinItemLayer : public PartyRowWin {
public:
    static constexpr const char* kClassName = "UIJoinItemLayer";
    static constexpr const char* kPasswordFile = "paidui_key.ccbi";

    UIJoinItemLayer();
    static UIJoinItemLayer* create();

    void setParty(Party* party);
    // The own party and free parties join at once; any other locked party opens the password box.
    void joinParty();
    void onJoinPartyClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getLock() const { return m_lock.get(); }
    engine::Sprite* getIcon() const { return m_head.get(); }
    engine::Sprite* getSlotMark() const { return m_lhj.get(); }
    engine::Sprite* getSongMark() const { return m_dcj.get(); }
    // The city's label by its layout name, else the shared ones.
    engine::LabelTTF* getLabel(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_city;  // "cityTTF"
    engine::RefPtr<engine::Sprite> m_lhj;     // "m_pLhjSprite"
    engine::RefPtr<engine::Sprite> m_dcj;     // "m_pDcjSprite"
};

class UIJoinItemLayerLoader : public engine::ClassLoader<UIJoinItemLayerLoader, UIJoinItemLayer, engine::LayerLoader> {
};
