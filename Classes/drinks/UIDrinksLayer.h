// The newer drinks window, a club's drinks under three tabs; built beside the live road, opened by nothing on it.
#pragma once

#include <string>

#include "drinks/DrinkRules.h"
#include "drinks/DrinkTabs.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/BaseWin.h"

class UIDrinkItemBar;

// Main thread only. The window registers itself in Global (drinksLayer) and carries tag 21, which is how
// the task jump and the guide find it.
class UIDrinksLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kTag = 21;
    static constexpr int kTabs = DrinkTabs::kTabs;
    static constexpr int kRowsPerView = 4;
    static constexpr int kRowsPerTick = 4;
    static constexpr float kBuildInterval = 0.05f;
    static constexpr float kListWidth = 800;
    static constexpr float kRowX = 5;
    static constexpr const char* kAutoRestockCard = DrinkRules::kAutoRestockCard;
    static constexpr const char* kUseCardText = DrinkRules::kUseCardText;

    // The tab shown, 0 normal, 1 VIP, 2 rare drinks; it outlives the window, so a window opens on the
    // tab shown last unless its opener sets another.
    static int drinkType;

    UIDrinksLayer();
    ~UIDrinksLayer() override;
    static UIDrinksLayer* create();
    bool init() override;

    // Where the drink windows and dialogs are read into: the club scene while it runs, else the running
    // scene.
    static engine::Node* uiRoot();
    // Posts "PAUSE_UPDATE" with a marker: the drinks windows scroll again.
    static void resumeScrolling();

    // Modal: one swallowing handler at priority 1; the window's own controls, registered later, come first.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The first row of the list whose drink has the code, or null.
    UIDrinkItemBar* getDrinkItemWithCode(const std::string& code) const;
    // Shows tab 1..3: the list starts over and is built a few rows per tick.
    void menuSelect(int tab);
    void onMenu1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu2Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu3Clicked(engine::Ref* sender, engine::ControlEvent event);
    // One tick of building rows.
    void addDrinks(float dt = 0);
    // Every row takes the current answer whether a new extension may start.
    void resetDrinkExtend();

    // Drink notifications (object: the drink code).
    void addDrinkOk(engine::Ref* code);
    void extendDrinkOk(engine::Ref* code);
    void extendDrinkOver(engine::Ref* code);
    void levelUpDrinkOk(engine::Ref* code);
    // "PAUSE_UPDATE": no object switches the list's scrolling off, any object on again.
    void pauseUpdate(engine::Ref* flag);

    // Closes the window (the sender is not used; the guide passes none).
    void onControlButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // Offers to use the auto-restock card, or to buy one.
    void onQuickAddDrinkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Takes the tabs, the card button and the close button off the touch dispatcher.
    void removeTouchDispatcher();

    // Set by the task jump right after reading the window, before any row exists.
    bool taskMode = false;
    std::string taskDrinkCode;
    int taskType = 0;

    engine::ScrollView* getScrollView() const { return m_tabs.list.get(); }
    engine::Node* getContainer() const { return m_tabs.container.get(); }
    engine::ControlButton* getTab(int tab) const { return m_tabs.tab(tab); }
    engine::ControlButton* getQuickAddButton() const { return m_tabs.quickAdd.get(); }
    engine::ControlButton* getCloseButton() const { return m_closeButton.get(); }
    int getRowsBuilt() const { return m_rowsBuilt; }
    int getHandRow() const { return m_handRow; }
    // The running extensions as the window counts them.
    static int extensionCount();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Takes the list's container, then shows the tab held in drinkType.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    // Every row of the list, in list order.
    template <class F>
    void forEachRow(F&& f) const;

    DrinkTabs m_tabs;
    engine::RefPtr<engine::ControlButton> m_closeButton;
    engine::RefPtr<engine::Sprite> m_scrollbar;
    int m_handRow = 0;
    int m_rowsBuilt = 0;
};

// The number of drinks of the shown tab, and of running capacity extensions as the window counts them.
int getExtendNum();
// Whether a new capacity extension may start while the shown tab is up.
bool getExtend();

class UIDrinksLayerLoader : public engine::ClassLoader<UIDrinksLayerLoader, UIDrinksLayer, engine::LayerLoader> {};
