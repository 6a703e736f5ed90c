// The wardrobe: the outfits on sale for the player's sex, worn or bought, inside the shared frame.
#include "shop/ClothingWin.h"

#include <cstdio>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shop/CellClothing.h"
#include "social/NeedFromFriendWin.h"

namespace {
// Rebuilds the grid of outfit cells each time the window is entered and keeps the large picture,
// the two buttons and the charm text in step with the chosen cell. Each cell is handed this window
// as its owner, so a tap comes back through cellTapped, which moves the selection that the save,
// ask and bought handlers read later. That selection is a plain pointer into the grid, so it has
// to be cleared whenever the cells are removed. Wearing and buying go out as a notification with
// the outfit's code, and buyAttireOver takes the answer.
constexpr int kArrowTag = 1000;
}

ClothingWin::ClothingWin()
    : OutfitWin({"img_ClothingView", "lab_Charm", "scr_ClothingItem", "btn_SaveClothing", "btn_NeedFromFriend"}) {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Both observers stay for the window's whole life, not just while it is on screen, so a
    // purchase that ends while the ask-friends page is in front still reaches the chosen cell.
    center->addObserver(this, callfuncO_selector(ClothingWin::buyAttireOver), kBuyOver, nullptr);
    center->addObserver(this, callfuncO_selector(ClothingWin::addRemoveArrowAtBuyButton), kArrowNotice, nullptr);
}

ClothingWin::~ClothingWin() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

ClothingWin* ClothingWin::create() { return engine::createAutoreleased<ClothingWin>(); }

void ClothingWin::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Back from the ask-friends page, or entered anew: one cell per outfit, the worn one chosen.
    if (m_grid && m_grid->getContainer()) m_grid->getContainer()->removeAllChildrenWithCleanup(true);
    // The old cells are gone by now, so the pointer is dropped before fillCell, during which the
    // worn outfit's cell may set it again.
    m_selected = nullptr;
    setInfo();
    fillCell();
    schedule(schedule_selector(ClothingWin::updataDownTag));
}

void ClothingWin::onExit() {
    RootWin::leaveHelpPage();
    unschedule(schedule_selector(ClothingWin::updataDownTag));
    engine::Layer::onExit();
}

void ClothingWin::showCharm() {
    if (!m_charm) return;
    char text[64];
    std::snprintf(text, sizeof text, "魅力值：%d", GlobalPlayers::get()->ownPlayer.res.charm);
    m_charm->setString(text);
}

// Both buttons start off even though the worn cell may be selected: a worn outfit needs neither
// saving nor asking for, and cellTapped switches them on.
void ClothingWin::setInfo() {
    if (const FashionConfig* worn = wornOutfit()) setAttire(worn);
    if (m_ask) m_ask->setEnabled(false);
    if (m_wear) m_wear->setEnabled(false);
    showCharm();
}

// Changes the picture alone; the player's attire, the selection and the buttons stay as they are.
void ClothingWin::setAttire(const FashionConfig* row) {
    if (row) showPicture(*row);
}

void ClothingWin::fillCell() {
    if (!m_grid) return;
    engine::RefPtr<engine::Array> outfits(ownSexOutfits());
    m_count = outfits ? static_cast<int>(outfits->count()) : 0;
    if (m_count == 0) return;
    const engine::Size view = m_grid->getViewSize();
    m_columns = kColumns;
    m_columnWidth = static_cast<int>(view.width / kColumns);
    m_rowHeight = static_cast<int>(view.height / 3);
    // Rounds up to whole rows: 13 outfits in four columns give (13 + 3) / 4 = 4 rows.
    const int rows = (m_count + kColumns - 1) / kColumns;
    m_contentHeight = rows * m_rowHeight;
    // Content shorter than the view is stretched to its height, so that a few outfits sit at the
    // top, since rows are laid downwards from the content's upper edge.
    if (static_cast<float>(m_contentHeight) < view.height) m_contentHeight = static_cast<int>(view.height);
    m_grid->setContentSize(engine::Size(view.width, static_cast<float>(m_contentHeight)));
    // Starts at the first row: y grows upwards, so with a view of 400 and four rows of 133 the
    // content is 532 high and the offset is -132.
    m_grid->setContentOffset(engine::Point(0, -(static_cast<float>(m_contentHeight) - view.height)), false);
    int y = m_contentHeight;
    for (int r = 0; r < rows; ++r) {
        y -= m_rowHeight;
        for (int j = 0; j < kColumns; ++j) {
            const int k = r * kColumns + j;
            if (k >= m_count) break;
            auto* row = dynamic_cast<FashionConfig*>(outfits->objectAtIndex(static_cast<unsigned int>(k)));
            // A failed row or cell leaves its place empty; the later cells keep their positions,
            // which come from the index.
            if (!row) continue;
            auto* cell = dynamic_cast<CellClothing*>(
                GlobalWindows::openSubUI(kCellLayoutFile, kCellClassName, CellClothingLoader::loader(), nullptr));
            if (!cell) continue;
            cell->setPosition(engine::Point(static_cast<float>(m_columnWidth * j), static_cast<float>(y)));
            cell->setInfo(this, row);
            m_grid->addChild(cell);
        }
    }
}

