// The older VIP window: the own level's privileges beside the next level's and what is left to recharge; opened from the main screen's VIP button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shop/VipWin.h"

namespace engine {
class Layer;
class ScrollView;
}  // namespace engine

class VipConfig;

// Read from "frm_VIP.ccbi" (class "VIPLayer") on the main screen. Filled on entry from the own player as it
// is then; a level whose row the table lacks shows as the top level. Its recharge button closes it, then
// opens the older recharge window. Main thread only.
class VipInfoWin : public VipWin {
public:
    static constexpr const char* kLayoutFile = "frm_VIP.ccbi";
    static constexpr const char* kClassName = "VIPLayer";
    static constexpr const char* kSheet = "Hire.plist";

    VipInfoWin();
    static VipInfoWin* create();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void initVipView();
    void setVipInfo(const VipConfig* row, engine::ScrollView* view, bool current);

    engine::Layer* getMaxContent() const { return m_maxContent.get(); }
    engine::Sprite* getNowLevelPicture() const { return m_level.get(); }
    engine::Sprite* getNextLevelPicture() const { return m_nextLevel.get(); }
    engine::LabelTTF* getNeedToRecharge() const { return m_toNext.get(); }
    engine::LabelTTF* getExpLabel() const { return m_progress.get(); }
    engine::LabelTTF* getNowLevelLabel() const { return m_nowLevelLabel.get(); }
    engine::LabelTTF* getNextLevelLabel() const { return m_nextLevelLabel.get(); }
    engine::ScrollView* getNowList() const { return m_nowList.get(); }
    engine::ScrollView* getNextList() const { return m_nextList.get(); }
    engine::Sprite* getDownTagNow() const { return m_downTagNow.get(); }
    engine::Sprite* getNullRight() const { return m_nullRight.get(); }
    engine::Sprite* getFullLevel() const { return m_fullLevel.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // What the window shows at the top level: no next part, the full-level mark.
    void showTopLevel();
    void closeForRecharge() override;

    engine::RefPtr<engine::Layer> m_maxContent;         // "lay_MaxContent"
    engine::RefPtr<engine::Sprite> m_nextLevel;         // "img_NextVipLV"
    engine::RefPtr<engine::LabelTTF> m_nowLevelLabel;   // "lab_NowRightLevel"
    engine::RefPtr<engine::LabelTTF> m_nextLevelLabel;  // "lab_NextRightLevel"
    engine::RefPtr<engine::ScrollView> m_nowList;       // "scr_NowRightArea"
    engine::RefPtr<engine::ScrollView> m_nextList;      // "scr_NextRightArea"
    engine::RefPtr<engine::Sprite> m_downTagNow;        // "img_DownTagNow"
    engine::RefPtr<engine::Sprite> m_downTagNext;       // "img_DownTagNext"
    engine::RefPtr<engine::Sprite> m_nullRight;         // "img_NullRight"
    engine::RefPtr<engine::Sprite> m_fullLevel;         // "img_FullLevel"
};

class VipInfoWinLoader : public engine::ClassLoader<VipInfoWinLoader, VipInfoWin, engine::LayerLoader> {};
