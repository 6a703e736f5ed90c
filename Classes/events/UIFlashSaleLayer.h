// The flash sale panel of the activity window: today's three packs and their rewards.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class Event3Config;

// Read from "huodong2_xianshiqianggou.ccbi" (layout class "UIFlashSaleLayer") as tab 2's panel, on a day of
// the sale only. Today's "event3" row gives the packs' gold values and their rewards: the entries of
// "reward1", "reward2" and "reward3" in order fill six slots (A; B, B1; C, C1, C2); further entries, and
// entries of a kind the panel cannot picture, show nothing.
class UIFlashSaleLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_xianshiqianggou.ccbi";
    static constexpr const char* kClassName = "UIFlashSaleLayer";
    static constexpr int kSlots = 6;
    static constexpr int kDayHolderTag = 101;

    static UIFlashSaleLayer* create();
    bool init() override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void onABuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getSlotPicture(int position) const;
    engine::LabelTTF* getSlotCount(int position) const;
    engine::LabelTTF* getCaption(int pack) const;  // 0 A, 1 B, 2 C

private:
    void buy(int pack);

    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_pictures;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_captions;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_counts;
    Event3Config* m_row = nullptr;  // a stored table row
};

class UIFlashSaleLayerLoader
    : public engine::ClassLoader<UIFlashSaleLayerLoader, UIFlashSaleLayer, engine::LayerLoader> {};
