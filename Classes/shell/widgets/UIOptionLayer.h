// The options window "shezhi.ccbi"; opened from the second main screen's settings button, off the live road.
// Four tabs (settings, help, about, customer service) over one page at a time, and the platform's account centre.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/BaseWin.h"

class UIOptionLayer : public BaseWin {
public:
    enum Page { kSettingsPage = 0, kHelpPage = 1, kAboutPage = 2, kServicePage = 3 };

    static UIOptionLayer* create();
    // The loaders of the pages' classes, which live with their features (the settings and customer-service
    // pages, and the animated help and about pages); the shell's navigation hands them over at start-up.
    using PageLoader = engine::NodeLoader* (*)();
    static void setPageLoaders(PageLoader settings, PageLoader animations, PageLoader service);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Opens on the settings page, whatever was shown before.
    void onEnter() override;
    void onExit() override;
    // Swallows every touch at priority 1: the window's own controls, registered later, come first.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Shows a page with its tab button disabled and the previous tab enabled again.
    void setButton(int page, engine::ControlButton* tab);
    void createNode();
    void removeNode();

    void settingButton(engine::Ref* sender, engine::ControlEvent event);
    void helpButton(engine::Ref* sender, engine::ControlEvent event);
    void aboutButton(engine::Ref* sender, engine::ControlEvent event);
    void onCsBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseButton(engine::Ref* sender, engine::ControlEvent event);
    void onAccountCenterClicked(engine::Ref* sender, engine::ControlEvent event);

    int getPage() const { return m_page; }
    engine::ControlButton* getSelectedTab() const { return m_selectedTab; }
    // The settings or customer-service page inside the window; null while help or about shows.
    engine::Node* getSubPage() const { return m_subPage; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::ControlButton* getTab(int page) const;

private:
    UIOptionLayer();

    engine::RefPtr<engine::ControlButton> m_settingsBtn;
    engine::RefPtr<engine::ControlButton> m_helpBtn;
    engine::RefPtr<engine::ControlButton> m_aboutBtn;
    engine::RefPtr<engine::ControlButton> m_csBtn;
    engine::RefPtr<engine::ControlButton> m_accountCenter;
    int m_page = kSettingsPage;
    engine::ControlButton* m_selectedTab = nullptr;  // not retained
    engine::Node* m_subPage = nullptr;               // a child, not retained
    engine::RefPtr<engine::Sprite> m_infoArea;
    engine::RefPtr<engine::ScrollView> m_scrollView;
};

class UIOptionLayerLoader : public engine::ClassLoader<UIOptionLayerLoader, UIOptionLayer, engine::LayerLoader> {};
