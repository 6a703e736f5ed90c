// One outfit cell of the dress-up window: name, picture, the chosen mark and the lock of an outfit not owned.
#pragma once

#include "data/FashionConfig.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/OutfitCell.h"

class UIDressUpLayer;

// Read from "zbwuping.ccbi" (class "UIDressUpCellLayer") into the dress-up window's list. Main thread only.
class UIDressUpCellLayer : public OutfitCell {
public:
    static constexpr const char* kLayoutFile = "zbwuping.ccbi";
    static constexpr const char* kClassName = "UIDressUpCellLayer";

    UIDressUpCellLayer();
    static UIDressUpCellLayer* create();
    // Targeted at priority 2, swallowing.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The window is not retained: it holds this cell.
    void setInfo(FashionConfig* row, UIDressUpLayer* window);
    // The window chooses this outfit and shows it.
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    FashionConfig* getRow() const { return m_row.get(); }
    engine::Sprite* getSelectedMark() const { return m_chosenMark.get(); }
    engine::Sprite* getLock() const { return m_lock.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    UIDressUpLayer* m_window = nullptr;
};

class UIDressUpCellLayerLoader
    : public engine::ClassLoader<UIDressUpCellLayerLoader, UIDressUpCellLayer, engine::LayerLoader> {};
