// The popup over a hired friend (soothe, punish, dismiss); opened from a staff figure's tap area, which none has yet.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
}

// Read from "guyong_777.ccbi" (layout class "GuyongOneBtn") as the role controller's child tagged 40001
// (RoleControllLayer::addHdBtn), which the controller removes again (closeHdBtn).
// Soothing and punishing hide its panel (tag 444), switch its buttons off and open the gesture popup as
// its child; dismissing asks first and then sends "fire" for the popup's post.
class GuyongOneBtn : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "guyong_777.ccbi";
    static constexpr const char* kClassName = "GuyongOneBtn";
    // Its tag on the role controller.
    static constexpr int kTag = 40001;
    static constexpr int kPanelTag = 444;

    static GuyongOneBtn* create();
    ~GuyongOneBtn() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setNeighbor(Neighbor* employee, int post);
    // True enables the three buttons, false disables them.
    void buttonOff(bool enabled);

    void onAnfu(engine::Ref* sender, engine::ControlEvent event);
    void onChengfa(engine::Ref* sender, engine::ControlEvent event);
    void onJieGu(engine::Ref* sender, engine::ControlEvent event);

    Neighbor* getNeighbor() const { return m_employee.get(); }
    int getPost() const { return m_post; }
    engine::ControlButton* getButton(const char* member) const;

private:
    // Hides the panel and opens the gesture popup of that layout and class as a child.
    void openGestures(const char* file, const char* className);

    engine::RefPtr<Neighbor> m_employee;
    int m_post = 0;
    engine::RefPtr<engine::ControlButton> m_punish;  // "chengfaBtn"
    engine::RefPtr<engine::ControlButton> m_soothe;  // "anfuBtn"
    engine::RefPtr<engine::ControlButton> m_fire;    // "jieguBtn"
};

class GuyongOneBtnLoader : public engine::ClassLoader<GuyongOneBtnLoader, GuyongOneBtn, engine::LayerLoader> {};
