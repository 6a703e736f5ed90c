// The newer own friend list ("wodehaoyou.ccbi"), opened by its OpenUILayer; it leads to the add-friends hub.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/CFScrollLayerDelegate.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class FriendsScrollLayer;

// Tag 998. The friends (level lowest first, then vip highest first; only the vip order holds) as two cards
// to a row in a list at "scrollNode", and "hysLabel" as "好友数:%d/%d" (friends / the own level's limit);
// rebuilt on every "FRIENDS_LIST_REST". Modal at priority 1.
class UIMyFriendsLayer : public BaseWin, public engine::NodeLoaderListener, public CFScrollLayerDelegate {
public:
    static constexpr int kTag = 998;
    static constexpr const char* kLayoutFile = "wodehaoyou.ccbi";
    static constexpr const char* kClassName = "UIMyFriendsLayer";

    static UIMyFriendsLayer* create();
    ~UIMyFriendsLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void recvScrollDataState(ScrollState state) override;

    void addFriends(engine::Ref* object = nullptr);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // The hub first, then this list closes with its OpenUILayer.
    void onFindFriends(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getFindFriendsButton() const { return m_findFriends.get(); }
    FriendsScrollLayer* getList() const { return m_list.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<engine::ControlButton> m_findFriends;  // "findFriendsButton"
    engine::RefPtr<FriendsScrollLayer> m_list;
    int m_limit = 0;
    engine::RefPtr<engine::Sprite> m_background;  // "bgSprite"
    engine::RefPtr<engine::Node> m_scrollNode;    // "scrollNode"
    engine::RefPtr<engine::LabelTTF> m_count;     // "hysLabel"
};

class UIMyfriendsLayerLoader
    : public engine::ClassLoader<UIMyfriendsLayerLoader, UIMyFriendsLayer, engine::LayerLoader> {};
