// The decorate-mode bar over the club map: money and luxury changes, shop, depot, OK and cancel.
#include "club/FitmentRootWin.h"

#include <string>

#include "club/ClubStage.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentStorageWin.h"
#include "club/ItemObject.h"
#include "club/ItemObjectManager.h"
#include "club/MapRootLayer.h"
#include "data/ConfigLogic.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

namespace {

// A button showing the picture (a sheet's frame or a file) at the picture's size.
engine::ControlButton* pictureButton(const char* picture) {
    engine::Scale9Sprite* background = nullptr;
    engine::Size size;
    // A loaded sheet's frame goes first; the picture is looked for as a file only when no frame
    // has that name.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(picture)) {
        background = engine::Scale9Sprite::createWithSpriteFrame(frame);
        size = frame->getOriginalSize();
    } else if (engine::Sprite* probe = engine::Sprite::create(picture)) {
        // The probe sprite only supplies the file's size; the background is created from the file
        // separately.
        background = engine::Scale9Sprite::create(picture);
        size = probe->getContentSize();
    }
    // With neither frame nor file, the button is made without a background and size keeps its
    // default value.
    engine::ControlButton* button =
        background ? engine::ControlButton::create(background) : engine::ControlButton::create();
    if (button) button->setPreferredSize(size);
    return button;
}

}  // namespace

// The bar enters itself in the hub twice, as the window and as the DecorationDesk through which
// pieces reach it. The dictionary is created here and outlives each single shop, which is how one
// shop's category and offsets reach the next.
FitmentRootWin::FitmentRootWin() : DecorateBarWin(1), buyWinData(engine::Dictionary::create()) {
    Global* hub = Global::instance();
    hub->fitmentRootWin = this;
    hub->decorationDesk = this;
    hub->clubMode = 2;
    hub->itemTouched = false;
}

FitmentRootWin::~FitmentRootWin() {
    Global* hub = Global::instance();
    m_itemMenu.drop();
    Global::clearEntry(hub->fitmentRootWin, this);
    // The type is spelled out because this entry is held as the DecorationDesk base.
    Global::clearEntry<DecorationDesk>(hub->decorationDesk, this);
    releaseDecorationPictures();
    // The mode goes back to 1 whatever it was before the bar was created.
    hub->clubMode = 1;
    hub->itemTouched = false;
}

FitmentRootWin* FitmentRootWin::create() { return engine::createAutoreleased<FitmentRootWin>(); }

// Takes the starting amounts from the player and clears the pending changes. It has to run after
// the layout is read, because the labels it fills are bound then and not in the constructor.
void FitmentRootWin::initData() {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    startCoins = availableCoins = res.coins;
    startGold = availableGold = res.cash;
    startLuxury = res.degree;
    pendingCoins = pendingGold = pendingLuxury = 0;
    m_totals.showHeld(RootWin::formatAmount(startCoins), RootWin::formatAmount(startGold), startLuxury);
    // With nothing changed yet the three change labels are blank instead of showing a zero; a
    // label the layout did not bind is skipped.
    for (engine::LabelTTF* label : {m_totals.luxuryChange.get(), m_totals.coinsChange.get(), m_totals.cashChange.get()})
        if (label) label->setString("");
}

// ---- ending decoration ----

void FitmentRootWin::onOkBtnClicked(engine::Ref*, engine::ControlEvent) {
    // When asks returns true the click ends here; otherwise the save goes ahead at once. Cancel
    // works the same way with its own question.
    if (!asks(kSaveQuestion, 1)) okLogic();
}

void FitmentRootWin::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (!asks(kDiscardQuestion, 2)) cancelLogic();
}

void FitmentRootWin::onAllRecoverBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The click only puts the question; nothing is recovered here.
    Global::showMsgBoxBySec(kRecoverQuestion, 0);
}

// Closes the bar in a fixed order: item menu, the bar itself, then the normal club screen. Removal
// may release the last reference to this object, so the hub is fetched beforehand and no member is
// touched afterwards.
void FitmentRootWin::leave() {
    Global* hub = Global::instance();
    if (hub->itemMenuShown || m_itemMenu.node()) removeItemMenu();
    removeFromParentAndCleanup(true);
    if (hub->mapRootLayer) hub->mapRootLayer->setButtonVisible(true);
    if (hub->clubStage) hub->clubStage->createOwnerMainGameUI();
}

void FitmentRootWin::confirming() {
    ItemObjectManager* tracker = Global::instance()->itemObjectManager;
    // The completion box is the tracker's to show: only once the server took the whole save.
    if (tracker && anyPending()) tracker->showCompletionWhenSaved(pendingLuxury, pendingCoins, pendingGold);
}

// ---- shop and depot ----

