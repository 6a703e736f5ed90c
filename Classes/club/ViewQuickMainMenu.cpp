// The main screen's quick menu: the player picks the function of the quick slot touched last.
#include "club/ViewQuickMainMenu.h"

#include "club/ClubNotifications.h"
#include "club/MainScreen.h"
#include "club/ViewMainMenu.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

namespace {

// The same eight names that ViewMainMenu's lock table uses. Their order has no effect, as they are
// bound and looked up by name; a name left out here would be null in the lock pass and keep its
// state.
const char* const kButtons[] = {"btn_Decorate", "btn_Store", "btn_Event", "btn_Hire",
                                "btn_StarCard", "btn_Rank",  "btn_Party", "btn_Clothing"};

}  // namespace

ViewQuickMainMenu* ViewQuickMainMenu::create() { return engine::createAutoreleased<ViewQuickMainMenu>(); }

bool ViewQuickMainMenu::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ViewQuickMainMenu::registerWithTouchDispatcher() {
    // Priority 1 with swallowing on: a touch this layer claims is not passed to delegates that
    // come after it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claiming each touch is also what makes ccTouchEnded arrive, where the menu decides whether to
// close.
bool ViewQuickMainMenu::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ViewQuickMainMenu::ccTouchMoved(engine::Touch*, engine::Event*) {}

void ViewQuickMainMenu::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || GlobalDrawing::touchInNode(m_back.get(), touch->getLocation())) return;
    // The main screen is told before the removal, because the removal may release this menu and
    // has to stay the last step.
    if (MainScreen* screen = GlobalRegistry::get()->mainScreen) screen->setQuickMenuOpen(false);
    removeFromParentAndCleanup(true);
}

void ViewQuickMainMenu::onEnter() {
    engine::Layer::onEnter();
    // Sets the locks at once; the notification registered next covers later changes while the menu
    // is open.
    initViewButton();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ViewQuickMainMenu::initViewButton),
                                                           ClubNotifications::kOpenMenuButton, nullptr);
}

void ViewQuickMainMenu::onExit() {
    engine::Layer::onExit();
    // Pairs with onEnter, so a menu that is off screen is no longer called.
    engine::NotificationCenter::getInstance()->removeObserver(this, ClubNotifications::kOpenMenuButton);
}

engine::ControlButton* ViewQuickMainMenu::button(const char* name) const {
    auto it = m_buttons.find(name);
    // Null stands for a name that was not bound; the lock pass accepts that.
    return it == m_buttons.end() ? nullptr : it->second.get();
}

void ViewQuickMainMenu::initViewButton(engine::Ref*) {
    ViewMainMenu::applyLevelLocks([this](const char* name) { return button(name); });
}

void ViewQuickMainMenu::onBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The tag is read before the removal below, which may release the button along with the menu.
    if (MainScreen* screen = GlobalRegistry::get()->mainScreen) screen->changeSelectBtn(node->getTag());
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler ViewQuickMainMenu::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"on_btn_Operate", cccontrol_selector(ViewQuickMainMenu::onBtnClicked)}});
}

bool ViewQuickMainMenu::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add("img_Back", m_back);
    // Indexing creates the empty slot that the binding fills, and std::map keeps it in place while
    // further names are added.
    for (const char* b : kButtons) table.add(b, m_buttons[b]);
    return BIND_MEMBERS(table, name, node);
}
