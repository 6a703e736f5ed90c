// Options window: tab switching, the page contents and the scrolling help and about pages.
#include "shell/widgets/UIOptionLayer.h"

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Runs a tabbed window that shows one page at a time. A tab button's handler calls setButton,
// which takes the old page down, stores the new page number, builds the new page and then moves
// the disabled state to the pressed tab; onEnter goes the same way for the settings page. The page
// table is shared by all windows, and setPageLoaders must fill in its loaders before a window
// enters. Settings and customer service become children of the window, while help and about are
// placed in the scroll view.
struct PageContent {
    const char* file;
    const char* className;
    UIOptionLayer::PageLoader loader;
};

// Indexed directly by UIOptionLayer::Page, so the rows must keep that enum's order: kAboutPage is
// 2 and picks "aboutLayer.ccbi". The loaders stay null until setPageLoaders runs.
PageContent g_pages[] = {
    {"settings.ccbi", "UISettingsLayer", nullptr},
    {"helpLayer.ccbi", "ItemAnimationLayer", nullptr},
    {"aboutLayer.ccbi", "ItemAnimationLayer", nullptr},
    {"kefu.ccbi", "UISetCsLayer", nullptr},
};

}  // namespace

UIOptionLayer::UIOptionLayer() { setTouchEnabled(true); }

void UIOptionLayer::setPageLoaders(PageLoader settings, PageLoader animations, PageLoader service) {
    g_pages[kSettingsPage].loader = settings;
    g_pages[kHelpPage].loader = animations;
    g_pages[kAboutPage].loader = animations;
    g_pages[kServicePage].loader = service;
}

UIOptionLayer* UIOptionLayer::create() {
    auto* window = new UIOptionLayer();
    // The qualified call bypasses virtual dispatch and runs the engine layer's own init. A window
    // that fails here is not yet in the autorelease pool, so it is deleted directly.
    if (!window->engine::Layer::init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

engine::SEL_CCControlHandler UIOptionLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"settingButton", cccontrol_selector(UIOptionLayer::settingButton)},
               {"helpButton", cccontrol_selector(UIOptionLayer::helpButton)},
               {"aboutButton", cccontrol_selector(UIOptionLayer::aboutButton)},
               {"onCsBtnClicked", cccontrol_selector(UIOptionLayer::onCsBtnClicked)},
               {"onCloseButton", cccontrol_selector(UIOptionLayer::onCloseButton)},
               {"onAccountCenterClicked", cccontrol_selector(UIOptionLayer::onAccountCenterClicked)}});
}

bool UIOptionLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("settingsBtn", m_settingsBtn)
                            .add("helpBtn", m_helpBtn)
                            .add("aboutBtn", m_aboutBtn)
                            .add("m_pCsBtn", m_csBtn)
                            .add("accountCenter", m_accountCenter)
                            .add("infoArea", m_infoArea)
                            .add("scrollView", m_scrollView),
                        name, node);
}

void UIOptionLayer::onEnter() {
    engine::Layer::onEnter();
    // Forgets the tab of an earlier showing, so setButton starts with no previous tab to enable
    // again.
    m_selectedTab = nullptr;
    setButton(kSettingsPage, m_settingsBtn.get());
}

void UIOptionLayer::onExit() { engine::Layer::onExit(); }

void UIOptionLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIOptionLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::ControlButton* UIOptionLayer::getTab(int page) const {
    switch (page) {
        case kSettingsPage: return m_settingsBtn.get();
        case kHelpPage: return m_helpBtn.get();
        case kAboutPage: return m_aboutBtn.get();
        case kServicePage: return m_csBtn.get();
        default: return nullptr;
    }
}

void UIOptionLayer::setButton(int page, engine::ControlButton* tab) {
    // createNode indexes g_pages with m_page unchecked, so this range test is what keeps the index
    // within the four rows. A number outside 0 to 3 leaves the current page and tab as they are.
    if (page < kSettingsPage || page > kServicePage) return;
    // The order matters: the old page goes while m_subPage still points to it, and m_page must be
    // set before createNode reads it.
    removeNode();
    m_page = page;
    createNode();
    GlobalDrawing::setDisableButton(m_selectedTab, tab);  // the tab now shown is disabled
    m_selectedTab = tab;
}

void UIOptionLayer::removeNode() {
    engine::Node* page = m_subPage;
    m_subPage = nullptr;
    // The page is not retained: only a page still among the children is touched.
    for (engine::Node* child : getChildren())
        if (child == page) {
            page->removeFromParentAndCleanup(true);
            // The removal changes the window's children, so the walk ends here.
            return;
        }
}

void UIOptionLayer::createNode() {
    // Help and about are not tracked in m_subPage, so removeNode does not take them down. Hiding
    // the scroll view here is what clears them away before another page shows.
    if (m_scrollView) {
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setVisible(false);
    }
    const PageContent& page = g_pages[m_page];
    // Without a loader the page area stays empty, yet setButton still records the page and
    // disables its tab.
    if (!page.loader) {
        engine::log(engine::LogLevel::Warn, "options page not wired: %s", page.file);
        return;
    }
    if (m_page == kSettingsPage || m_page == kServicePage) {
        m_subPage = GlobalWindows::openSubUI(page.file, page.className, page.loader(), this);
        return;
    }
    // Opened without a parent, because the scroll view takes the page as its container instead of
    // the window taking it as a child.
    engine::Node* content = GlobalWindows::openSubUI(page.file, page.className, page.loader(), nullptr);
    if (!content || !m_scrollView) return;
    m_scrollView->setContainer(content);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setVisible(true);
    // The height sets the offset below: with a view 300 high, a page of 800 gets y = -500 and a
    // page of 200 gets y = 100, so both have their top edge at the view's top.
    const engine::Size size = content->getContentSize();
    m_scrollView->setContentSize(size);
    // The top of the page at the top of the view, whether it is taller or shorter than the view.
    m_scrollView->setContentOffset(engine::Point(0, m_scrollView->getViewSize().height - size.height), false);
}

void UIOptionLayer::settingButton(engine::Ref*, engine::ControlEvent) { setButton(kSettingsPage, m_settingsBtn.get()); }

void UIOptionLayer::helpButton(engine::Ref*, engine::ControlEvent) { setButton(kHelpPage, m_helpBtn.get()); }

void UIOptionLayer::aboutButton(engine::Ref*, engine::ControlEvent) { setButton(kAboutPage, m_aboutBtn.get()); }

void UIOptionLayer::onCsBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(kServicePage, m_csBtn.get()); }

// Leaving the parent may release the last reference to the window, so no member may be touched
// after this call.
void UIOptionLayer::onCloseButton(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void UIOptionLayer::onAccountCenterClicked(engine::Ref*, engine::ControlEvent) { GlobalWindows::gotoAccountCenter(); }
