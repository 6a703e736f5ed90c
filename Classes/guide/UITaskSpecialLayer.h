// The newer task window's list page: five tasks, the chosen one's details, its finish buttons and the quick jump.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "guide/UITaskPage.h"

class ColorTTF;

// Read from "renwu.ccbi" (class "UITaskSpecialLayer") into the newer task window. While it lives it is
// the hub's task list page. Main thread only.
class UITaskSpecialLayer : public UITaskPage {
public:
    static constexpr int kQuickHandTag = 111222333;  // children of "m_pBgSprite"
    static constexpr int kFinishHandTag = 333222111;
    static constexpr int kMarkupTag = 123;

    UITaskSpecialLayer();
    ~UITaskSpecialLayer() override;
    static UITaskSpecialLayer* create();

    // The hands, the colour label, and the daily (0) or main (1) tasks.
    void start(int tab);
    // The running main tasks, slot A chosen (nothing calls it).
    void start();
    // The quick button's pictures by the shown task's type, or no button.
    void setQucikButton();
    void changeQuickButton(const char* normal, const char* highlighted, const char* disabled);
    // Opens where the shown task's goal is done, then closes the task window in every case.
    void doByTaskType();

    void onCompleteBtnClicked(engine::Ref* sender, engine::ControlEvent event) override;
    void onQuickBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getQuickButton() const { return m_quick.get(); }
    engine::Sprite* getBackground() const { return m_background.get(); }
    ColorTTF* getMarkup() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

protected:
    void detailsRunning() override;
    void detailsDone() override;
    void detailsText(const std::string& text) override;
    void addMembers(MemberBindings& table) override;

private:
    engine::Node* hand(int tag) const;
    void addHandsAndMarkup();

    engine::RefPtr<engine::ControlButton> m_quick;  // "m_pQuickBtn"
    engine::RefPtr<engine::Sprite> m_background;    // "m_pBgSprite"
};

class UITaskSpecialLayerLoader
    : public engine::ClassLoader<UITaskSpecialLayerLoader, UITaskSpecialLayer, engine::LayerLoader> {};
