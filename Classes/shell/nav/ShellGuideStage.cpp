// The shell's side of the guides: their dialog and overlay, and the windows their steps drive.
#include "shell/nav/ShellGuideStage.h"

#include <string>

#include "club/GameScene.h"
#include "club/GarbageObject.h"
#include "club/HoodlumNPC.h"
#include "club/ItemAnimationLayer.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/MapControlLayer.h"
#include "club/MapRootLayer.h"
#include "club/RoleControllLayer.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkButton.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "drinks/UILevelUpDrinkLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "guide/LocalPartyItemLayer.h"
#include "guide/LocalPartyItemObject.h"
#include "guide/LocalPartyMainUI.h"
#include "guide/LocalPartyMapLayer.h"
#include "guide/MsgBoxGuide.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/UIGuideLayer.h"
#include "guide/UITaskRootLayer.h"
#include "guide/UITaskSpecialLayer.h"
#include "shell/boxes/UIMessageBoxLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "shop/UIDressUpCellLayer.h"
#include "shop/UIDressUpLayer.h"
#include "shop/UIMallBuyLayer.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/FriendsWindowsEntry.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/NeighboringPopleCCBLayer.h"
#include "social/NeighboringSearchLayer.h"
#include "social/SysRecommenNode.h"
#include "social/UIFriendsLayer.h"
#include "social/UIMyFriendsLayer.h"
#include "staff/UIEmployFriendsLayer.h"
#include "staff/UIEmployLayer.h"

namespace {

using Target = GuideStage::Target;
// Plays the steps of two guides on the real windows. A step number comes in through act or
// actOlder; the step usually calls the click handler of the button the step before pointed at,
// then looks up the next button and returns it as a Target. showOverlay and showOlderOverlay take
// such a Target and aim a UIGuideLayer at it. Windows are looked up anew in each step, by tag or
// through the hub's pointers, and a missing one gives an empty target. Each guide has its own
// overlay.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// Tags the steps find their windows and nodes by.
constexpr int kDrinksTag = 21, kExtendTag = 999, kLevelUpTag = 666, kHireTag = 994, kPickerTag = 993;
// The party window shares the value 999 with kExtendTag, and both are looked up among the club's
// children. The steps that want the extension window therefore cast what they find to its class.
constexpr int kPurchaseBoxTag = 998, kPartyWindowTag = 999, kFirstPartyTag = 100, kFirstGoodsTag = 100;
constexpr int kTaskFrameTag = 456, kGuideOutfitTag = 101;
constexpr int kHooliganTag = 900, kHooliganButtonTag = 102, kChairTag = 654321, kChairHandTag = 123321;
constexpr int kGarbageTag = 1234;
constexpr int kDarkZ = 90, kBoxZ = 99;
constexpr const char* kGuideDrink = "Earthquake";
constexpr const char* kUiClose = "UI_CLOSE";

Global* hub() { return Global::instance(); }
engine::Node* club() { return hub()->gameScene; }
// Searches the direct children of the club and no deeper; windows inside another layer need
// childOf on top of this.
engine::Node* clubChild(int tag) { return club() ? club()->getChildByTag(tag) : nullptr; }
UINewMainGameMenuLayer* menu() { return hub()->mainGameMenuLayer; }
// Buttons are asked for by name from the menu; null when there is no menu, which press() turns
// into an empty target.
engine::Node* menuButton(const char* name) { return menu() ? menu()->button(name) : nullptr; }
void openMenuEntry(int n) {
    if (menu()) menu()->open(n);
}

// Accepts the result of a lookup unchecked: a null node gives kNone, for which pointOverlay does
// nothing.
Target press(engine::Node* node) { return {node, node ? Target::kPress : Target::kNone}; }
Target tapAnywhere(engine::Node* node) { return {node, node ? Target::kTapAnywhere : Target::kNone}; }
// The only helper here that returns a kind without a node; the overlay is then set up with no node
// to point at.
Target spinner() { return {nullptr, Target::kSpinner}; }
// Passes a null parent through as null, so lookups can be nested and one missing link empties the
// whole chain.
engine::Node* childOf(engine::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

engine::Node* descendantTagged(engine::Node* node, int tag) {
    if (!node) return nullptr;
    // Tests a child, then everything below it, and only then the next sibling. With children A,
    // which holds a node tagged 5, and B, itself tagged 5, a search for 5 finds the one inside A.
    // The starting node is not tested.
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = descendantTagged(child, tag)) return found;
    }
    return nullptr;
}

// The first node of the kind under the node, depth first in child order: a list's first card.
template <class T>
T* firstOf(engine::Node* node) {
    // The starting node itself is not a candidate, just what lies below it.
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* found = firstOf<T>(child)) return found;
    }
    return nullptr;
}

UIDrinksLayer* drinks() {
    // The window on the club under its tag comes first; the hub's pointer is used when that tag is
    // missing or belongs to a node of another class.
    if (auto* shown = dynamic_cast<UIDrinksLayer*>(clubChild(kDrinksTag))) return shown;
    return hub()->drinksLayer;
}
// Null until the drinks window is there and lists this drink, so it has to be asked for again
// after a step has opened the window.
UIDrinkItemBar* guideDrink() { return drinks() ? drinks()->getDrinkItemWithCode(kGuideDrink) : nullptr; }
UIEmployLayer* hire() { return dynamic_cast<UIEmployLayer*>(clubChild(kHireTag)); }
UIEmployFriendsLayer* picker() { return dynamic_cast<UIEmployFriendsLayer*>(clubChild(kPickerTag)); }
UIFitmentRootLayer* decoration() { return hub()->fitmentRootLayer; }
ItemObjectLayer* objects() { return hub()->itemObjectLayer; }

// drinks() is asked after the click, because the click is what brings the window up.
void openDrinks() {
    if (menu()) menu()->onDrinksBtnClicked(nullptr);
    // The list stands still while the guide points into it.
    if (drinks() && drinks()->getScrollView()) drinks()->getScrollView()->setTouchEnabled(false);
}

