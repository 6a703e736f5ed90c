// The hire picker: a friend (or assistant) tab and a star-card tab; opened from a live hire window's empty post.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"
#include "staff/StaffPost.h"

namespace engine {
class ControlButton;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "frm_HireFriendOrStar.ccbi" (layout class "HireFriendOrStarLayer") by the hire window into
// its frame. The list is a grid of four columns; a confirmed cell starts the hire, and a successful
// hire ("hire_select_callback") steps the frame back to the hire window. A refused hire leaves the
// picker as it was.
class HireFriendOrStarWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_HireFriendOrStar.ccbi";
    static constexpr const char* kClassName = "HireFriendOrStarLayer";
    static constexpr int kFriendTab = 1;
    static constexpr int kStarTab = 2;
    static constexpr int kColumns = 4;
    static constexpr int kFriendRows = 3;  // shown at once; a longer list scrolls
    static constexpr int kStarRows = 2;
    static constexpr int kButtonTagBase = 10000;
    static constexpr float kStarScale = 0.65f;
    static constexpr float kMoreBelowSlack = 5.0f;
    static constexpr const char* kHiredNotification = "hire_select_callback";

    HireFriendOrStarWin();
    ~HireFriendOrStarWin() override;
    static HireFriendOrStarWin* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setHireType(HireSelectType post) { m_hireType = post; }
    HireSelectType getHireType() const { return m_hireType; }
    // On the friend tab only: the pointing arrow over the list.
    void addArrow();
    // Fills the list with the current tab.
    void setItem();

    void selectFriendCallback(engine::Ref* person);
    void selectStarCallback(engine::Ref* card);
    void select_callback(engine::Ref* unused);

    void on_btn_Friend(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Star(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    int getEntryCount() const { return m_count; }
    engine::ScrollView* getList() const { return m_list.get(); }
    engine::Sprite* getMoreBelowMark() const { return m_moreBelow.get(); }

private:
    // Lists the tab's entries, with the marker under its button.
    void showTab(int tab);
    void setFriendItems(engine::Node* container, float width, float height);
    void setStarItems(engine::Node* container, float width, float height);
    // Sizes the container for n entries in rows of that height and shows the top of the list.
    void layOut(int n, float rowHeight, int scrollAbove);

    engine::RefPtr<engine::Sprite> m_marker;                       // "img_MenuChoose"
    engine::RefPtr<engine::ControlButton> m_tabButtons[kStarTab];  // by tab: "btn_Friend", "btn_Star"
    engine::RefPtr<engine::ScrollView> m_list;                     // "scr_FriendArea"
    engine::RefPtr<engine::Sprite> m_moreBelow;                    // "img_DownTag"
    int m_tab = kFriendTab;
    HireSelectType m_hireType = kHireDJ;
    int m_count = 0;
    engine::RefPtr<engine::Dictionary> m_starHire;  // the star hire sent last ({"code", "job"}), kept until the next
};

class HireFriendOrStarWinLoader
    : public engine::ClassLoader<HireFriendOrStarWinLoader, HireFriendOrStarWin, engine::LayerLoader> {};
