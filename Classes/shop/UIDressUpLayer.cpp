// The dress-up window: the own sex's outfits to buy and wear.
#include "shop/UIDressUpLayer.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "shell/util/EngineUtility.h"
#include "shop/UIDressUpCellLayer.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallSLLayer.h"

namespace {

// Fills a scrolling grid with the outfits of the player's own sex and lets the player wear, buy or
// ask for the chosen one. onEnter finds the list's container, then builds the cells and shows the
// worn outfit. setInfo keeps the chosen row in m_current, and the wear and ask buttons act on that
// row. Pressing wear puts the window in PlayerLogic's refresh slot, through which
// replaceAttireSucessCallBack later rebuilds the grid. The destructor takes the window out of that
// slot and out of the hub.
constexpr int kWearType = 1;    // "buyAttire" type of an outfit worn
constexpr int kOutfitKind = 3;  // the goods kind of an outfit in the purchase box and the gift picker
constexpr int kAskMode = 1;     // the gift picker asks the chosen friend

}  // namespace

UIDressUpLayer::UIDressUpLayer()
    : OutfitWin({"m_iconSprite", "m_charmLabel", "m_ScrollView", "m_replaceBtn", "m_askforBtn"}) {
    GlobalRegistry::get()->dressUpLayer = this;
}

