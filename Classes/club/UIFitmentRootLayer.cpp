// The second-generation decorate-mode bar.
#include "club/UIFitmentRootLayer.h"

#include <string>

#include "club/ClubStage.h"
#include "club/ItemObject.h"
#include "club/MapRootLayer.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIStorageLayer.h"

namespace {

// Drives the decorate-mode bar: it opens the shop and the warehouse, shows the menu of a placed
// item and leads out of the mode by saving or discarding. The constructor enters the bar in the
// hub and sets the club mode, and the shop finds it there as the decorationBar. The hub's
// fitmentBuyShown is shared with the shop and keeps the bar's main buttons still while the shop is
// in view. The OK and cancel buttons ask a question first or go straight to okLogic or
// cancelLogic, and leave takes down the shop and the bar before the main menu returns.
constexpr int kSaveMode = 1, kDiscardMode = 2, kRecoverMode = 0;

// A button of the frame's size showing the frame; a plain button when the frame is not loaded.
engine::ControlButton* frameButton(const char* frameName, const engine::Size& size) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    engine::ControlButton* button =
        frame ? engine::ControlButton::create(engine::Scale9Sprite::createWithSpriteFrame(frame))
              : engine::ControlButton::create();
    if (button) button->setPreferredSize(size);
    return button;
}

}  // namespace

UIFitmentRootLayer::UIFitmentRootLayer() : DecorateBarWin(0) {
    Global* hub = Global::instance();
    hub->fitmentRootLayer = this;
    hub->decorationBar = this;
    hub->clubMode = 2;
}

UIFitmentRootLayer::~UIFitmentRootLayer() {
    m_itemMenu.drop();
    Global::clearEntry(Global::instance()->fitmentRootLayer, this);
    // The hub holds this entry under the base type, so the template argument is spelled out to let
    // this convert to DecorationBar.
    Global::clearEntry<DecorationBar>(Global::instance()->decorationBar, this);
    releaseDecorationPictures();
}

UIFitmentRootLayer* UIFitmentRootLayer::create() { return engine::createAutoreleased<UIFitmentRootLayer>(); }

// Starts the available amounts from what the player owns. A later call would set them back to the
// full holdings without regard to the pending changes.
void UIFitmentRootLayer::initData() {
    const PlayerRes& own = Global::instance()->ownPlayer.res;
    availableCoins = own.coins;
    availableGold = own.cash;
    m_totals.showHeld(std::to_string(own.coins), std::to_string(own.cash), own.degree);
}

// ---- buttons ----

void UIFitmentRootLayer::onBuyBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->fitmentBuyShown) return;
    // A hidden shop is still registered, so it is brought back with its category and cells instead
    // of being read again.
    if (UIFitmentBuyLayer* shop = hub->fitmentBuyLayer) {
        shop->show();
        return;
    }
    engine::Node* parent = hub->clubStage;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The reader creates nodes by class name, so both loaders have to be registered before the
    // layout is read.
    library->registerNodeLoader(UIItemIconCellLayer::kClassName, UIItemIconCellLayerLoader::loader());
    library->registerNodeLoader(UIFitmentBuyLayer::kClassName, UIFitmentBuyLayerLoader::loader());
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(UIFitmentBuyLayer::kLayoutFile, parent);
    if (root && parent) parent->addChild(root);
}

void UIFitmentRootLayer::onStorageBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->fitmentBuyShown) return;
    Global::openSubUI(UIStorageLayer::kLayoutFile, UIStorageLayer::kClassName, UIStorageLayerLoader::loader(),
                      hub->clubStage);
}

void UIFitmentRootLayer::onAllRecoverBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    // Also closed during the guide, unlike the buttons for OK, cancel and the warehouse.
    if (hub->fitmentBuyShown || hub->isInGuide()) return;
    Global::showMsgBoxBySec(kRecoverQuestion, kRecoverMode);
}

void UIFitmentRootLayer::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->fitmentBuyShown) return;
    // When asks returns false no question is put, and the changes are saved at once.
    if (!asks(kSaveQuestion, kSaveMode)) okLogic();
}

void UIFitmentRootLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global* hub = Global::instance();
    if (hub->fitmentBuyShown) return;
    // Same pattern as the OK button: without a question the bar discards directly.
    if (!asks(kDiscardQuestion, kDiscardMode)) cancelLogic();
}

