// The main screen's panel of feature buttons, inside the shared frame; opened from the main screen's menu button.
#pragma once

#include <functional>
#include <memory>

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
}

// Read from "frm_MainMenu.ccbi" (layout class "MainMenuLayer") as the content of a shared frame on the
// main screen. The feature windows it opens replace it in that frame, whose back button shows it again.
class ViewMainMenu : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kNeedDj = "亲，切换音乐操作需要雇佣DJ!";
    static constexpr const char* kLogoutQuestion = "老板～您真的忍心离开我吗？我们还有很多事情没有做呢!";

    ViewMainMenu();
    ~ViewMainMenu() override;
    static ViewMainMenu* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Level locks of the feature buttons; also on "open_menu_button".
    void initViewButton(engine::Ref* object = nullptr);
    // The lock pass by the own level over the level-locked buttons, which the quick menu shares: from
    // the highest unlock level down, a button above the level is disabled with its lock text; the first
    // one the level reaches is enabled without it, and the pass stops there.
    static void applyLevelLocks(const std::function<engine::ControlButton*(const char*)>& buttonOf);
    // "SHOW_EMAIL_COUNT": the new-mail marker for a count other than 0.
    void showNewEmail(engine::Ref* object);

    // Buttons.
    void onDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onPartyBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onDrinksBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onStarBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onFriendsBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onEmployBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onEmailBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onShopBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void on_btn_Rank(engine::Ref* sender, engine::ControlEvent event = 0);
    void on_btn_Event(engine::Ref* sender, engine::ControlEvent event = 0);
    void onSalesPromotionBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onFitmentBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onMusicBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onSoundBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onLogOutBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    // No button of the layout leads here: the newer ranking window on the club scene.
    void onRankingBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    // The star-card window as frame content.
    void createCards();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // A bound member by its layout name, or null.
    engine::Node* member(const char* name) const;

private:
    struct Members;
    // Reads the window and shows it in place of this menu in the hub's current frame; null when either
    // is missing.
    engine::Node* showInFrame(const char* file, const char* className, engine::NodeLoader* loader);
    void showSongName();

    std::unique_ptr<Members> m;
};

class ViewMainMenuLoader : public engine::ClassLoader<ViewMainMenuLoader, ViewMainMenu, engine::LayerLoader> {};
