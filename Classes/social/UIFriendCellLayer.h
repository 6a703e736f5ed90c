// One friend row of the newer windows ("friendCell.ccbi"): a picker row of the mall's gift window, or a visiting row.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Sprite;
}
class Neighbor;

// Read from "friendCell.ccbi" (class "UIFriendCellLayer"). The sprite "friend" holds the row's parts by
// tag: 1 the level label, 2 the head picture, 3 the nickname, 4 the selection mark. In mode 0 (a picker
// row) a tap shows the mark and posts "select" with the row's own tag as an engine::Integer; in mode 1
// (a visiting row) a tap visits the friend's club. Main thread only.
class UIFriendCellLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "friendCell.ccbi";
    static constexpr const char* kClassName = "UIFriendCellLayer";
    static constexpr const char* kSelectNotification = "select";
    static constexpr int kLevelTag = 1;
    static constexpr int kHeadTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kMarkTag = 4;

    static UIFriendCellLayer* create();

    using engine::Layer::init;
    // Shows the friend (held by the row) in the mode: 0 picker, 1 visiting.
    void init(Neighbor* neighbor, int mode);
    void onFriendSelectClick(engine::Ref* sender, engine::ControlEvent event);
    void deSelect();
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    int getMode() const { return m_mode; }
    bool isSelected() const;
    engine::Sprite* getFriendPlate() const { return m_friend.get(); }
    engine::Sprite* getVisitedMark() const { return m_flag.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* part(int tag) const;

    // Held: a friend list read again meanwhile must not leave the row on a released record.
    engine::RefPtr<Neighbor> m_neighbor;
    int m_mode = 0;
    engine::RefPtr<engine::Sprite> m_friend;  // "friend"
    engine::RefPtr<engine::Sprite> m_flag;    // "m_pFlagSprite"
};

class UIFriendCellLayerLoader
    : public engine::ClassLoader<UIFriendCellLayerLoader, UIFriendCellLayer, engine::LayerLoader> {};
