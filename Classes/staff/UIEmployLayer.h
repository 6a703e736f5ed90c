// The newer staff window: five post cards; opened on "OPEN_GUYONG", which nothing on the live road posts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Array.h"
#include "engine/input/Touch.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "staff/StaffPost.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class EmployItem;

// Read from "guyong_one.ccbi" (layout class "UIEmployLayer") onto the club scene. It handles friends and
// the built-in assistants; a post held by a star card shows the star and cannot be dismissed here. An
// empty post's hire button opens the friend picker ("guyong_two.ccbi") and hides this window until the
// picker posts "EMPLOY_FRIEND_CANCEL". Swallows touches at priority 1.
class UIEmployLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "guyong_one.ccbi";
    static constexpr const char* kClassName = "UIEmployLayer";
    static constexpr int kPosts = StaffPost::kLast;
    // Its tag on the club scene.
    static constexpr int kTag = 994;
    static constexpr int kTouchPriority = 1;
    static constexpr int kHandTag = 111222333;
    static constexpr int kGuideStep = 10;
    static constexpr float kRefreshSeconds = 1.0f;
    static constexpr const char* kEmptyHead = "gy_015.png";
    static constexpr const char* kLuxuryFormat = "奢华度+%d";

    UIEmployLayer();
    ~UIEmployLayer() override;
    static UIEmployLayer* create();
    bool init() override;
    void onEnter() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The layout's handler names are only keys: they open and dismiss posts 1 to 5 in this order.
    void onEmployTiaojiushiButton(engine::Ref* sender, engine::ControlEvent event);
    void onEmployDjButton(engine::Ref* sender, engine::ControlEvent event);
    void onEmployBaoanButton(engine::Ref* sender, engine::ControlEvent event);
    void onEmployFuwuyuanButton(engine::Ref* sender, engine::ControlEvent event);
    void onEmployLingwuButton(engine::Ref* sender, engine::ControlEvent event);
    void onFireTiaojiushiButton(engine::Ref* sender, engine::ControlEvent event);
    void onFireDjButton(engine::Ref* sender, engine::ControlEvent event);
    void onFireBaoanButton(engine::Ref* sender, engine::ControlEvent event);
    void onFireFuwuyuanButton(engine::Ref* sender, engine::ControlEvent event);
    void onFireLingwuButton(engine::Ref* sender, engine::ControlEvent event);
    void onControlCloseButton(engine::Ref* sender, engine::ControlEvent event);

    // Wraps "employ1" to "employ5" in the five cards; a missing card sprite is reported.
    void initEmployItem();
    // Every card from the hub's staff table.
    void refreshData();
    void setEmployItem(int index, int friendId, std::int64_t hireEnd, int level, int luxury);
    void showItemContent(EmployItem* card, bool filled);
    // The time left of a filled card; a card whose hire has ended is shown empty.
    void setFreeTime(EmployItem* card);
    // The 1 s tick: cards whose staff record changed take it again, then every card's time left.
    void updateFreeTime(float dt);
    void openEmployFriends(int post);
    void fireFriend(int post);

    // Notifications: "Employ_Friend_Ok", "EMPLOY_FRIEND_CANCEL", "FIRE_FRIEND_OK".
    void employOk(engine::Ref* object = nullptr);
    void employCancel(engine::Ref* object = nullptr);
    void fireFriendOk(engine::Ref* object = nullptr);

    // The guide hand: "emp01" to "emp05" point at the hire button of posts 1 to 5; other keys show none.
    void showHand(const std::string& key);
    void removeHand();

    // The card of a post (1 to 5), or null.
    EmployItem* cardOf(int post) const;
    int getOpenPost() const { return m_openPost; }
    int getHandIndex() const { return m_handIndex; }
    bool isHandShown() const { return m_handShown; }
    engine::Sprite* background(int post) const;
    engine::ControlButton* hireButton(int post) const;
    // The card sprite "employ1".."employ5" of a post (1 to 5), or null; the close button "m_pCloseBtn".
    engine::Sprite* employCard(int post) const { return StaffPost::isPost(post) ? m_employ[post - 1].get() : nullptr; }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }

private:
    // Shows a star card's post: its name, head and luxury, without a dismiss button.
    void showStar(EmployItem* card, const std::string& code);
    // The card takes the staff record of its post, or is shown empty without one.
    void takeRecord(int post);

    engine::RefPtr<engine::Sprite> m_employ[kPosts];       // "employ1".."employ5"
    engine::RefPtr<engine::ControlButton> m_close;         // "m_pCloseBtn"
    engine::RefPtr<engine::ControlButton> m_hire[kPosts];  // "a".."e"
    engine::RefPtr<engine::Sprite> m_background[kPosts];   // "bga".."bge"
    engine::RefPtr<engine::Array> m_cards;                 // EmployItem, index = post - 1
    int m_handIndex = -1;
    bool m_handShown = false;
    int m_openPost = 0;
    // The staff record each card took last ("id|time"; "" for none), so the tick takes only changes.
    std::string m_taken[kPosts];
};

class UIEmployLayerLoader : public engine::ClassLoader<UIEmployLayerLoader, UIEmployLayer, engine::LayerLoader> {};
