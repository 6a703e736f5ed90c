// The newer add-friends hub ("haoyou.ccbi"): recommended players, and the ways to the nearby, shake and by-name searches.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/FriendSourceButtons.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Tag 997, opened by its OpenUILayer. The recommended players of "Recommend_Friend_Message" become cards
// (tag 1000 + i) on the strip "tjSprite", four to its width and further ones past its right edge. "UI_CLOSE"
// closes it. Modal at priority 1.
class UIFriendsLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kTag = 997;
    static constexpr int kIndicatorTag = 301;
    static constexpr int kFirstCardTag = 1000;
    static constexpr const char* kLayoutFile = "haoyou.ccbi";
    static constexpr const char* kClassName = "UIFriendsLayer";
    static constexpr const char* kSearchLayoutFile = "haoyoufujinren.ccbi";
    static constexpr const char* kSearchClassName = "NeighboringSearchLayer";

    static UIFriendsLayer* create();
    ~UIFriendsLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The strip's wait indicator, then the recommendation request.
    void addRecommend();
    void startRecommend(engine::Ref* players);

    void onCCControlButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onFriendsButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNeighorbing(engine::Ref* sender, engine::ControlEvent event);
    void onShake(engine::Ref* sender, engine::ControlEvent event);
    void onAddressBook(engine::Ref* sender, engine::ControlEvent event);
    void onAddFriendsForName(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getImportButton() const { return m_sources.phone.get(); }
    engine::ControlButton* getFindFriendsButton() const { return m_findFriends.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    engine::Sprite* getStrip() const { return m_strip.get(); }
    engine::Node* getTjNode() const { return m_tjNode.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();
    void closeOnUiClose(engine::Ref*) { onCCControlButtonClicked(); }

    FriendSourceButtons m_sources;                        // "recommand1Btn", "importAddress"
    engine::RefPtr<engine::ControlButton> m_findFriends;  // "findFriends"
    engine::RefPtr<engine::ControlButton> m_close;        // "closeBtn"
    engine::RefPtr<engine::Node> m_tjNode;                // "tjNode"
    engine::RefPtr<engine::Sprite> m_strip;               // "tjSprite"
};

class UIFriendsLayerLoader : public engine::ClassLoader<UIFriendsLayerLoader, UIFriendsLayer, engine::LayerLoader> {};
