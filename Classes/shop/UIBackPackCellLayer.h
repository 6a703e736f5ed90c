// One material cell of the backpack: the item's name, count, picture and text, with sell and give.
#pragma once

#include <string>

#include "data/ItemObj.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "cailiao.ccbi" (class "UIBackPackCellLayer") into the backpack's grid. Main thread only.
class UIBackPackCellLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "cailiao.ccbi";
    static constexpr const char* kClassName = "UIBackPackCellLayer";

    static UIBackPackCellLayer* create();
    bool init() override;
    // As the props cell: only the touches that fall on the cell.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setIconInfo(ItemObj* item);
    // Sell opens the sell box; give opens the gift picker with the item's row (kind 1, give).
    void onSellButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGiveButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    ItemObj* getItem() const { return m_item.get(); }
    const std::string& getCode() const { return m_code; }
    int getSellPrice() const { return m_sellPrice; }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<ItemObj> m_item;
    std::string m_code;
    int m_num = 0;
    int m_sellPrice = 0;
    engine::RefPtr<engine::LabelTTF> m_name;   // "t"
    engine::RefPtr<engine::LabelTTF> m_count;  // "n"
    engine::RefPtr<engine::Sprite> m_icon;     // "i"
    engine::RefPtr<engine::LabelTTF> m_text;   // "m_pTextLabel"
};

class UIBackPackCellLayerLoader
    : public engine::ClassLoader<UIBackPackCellLayerLoader, UIBackPackCellLayer, engine::LayerLoader> {};