// The frame's close button: the button whose touch runs the frame's close handler.
engine::ControlButton* closeButtonOf(RootWin* frame, engine::Node* node) {
    if (!frame || !node) return nullptr;
    // The frame stays the same through the recursion while node goes deeper: the handler's target
    // is the frame, however far down the button sits. Asking for the action needs no tag or name
    // on the button.
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (button && button->hasTargetWithAction(frame, cccontrol_selector(RootWin::on_btn_Close), kUp)) return button;
        if (engine::ControlButton* found = closeButtonOf(frame, child)) return found;
    }
    return nullptr;
}

// The quest book's frame is looked up on the menu, not on the club where most windows of these
// steps hang.
RootWin* taskFrame() { return dynamic_cast<RootWin*>(childOf(menu(), kTaskFrameTag)); }

// The task window the menu's task button opened: the newer one when there is one, else the quest book's
// frame (the newer menu opens the older quest book).
Target taskWindowClose() {
    if (UITaskRootLayer* window = hub()->uiTaskRootLayer) return press(window->getCloseButton());
    RootWin* frame = taskFrame();
    // The frame is passed twice, once as the handler's target and once as the node where the
    // search begins.
    return press(closeButtonOf(frame, frame));
}
void closeTaskWindow() {
    // Makes the same choice as taskWindowClose, so the window closed is the one whose button was
    // pointed at. The newer window is closed through its click handler, the older one through
    // close().
    if (UITaskRootLayer* window = hub()->uiTaskRootLayer) return window->onCloseBtnClicked(nullptr, kUp);
    if (RootWin* frame = taskFrame()) frame->close();
}
Target taskCompleteButton() {
    // The page is read from the hub when called, so this has to run after the click that opens the
    // task window.
    UITaskSpecialLayer* page = hub()->uiTaskSpecialLayer;
    return press(page ? page->getCompleteButton() : nullptr);
}

// The local party's item layer and the guide's chair and counter in it.
constexpr int kGuideChairId = 2880, kGuideCounterId = 2881;
LocalPartyItemLayer* partyItems() {
    // There is no item layer without a party map, and the null passes on through partyBuilding to
    // the steps.
    LocalPartyMapLayer* map = LocalPartyMapLayer::myLayer();
    return map ? map->getPartyItemLayer() : nullptr;
}
LocalPartyItemObject* partyBuilding(int id) { return partyItems() ? partyItems()->getItemBuilding(id) : nullptr; }
// The drink button under the counter's bartender.
DrinkButton* guideDrinkButton() {
    // Goes down by tags from the counter to its picture, the bartender and the button. A link that
    // is missing anywhere on the way ends in null.
    engine::Node* bartender = childOf(childOf(partyBuilding(kGuideCounterId), LocalPartyItemObject::kPictureTag),
                                      LocalPartyItemObject::kBartenderTag);
    return dynamic_cast<DrinkButton*>(childOf(bartender, LocalPartyItemObject::kDrinkButtonTag));
}
float scaled(float x) { return RetinaTools::ResolutionScale(x); }
// An empty node of the given size (scaled) at the place for the overlay to point at.
engine::Node* pressArea(engine::Node* parent, float width, float height, const engine::Point& at) {
    if (!parent) return nullptr;
    // The area draws nothing and just gives the overlay a rectangle. As a child of parent it moves
    // with it and stays until it is removed with it; each call adds another one. The size is
    // scaled here, while the caller has to scale the position.
    engine::Node* area = engine::Node::create();
    area->setContentSize(engine::Size(scaled(width), scaled(height)));
    area->setPosition(at);
    parent->addChild(area);
    return area;
}

// The newer friends windows under their preloading layers on the club scene, and the information card.
UIMyFriendsLayer* myFriends() {
    // Null until the window hangs inside its preloading layer. In the newer guide step 802 opens
    // it and returns no target, and step 804 looks for it.
    return dynamic_cast<UIMyFriendsLayer*>(childOf(clubChild(kOpenMyFriendsTag), UIMyFriendsLayer::kTag));
}
UIFriendsLayer* friendFinder() {
    return dynamic_cast<UIFriendsLayer*>(childOf(clubChild(kOpenFriendsTag), UIFriendsLayer::kTag));
}
FriendsBaseInfoLayer* infoCard() { return dynamic_cast<FriendsBaseInfoLayer*>(clubChild(FriendsBaseInfoLayer::kTag)); }
// The cast matters because a tag is just a number: a node of another class under 998 counts as no
// purchase box.
UIMallBuyLayer* purchaseBox() { return dynamic_cast<UIMallBuyLayer*>(clubChild(kPurchaseBoxTag)); }

HoodlumNPC* guideHooligan() { return dynamic_cast<HoodlumNPC*>(childOf(objects(), kHooliganTag)); }
engine::Node* hooliganButton(HoodlumNPC* hooligan) {
    // The button is sought under the hooligan's child with tag 0, first as a direct child and then
    // at any depth.
    engine::Node* walker = childOf(hooligan, 0);
    if (engine::Node* button = childOf(walker, kHooliganButtonTag)) return button;
    return descendantTagged(walker, kHooliganButtonTag);
}
Target addGuideHooligan(bool fixedStart) {
    if (!objects()) return {};
    // fixedStart comes from the step: the newer guide passes true in 1102, the older one false in
    // 4309.
    HoodlumNPC* hooligan = HoodlumNPC::create("lm.ccbi", fixedStart);
    if (!hooligan) return {};
    // guideHooligan finds him by this tag, so the click steps 1103 and 4310 and both follow
    // methods depend on it.
    hooligan->setTag(kHooliganTag);
    objects()->addChild(hooligan);
    return press(hooliganButton(hooligan));
}

