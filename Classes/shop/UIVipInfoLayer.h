// The newer VIP window: ten level buttons, the chosen level's privileges, the own level's progress; opened from the VIP packs page (the activity window's VIP tab), the second main screen and the player-info window.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/VipLevelChooser.h"

namespace engine {
class LabelTTF;
class Node;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "vip.ccbi" (class "UIVipInfoLayer"). Filled on entry from the own player as it is then; the
// level buttons choose which level's privileges the text view shows. It swallows every touch that reaches
// it. Main thread only.
class UIVipInfoLayer : public BaseWin, public VipLevelChooser {
public:
    static constexpr const char* kLayoutFile = "vip.ccbi";
    static constexpr const char* kClassName = "UIVipInfoLayer";
    static constexpr const char* kButtonFile = "vip_level_button.ccbi";
    static constexpr const char* kButtonClass = "UIVipLevelButtonNode";
    static constexpr const char* kSheet = "vip.plist";
    static constexpr int kTouchPriority = 1;
    static constexpr int kProgressNodeTag = 101;
    static constexpr int kTextLines = 30;

    UIVipInfoLayer();
    static UIVipInfoLayer* create();
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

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

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Opens the mall on its recharge tab over the club, then closes.
    void onRechargeBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getLevelSprite() const { return m_levelSprite.get(); }
    engine::LabelTTF* getTextLabel() const { return m_textLabel.get(); }
    engine::LabelTTF* getProgressLabel() const { return m_progressLabel.get(); }
    engine::ScrollView* getButtonView() const { return m_buttons.get(); }
    engine::ScrollView* getTextView() const { return m_text.get(); }
    engine::ProgressTimer* getProgressBar() const { return m_bar; }
    engine::Sprite* getFlag() const { return m_flag; }
    engine::Node* getTextContent() const { return m_textContent; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> m_levelSprite;       // "m_pLevelSprite"
    engine::RefPtr<engine::Sprite> m_progressPosition;  // "m_pProgressPosition"
    engine::RefPtr<engine::LabelTTF> m_textLabel;       // "m_pTextLabel"
    engine::RefPtr<engine::ScrollView> m_buttons;       // "m_pButtonScrollView"
    engine::RefPtr<engine::ScrollView> m_text;          // "m_pTextScrollView"
    engine::RefPtr<engine::LabelTTF> m_contentLabel;    // "m_pContentLabel"
    engine::RefPtr<engine::LabelTTF> m_progressLabel;   // "m_pProgressLabel"
    engine::Node* m_textContent = nullptr;              // the text view's content, which the view holds
    engine::Sprite* m_flag = nullptr;                   // child of the button view's content
    engine::ProgressTimer* m_bar = nullptr;             // child of the tag-101 node
    int m_selected = -1;
};

class UIVipInfoLayerLoader : public engine::ClassLoader<UIVipInfoLayerLoader, UIVipInfoLayer, engine::LayerLoader> {};
