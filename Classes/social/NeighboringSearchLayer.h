// The newer nearby search ("haoyoufujinren.ccbi"): players near the device as cards, filtered by all, men, women.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/widgets/CFScrollLayerDelegate.h"

namespace engine {
class Sprite;
}
class NearbyScrollLayer;

// Tag 995, on the club scene, opened by the add-friends hub. Asks for nearby players as it opens; the
// answer ("SearchFriend_Neighboring") shows vip highest first, five cards to a row. "UI_CLOSE" and the close
// button lead back to the hub. Modal at priority 1.
class NeighboringSearchLayer : public BaseWin, public engine::NodeLoaderListener, public CFScrollLayerDelegate {
public:
    static constexpr int kTag = 995;
    static constexpr int kIndicatorTag = 301;
    static constexpr int kCardsPerRow = 5;

    static NeighboringSearchLayer* create();
    ~NeighboringSearchLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void recvScrollDataState(ScrollState state) override;

    void loadNeighboringFriends();
    void startNeighboringFriends(engine::Ref* players);
    void loadToData(engine::Array* players);
    void setNanArr(engine::Array* men) { m_men = men; }
    void setNvArr(engine::Array* women) { m_women = women; }

    void onClose(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onFindFriends(engine::Ref* sender, engine::ControlEvent event);
    void onFriendsButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllButton(engine::Ref* sender, engine::ControlEvent event);
    void onNanButton(engine::Ref* sender, engine::ControlEvent event);
    void onNvButton(engine::Ref* sender, engine::ControlEvent event);

    NearbyScrollLayer* getList() const { return m_list.get(); }
    engine::Array* getMen() const { return m_men.get(); }
    engine::Array* getWomen() const { return m_women.get(); }
    engine::Node* getScrollNode() const { return m_scrollNode.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void closeOnUiClose(engine::Ref*) { onClose(); }
    void show(engine::Array* players);

    engine::RefPtr<engine::Array> m_men;
    engine::RefPtr<engine::Array> m_women;
    engine::RefPtr<engine::Node> m_scrollNode;    // "scrollNode"
    engine::RefPtr<engine::Sprite> m_background;  // "bgSprite"
    engine::RefPtr<NearbyScrollLayer> m_list;
};

class NeighboringSearchLayerLoader
    : public engine::ClassLoader<NeighboringSearchLayerLoader, NeighboringSearchLayer, engine::LayerLoader> {};