void moveMap(float y, float seconds) {
    // x is passed as 0 each time, so callers choose just y and the duration. Without a map control
    // the call does nothing.
    if (MapControlLayer* control = hub()->mapControlLayer)
        control->updateMapRootLayerPosition(engine::Point(0, y), seconds);
}

void pointOverlay(UIGuideLayer* overlay, const Target& target) {
    switch (target.kind) {
        case Target::kPress: overlay->initWithNode(target.node); break;
        case Target::kTapAnywhere:
            overlay->initWithNode(target.node);
            // Set after initWithNode, so nothing that call does to the flag can undo it.
            overlay->tapAnywhere = true;
            break;
        // Blocker and spinner both pass no node; the second argument tells them apart, false for
        // the blocker and true for the spinner.
        case Target::kBlocker: overlay->initWithNode(nullptr, false); break;
        case Target::kSpinner: overlay->initWithNode(nullptr, true); break;
        // An empty target leaves the overlay as create() made it. It is still attached and stays
        // there until it is removed or replaced.
        default: break;
    }
}

}  // namespace

// Constructor and destructor are defined here, where the classes behind the held references are
// complete.
ShellGuideStage::ShellGuideStage() = default;
ShellGuideStage::~ShellGuideStage() = default;

// ---- the new-player guide's dialog and overlay ----

void ShellGuideStage::openDialog() { MsgBoxGuide::createDlg(); }

// No pointer to the dialog is kept, unlike the older box in m_olderBox; showPage and setDialogTaps
// go through createDlg each time and accept a null result.
void ShellGuideStage::showPage(int subStep) {
    if (MsgBoxGuide* dialog = MsgBoxGuide::createDlg()) dialog->setMessage(subStep);
}

void ShellGuideStage::setDialogTaps(bool taps) {
    if (MsgBoxGuide* dialog = MsgBoxGuide::createDlg()) dialog->acceptsTaps = taps;
}

void ShellGuideStage::closeDialog() { MsgBoxGuide::close(); }

void ShellGuideStage::showOverlay(const Target& target) {
    // The old overlay goes before anything else is tried, so it is gone even when no scene runs or
    // no new overlay can be made.
    removeOverlay();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    UIGuideLayer* overlay = UIGuideLayer::create();
    if (!scene || !overlay) return;
    // The reference is kept apart from the scene's own, so the overlay stays a valid object when
    // the scene drops it, and its parent can still be asked for.
    m_overlay = engine::RefPtr<UIGuideLayer>(overlay);
    // Attached only when create() has not already given it a parent, since a node can have just
    // one.
    if (!overlay->getParent()) scene->addChild(overlay);
    pointOverlay(overlay, target);
}

void ShellGuideStage::removeOverlay() {
    // An overlay that has already lost its parent needs no removal; the reset then lets go of the
    // last hold this class has on it.
    if (m_overlay && m_overlay->getParent()) m_overlay->removeFromParentAndCleanup(true);
    m_overlay.reset();
}

// The reference outlives the overlay's place in the scene, so holding one is not enough: the
// parent shows whether it is still up.
bool ShellGuideStage::overlayShown() const { return m_overlay && m_overlay->getParent(); }

// Aims the overlay that is already up at the button's present place instead of building a new one.
// If the hooligan, the overlay or the button is missing, nothing changes.
void ShellGuideStage::followHooligan() {
    HoodlumNPC* hooligan = guideHooligan();
    if (hooligan && overlayShown())
        if (engine::Node* button = hooliganButton(hooligan)) m_overlay->initWithNode(button);
}

void ShellGuideStage::pointAtFirstParty() {
    // The expected place is a node tagged 100 inside another node tagged 100 in the party window.
    // If that pair is incomplete, the first node tagged 100 at any depth is taken, which can be
    // the outer one.
    engine::Node* entry = childOf(childOf(clubChild(kPartyWindowTag), kFirstPartyTag), kFirstPartyTag);
    if (!entry) entry = descendantTagged(clubChild(kPartyWindowTag), kFirstPartyTag);
    if (entry && overlayShown()) m_overlay->initWithNode(entry);
}

void ShellGuideStage::makeDarkLayer() {
    // A layer from an earlier call is taken down first, so one at most is up.
    if (m_dark && m_dark->getParent()) m_dark->removeFromParentAndCleanup(true);
    m_dark = engine::RefPtr<engine::LayerColor>(engine::LayerColor::create());
    // Without a club the layer is held but not shown. At 90 it lies under the older guide's box,
    // which is put on the same club at 99.
    if (club()) club()->addChild(m_dark.get(), kDarkZ);
}

void ShellGuideStage::setDarkOpacity(int opacity) {
    // Does nothing before makeDarkLayer has run. The opacity has to be 0 to 255, because the cast
    // keeps eight bits: 255 stays 255, but 256 would become 0.
    if (m_dark) m_dark->setOpacity(static_cast<unsigned char>(opacity));
}

// ---- the new-player guide's steps ----