void UIFitmentRootLayer::onNormalDressUpBtnClicked(engine::Ref*, engine::ControlEvent) {}
void UIFitmentRootLayer::onPartyDressUpBtnClicked(engine::Ref*, engine::ControlEvent) {}

// ---- the two ways out ----

void UIFitmentRootLayer::leave() {
    Global* hub = Global::instance();
    // The item menu's buttons call handlers on this bar, so the menu is closed while the bar still
    // exists.
    if (hub->itemMenuShown) removeItemMenu();
    if (UIFitmentBuyLayer* shop = hub->fitmentBuyLayer) shop->close();
    // May release this, so the steps below use only the hub pointer taken at the start and static
    // calls.
    removeFromParentAndCleanup(true);
    if (hub->mapRootLayer) hub->mapRootLayer->setButtonVisible(true);
    if (hub->clubStage)
        Global::openSubUI("xin_zhujiemian.ccbi", "UINewMainGameMenuLayer", UINewMainGameMenuLayerLoader::loader(),
                          hub->clubStage);
}

void UIFitmentRootLayer::confirming() {
    if (Global::instance()->itemMenuShown) removeItemMenu();
    // With nothing booked no completion box appears.
    if (anyPending()) Global::showMsgBoxByFitment(pendingLuxury, pendingCoins, pendingGold);
}

// ---- item menu ----

void UIFitmentRootLayer::createItemMenu(const engine::Point& point, ItemObject* item) {
    engine::Sprite* base = m_itemMenu.open(point, item);
    // All three buttons take the size of the rotate picture; if that frame is not loaded, the size
    // keeps its default value.
    engine::Size size;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("zs_000120.png"))
        size = frame->getOriginalSize();
    const engine::Size node = base->getContentSize();
    // An item with the unsaved id has been placed but not saved yet. It gets another picture on
    // the third button, though the handler is the same; a null item counts as saved.
    const bool bought = item && item->id == Building::kUnsavedId;
    // Each anchor matches its corner or edge, so the buttons hang inside the top edge of the base.
    // On a base 200 wide and 100 high, rotate hangs from (100, 100), pack has its top right corner
    // at (200, 100) and delete its top left corner at (0, 100).
    struct Entry {
        const char* frame;
        engine::Point anchor, position;
        engine::SEL_CCControlHandler handler;
    } entries[] = {
        {"zs_000120.png",
         {0.5f, 1.0f},
         {node.width / 2, node.height},
         cccontrol_selector(UIFitmentRootLayer::onRotateBtnClicked)},
        {"zs_000121.png",
         {1.0f, 1.0f},
         {node.width, node.height},
         cccontrol_selector(UIFitmentRootLayer::onPackBtnClicked)},
        {bought ? "zs_000131.png" : "zs_000119.png",
         {0.0f, 1.0f},
         {0, node.height},
         cccontrol_selector(UIFitmentRootLayer::onDeleteBtnClicked)},
    };
    for (const Entry& e : entries)
        m_itemMenu.addButton(frameButton(e.frame, size), e.anchor, e.position, this, e.handler, 1, -1);
}

void UIFitmentRootLayer::removeItemMenu() { m_itemMenu.close(); }

// ---- layout binding ----

engine::SEL_CCControlHandler UIFitmentRootLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    using L = UIFitmentRootLayer;
    // The first list gives names alone, while the two dress-up buttons come with their handlers
    // because they are declared in this class.
    return resolve<L>(
        selectorName,
        {"onStorageBtnClicked", "onOkBtnClicked", "onCancelBtnClicked", "onBuyBtnClicked", "onAllRecoverBtnClicked"},
        {{"onNormalDressUpBtnClicked", cccontrol_selector(L::onNormalDressUpBtnClicked)},
         {"onPartyDressUpBtnClicked", cccontrol_selector(L::onPartyDressUpBtnClicked)}});
}

bool UIFitmentRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another target are refused, so only this bar's own labels reach m_totals.
    if (target != this) return false;
    return BIND_MEMBERS(m_totals.bindings({"m_costlyDegreeLabel", "m_coinsLabel", "m_cashLabel",
                                           "m_changeCostlyDegreeLabel", "m_changeCoinsLabel", "m_changeCashLabel"}),
                        memberName, node);
}
