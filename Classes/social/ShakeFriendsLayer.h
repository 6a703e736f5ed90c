// The shake search, read from the nearby search's layout: a shake of the device or its button asks for players.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine
class NearbyScrollLayer;

// On the club scene, opened by the add-friends hub (no tag, deaf to "UI_CLOSE"). Waiting shows the shake
// picture (tag 302) and button (tag 303); a recognised shake or the button plays the picture's four frames
// (0.4 s) and then searches behind a wait indicator (tag 301). A non-empty answer fills the list (women then
// men, vip highest first) and enables the filters; an empty or refused one brings picture and button back.
// A shake is recognised when, from the reading after the first strong one, a 1.5 s window counts at least
// five components above 1.5 g in all. Modal at priority 1.
class ShakeFriendsLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kIndicatorTag = 301;
    static constexpr int kPictureTag = 302;
    static constexpr int kButtonTag = 303;
    static constexpr int kCardsPerRow = 5;
    static constexpr double kStrong = 1.5;
    static constexpr float kWindowSeconds = 1.5f;
    static constexpr int kShakeCount = 5;
    static constexpr float kFrameSeconds = 0.1f;

    static ShakeFriendsLayer* create();
    ~ShakeFriendsLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void onShakeButton(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void actionShake();
    void loadNeighboringFriends();
    void startNeighboringFriends(engine::Ref* players);

    void onClose(engine::Ref* sender, engine::ControlEvent event);
    void onFindFriends(engine::Ref* sender, engine::ControlEvent event);
    void onFriendsButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllButton(engine::Ref* sender, engine::ControlEvent event);
    void onNanButton(engine::Ref* sender, engine::ControlEvent event);
    void onNvButton(engine::Ref* sender, engine::ControlEvent event);

    bool isSearching() const { return m_searching; }
    bool isArmed() const { return m_armed; }
    int getShakeCount() const { return m_count; }
    bool hasAnswer() const { return m_answered; }
    NearbyScrollLayer* getList() const { return m_list.get(); }
    engine::Array* getMen() const { return m_men.get(); }
    engine::Array* getWomen() const { return m_women.get(); }
    engine::Sprite* getPicture() const;
    engine::ControlButton* getShakeButton() const;
    engine::Node* getIndicator() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* holder() const;
    void show(engine::Array* players);
    void leave(int type);

    bool m_searching = false;
    engine::RefPtr<engine::Array> m_men;
    engine::RefPtr<engine::Array> m_women;
    engine::RefPtr<engine::Node> m_scrollNode;    // "scrollNode"
    engine::RefPtr<engine::Sprite> m_background;  // "bgSprite"
    bool m_armed = false;
    int m_count = 0;
    engine::RefPtr<NearbyScrollLayer> m_list;
    bool m_answered = false;
};

class ShakeFriendsLayerLoader
    : public engine::ClassLoader<ShakeFriendsLayerLoader, ShakeFriendsLayer, engine::LayerLoader> {};
