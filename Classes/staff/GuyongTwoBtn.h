// The gesture popup of the employee popup; opened from that popup, off the live road.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

// Read from "guyong_999.ccbi" (layout class "GuyongJL", soothing) or "guyong_888.ccbi" ("GuyongCF",
// punishing); each layout holds its own four of the eight gestures. A gesture goes to the friend as
// "pushMsg" and the popup removes itself; the slap and the kiss need a card first.
class GuyongTwoBtn : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kSootheFile = "guyong_999.ccbi";
    static constexpr const char* kSootheClass = "GuyongJL";
    static constexpr const char* kPunishFile = "guyong_888.ccbi";
    static constexpr const char* kPunishClass = "GuyongCF";

    // One gesture: its handler, the code sent, the expression bubble's sequence, the card it needs and
    // the text shown when that card is missing.
    struct Gesture {
        const char* handler;
        int code;
        int bubble;
        const char* card;
        const char* missingText;
    };
    static const Gesture kGestures[8];

    static GuyongTwoBtn* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setNeighbor(Neighbor* employee);
    Neighbor* getNeighbor() const { return m_employee.get(); }

    void onXC(engine::Ref* sender, engine::ControlEvent event);
    void onPJ(engine::Ref* sender, engine::ControlEvent event);
    void onBZ(engine::Ref* sender, engine::ControlEvent event);
    void onFZ(engine::Ref* sender, engine::ControlEvent event);
    void onJJ(engine::Ref* sender, engine::ControlEvent event);
    void onLW(engine::Ref* sender, engine::ControlEvent event);
    void onJT(engine::Ref* sender, engine::ControlEvent event);
    void onQW(engine::Ref* sender, engine::ControlEvent event);

    // Sends the gesture of that code (1 to 8) and closes; a missing card says so and keeps the popup.
    void gesture(int code);

private:
    engine::RefPtr<Neighbor> m_employee;
};

class GuyongTwoBtnLoader : public engine::ClassLoader<GuyongTwoBtnLoader, GuyongTwoBtn, engine::LayerLoader> {};
