// The guest action menu of a party room; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "party_selector.ccbi" for one guest: challenge, dance, treat, gift, add as friend, look, chat,
// put out. Every action closes the menu. A treat or gift window opens only while none of its kind is open.
class UIPartySelectorLayer : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "party_selector.ccbi";
    static constexpr const char* kClassName = "UIPartySelectorLayer";
    static constexpr int kDrinkTag = 5002;
    static constexpr int kGiveTag = 5003;

    static UIPartySelectorLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~UIPartySelectorLayer() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void setGuest(int uid) { m_guest = uid; }

    void onDouWineButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onDanceButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onWineButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGiveClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onAddFriendButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onLookButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onChatButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGetOut(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void closeUI();

private:
    // A window for the guest under the menu's parent, at the menu's place.
    engine::Node* openFor(const char* file, const char* className, engine::NodeLoader* loader, int tag);

    engine::RefPtr<engine::AnimationManager> m_animationManager;
    int m_guest = 0;
};

class UIPartySelectorLayerLoader
    : public engine::ClassLoader<UIPartySelectorLayerLoader, UIPartySelectorLayer, engine::LayerLoader> {};
