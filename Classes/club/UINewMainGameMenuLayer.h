// The second design of the main screen; opened only when a second-generation decorate bar leaves, so off the live road.
#pragma once

#include <array>
#include <memory>

#include "club/PlayerResoureChange.h"
#include "engine/core/Geometry.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "guide/TipTask.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Read from "xin_zhujiemian.ccbi" (layout class "UINewMainGameMenuLayer") on the game scene. While it
// exists the hub points to it, and the guides press its buttons without a sender.
class UINewMainGameMenuLayer : public BaseWin,
                               public engine::ScrollViewDelegate,
                               public PlayerResoureChange,
                               public engine::NodeLoaderListener,
                               public TipTask {
public:
    static constexpr int kFrameTag = 456;  // the task book's and the depot's frame on this layer
    static constexpr float kSlideSeconds = 0.3f;

    UINewMainGameMenuLayer();
    ~UINewMainGameMenuLayer() override;
    static UINewMainGameMenuLayer* create();
    bool init() override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void playerResoureChangeCallBack() override;
    void notificationTask(Task* task) override;

    // Buttons; the guides call them with no sender.
    void onStarBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onHeartBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onSalesPromotionBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onFirstRechargeBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onTalkBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onOpenVipBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onMenuControlBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onRechargeBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onExChangeBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onShopBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onMusicBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onEmailBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onRankingBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onGoToMyParty(engine::Ref* sender, engine::ControlEvent event = 0);
    void onTaskBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onSetBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onPartyBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onDrinksBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onFriendsBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onEmployBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onFitmentBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onPlayerInfoBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    // The star-card button's operation: it opens nothing.
    void createCards() {}

    // Unlocking by button index: 0 settings, 1 depot, 2 tasks, 3 drinks, 4 friends, 5 hiring,
    // 6 decoration, 7 parties, 8 wardrobe.
    void open(int index);
    void lock(int index);

    // Notifications.
    void showEmailCountCallback(engine::Ref* object);
    void setVip(engine::Ref* object = nullptr);
    void openFirstRecharge(engine::Ref* object = nullptr);
    void openActive(engine::Ref* object = nullptr);
    void firstRechargeSuccess(engine::Ref* object = nullptr);
    void getRewardHint(engine::Ref* object);
    void showNewTaskHint(engine::Ref* object = nullptr);
    void completeTaskHint(engine::Ref* object = nullptr);
    void haveTaskHintCallback(engine::Ref* object = nullptr);

    void setPlayerResoureData();
    // The coin figure: the older guests add their drinks' prices to it, then refresh the label.
    void addCoins(int amount);
    void setCoins();
    int getCoins() const;
    void setLevel();
    void setLabelTTF(engine::LabelTTF* label, int tag, const engine::Color3B& colour);

    engine::ControlButton* button(const char* member) const;
    engine::Node* member(const char* name) const;
    engine::ProgressTimer* bar(int which) const { return m_bars[which].get(); }  // 0 experience, 1 stamina, 2 hot
    bool areButtonsShown() const { return m_buttonsShown; }

private:
    struct Members;
    void initData();
    void initProgressTimer();
    void initState();
    void setPlayerInfo();
    void showButton();
    void hideButton();
    engine::ControlButton* buttonOfIndex(int index) const;
    engine::Node* sceneNode() const;

    std::unique_ptr<Members> m;
    bool m_buttonsShown = false;
    bool m_entered = false;
    int m_income = 0, m_guests = 0, m_saleHours = 0, m_saleMinutes = 0;
    int m_levelShown = 0;
    std::array<engine::RefPtr<engine::ProgressTimer>, 3> m_bars;
    std::array<engine::Point, 11> m_saved{};
};

class UINewMainGameMenuLayerLoader
    : public engine::ClassLoader<UINewMainGameMenuLayerLoader, UINewMainGameMenuLayer, engine::LayerLoader> {};
