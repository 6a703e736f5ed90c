// The older drinks window, a grid of one drink type in the shared frame; opened from the feature menu or a quick slot.
#pragma once

#include <string>

#include "drinks/DrinkTabs.h"
#include "engine/core/Array.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/BaseWin.h"

class DrinkItemWin;

// Read from "frm_Wine.ccbi" (layout class "WineLayer") as the frame's content. Four cells a line, all
// of a tab made at once; touching a cell opens its info tip, whose tips hold the grid still
// ("SCROLL_ENABLE") while they are up. Carries tag 21. Main thread only.
class DrinksWin : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kTag = 21;
    static constexpr int kHelpPage = 0;
    static constexpr int kColumns = 4;
    static constexpr int kScrollFrom = 9;  // a tab scrolls by touch from this many drinks on
    static constexpr float kBuildInterval = 0.1f;
    static constexpr float kLineHeight = 230;  // before RetinaScale
    static constexpr float kLeftMargin = 20;   // before RetinaScale

    // The type shown: 0 normal, 1 VIP, 2 rare.
    static int drinkType;
    // Running extensions allowed while each type is shown.
    static const int drink_extend_Limit[3];
    // The running extensions as the window counts them.
    static int drinkExtendCount;

    DrinksWin();  // selects help page 0 of the shared frame and observes the drink notifications
    ~DrinksWin() override;
    static DrinksWin* create();

    void onExit() override;  // takes the help button off the frame and stops building cells

    // Shows tab 1 (normal), 2 (rare) or 3 (VIP): every cell made anew.
    void menuSelect(int tab);
    void on_btn_NormalWine(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_RareWine(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_VipWine(engine::Ref* sender, engine::ControlEvent event);
    // Makes the cells still missing, then scrolls to a pointed drink once.
    void addDrinks(float dt = 0);
    // A task points at a drink: its tab, an arrow on its cell and the task type (1 restock, 2 extension,
    // 3 level-up). A code without a drink row points at nothing.
    void pointToDrink(const std::string& code, int taskType);
    void onQuickAddDrinkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Removes the window from its parent (the sender is not used).
    void onControlButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // The cell of the grid whose drink has that code, or null.
    DrinkItemWin* getDrinkItemWithCode(const std::string& code) const;
    // Per frame: the more-below mark.
    void update(float dt) override;

    engine::ScrollView* getScrollView() const { return m_tabs.list.get(); }
    engine::ControlButton* getTab(int tab) const { return m_tabs.tab(tab); }
    engine::ControlButton* getAutoCardButton() const { return m_tabs.quickAdd.get(); }
    engine::Sprite* getDownTag() const { return m_downTag.get(); }
    DrinkItemWin* getSelectedCell() const { return m_selected.get(); }
    int getCellsMade() const { return m_cellsMade; }
    int getPointedIndex() const { return m_pointed; }
    bool isScrollPending() const { return m_scrollPending; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Takes the grid's container and shows tab 1.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void addDrinkOk(engine::Ref* code);
    void extendDrinkOk(engine::Ref* code);
    void extendDrinkOver(engine::Ref* code);
    void levelUpDrinkOk(engine::Ref* code);
    void selectCell(engine::Ref* cell);
    void scrollEnable(engine::Ref* flag);
    void pauseUpdate(engine::Ref* flag);
    // Touch scrolling on only when asked and when the tab has more drinks than two lines hold.
    void setScrolling(bool on);
    float lineHeight() const;

    DrinkTabs m_tabs;
    engine::RefPtr<engine::Sprite> m_downTag;
    engine::RefPtr<DrinkItemWin> m_selected;
    engine::RefPtr<engine::Array> m_tabDrinks;
    int m_tabCount = 0;
    int m_cellsMade = 0;
    int m_columnWidth = 0;
    int m_lineCount = 0;
    int m_contentHeight = 0;
    int m_pointed = -1;
    bool m_scrollPending = false;
};

// Whether a new capacity extension may start while the shown type is up.
bool getDrinkExtend();
// The drinks of the three types whose capacity extension runs.
int getDrinkExtendNum();

class DrinksWinLoader : public engine::ClassLoader<DrinksWinLoader, DrinksWin, engine::LayerLoader> {};
