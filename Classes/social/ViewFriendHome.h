// The visiting overlay over a friend's club; opened by the club scene whenever a friend's club is shown.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "frm_FriendVisitHome.ccbi" under "FriendVisitHomeLayer". The drop, break and like buttons and the
// strip of the player's friends wait for the visiting actions.
class ViewFriendHome : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr int kTag = 911;

    ViewFriendHome();
    ~ViewFriendHome() override;
    static ViewFriendHome* create();
    // Touches on, taken as an ordinary receiver that swallows nothing and does nothing with them.
    bool init() override;
    void onEnter() override;

    // Shows the visited player's level, name, head picture and luxury, as the hub holds them.
    void setInfo();
    // "DESTROY_BUILD_SUCCESS" (the broken furniture): puts the broken marker on it.
    void destoryBuildSuccessedCallBack(engine::Ref* object);
    // "on_btn_GoHome": the pressed button goes off and the own club loads.
    void onGoHomeBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_level;   // "lab_FriendLevel"
    engine::RefPtr<engine::LabelTTF> m_name;    // "lab_FriendName"
    engine::RefPtr<engine::Sprite> m_head;      // "img_FriendHeadPic"
    engine::RefPtr<engine::LabelTTF> m_luxury;  // "lab_Luxirous"
    int m_levelValue = 0;
    int m_degree = 0;
};

class ViewFriendHomeLoader : public engine::ClassLoader<ViewFriendHomeLoader, ViewFriendHome, engine::LayerLoader> {};