GuideStage::Target ShellGuideStage::act(int subStep) {
    // The hundreds pick the group: 203 / 100 is 2 and goes to actDrinks, 1002 / 100 is 10 and goes
    // to actTasks. 601 gives 6, which has no group, and falls to the second switch.
    switch (subStep / 100) {
        case 2: return actDrinks(subStep);
        case 3: return actHire(subStep);
        case 4: return actDecoration(subStep);
        case 10: return actTasks(subStep);
        default: break;
    }
    switch (subStep) {
        // The usual pair of steps: this one opens the menu entry and points at the button, and the
        // next one, 602, calls that button's handler.
        case 601: openMenuEntry(7); return press(menuButton("m_PartyButton"));
        case 602:
            if (menu()) menu()->onPartyBtnClicked(nullptr);
            return {};
        // x is moved by -90, half of the 180 width. Both go through the same scaling, so the
        // proportion holds at other resolutions.
        case 701: return press(pressArea(partyBuilding(kGuideChairId), 180, 150, engine::Point(scaled(-90), 0)));
        case 702: {
            LocalPartyItemObject* chair = partyBuilding(kGuideChairId);
            // partyItems() needs no test here: a chair was found, and partyBuilding can find one
            // only through that layer.
            if (chair && chair->getItemBuild())
                partyItems()->checkChair(engine::Point(static_cast<float>(chair->getItemBuild()->x),
                                                       static_cast<float>(chair->getItemBuild()->y)));
            return {nullptr, Target::kBlocker};  // until the player's figure sits down
        }
        case 704: {
            if (partyItems()) partyItems()->sitdownToMoveon();
            // Looked up after sitdownToMoveon, so the search sees the counter as that call leaves
            // it.
            DrinkButton* button = guideDrinkButton();
            if (!button) return {};
            const engine::Point at = button->getPosition();
            // The area becomes a sibling of the button, because the button's position is given in
            // the coordinates of its parent.
            return press(pressArea(button->getParent(), 80, 80, engine::Point(at.x + scaled(40), at.y - scaled(40))));
        }
        case 705:
            if (DrinkButton* button = guideDrinkButton()) button->onDrinkButtonClicked(button, kUp);
            // Read after the click on the drink, which is what can bring the message box up.
            return press(hub()->messageBoxLayer ? hub()->messageBoxLayer->getOkButton() : nullptr);
        case 706:
            if (hub()->messageBoxLayer) hub()->messageBoxLayer->onCCControlOkClicked(nullptr, kUp);
            // current() gives null when there is no party screen, and the target is then empty.
            return press(LocalPartyMainUI::current() ? LocalPartyMainUI::current()->getGoHomeButton() : nullptr);
        case 801: openMenuEntry(4); return press(menuButton("m_FriendsButton"));
        case 802:
            if (menu()) menu()->onFriendsBtnClicked(nullptr);
            return {};
        case 804: return press(myFriends() ? myFriends()->getFindFriendsButton() : nullptr);
        case 805:
            if (myFriends()) myFriends()->onFindFriends(nullptr, kUp);
            return {};
        case 806: return press(friendFinder() ? friendFinder()->getTjNode() : nullptr);
        case 807: {
            UIFriendsLayer* finder = friendFinder();
            // The first card is found by tag in the finder's strip and clicked, and the
            // information card is looked up only after that. A strip without cards yet skips the
            // click.
            auto* first = dynamic_cast<SysRecommenNode*>(
                childOf(finder ? finder->getStrip() : nullptr, UIFriendsLayer::kFirstCardTag));
            if (first) first->onClickButton(nullptr, kUp);
            return press(infoCard() ? infoCard()->getAddFriendsButton() : nullptr);
        }
        case 808:
            if (infoCard()) infoCard()->onAddFriends(nullptr, kUp);
            return press(friendFinder() ? friendFinder()->getCloseButton() : nullptr);
        case 809:
            if (friendFinder()) friendFinder()->onCCControlButtonClicked(nullptr, kUp);
            return {};
        case 901: return press(menuButton("m_DressUpButton"));
        case 902: {
            if (menu()) menu()->onDressUpBtnClicked(nullptr);
            UIDressUpLayer* window = hub()->dressUpLayer;
            // The cell sits in the list's inner container, not in the list itself, and is found
            // there by the guide outfit's tag.
            auto* cell = window && window->getList()
                             ? dynamic_cast<UIDressUpCellLayer*>(
                                   window->getList()->getContainer()->getChildByTag(kGuideOutfitTag))
                             : nullptr;
            return press(cell ? cell->getButton() : nullptr);
        }
        case 903: {
            UIDressUpLayer* window = hub()->dressUpLayer;
            if (!window || !window->getList()) return {};
            // Clicks the same cell that 902 pointed at, found again by its tag because no pointer
            // is kept between steps.
            if (auto* cell = dynamic_cast<UIDressUpCellLayer*>(
                    window->getList()->getContainer()->getChildByTag(kGuideOutfitTag)))
                cell->onButtonClicked(nullptr, kUp);
            return press(window->getReplaceButton());
        }
        case 904:
            // The click comes first because it leads to the purchase box on the club, which the
            // next line looks for.
            if (UIDressUpLayer* window = hub()->dressUpLayer) window->onReplaceBtnClicked(nullptr, kUp);
            return press(purchaseBox() ? purchaseBox()->getOkButton() : nullptr);
        case 905:
            if (purchaseBox()) purchaseBox()->onBuyClicked(nullptr, kUp);
            return press(hub()->dressUpLayer ? hub()->dressUpLayer->getCloseButton() : nullptr);
        case 906:
            if (UIDressUpLayer* window = hub()->dressUpLayer) window->onClosedBtnClicked(nullptr, kUp);
            return {};
        case 1102: return addGuideHooligan(true);
        case 1103:
            if (HoodlumNPC* hooligan = guideHooligan()) hooligan->onClickHoolum(nullptr, kUp);
            return {};
        case 1205: moveMap(-600, 0.5f); return {};
        case 1206:
            moveMap(600, 10);
            if (ItemObjectLayer* layer = objects()) {
                // The roles are stopped before the crowd is touched. If the layer has no role
                // control, the stop still happens and just the thirty hoodlums are left out.
                layer->stopRole();
                if (RoleControllLayer* crowd = layer->getRoleControll())
                    for (int i = 0; i < 30; ++i) crowd->addHoodlum();
            }
            return {};
        default: return {};
    }
}

