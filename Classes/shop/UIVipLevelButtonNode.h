// One level button of the newer VIP window; a press shows that level's privileges.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class VipLevelChooser;

// Read from "vip_level_button.ccbi" (class "UIVipLevelButtonNode") into the VIP window's button list; its
// control button carries the tag 1. Main thread only.
class UIVipLevelButtonNode : public BaseWin {
public:
    static constexpr int kButtonTag = 1;

    static UIVipLevelButtonNode* create();

    void initInfo(VipLevelChooser* owner, int level);
    // The button's pictures: "vip_3%d.png" with the index (vip_30.png for level 1 to vip_39.png for 10).
    void changeBtnSprite(int index);
    void onBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    int getLevel() const { return m_level; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    int m_level = 0;
    VipLevelChooser* m_owner = nullptr;  // the window whose list holds this button
};

class UIVipLevelButtonNodeLoader
    : public engine::ClassLoader<UIVipLevelButtonNodeLoader, UIVipLevelButtonNode, engine::LayerLoader> {};
