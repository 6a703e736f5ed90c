// The newer staff window's friend picker, eight friends a page; opened from the newer staff window, off the live road.
#pragma once

#include "engine/core/Array.h"
#include "engine/input/Touch.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "staff/UIEmployLayer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class Neighbor;

// Read from "guyong_two.ccbi" (layout class "UIEmployFriendsLayer") onto the club scene by the staff
// window. "friendsLayer" holds eight cells tagged 1 to 8, each with child 1 level label, 2 head sprite,
// 3 name label, 4 selection mark. Closing or hiring posts "EMPLOY_FRIEND_CANCEL", which shows the staff
// window again. Swallows touches at priority 1.
class UIEmployFriendsLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "guyong_two.ccbi";
    static constexpr const char* kClassName = "UIEmployFriendsLayer";
    static constexpr int kTag = 993;
    // The staff window's: the picker, registered later, is asked first.
    static constexpr int kTouchPriority = UIEmployLayer::kTouchPriority;
    static constexpr int kPageSize = 8;
    static constexpr int kLevelTag = 1;
    static constexpr int kHeadTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kMarkTag = 4;
    static constexpr const char* kCancelNotification = "EMPLOY_FRIEND_CANCEL";
    // Pictures of posts 1 to 5 (in this order, not sorted).
    static constexpr const char* kImgName[5] = {"gy_030.png", "gy_031.png", "gy_032.png", "gy_033.png", "gy_034.png"};
    static constexpr const char* kInfoName[5] = {"gy_035.png", "gy_037.png", "gy_036.png", "gy_038.png", "gy_039.png"};

    static UIEmployFriendsLayer* create();
    bool init() override;
    // The post to hire for (1 to 5).
    void init(int post);
    void onEnter() override;

    void registerWithTouchDispatcher() override;
    // Selects the cell under the touch; a cell past the last friend selects nothing. Claims every touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void onForwardPageClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNextPageClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEmployButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    void setFriendsPage();
    void setFriendsItem(Neighbor* person, int index);
    void setNonFriends(int index);
    // Hides the selected cell's mark, selects the cell (0 none) and shows its mark; the guides call it too.
    void setSelectIndex(int cell);

    int getPost() const { return m_post; }
    int getPage() const { return m_page; }
    int getSelected() const { return m_selected; }
    engine::Array* getFriends() const { return m_friends.get(); }
    engine::Node* cell(int index) const;
    engine::LabelTTF* getPageLabel() const { return m_pageNum.get(); }
    engine::Sprite* getEmployImage() const { return m_employImg.get(); }
    engine::Sprite* getInfoImage() const { return m_infoImg.get(); }
    engine::Layer* getFriendsLayer() const { return m_friendsLayer.get(); }
    engine::ControlButton* getEmployButton() const { return m_employ.get(); }

private:
    int friendCount() const { return m_friends ? static_cast<int>(m_friends->count()) : 0; }

    engine::RefPtr<engine::Layer> m_friendsLayer;    // "friendsLayer"
    engine::RefPtr<engine::Sprite> m_employImg;      // "employImg"
    engine::RefPtr<engine::ControlButton> m_employ;  // "employBtn"
    engine::RefPtr<engine::LabelTTF> m_pageNum;      // "pageNum"
    engine::RefPtr<engine::Sprite> m_infoImg;        // "infoImg"
    engine::RefPtr<engine::Array> m_friends;         // Neighbor
    int m_page = 0;
    int m_selected = 0;
    int m_post = 0;
};

class UIEmployFriendsLayerLoader
    : public engine::ClassLoader<UIEmployFriendsLayerLoader, UIEmployFriendsLayer, engine::LayerLoader> {};
