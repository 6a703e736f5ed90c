// The mall's hot page: the hot items in one row and two gift packs ("shangcheng_rm.ccbi").
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
}

// Read from "shangcheng_rm.ccbi" (class "UIMallRMLayer") into the mall. The row is built once, from the
// on-sale items whose "hot" is 1, half a view apart; the pack buttons open the count box for the item
// rows "giftSpring" and "giftEgypt" without the VIP test. Swallows every touch it receives, asked after
// the controls: at the controls' own priority the page, registered after the mall's tabs and close
// button, would take their touches and hold the player on this tab.
class UIMallRMLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangcheng_rm.ccbi";
    static constexpr const char* kClassName = "UIMallRMLayer";
    static constexpr const char* kPackA = "giftSpring";
    static constexpr const char* kPackB = "giftEgypt";
    static constexpr int kTouchPriority = engine::kControlTouchPriority + 1;
    static constexpr float kRowY = 10;

    static UIMallRMLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    using engine::Layer::init;
    // Builds the row, its scroll view moved to the world point the mall gives (its "scrollNode" in its
    // background's space).
    void init(const engine::Point& rowPlace);

    void onBuyButtonAClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuyButtonBClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_view.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void openPack(const std::string& code);

    engine::RefPtr<engine::ScrollView> m_view;  // "scrollView"
};

class UIMallRMLayerLoader : public engine::ClassLoader<UIMallRMLayerLoader, UIMallRMLayer, engine::LayerLoader> {};
