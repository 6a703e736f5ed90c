// One decoration of the mall with its price, lock and buy and give buttons ("shangchengbuild.ccbi"); no window lays it out.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/MallGoodsParts.h"

class BuildConfig;
namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "shangchengbuild.ccbi" (class "UIMallZXItemLayer") into a scroll view's container. The
// sprites "money" and "lvtag" hold their labels as children tagged 1. Buy opens the purchase box, give
// the gift picker (its button is off from entering the scene), each only while the pressed button shows
// in the scroll view. Registers no touch handler. Main thread only.
class UIMallZXItemLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangchengbuild.ccbi";
    static constexpr const char* kClassName = "UIMallZXItemLayer";

    static UIMallZXItemLayer* create();
    void onEnter() override;

    void setItem(BuildConfig* row);
    void onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent event);
    void onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent event);

    BuildConfig* getItem() const { return m_row.get(); }
    engine::Sprite* getLock() const { return m_lock.get(); }
    engine::Sprite* getMoney() const { return m_money.get(); }
    engine::ControlButton* getBuyButton() const { return m_buy.get(); }
    engine::ControlButton* getGiveButton() const { return m_give.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<BuildConfig> m_row;  // held, should the tables be read again meanwhile
    MallGoodsParts m_goods;
    engine::RefPtr<engine::Sprite> m_money;        // "money"
    engine::RefPtr<engine::Sprite> m_lock;         // "lvtag"
    engine::RefPtr<engine::ControlButton> m_buy;   // "buyBtn"
    engine::RefPtr<engine::ControlButton> m_give;  // "giveBtn"
};

class UIMallZXItemLayerLoader
    : public engine::ClassLoader<UIMallZXItemLayerLoader, UIMallZXItemLayer, engine::LayerLoader> {};
