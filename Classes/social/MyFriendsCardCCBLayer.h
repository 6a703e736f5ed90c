// One friend card of the newer friends window's paged list: view the card, visit, message or delete the friend.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "haoyouxinxi.ccbi" (layout class "MyFriendsCardCCBLayer"). Takes no touches itself. Keeps its
// friend record alive.
class MyFriendsCardCCBLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "haoyouxinxi.ccbi";
    static constexpr const char* kClassName = "MyFriendsCardCCBLayer";
    static constexpr const char* kNeverText = "未登陆";
    static constexpr const char* kDeleteFormat = "确定要将 %s 从你的好友里删除吗？";

    static MyFriendsCardCCBLayer* create();
    bool init() override;

    // The size of the card's background.
    engine::Size getCradSize() const;
    void setLevel(const std::string& text);
    // Red for a VIP friend.
    void setName(const std::string& text);
    // Last login ("未登陆" for never), "Lv:%.2d", name, head, the women's background, the VIP badge and
    // the visited mark.
    void setNeighor(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    void setVRect(const engine::Rect& rect) { m_visible = rect; }
    const engine::Rect& getVRect() const { return m_visible; }

    // Hides the list holding the card and opens the friend's information card over the club.
    void onViewInfo(engine::Ref* sender, engine::ControlEvent event);
    // Visits the friend's club.
    void onGoFriends(engine::Ref* sender, engine::ControlEvent event);
    void onSendMsg(engine::Ref* sender, engine::ControlEvent event);
    // Asks before deleting the friend; OK posts "FIRENDS_DELETE_OK" with the id.
    void onDel(engine::Ref* sender, engine::ControlEvent event);
    void messageToDel(engine::Ref*) {}

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_time.get(); }
    engine::Sprite* getBackground() const { return m_background.get(); }
    engine::Sprite* getVisitedMark() const { return m_visited.get(); }
    engine::Sprite* getHeadSprite() const { return m_head.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_background;  // "bgSprite"
    engine::RefPtr<engine::LabelTTF> m_level;     // "lvLabel"
    engine::RefPtr<engine::LabelTTF> m_name;      // "nameLabel"
    engine::RefPtr<engine::LabelTTF> m_time;      // "timeLabel"
    engine::RefPtr<Neighbor> m_neighbor;
    engine::RefPtr<engine::Sprite> m_head;     // "iconSprite"
    engine::RefPtr<engine::Sprite> m_visited;  // "fwSprite"
    engine::Rect m_visible;
};

class MyFriendsCardCCBLayerLoader
    : public engine::ClassLoader<MyFriendsCardCCBLayerLoader, MyFriendsCardCCBLayer, engine::LayerLoader> {};
