// The visiting overlay over a friend's club; opened by the club scene whenever a friend's club is shown.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class PagedScrollLayer;

// Read from "frm_FriendVisitHome.ccbi" under "FriendVisitHomeLayer"; tag 911. The visited player's card,
// the four buttons (home, drop garbage, break a decoration, like) and a paged strip of the player's
// friends, seven heads to a page, each of which visits that friend.
class ViewFriendHome : public BaseWin {
public:
    static constexpr int kTag = 911;
    static constexpr int kHeadsPerPage = 7;
    static constexpr const char* kSystemFriendText = "不能在系统好友家丢垃圾";
    static constexpr const char* kDropLimitText = "一天最多可以丢20次垃圾";
    static constexpr const char* kTooMuchGarbageText = "好友家垃圾太多了，您还是好心帮忙打扫一下吧";

    ViewFriendHome();
    ~ViewFriendHome() override;
    static ViewFriendHome* create();
    // Touches on, taken as an ordinary receiver that swallows nothing and does nothing with them.
    bool init() override;
    // The visited player's card, then the friend strip (built again on every entry).
    void onEnter() override;

    // Shows the visited player's level, name, head picture and luxury, as the hub holds them.
    void setInfo();
    // The strip of the player's friends; none without friends.
    void createFriends();
    // "DESTROY_BUILD_SUCCESS" (the broken furniture): puts the broken marker on it.
    void destoryBuildSuccessedCallBack(engine::Ref* object);
    // "DROP_GARBAGE_SUCCESS" and "UPDATE_GOOD_COUNT": nothing to do here.
    void dropGarbage(engine::Ref*) {}
    void setGoodCountCallback(engine::Ref*) {}

    // "on_btn_GoHome": the pressed button goes off and the own club loads.
    void onGoHomeBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_DropTrash": after the local refusals, a piece of garbage at a random tile of the club.
    void onMakeGarBageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_Broken": a random decoration of the club broken.
    void onDamageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_SayGood": a like for the club's owner.
    void onGoodBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }
    PagedScrollLayer* getStrip() const { return m_strip.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_level;   // "lab_FriendLevel"
    engine::RefPtr<engine::Sprite> m_head;      // "img_FriendHeadPic"
    engine::RefPtr<engine::LabelTTF> m_name;    // "lab_FriendName"
    engine::RefPtr<engine::LabelTTF> m_luxury;  // "lab_Luxirous"
    int m_levelValue = 0;
    int m_degree = 0;
    engine::RefPtr<PagedScrollLayer> m_strip;
};

class ViewFriendHomeLoader : public engine::ClassLoader<ViewFriendHomeLoader, ViewFriendHome, engine::LayerLoader> {};
