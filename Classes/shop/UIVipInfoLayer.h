// The newer VIP window: ten level buttons, the chosen level's privileges, the own level's progress; opened from the VIP packs page (the activity window's VIP tab), the second main screen and the player-info window.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shop/VipLevelChooser.h"
#include "shop/VipWin.h"

namespace engine {
class ScrollView;
}

// Read from "vip.ccbi" (class "UIVipInfoLayer"). Filled on entry from the own player as it is then; the
// level buttons choose which level's privileges the text view shows. Its recharge button opens the mall on
// its recharge tab over the club, then closes. Main thread only.
class UIVipInfoLayer : public VipWin, public VipLevelChooser {
public:
    static constexpr const char* kLayoutFile = "vip.ccbi";
    static constexpr const char* kClassName = "UIVipInfoLayer";
    static constexpr const char* kButtonFile = "vip_level_button.ccbi";
    static constexpr const char* kButtonClass = "UIVipLevelButtonNode";
    static constexpr const char* kSheet = "vip.plist";
    static constexpr int kProgressNodeTag = 101;
    static constexpr int kTextLines = 30;

    UIVipInfoLayer();
    static UIVipInfoLayer* create();
    void onEnter() override;

    void initProgressTimer();
    void createLevelButton();
    int getLevelBtnIndex() const { return m_selected; }
    void setLevelBtnIndex(int level) { m_selected = level; }
    void removeText();
    void createText(int level);
    void setLevelBtnFlagPosition(const engine::Point& at);
    // A level button's press: the text emptied, the level stored and shown, the flag moved to the button.
    int chosenLevel() const override { return m_selected; }
    void chooseLevel(int level, const engine::Point& buttonAt) override;

    engine::Sprite* getLevelSprite() const { return m_level.get(); }
    engine::LabelTTF* getTextLabel() const { return m_toNext.get(); }
    engine::LabelTTF* getProgressLabel() const { return m_progress.get(); }
    engine::ScrollView* getButtonView() const { return m_buttons.get(); }
    engine::ScrollView* getTextView() const { return m_text.get(); }
    engine::Sprite* getFlag() const { return m_flag; }
    engine::Node* getTextContent() const { return m_textContent; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void closeForRecharge() override;

    engine::RefPtr<engine::ScrollView> m_buttons;     // "m_pButtonScrollView"
    engine::RefPtr<engine::ScrollView> m_text;        // "m_pTextScrollView"
    engine::RefPtr<engine::LabelTTF> m_contentLabel;  // "m_pContentLabel"
    engine::Node* m_textContent = nullptr;            // the text view's content, which the view holds
    engine::Sprite* m_flag = nullptr;                 // child of the button view's content
    int m_selected = -1;
};

class UIVipInfoLayerLoader : public engine::ClassLoader<UIVipInfoLayerLoader, UIVipInfoLayer, engine::LayerLoader> {};