GuideStage::Target ShellGuideStage::actDrinks(int subStep) {
    // Both are read before the step does anything, so they show the windows as earlier steps left
    // them; either can be null. A step that opens one of these windows has to read it again.
    UIDrinkItemBar* bar = guideDrink();
    UIAddDrinkLayer* stock = hub()->addDrinkLayer;
    switch (subStep) {
        case 202: openMenuEntry(3); return press(menuButton("m_DrinkButton"));
        // bar was read before the list was opened, so the drink is asked for again here.
        case 203: openDrinks(); return press(guideDrink() ? guideDrink()->getBuyButton() : nullptr);
        case 204:
            if (bar) bar->onControlBuyClicked(bar->getBuyButton(), kUp);
            // The buy click opens the stock window, so the pointer read on entry may be out of
            // date.
            stock = hub()->addDrinkLayer;
            return press(stock ? stock->getMaxButton() : nullptr);
        case 205:
            if (stock) stock->onControlMaxClicked(nullptr, kUp);
            return press(stock ? stock->getOkButton() : nullptr);
        case 206:
            if (stock) stock->onControlOkClicked(nullptr, kUp);
            // bar still comes from the entry of this call: the list stays open below the stock
            // window, which this step has just confirmed.
            return press(bar ? bar->getExtendButton() : nullptr);
        case 207: {
            // Calls the bar's method directly, without a click event, and then finds the window it
            // opened by tag and class.
            if (bar) bar->extendDrink();
            auto* extend = dynamic_cast<UIExtendDrinkLayer*>(clubChild(kExtendTag));
            return press(extend ? extend->getOkButton() : nullptr);
        }
        case 208:
            // Confirms the window opened in 207 before the step moves on to the level button.
            if (auto* extend = dynamic_cast<UIExtendDrinkLayer*>(clubChild(kExtendTag)))
                extend->onControlOkClicked(nullptr, kUp);
            return press(bar ? bar->getLevelUpButton() : nullptr);
        case 209: {
            if (bar) bar->levelUpDrink();
            auto* levelUp = dynamic_cast<UILevelUpDrinkLayer*>(clubChild(kLevelUpTag));
            return press(levelUp ? levelUp->getOkButton() : nullptr);
        }
        case 210:
            if (auto* levelUp = dynamic_cast<UILevelUpDrinkLayer*>(clubChild(kLevelUpTag)))
                levelUp->onControlOkClicked(nullptr, kUp);
            return press(drinks() ? drinks()->getCloseButton() : nullptr);
        case 211:
            if (drinks()) drinks()->onControlButtonClicked(nullptr, kUp);
            return {};
        default: return {};
    }
}

GuideStage::Target ShellGuideStage::actHire(int subStep) {
    switch (subStep) {
        case 301: openMenuEntry(3); return press(menuButton("m_EmployButton"));
        case 302:
            if (menu()) menu()->onEmployBtnClicked(nullptr);
            // Points at child 7 of card 3, while step 303 calls onEmployBaoanButton directly. The
            // two must be changed together, or the guide points at one button and presses another.
            return press(childOf(hire() ? hire()->employCard(3) : nullptr, 7));
        case 303:
            if (hire()) hire()->onEmployBaoanButton(nullptr, kUp);
            // Tag 1 here and index 1 in step 304 have to stand for the same friend, as 304 selects
            // by index what this step points at.
            return press(childOf(picker() ? picker()->getFriendsLayer() : nullptr, 1));
        case 304:
            if (picker()) picker()->setSelectIndex(1);
            return press(picker() ? picker()->getEmployButton() : nullptr);
        case 305:
            if (picker()) picker()->onEmployButtonClicked(nullptr, kUp);
            // The hire window is the target again once the picker's button has been pressed.
            return press(hire() ? hire()->getCloseButton() : nullptr);
        case 306:
            if (hire()) hire()->onControlCloseButton(nullptr, kUp);
            return {};
        default: return {};
    }
}

GuideStage::Target ShellGuideStage::actDecoration(int subStep) {
    UIFitmentRootLayer* root = decoration();
    switch (subStep) {
        case 401: openMenuEntry(6); return press(menuButton("m_FitmentButton"));
        case 402:
            if (menu()) menu()->onFitmentBtnClicked(nullptr);
            // decoration() is asked again because root was read before the click that opens the
            // window.
            return tapAnywhere(childOf(decoration(), 111));
        // 402 and 403 ask just for a tap anywhere, so neither this step nor 404 calls a handler.
        // The buy button is pointed at in 404 and clicked in 405.
        case 403: return tapAnywhere(childOf(root, 222));
        case 404: return press(childOf(root, 111));
        case 405:
            if (root) root->onBuyBtnClicked(nullptr, kUp);
            return {};
        case 406: {
            UIFitmentBuyLayer* shop = hub()->fitmentBuyLayer;
            // The goods are children of the grid's container. With no shop or no grid the
            // container is null, and childOf carries that on to an empty target.
            engine::Node* container = shop && shop->getGridView() ? shop->getGridView()->getContainer() : nullptr;
            auto* cell = dynamic_cast<UIItemIconCellLayer*>(childOf(container, kFirstGoodsTag));
            return press(cell ? cell->buyButton() : nullptr);
        }
        case 407: {
            UIFitmentBuyLayer* shop = hub()->fitmentBuyLayer;
            engine::Node* container = shop && shop->getGridView() ? shop->getGridView()->getContainer() : nullptr;
            if (auto* cell = dynamic_cast<UIItemIconCellLayer*>(childOf(container, kFirstGoodsTag)))
                cell->onBuyBtnClicked(cell->buyButton(), kUp);
            // The decoration buttons are off while the chair is being placed; step 410 switches
            // them on again before it points at the next button.
            if (root) root->setButtonTouchState(false);
            // The hand on the chair just placed, until it is put down.
            auto* chair = dynamic_cast<ItemObject*>(childOf(objects(), kChairTag));
            engine::Node* skin = chair ? chair->skin() : nullptr;
            // The tag keeps a second hand off the chair when the step runs again.
            if (skin && !skin->getChildByTag(kChairHandTag))
                if (engine::Node* hand =
                        Global::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), skin)) {
                    const engine::Rect rect = chair->getCollisionRect();
                    // Placed from the chair's collision rectangle: one that is 90 wide and 60 high
                    // puts the hand at (-30, 60) on the skin.
                    hand->setPosition(-rect.size.width / 3, rect.size.height);
                    hand->setTag(kChairHandTag);
                }
            return {};
        }
        case 409: {
            auto* chair = dynamic_cast<ItemObject*>(childOf(objects(), kChairTag));
            // A chair or hand that is already gone leaves nothing to do, so the step can run more
            // than once.
            if (engine::Node* hand = childOf(chair ? chair->skin() : nullptr, kChairHandTag))
                hand->removeFromParentAndCleanup(true);
            return {};
        }
        case 410:
            if (root) root->setButtonTouchState(true);
            return press(childOf(root, 333));
        case 411:
            if (root) root->onOkBtnClicked(nullptr, kUp);
            return {};
        default: return {};
    }
}

