// One cell of the older drinks window: a drink with prices, stock, lock and extension; the live window lays it out.
#pragma once

#include <string>

#include "drinks/Drink.h"
#include "drinks/DrinkRowParts.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/BaseWin.h"

// Read from "cell_WineItem.ccbi" (layout class "WineItemLayer") into the grid's container. Main thread
// only. A new drink list shows after the next tab change.
class DrinkItemWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_WineItem.ccbi";
    static constexpr const char* kClassName = "WineItemLayer";
    static constexpr int kArrowTag = 1000;
    static constexpr const char* kSelectNotice = "DRINK_ITEM_SELECT";

    static DrinkItemWin* create();

    void onEnter() override;  // choice mark and extension layer hidden

    // Shows the drink and starts the 1-second extension countdown; allowed is not used by this cell.
    void setDrink(Drink* drink, bool allowed);
    void setDrinkMoney();
    void setDrinkIcon();
    void setDrinkName();
    void setDrinkAmount();
    // Shows the lock of a drink not yet open by the type of its next level's row.
    void setDrinkState();
    // Once a second: the extension bar and its countdown.
    void extendDrinkProgress(float dt = 0);
    void beSelect(bool selected);
    void setTaskType(int type) { m_taskType = type; }
    void setExtend(bool) {}
    std::string getDrinkCode() const { return m_row.code(); }

    // A tap (not the end of a drag) opens the drink's info tip beside the cell.
    void on_btn_WineItem(engine::Ref* sender, engine::ControlEvent event);

    Drink* getDrink() const { return m_row.drink.get(); }
    int getTaskType() const { return m_taskType; }
    engine::ProgressTimer* getExtendBar() const { return m_row.bar.get(); }
    engine::LabelTTF* getStockLabel() const { return m_row.stock.get(); }
    engine::LabelTTF* getStockMaxLabel() const { return m_stockMax.get(); }
    engine::LabelTTF* getSellPriceLabel() const { return m_row.sell.get(); }
    engine::LabelTTF* getBuyCostLabel() const { return m_row.buy.get(); }
    engine::LabelTTF* getLockLabel() const { return m_row.lockText.get(); }
    engine::LayerColor* getLockShade() const { return m_lockBlack.get(); }
    engine::Layer* getExtendInfo() const { return m_expandInfo.get(); }
    engine::Sprite* getChoiceMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    DrinkRowParts m_row;
    engine::RefPtr<engine::LabelTTF> m_stockMax;
    engine::RefPtr<engine::LayerColor> m_lockBlack;
    engine::RefPtr<engine::Layer> m_expandInfo;
    engine::RefPtr<engine::Sprite> m_choose;

    int m_taskType = 0;
};

class DrinkItemWinLoader : public engine::ClassLoader<DrinkItemWinLoader, DrinkItemWin, engine::LayerLoader> {};
