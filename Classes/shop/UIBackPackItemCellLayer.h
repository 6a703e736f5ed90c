// One props cell of the backpack: the item's name, count, picture and text, with use and sell.
#pragma once

#include "data/ItemObj.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "daoju.ccbi" (class "UIBackPackItemCellLayer") into the backpack's grid. Main thread only.
class UIBackPackItemCellLayer : public engine::Layer,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "daoju.ccbi";
    static constexpr const char* kClassName = "UIBackPackItemCellLayer";

    static UIBackPackItemCellLayer* create();
    bool init() override;
    // Targeted at priority 1: claims and swallows the touches that fall on the cell, so a cell never
    // takes the touches of the cells and buttons beside it.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Name and text of the item's code, "x%d" of the owned count, its picture; use only for a usable row.
    void setIconInfo(ItemObj* item);
    // Use and sell, each only while the pressed button lies inside the grid's view.
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSellBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    ItemObj* getItem() const { return m_item.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getTextLabel() const { return m_text.get(); }
    engine::ControlButton* getUseButton() const { return m_use.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<ItemObj> m_item;
    engine::RefPtr<engine::LabelTTF> m_name;        // "t"
    engine::RefPtr<engine::LabelTTF> m_count;       // "n"
    engine::RefPtr<engine::Sprite> m_icon;          // "i"
    engine::RefPtr<engine::LabelTTF> m_text;        // "m_pTextLabel"
    engine::RefPtr<engine::ControlButton> m_use;    // "m_pUseBtn"
};

class UIBackPackItemCellLayerLoader
    : public engine::ClassLoader<UIBackPackItemCellLayerLoader, UIBackPackItemCellLayer, engine::LayerLoader> {};
