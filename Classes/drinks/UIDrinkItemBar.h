// One row of the newer drinks window: a drink, its stock, lock and actions; off the live road.
#pragma once

#include <string>

#include "drinks/Drink.h"
#include "drinks/DrinkRowParts.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
}

// Main thread only. A new drink list shows after the next tab change.
class UIDrinkItemBar : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kRareDrinkText =
        "稀有饮品需要在达到解锁等级的条件下，在仓库中使用对应的饮品配方进行解锁";
    static constexpr const char* kStarFrame = "js_050.png";
    static constexpr int kHandTag = 111222333;
    static constexpr int kStarCount = 5;

    static UIDrinkItemBar* create();
    ~UIDrinkItemBar() override;

    // Binds the row to the drink and draws it; allowed is the window's answer whether a new capacity
    // extension may start.
    void setDrink(Drink* drink, bool allowed);
    Drink* getDrink() const { return m_row.drink.get(); }
    std::string getDrinkCode() const { return m_row.code(); }
    std::string getDrinkName() const { return m_row.shownName; }

    // Drawing steps, each callable alone once a drink is set.
    void setDrinkMoney();
    void setDrinkIcon();
    void setDrinkName();
    void setDrinkState();
    void setDrinkAmount();
    void setDrinkStar();
    void levelUpLimit();
    void setExtend(bool allowed);
    void extendDrinkProgress();
    void updateDrinkExtend();
    void addDrinkProgress();
    // Once a second: the countdown of a running extension.
    void updateExtendTime(float dt = 0);

    // Button handlers: each acts only for a button shown well enough inside the list; each removes a
    // shown task hand.
    void onControlBuyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onControlExtendClicked(engine::Ref* sender, engine::ControlEvent event);
    void onControlLevUpClicked(engine::Ref* sender, engine::ControlEvent event);
    // A tap on the icon of a locked rare drink explains how to unlock it.
    void onIconClicked(engine::Ref* sender, engine::ControlEvent event);
    // Open their dialog without a check (the guide calls them directly).
    void extendDrink();
    void levelUpDrink();

    // The task hand over the button of the task kind (1 restock, 2 extension, 3 level-up).
    void showHand(int taskType);
    void removeHand();
    bool isHandShown() const { return m_handShown; }
    bool isExtendAllowed() const { return m_extendAllowed; }

    engine::ControlButton* getBuyButton() const { return m_buyDrink.get(); }
    engine::ControlButton* getExtendButton() const { return m_extendButton.get(); }
    engine::ControlButton* getLevelUpButton() const { return m_levelUpButton.get(); }
    engine::ControlButton* getIconButton() const { return m_iconButton.get(); }
    engine::ProgressTimer* getStockBar() const { return m_row.bar.get(); }
    engine::Layer* getLevelStar() const { return m_levelStar.get(); }
    engine::Sprite* getLevelLimit() const { return m_levelLimit.get(); }
    engine::Sprite* getLock() const { return m_lock.get(); }
    // 1 the VIP drink's icon background, 2 the rare drink's.
    engine::Sprite* getIconBack(int which) const {
        return which == 1 ? m_iconBack1.get() : which == 2 ? m_iconBack2.get() : nullptr;
    }
    engine::Sprite* getExtendNoButton() const { return m_extendNoButton.get(); }
    engine::LabelTTF* getAmountLabel() const { return m_row.stock.get(); }
    engine::LabelTTF* getVipLockLabel() const { return m_row.lockText.get(); }
    engine::LabelTTF* getExtendTimeLabel() const { return m_extendTime.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Disables the icon button.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    // The list the row sits in (its parent's parent), or null.
    engine::ScrollView* listView() const;
    bool inList(engine::Ref* sender) const;
    // Switches the list's scrolling off and reads a dialog into the UI root; a dialog that cannot be
    // read gives the scrolling back at once. Returns the dialog's root or null.
    engine::Node* openDialog(const char* file, const char* className, engine::NodeLoader* loader);

    DrinkRowParts m_row;
    engine::RefPtr<engine::ControlButton> m_extendButton;
    engine::RefPtr<engine::ControlButton> m_levelUpButton;
    engine::RefPtr<engine::ControlButton> m_buyDrink;
    engine::RefPtr<engine::ControlButton> m_iconButton;
    engine::RefPtr<engine::Sprite> m_extendNoButton;
    engine::RefPtr<engine::Sprite> m_lock;
    engine::RefPtr<engine::Sprite> m_levelLimit;
    engine::RefPtr<engine::Sprite> m_drinkBar;
    engine::RefPtr<engine::Sprite> m_iconBack1;
    engine::RefPtr<engine::Sprite> m_iconBack2;
    engine::RefPtr<engine::LabelTTF> m_extendTime;
    engine::RefPtr<engine::Layer> m_levelStar;

    bool m_handShown = false;
    bool m_extendAllowed = true;
};

class UIDrinkItemBarLoader : public engine::ClassLoader<UIDrinkItemBarLoader, UIDrinkItemBar, engine::LayerLoader> {};