GuideStage::Target ShellGuideStage::actTasks(int subStep) {
    switch (subStep) {
        case 1001: return press(menuButton("m_TaskButton"));
        case 1002:
            if (menu()) menu()->onTaskBtnClicked(nullptr);
            // Asked after the click, because which window the button opens, the newer one or the
            // quest book, shows only then.
            return taskWindowClose();
        case 1003: closeTaskWindow(); return {};
        default: return {};
    }
}

// ---- the older guide ----

void ShellGuideStage::openOlderBox() {
    // The held reference is the test, so a second call does nothing until removeOlderBox has
    // cleared it, even if the box has lost its parent in the meantime.
    if (m_olderBox || !club()) return;
    auto* box = dynamic_cast<MsgBoxGuide*>(
        Global::openSubUI(MsgBoxGuide::kOlderFile, MsgBoxGuide::kClassName, MsgBoxGuideLoader::loader(), club()));
    if (!box) return;
    // 99 puts the box over the dark layer at 90 on the same club.
    box->setZOrder(kBoxZ);
    m_olderBox = engine::RefPtr<MsgBoxGuide>(box);
}

void ShellGuideStage::showOlderPage(int subStep) {
    if (m_olderBox) m_olderBox->setMessage(subStep);
}

void ShellGuideStage::setOlderBoxTaps(bool taps) {
    if (m_olderBox) m_olderBox->acceptsTaps = taps;
}

void ShellGuideStage::removeOlderBox() {
    // Takes the box off if it still has a parent and drops the reference in any case, which lets
    // openOlderBox build a new one.
    if (m_olderBox && m_olderBox->getParent()) m_olderBox->removeFromParentAndCleanup(true);
    m_olderBox.reset();
}

void ShellGuideStage::showOlderOverlay(const Target& target) {
    removeOlderOverlay();
    UIGuideLayer* overlay = UIGuideLayer::create();
    if (!overlay) return;
    m_olderOverlay = engine::RefPtr<UIGuideLayer>(overlay);
    // Hangs on the club, where showOverlay uses the running scene. Without a club the overlay is
    // still held and aimed but has no place on screen.
    if (club() && !overlay->getParent()) club()->addChild(overlay);
    pointOverlay(overlay, target);
}

void ShellGuideStage::removeOlderOverlay() {
    if (m_olderOverlay && m_olderOverlay->getParent()) m_olderOverlay->removeFromParentAndCleanup(true);
    m_olderOverlay.reset();
}

// The leading :: picks the file's own function; without it the method would call itself without
// end.
void ShellGuideStage::openMenuEntry(int n) { ::openMenuEntry(n); }

void ShellGuideStage::followOlderHooligan() {
    HoodlumNPC* hooligan = guideHooligan();
    // The parent is tested here as in overlayShown, which looks at the newer guide's overlay and
    // not at this one.
    if (hooligan && m_olderOverlay && m_olderOverlay->getParent())
        if (engine::Node* button = hooliganButton(hooligan)) m_olderOverlay->initWithNode(button);
}