UIDressUpLayer::~UIDressUpLayer() {
    GlobalRegistry::clearEntry(GlobalRegistry::get()->dressUpLayer, this);
    // The slot is emptied only while it still names this window, so a listener registered later
    // keeps its place.
    if (PlayerLogic* player = PlayerLogic::existing(); player && player->getRefreshAttire() == this)
        player->setRefreshAttire(nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    for (const char* sheet : {"zb", "zb_icon", "ckbutton"}) EngineUtility::removeCacheForPlist(sheet);
    for (const char* picture : {"zb_lock", "ck_001"}) EngineUtility::removeCacheForPng(picture);
}

UIDressUpLayer* UIDressUpLayer::create() { return engine::createAutoreleased<UIDressUpLayer>(); }

void UIDressUpLayer::onEnter() {
    engine::Layer::onEnter();
    // Needed before the calls below: createDressUpCell and cells() find nothing to work on without
    // the container.
    m_container = m_grid ? m_grid->getContainer() : nullptr;
    createDressUpCell();
    showWorn();
}

void UIDressUpLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIDressUpLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Reads the cells from the container's children on each call, so there is no second list to keep
// in step when the grid is rebuilt.
std::vector<UIDressUpCellLayer*> UIDressUpLayer::cells() const {
    std::vector<UIDressUpCellLayer*> out;
    if (!m_container) return out;
    for (engine::Node* child : m_container->getChildren())
        if (auto* cell = dynamic_cast<UIDressUpCellLayer*>(child)) out.push_back(cell);
    return out;
}

void UIDressUpLayer::showWorn() {
    const std::string& worn = GlobalPlayers::get()->ownPlayer.attire;
    setSelectedDressUpCell(worn);
    setInfo(wornOutfit());
    setLockWithDressUpCell();
}

// A null row clears m_current, which leaves the wear and ask buttons no outfit to act on, but the
// charm, picture and ask button stay as they were.
void UIDressUpLayer::setInfo(FashionConfig* row) {
    m_current = engine::RefPtr<FashionConfig>(row);
    if (!row) return;
    if (m_charm) m_charm->setString(std::to_string(row->charm));
    showPicture(*row);
    if (m_ask) m_ask->setEnabled(!row->owned);
}

void UIDressUpLayer::createDressUpCell() {
    if (!m_grid || !m_container) return;
    engine::Array* outfits = ownSexOutfits();
    m_count = outfits ? static_cast<int>(outfits->count()) : 0;
    if (m_count == 0) return;
    const engine::Size view = m_grid->getViewSize();
    m_columnWidth = view.width / kColumns;
    m_rowHeight = view.height / 2;
    // Rounds up so that a part-filled last row counts: 9 outfits give (9 + 3) / 4 = 3 rows.
    const int rows = (m_count + kColumns - 1) / kColumns;
    m_contentHeight = static_cast<float>(rows) * m_rowHeight;
    // Never shorter than the view, so a single row still sits at the top instead of the bottom.
    if (m_contentHeight < view.height) m_contentHeight = view.height;
    m_grid->setContentSize(engine::Size(view.width, m_contentHeight));
    // Starts the list at its top, as y grows upwards: with a view 400 high, 3 rows of 200 make 600
    // and the offset is -200. The rows then lie at y 400, 200 and 0.
    m_grid->setContentOffset(engine::Point(0, -(m_contentHeight - view.height)));
    float y = m_contentHeight;
    for (int row = 0; row < rows; ++row) {
        y -= m_rowHeight;
        for (int j = 0; j < kColumns && kColumns * row + j < m_count; ++j) {
            auto* outfit =
                dynamic_cast<FashionConfig*>(outfits->objectAtIndex(static_cast<unsigned int>(kColumns * row + j)));
            // A skipped entry leaves its place in the grid empty, since the position comes from
            // the index.
            if (!outfit) continue;
            auto* cell = dynamic_cast<UIDressUpCellLayer*>(
                GlobalWindows::openSubUI(UIDressUpCellLayer::kLayoutFile, UIDressUpCellLayer::kClassName,
                                         UIDressUpCellLayerLoader::loader(), nullptr));
            if (!cell) {
                engine::log(engine::LogLevel::Error, "dress-up: %s could not be read", UIDressUpCellLayer::kLayoutFile);
                return;
            }
            cell->setPosition(m_columnWidth * static_cast<float>(j), y);
            cell->setInfo(outfit, this);
            if (outfit->code == kGuideOutfit) cell->setTag(kGuideCellTag);
            m_container->addChild(cell);
        }
    }
}

void UIDressUpLayer::setSelectedDressUpCell(const std::string& code) {
    for (UIDressUpCellLayer* cell : cells())
        if (cell->getSelectedMark())
            cell->getSelectedMark()->setVisible(cell->getRow() && cell->getRow()->code == code);
}

void UIDressUpLayer::setLockWithDressUpCell() {
    for (UIDressUpCellLayer* cell : cells())
        if (cell->getLock()) cell->getLock()->setVisible(cell->getRow() && !cell->getRow()->owned);
}

void UIDressUpLayer::replaceAttireSucessCallBack() {
    // createDressUpCell only adds, so the old cells must go first or the grid would hold each
    // outfit twice. The rebuild also puts the list back to its top, and showWorn replaces the
    // player's choice with the worn outfit.
    if (m_container && m_container->getChildrenCount() > 0) m_container->removeAllChildrenWithCleanup(true);
    createDressUpCell();
    showWorn();
}

void UIDressUpLayer::onReplaceBtnClicked(engine::Ref*, engine::ControlEvent) {
    PlayerLogic* player = PlayerLogic::create();
    // Set before either branch, so the window is already listening when a wear request or a
    // purchase is confirmed.
    player->setRefreshAttire(this);
    if (!m_current) return;
    if (m_current->owned) {
        player->buyAttire(engine::String::create(m_current->code), kWearType);
        return;
    }
    // The purchase box is opened in the club scene, not in this window; without that scene no box
    // appears.
    engine::Node* club = Screens::get().clubScene();
    if (!club) return;
    if (auto* box = dynamic_cast<UIMallBuyLayer*>(GlobalWindows::openSubUI(
            UIMallBuyLayer::kLayoutFile, UIMallBuyLayer::kClassName, UIMallBuyLayerLoader::loader(), club)))
        box->init(m_current.get(), kOutfitKind, false);
}

// Owned outfits are kept out by setInfo, which disables the ask button for them; the handler
// itself does not test for it.
void UIDressUpLayer::onAskForBtnClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* club = Screens::get().clubScene();
    if (!club || !m_current) return;
    if (auto* picker = dynamic_cast<UIMallSLLayer*>(
            GlobalWindows::openSubUI("shangcheng_sl.ccbi", "UIMallSLLayer", UIMallSLLayerLoader::loader(), club)))
        picker->init(m_current.get(), kOutfitKind, kAskMode);
}

void UIDressUpLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIDressUpLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onReplaceBtnClicked", cccontrol_selector(UIDressUpLayer::onReplaceBtnClicked)},
                       {"onAskForBtnClicked", cccontrol_selector(UIDressUpLayer::onAskForBtnClicked)},
                       {"onClosedBtnClicked", cccontrol_selector(UIDressUpLayer::onClosedBtnClicked)}});
}

bool UIDressUpLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The other members come from the base's outfitMembers(); only the close button is added here.
    return BIND_MEMBERS(outfitMembers().add("m_pCloseButton", m_close), memberName, node);
}