void ClothingWin::choise(CellClothing* cell) {
    if (!cell) return;
    cell->setChoise(true);
    // The check for the same cell matters on a second tap, which would otherwise take off the mark
    // just set.
    if (m_selected && m_selected != cell) m_selected->setChoise(false);
    m_selected = cell;
}

void ClothingWin::cellTapped(CellClothing* cell) {
    const FashionConfig* row = cell ? cell->getItemData() : nullptr;
    if (!row) return;
    setAttire(row);
    choise(cell);
    // Save is on for owned and unowned outfits alike, as on_save_click tells wearing from buying.
    if (m_wear) m_wear->setEnabled(row->code != GlobalPlayers::get()->ownPlayer.attire);
    if (m_ask) m_ask->setEnabled(!row->owned);
}

// The notification's object is not looked at: whichever cell is chosen at that moment is shown as
// owned, and the charm is read anew from the player.
void ClothingWin::buyAttireOver(engine::Ref*) {
    if (m_selected) m_selected->setUnLock(false);
    showCharm();
}

void ClothingWin::addRemoveArrowAtBuyButton(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    if (!m_wear) return;
    // A number other than 0 puts the arrow on the button; 0, text that is no number, null or
    // another type of object takes it off.
    if (text && text->intValue() != 0) {
        GlobalWindows::addArrow(m_wear.get());
        if (engine::Node* arrow = m_wear->getChildByTag(kArrowTag)) {
            const engine::Size size = m_wear->getContentSize();
            arrow->setPosition(engine::Point(size.width / 2, size.height + arrow->getContentSize().width / 2));
        }
    } else {
        GlobalWindows::removeArrow(m_wear.get());
    }
}

void ClothingWin::updataDownTag(float) {
    // The offset climbs from a negative value at the top to 0 at the last row, so the tag hides
    // within 5 points of the end and when nothing can scroll.
    if (m_downTag && m_grid) m_downTag->setVisible(m_grid->getContentOffset().y < -5);
}

void ClothingWin::tasktToBuyCloth(const std::string& code) {
    const int gender = GlobalPlayers::get()->ownPlayer.gender;
    if ((gender != 0 && gender != 1) || !m_grid || !m_grid->getContainer()) return;
    // Outfit codes carry the sex in front: goal code "12" becomes "v12" for gender 0 and "n12" for
    // gender 1. Other gender values have returned above.
    const std::string wanted = (gender == 0 ? "v" : "n") + code;
    const std::vector<engine::Node*> children = m_grid->getContainer()->getChildren();
    for (engine::Node* child : children) {
        auto* cell = dynamic_cast<CellClothing*>(child);
        if (!cell || !cell->getItemData() || cell->getItemData()->code != wanted) continue;
        GlobalWindows::addArrow(cell);
        if (engine::Node* arrow = cell->getChildByTag(kArrowTag)) {
            // Without an icon the arrow is placed from the cell's own origin.
            const engine::Point icon = cell->getIcon() ? cell->getIcon()->getPosition() : engine::Point();
            arrow->setPosition(engine::Point(icon.x, icon.y + arrow->getContentSize().height / 2));
        }
        return;
    }
}

void ClothingWin::on_save_click(engine::Ref*, engine::ControlEvent) {
    if (!m_selected || !m_selected->getItemData()) return;
    const FashionConfig* row = m_selected->getItemData();
    engine::RefPtr<engine::String> code(engine::String::create(row->code));
    if (row->owned) {
        engine::NotificationCenter::getInstance()->postNotification(kBuyStart, code.get());
    } else {
        const Lang* lang = ConfigLogic::create()->getLangByCode(row->code);
        const std::string name = lang ? lang->name : row->code;
        // Sized from the name, so a long one is not cut; 64 more bytes hold the fixed words, the
        // price and the closing zero.
        std::vector<char> text(name.size() + 64);
        std::snprintf(text.data(), text.size(), "是否花费%d金币购买%s", row->currentCash(), name.c_str());
        // The box gets the same notification name and code that wearing posts directly, so both
        // ways end at one receiver.
        GlobalWindows::showMessageBox(CommonMessage::createWithMessage(text.data(), kBuyStart, "", code.get()));
    }
    GlobalWindows::removeArrow(m_wear.get());
}

void ClothingWin::on_need_click(engine::Ref*, engine::ControlEvent) {
    RootWin* frame = GlobalRegistry::get()->rootWin;
    if (!m_selected || !frame) return;
    auto* ask = dynamic_cast<NeedFromFriendWin*>(
        GlobalWindows::openSubUI(kAskLayoutFile, kAskClassName, NeedFromFriendWinLoader::loader(), nullptr));
    if (!ask) return;
    // Everything needed from the selection is read before the frame changes content, because
    // coming back runs onEnter, which empties the grid.
    m_selected->setChoise(false);
    ask->InitMenu(m_selected->getItemData(), 1);
    ask->InitItemCell();
    // The wardrobe stays on the frame's stack, for the back button.
    frame->changeContent(ask);
}

engine::SEL_CCControlHandler ClothingWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_SaveClothing", cccontrol_selector(ClothingWin::on_save_click)},
                       {"on_btn_NeedFromFriend", cccontrol_selector(ClothingWin::on_need_click)}});
}

bool ClothingWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The window's own member joins the table of the base class, so one lookup serves both.
    return BIND_MEMBERS(outfitMembers().add("img_DownTag", m_downTag), memberName, node);
}