GuideStage::Target ShellGuideStage::actOlder(int step, int subStep) {
    // The move is relative, so each shift needs its opposite: a box at x goes to x + 80 in 3202 or
    // 3209 and comes back to x in 3203 or 3210.
    auto moveBox = [this](float dx) {
        if (m_olderBox) m_olderBox->setPositionX(m_olderBox->getPositionX() + dx);
    };
    // Claims through the page's own handler and returns the spinner, even when there is no page.
    auto completeTask = [] {
        if (UITaskSpecialLayer* page = hub()->uiTaskSpecialLayer) page->onCompleteBtnClicked(nullptr, kUp);
        return spinner();
    };
    // The friend list opened with the box moved aside, pointed at its find button; find pressed with the box
    // back. The finder comes up once its sheets are loaded, so only a finder already up is pointed at.
    auto friendsBesideBox = [&moveBox] {
        moveBox(80);
        if (menu()) menu()->onFriendsBtnClicked(nullptr);
        return press(myFriends() ? myFriends()->getFindFriendsButton() : nullptr);
    };
    // Returns the finder as it stands right after the click, so a null result is normal here.
    auto findPressed = [&moveBox] {
        moveBox(-80);
        if (myFriends()) myFriends()->onFindFriends(nullptr, kUp);
        return friendFinder();
    };
    auto taskButtonPressed = [] {
        if (menu()) menu()->onTaskBtnClicked(nullptr);
        return taskCompleteButton();
    };
    // Read on entry as in actDrinks, with the same rule: a step that opens one of these windows
    // reads it again.
    UIDrinkItemBar* bar = guideDrink();
    UIAddDrinkLayer* stock = hub()->addDrinkLayer;
    // Step and sub-step are joined into one key: step 1 with 2 gives 1002, step 2 with 105 gives
    // 2105. Sub-steps must stay below 1000, or they would run into the keys of the next step.
    switch (step * 1000 + subStep) {
        // Step 1: the quest book, a drink bought, a task claimed.
        case 1002: openMenuEntry(2); return press(menuButton("m_TaskButton"));
        case 1003:
            if (menu()) menu()->onTaskBtnClicked(nullptr);
            return taskWindowClose();
        case 1004:
            // The task window is closed before the menu entry is opened, so one call takes the
            // player from the tasks to the drink button.
            closeTaskWindow();
            openMenuEntry(3);
            return press(menuButton("m_DrinkButton"));
        case 1005: openDrinks(); return press(guideDrink() ? guideDrink()->getBuyButton() : nullptr);
        case 1006:
            if (bar) bar->onControlBuyClicked(bar->getBuyButton(), kUp);
            stock = hub()->addDrinkLayer;
            return press(stock ? stock->getMaxButton() : nullptr);
        case 1007:
            if (stock) stock->onControlMaxClicked(nullptr, kUp);
            return press(stock ? stock->getOkButton() : nullptr);
        case 1008:
            if (stock) stock->onControlOkClicked(nullptr, kUp);
            // The guide leaves the list after the purchase here, while the newer one goes on to
            // extend the drink in 206.
            return press(drinks() ? drinks()->getCloseButton() : nullptr);
        case 1009:
            if (drinks()) drinks()->onControlButtonClicked(nullptr, kUp);
            return press(menuButton("m_TaskButton"));
        case 1010: return taskButtonPressed();
        case 1011: return completeTask();
        case 1012: closeTaskWindow(); return {};
        // Step 2: a drink's capacity extended, tasks claimed.
        case 2101: return press(menuButton("m_DrinkButton"));
        case 2102: openDrinks(); return press(guideDrink() ? guideDrink()->getExtendButton() : nullptr);
        case 2103: {
            if (bar) bar->extendDrink();
            auto* extend = dynamic_cast<UIExtendDrinkLayer*>(clubChild(kExtendTag));
            return press(extend ? extend->getOkButton() : nullptr);
        }
        case 2104:
            if (auto* extend = dynamic_cast<UIExtendDrinkLayer*>(clubChild(kExtendTag)))
                extend->onControlOkClicked(nullptr, kUp);
            return press(drinks() ? drinks()->getCloseButton() : nullptr);
        case 2105: {
            if (drinks()) drinks()->onControlButtonClicked(nullptr, kUp);
            bool reported = false;
            // The cast below does not check the class, so it rests on this list holding nothing
            // but Task objects.
            for (engine::Ref* object : *TaskLogic::create()->getRuningTask()) {
                const auto* task = static_cast<const Task*>(object);
                // With |= a hit survives the tasks after it. A task 10001 with num 1 and goal 1
                // counts as reported, one with num 0 does not.
                reported |= task->code == "10001" && task->num >= task->goal;
            }
            // The task button is offered once the goal has been counted; until then the player
            // gets the spinner.
            return reported ? press(menuButton("m_TaskButton")) : spinner();
        }
        // Steps that share a body are the same action at another point of the story; the sub-step
        // number is what tells the guide how to go on.
        case 2106:
        case 2111: return taskButtonPressed();
        case 2107:
        case 2112: return completeTask();
        case 2108: closeTaskWindow(); return {};
        case 2110: return press(menuButton("m_TaskButton"));
        case 2113: closeTaskWindow(); return {};
        // Step 3: friends, a visit, a hire, tasks.
        case 3201: openMenuEntry(4); return press(menuButton("m_FriendsButton"));
        // Both visits to the friend list start alike and part afterwards: 3203 points at the
        // import button, 3210 at the find button.
        case 3202:
        case 3209: return friendsBesideBox();
        case 3203: {
            UIFriendsLayer* finder = findPressed();
            return press(finder ? finder->getImportButton() : nullptr);
        }
        case 3210: {
            UIFriendsLayer* finder = findPressed();
            return press(finder ? finder->getFindFriendsButton() : nullptr);
        }
        case 3204:
            // friendFinder() is looked up again for the target and not reused, so a window the
            // handler closed gives an empty target.
            if (friendFinder()) friendFinder()->onAddressBook(nullptr, kUp);
            return press(friendFinder() ? friendFinder()->getCloseButton() : nullptr);
        case 3205:
            if (friendFinder()) friendFinder()->onCCControlButtonClicked(nullptr, kUp);
            return press(menuButton("m_TaskButton"));
        case 3214:
            // Closes by notification and not by a handler: the name goes out with no object to
            // whoever observes it, not to one known window.
            engine::NotificationCenter::getInstance()->postNotification(kUiClose, nullptr);
            return press(menuButton("m_TaskButton"));
        case 3226:
            if (hire()) hire()->onControlCloseButton(nullptr, kUp);
            return press(menuButton("m_TaskButton"));
        case 3206:
        case 3215:
        case 3227: return taskButtonPressed();
        case 3207:
        case 3216:
        case 3228: return completeTask();
        case 3208:
        // Unlike the other closing steps of this group, these two lead straight on to the friends
        // button.
        case 3217: closeTaskWindow(); return press(menuButton("m_FriendsButton"));
        case 3211:
            if (friendFinder()) friendFinder()->onNeighorbing(nullptr, kUp);
            return spinner();
        case 3212: {
            // 3211 leaves the spinner up, and by this step the cards are expected under the search
            // layer. Without a card there is no click, and the target is empty unless an
            // information card is already shown.
            auto* card = firstOf<NeighboringPopleCCBLayer>(clubChild(NeighboringSearchLayer::kTag));
            if (card) card->onViewInfo(card->getViewButton(), kUp);
            return press(infoCard() ? infoCard()->getAddFriendsButton() : nullptr);
        }
        case 3213:
            if (infoCard()) infoCard()->onAddFriends(nullptr, kUp);
            return press(friendFinder() ? friendFinder()->getCloseButton() : nullptr);
        case 3218:
            if (menu()) menu()->onFriendsBtnClicked(nullptr);
            return spinner();
        case 3219:
            // The box is gone before the visit starts; 3221 keeps the same order before it loads
            // the player's own data again.
            removeOlderBox();
            if (auto* card = firstOf<MyFriendsCardCCBLayer>(myFriends())) card->onGoFriends(nullptr, kUp);
            return {};
        case 3220:
            // The garbage is found by its tag in the object layer and clicked; the node for the
            // next press is sought on the club after that.
            if (auto* garbage = dynamic_cast<GarbageObject*>(childOf(objects(), kGarbageTag)))
                garbage->onClickedCallBack(nullptr, kUp);
            return press(childOf(clubChild(911), 101));
        case 3221:
            removeOlderBox();
            // Asks for the player under ownUserId, which ends the visit begun in 3219.
            PlayerLogic::create()->load(hub()->ownUserId);
            return {};
        case 3222:
            if (menu()) menu()->onEmployBtnClicked(nullptr);
            // The same course as 302 to 305 with another card: child 2 of card 1 is pointed at
            // here, and 3223 has to call the handler that belongs to it.
            return press(childOf(hire() ? hire()->employCard(1) : nullptr, 2));
        case 3223:
            if (hire()) hire()->onEmployTiaojiushiButton(nullptr, kUp);
            return press(childOf(picker() ? picker()->getFriendsLayer() : nullptr, 1));
        case 3224:
            if (picker()) picker()->setSelectIndex(1);
            return press(picker() ? picker()->getEmployButton() : nullptr);
        case 3225:
            if (picker()) picker()->onEmployButtonClicked(nullptr, kUp);
            return press(hire() ? hire()->getCloseButton() : nullptr);
        case 3229: closeTaskWindow(); return {};
        // Step 4: decoration, a hooligan, a star guest.
        case 4301: openMenuEntry(6); return press(menuButton("m_FitmentButton"));
        case 4302:
            if (menu()) menu()->onFitmentBtnClicked(nullptr);
            return press(childOf(decoration(), 111));
        case 4303: {
            // Does in one call what the newer guide splits into 405 and 406, so the shop is read
            // from the hub after this click.
            if (decoration()) decoration()->onBuyBtnClicked(nullptr, kUp);
            UIFitmentBuyLayer* shop = hub()->fitmentBuyLayer;
            engine::Node* container = shop && shop->getGridView() ? shop->getGridView()->getContainer() : nullptr;
            auto* cell = dynamic_cast<UIItemIconCellLayer*>(childOf(container, kFirstGoodsTag));
            return press(cell ? cell->buyButton() : nullptr);
        }
        case 4304: {
            UIFitmentBuyLayer* shop = hub()->fitmentBuyLayer;
            engine::Node* container = shop && shop->getGridView() ? shop->getGridView()->getContainer() : nullptr;
            if (auto* cell = dynamic_cast<UIItemIconCellLayer*>(childOf(container, kFirstGoodsTag)))
                cell->onBuyBtnClicked(cell->buyButton(), kUp);
            // Switched off once the purchase has been made, as in step 407, but no hand is put on
            // the chair in this guide.
            if (decoration()) decoration()->setButtonTouchState(false);
            return {};
        }
        case 4305: return press(childOf(decoration(), 333));
        case 4306:
            if (decoration()) decoration()->onOkBtnClicked(nullptr, kUp);
            return press(menuButton("m_TaskButton"));
        case 4307: return taskButtonPressed();
        case 4308: return completeTask();
        // The task window goes first, so it does not cover the hooligan the step then points at.
        case 4309: closeTaskWindow(); return addGuideHooligan(false);
        case 4310:
            if (HoodlumNPC* hooligan = guideHooligan()) hooligan->onClickHoolum(nullptr, kUp);
            return {};
        case 4311:
            // Needs both the object layer and its role control; if either is missing, no guest is
            // added and the step still ends normally.
            if (objects())
                if (RoleControllLayer* crowd = objects()->getRoleControll())
                    crowd->addSupderRole(engine::String::create("Ex_NPC_1"), 1);
            return {};
        // Step 5: the land extension.
        case 5401: {
            MapRootLayer* map = hub()->mapRootLayer;
            // The shift is added to the present position, so running the step twice would move the
            // map by 200.
            if (map) map->setPositionX(map->getPositionX() + 100);
            return press(map ? map->getExtensionButton() : nullptr);
        }
        case 5402:
            if (MapRootLayer* map = hub()->mapRootLayer) map->onExtensionHouseBtnClicked(nullptr, kUp);
            openMenuEntry(7);
            // The message box is read last, after the extension click and the menu change, so a
            // box raised by either of them is found.
            return press(hub()->messageBoxLayer ? hub()->messageBoxLayer->getOkButton() : nullptr);
        case 5403:
            if (hub()->messageBoxLayer) hub()->messageBoxLayer->onCCControlOkClicked(nullptr, kUp);
            return {};
        // Step 6: a drink's level raised, a task claimed.
        case 6501: return press(menuButton("m_DrinkButton"));
        case 6502: openDrinks(); return press(guideDrink() ? guideDrink()->getLevelUpButton() : nullptr);
        case 6503: {
            if (bar) bar->levelUpDrink();
            auto* levelUp = dynamic_cast<UILevelUpDrinkLayer*>(clubChild(kLevelUpTag));
            return press(levelUp ? levelUp->getOkButton() : nullptr);
        }
        case 6504:
            // Confirms the level window and closes the drinks list in one step, where the newer
            // guide takes 210 and 211 for it.
            if (auto* levelUp = dynamic_cast<UILevelUpDrinkLayer*>(clubChild(kLevelUpTag)))
                levelUp->onControlOkClicked(nullptr, kUp);
            if (drinks()) drinks()->onControlButtonClicked(nullptr, kUp);
            return press(menuButton("m_TaskButton"));
        case 6505: return taskButtonPressed();
        case 6506: return completeTask();
        // The report, the box's removal and the menu's last two entries follow in the logic.
        case 6507: closeTaskWindow(); return {};
        // A step and sub-step without a case act on nothing, though bar and stock have been looked
        // up by then.
        default: return {};
    }
}