void FitmentRootWin::createBuyWin(bool jump, const BuildConfig* row) {
    // The frame is opened first and the shop is read into it afterwards, so a failed frame costs
    // nothing and a failed shop has to close the frame again.
    auto* frame = RootWin::open(this);
    if (!frame) return;
    // The tag is how frameTagged finds this window among the bar's children later.
    frame->setTag(kBuyFrameTag);
    auto* shop = dynamic_cast<FitmentBuyWin*>(
        Global::openSubUI("frm_DecorateBuy.ccbi", "DecorateBuyLayer", FitmentBuyWinLoader::loader(), nullptr));
    if (!shop) {
        frame->close();  // an empty frame would only cover the club
        return;
    }
    frame->addContent(shop);
    // The dictionary must be handed over before setWithOldData, which restores from it.
    shop->setData(buyWinData.get());
    // The first shop of this bar has no earlier state to restore; the flag lasts as long as the
    // bar does.
    if (buyWinOpened) shop->setWithOldData();
    else buyWinOpened = true;
    // The jump comes last so that the task's category and line win over the restored ones. The row
    // is used only when jump is set, which is why the buy button can pass null.
    if (jump) shop->setButtonByTask(row);
}

void FitmentRootWin::onBuyBtnClicked(engine::Ref*, engine::ControlEvent) { createBuyWin(false, nullptr); }

void FitmentRootWin::onStorageBtnClicked(engine::Ref*, engine::ControlEvent) {
    auto* frame = RootWin::open(this);
    if (!frame) return;
    frame->setTag(kStorageFrameTag);
    engine::Node* depot = Global::openSubUI("frm_DecorateDepotList.ccbi", "DecorateDepotListLayer",
                                            FitmentStorageWinLoader::loader(), nullptr);
    if (!depot) {
        frame->close();
        return;
    }
    frame->addContent(depot);
}

// Gives null both when no child has the tag and when the child is not a RootWin.
RootWin* FitmentRootWin::frameTagged(int tag) const { return dynamic_cast<RootWin*>(getChildByTag(tag)); }

// ---- item menu ----

void FitmentRootWin::createItemMenu(const engine::Point& point, ItemObject* item) {
    // Each new menu starts with selling allowed, so sellBtnDisable has to be called after this
    // method, once the button exists.
    m_sellEnabled = true;
    engine::Sprite* base = m_itemMenu.open(point, item);
    const float w = base->getTextureRect().size.width;
    const float h = base->getTextureRect().size.height;
    // A piece with the unsaved id gets the return picture in place of the sell one; handler and
    // tag are the same for both. A null item counts as not bought.
    const bool bought = item && item->id == Building::kUnsavedId;
    struct Entry {
        const char* picture;
        engine::Point anchor, position;
        engine::SEL_CCControlHandler handler;
        int tag;
    };
    // Positions are relative to the menu's base picture. With w = 100 the rotate button is centred
    // at x 50, the recovery button ends at 120 and the sell button begins at -20, so the outer two
    // reach 20 past the edges. An anchor height of 1 hangs all three down from h.
    const Entry entries[] = {
        {"btn_Decorate_Rotation_1.png",
         {0.5f, 1.0f},
         {w / 2, h},
         cccontrol_selector(FitmentRootWin::onRotateBtnClicked),
         -1},
        {"btn_Decorate_Recovery_1.png",
         {1.0f, 1.0f},
         {1.2f * w, h},
         cccontrol_selector(FitmentRootWin::onPackBtnClicked),
         -1},
        {bought ? "btn_Decorate_Return_1.png" : "btn_Decorate_Sell_1.png",
         {0.0f, 1.0f},
         {-0.2f * w, h},
         cccontrol_selector(FitmentRootWin::onDeleteBtnClicked),
         kSellButtonTag},
    };
    // Only the sell button has a tag of its own, because sellBtnDisable looks it up by that.
    for (const Entry& e : entries)
        m_itemMenu.addButton(pictureButton(e.picture), e.anchor, e.position, this, e.handler, 0, e.tag);
}

void FitmentRootWin::removeItemMenu() { m_itemMenu.close(); }

void FitmentRootWin::sellBtnDisable() {
    m_sellEnabled = false;
    // With no menu open only the flag changes.
    if (!m_itemMenu.node()) return;
    if (auto* button = dynamic_cast<engine::ControlButton*>(m_itemMenu.node()->getChildByTag(kSellButtonTag))) {
        // The button is hidden as well as disabled, so the other two stay where they are with a
        // gap in its place.
        button->setEnabled(false);
        button->setVisible(false);
    }
}

// ---- layout binding ----

engine::SEL_CCControlHandler FitmentRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolve<FitmentRootWin>(selectorName,
                                   {"on_btn_DecorateDepot", "on_btn_DecorateSave", "on_btn_DecorateBack",
                                    "on_btn_DecorateBuy", "on_btn_DecorateQuickRecovery"},
                                   {});
}

bool FitmentRootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_totals.bindings({"lab_Luxrious", "lab_CashHas", "lab_CoinsHas", "lab_LuxriousReduce",
                                           "lab_CashReduce", "lab_CoinsReduce"}),
                        memberName, node);
}
