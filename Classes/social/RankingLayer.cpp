// The older ranking window, inside the shared frame.
#include "social/RankingLayer.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "social/CellRankingListItemLayer.h"
#include "social/FriendsOfMineTip.h"
#include "social/Rank.h"
#include "social/RankerActions.h"
#include "social/SocialLogic.h"
#include "social/SocialNotifications.h"

namespace {
// The tabs: layout member, ranking type and title frame.
const struct Tab {
    // The layout binds the button under this name and getButton finds it by the same name, so
    // m_tabs[i] always belongs to kTabs[i].
    const char* member;
    // Not the row's index: type 2 has no tab here, so row 2 holds type 3 and row 3 holds type 4.
    // Compare types with this field, never with i.
    int type;
    const char* title;
} kTabs[] = {{"btn_Luxurious", 0, "img_Luxurious_Title.png"},
             {"btn_Level", 1, "img_Level_Title.png"},
             {"btn_Popularity", 3, "img_Popularity_Title.png"},
             {"btn_Charm", 4, "img_Charm_Title.png"}};
// The loops over m_tabs run to std::size(kTabs), so a fifth row here would read past the four
// buttons.
static_assert(std::size(kTabs) == 4, "RankingLayer::m_tabs holds one button a tab");
}  // namespace

// Makes this window the one that tapped rows report to, and starts listening for answers before
// onEnter sends the first request.
RankingLayer::RankingLayer() {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    RankingChooser::current() = this;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(RankingLayer::GetRanksCallBack),
                                                           SocialNotifications::kRankingDataOk, nullptr);
}

RankingLayer::~RankingLayer() {
    // A newer window may already have put itself in the slot; clearing it without the check would
    // cut that window's rows off.
    if (RankingChooser::current() == this) RankingChooser::current() = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

RankingLayer* RankingLayer::create() { return engine::createAutoreleased<RankingLayer>(); }

// The tab handler is called directly with a null sender, which works because the tab handlers
// ignore both arguments.
void RankingLayer::onEnter() {
    engine::Layer::onEnter();
    // Read before the first request, because UpdateInfo hands this scale to setHead with every new
    // head.
    if (m_head) m_headScale = m_head->getScale();
    on_btn_Luxurious(nullptr, engine::kControlEventTouchUpInside);
}

void RankingLayer::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

// Looks through the tabs first, then the three action buttons. Null means either an unknown name
// or a button the layout has not bound. The name itself must not be null, as a std::string is
// built from it.
engine::ControlButton* RankingLayer::getButton(const char* member) const {
    const std::string name = member;
    for (std::size_t i = 0; i < std::size(kTabs); ++i)
        if (name == kTabs[i].member) return m_tabs[i].get();
    const std::pair<const char*, engine::ControlButton*> actions[] = {
        {"btn_VisitRanker", m_visit.get()}, {"btn_AddRanker", m_add.get()}, {"btn_ViewRanker", m_view.get()}};
    for (const auto& [key, button] : actions)
        if (name == key) return button;
    return nullptr;
}

void RankingLayer::GetRanks(int type) {
    // Set before the request goes out, so that GetRanksCallBack compares any answer with the new
    // tab, even one that arrives during the call.
    m_type = type;
    SocialLogic::create()->getRanks(type);
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        // The chosen tab is disabled and the others enabled: type 3 disables m_tabs[2] and puts up
        // the popularity title.
        if (m_tabs[i]) m_tabs[i]->setEnabled(kTabs[i].type != type);
        if (kTabs[i].type == type) GlobalDrawing::changeSpriteWithPlist(kTabs[i].title, m_title.get());
    }
}

void RankingLayer::on_btn_Luxurious(engine::Ref*, engine::ControlEvent) { GetRanks(0); }
void RankingLayer::on_btn_Level(engine::Ref*, engine::ControlEvent) { GetRanks(1); }
void RankingLayer::on_btn_Popularity(engine::Ref*, engine::ControlEvent) { GetRanks(3); }
void RankingLayer::on_btn_Charm(engine::Ref*, engine::ControlEvent) { GetRanks(4); }

// Rebuilds the list from an answer. An object that is no dictionary, or one without "list", leaves
// the old rows standing, while an empty list clears them. An answer that carries no "type" is
// taken for the current tab.
void RankingLayer::GetRanksCallBack(engine::Ref* object) {
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    const engine::Array* list = answer ? ReplyValues::arrayIn(answer, "list") : nullptr;
    if (!list || !m_list) return;
    // An answer to a tab the player has left would show under the wrong tab.
    if (ReplyValues::has(answer, "type") && ReplyValues::integer(answer, "type") != m_type) return;
    const int n = static_cast<int>(list->count());
    const engine::Size view = m_list->getViewSize();
    const float h = view.height / kRowsPerView;
    // Never lower than the view, so a short list still hangs from the top. With a view 400 high a
    // row is 40: 25 rows give 1000, 3 rows give 400.
    const float height = std::max(n * h, view.height);
    m_rows.clear();
    m_list->getContainer()->removeAllChildrenWithCleanup(true);
    m_entries.clear();
    m_entries.reserve(static_cast<std::size_t>(n));
    // An element that is no Rank becomes a null entry instead of being skipped, so the index stays
    // equal to the place in the list. The references held here keep the lines alive after the
    // answer is gone.
    for (engine::Ref* object : *list) m_entries.emplace_back(dynamic_cast<Rank*>(object));
    // m_selected is a plain pointer into m_entries and has to be set anew whenever the entries are
    // replaced.
    m_selected = n > 0 ? m_entries.front().get() : nullptr;
    m_list->setContentSize(engine::Size(view.width, height));
    // Scrolls to the top: a content of 1000 in a view of 400 needs the offset -600, and a content
    // as high as the view needs 0.
    m_list->setContentOffset(engine::Point(0, view.height - height), false);
    // Only the rows near the view are read from their layout; the others reuse the rows that scroll out.
    const auto place = [height, h](int i) { return engine::Point(10, height - 5 - (i + 1) * h); };
    // Fills row i, from a spare row if there is one, else from the layout file. The lambda holds
    // its own copy of place, and with it of height and h, so it does not depend on this call's
    // locals. With height 1000 and h 40, row 0 sits at y 955 and row 24 at -5.
    m_rows.show(m_list.get(), n, h, place, [this, place](int i) -> engine::Node* {
        Rank* entry = m_entries[static_cast<std::size_t>(i)].get();
        if (!entry) return nullptr;
        auto* row = m_rows.spare<CellRankingListItemLayer>();
        if (!row)
            row = dynamic_cast<CellRankingListItemLayer*>(
                GlobalWindows::openSubUI(kRowFile, CellRankingListItemLayer::kClassName,
                                         CellRankingListItemLayerLoader::loader(), m_list->getContainer()));
        if (!row) return nullptr;
        // With the anchor at the lower left corner, the position computed by place is that corner.
        row->ignoreAnchorPointForPosition(false);
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(place(i));
        row->setTag(i);
        // A spare row still shows its former entry, so number, entry and mark are all written
        // again. m_selected is read at this moment, so the mark follows a choice made after the
        // list arrived.
        row->showRank(i + 1, entry, entry == m_selected);
        return row;
    });
    if (m_selected) {
        std::string position = ReplyValues::text(answer, "no");
        const bool has = ReplyValues::has(answer, "no");
        const int no = ReplyValues::integer(answer, "no");
        // 1000 is still shown as it is; 1001 and 0 both turn into ".1000".
        if (no > 1000 || no < 1) position = ".1000";
        const std::string head = m_selected->head;
        UpdateInfo(&head, has ? &position : nullptr);
    }
    // Ten rows fill the view exactly, so scrolling and the mark for more start with the eleventh.
    m_list->setTouchEnabled(n > kRowsPerView);
    if (m_more) m_more->setVisible(n > kRowsPerView);
}

// A null argument leaves its part of the display alone: a tapped row passes only a head, since the
// own place does not change with the choice. The action buttons are settled on each call.
void RankingLayer::UpdateInfo(const std::string* head, const std::string* position) {
    if (head && m_head) GlobalDrawing::setHead(m_head.get(), *head, m_headScale);
    if (position && m_position) {
        m_position->setString(*position);
        // The label only supplies the text and the spot; the number map is drawn in its stead. The
        // former number is removed by its tag, or numbers would pile up on one another.
        m_position->setVisible(false);
        removeChildByTag(kPositionTag, true);
        const auto width = static_cast<unsigned>(RetinaTools::RetinaScaleForScale(44, 0.5f));
        const auto height = static_cast<unsigned>(RetinaTools::RetinaScaleForScale(52, 0.5f));
        // Glyphs are counted from '.', so ".1000" takes cell 0 for '.', cell 3 for '1' and cell 2
        // for each '0'.
        if (engine::LabelAtlas* number =
                engine::LabelAtlas::create(*position, "img_NumberMap_1.png", width, height, '.')) {
            engine::Node* parent = m_position->getParent();
            // The label's position is in its parent's space but the number is a child of this
            // layer, so the point goes through world space.
            number->setPosition(convertToNodeSpace(parent ? parent->convertToWorldSpace(m_position->getPosition())
                                                          : m_position->getPosition()));
            number->setAnchorPoint(engine::Point(0.5f, 0.5f));
            number->setTag(kPositionTag);
            addChild(number);
        }
    }
    // The own id is kept as text, hence the comparison as text. Nobody can visit, befriend or view
    // themselves from here; with no choice the buttons stay enabled and the handlers do nothing.
    const bool own = m_selected && std::to_string(m_selected->id) == GlobalPlayers::get()->ownUserId;
    for (engine::ControlButton* button : {m_visit.get(), m_add.get(), m_view.get()})
        if (button) button->setEnabled(!own);
}

// Without a drawn number this falls back to the label's text, and to an empty text if the label is
// not bound.
std::string RankingLayer::positionShown() const {
    auto* number = dynamic_cast<engine::LabelAtlas*>(getChildByTag(kPositionTag));
    return number ? number->getString() : (m_position ? m_position->getString() : std::string());
}

// The entry must be one of m_entries, because no reference is taken here. Null drops the choice
// but leaves the head and the buttons as they are.
void RankingLayer::chooseRank(Rank* entry) {
    m_selected = entry;
    if (entry) {
        const std::string head = entry->head;
        UpdateInfo(&head, nullptr);
    }
}

void RankingLayer::on_btn_VisitRanker(engine::Ref*, engine::ControlEvent) {
    // The window may be destroyed once this call returns, so nothing may touch its members
    // afterwards.
    if (m_selected) RankerActions::visit(*m_selected, this);
}

void RankingLayer::on_btn_AddRanker(engine::Ref*, engine::ControlEvent) {
    if (m_selected) RankerActions::befriend(*m_selected);
}

// The tip is hung on the shared frame's content node and centred there, not on this layer; without
// a frame or content nothing opens.
void RankingLayer::on_btn_ViewRanker(engine::Ref*, engine::ControlEvent) {
    RootWin* frame = GlobalRegistry::get()->rootWin;
    engine::Node* content = frame ? frame->getChildByTag(RootWin::kContentTag) : nullptr;
    if (!m_selected || !content) return;
    auto* tip = dynamic_cast<FriendsOfMineTip*>(GlobalWindows::openSubUI(
        FriendsOfMineTip::kLayoutFile, FriendsOfMineTip::kClassName, FriendsOfMineTipLoader::loader(), content));
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    const engine::Size size = content->getContentSize();
    tip->setPosition(engine::Point(size.width / 2, size.height / 2));
    // Rank::create gives each line a player record, an empty one if the reply had none.
    tip->setNeighbor(m_selected->nei.get(), false);
}

engine::SEL_CCControlHandler RankingLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    using R = RankingLayer;
    // The first three names go with the three handlers in the order visit, befriend, view; the
    // tabs are passed as this window's own table.
    return RankerActions::resolve<R>(selectorName, {"on_btn_VisitRanker", "on_btn_AddRanker", "on_btn_ViewRanker"},
                                     &R::on_btn_VisitRanker, &R::on_btn_AddRanker, &R::on_btn_ViewRanker,
                                     {{"on_btn_Luxurious", cccontrol_selector(R::on_btn_Luxurious)},
                                      {"on_btn_Level", cccontrol_selector(R::on_btn_Level)},
                                      {"on_btn_Popularity", cccontrol_selector(R::on_btn_Popularity)},
                                      {"on_btn_Charm", cccontrol_selector(R::on_btn_Charm)}});
}

bool RankingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add("img_HeadPic", m_head).add("lab_RankPosition", m_position).add("img_RankOptionTitle", m_title);
    table.add("scr_EventContentArea", m_list).add("img_DownTagLeft", m_more);
    // Binding by the index of kTabs is what lets GetRanks and getButton use the same index for
    // m_tabs.
    for (std::size_t i = 0; i < std::size(kTabs); ++i) table.add(kTabs[i].member, m_tabs[i]);
    table.add("btn_VisitRanker", m_visit).add("btn_AddRanker", m_add).add("btn_ViewRanker", m_view);
    return BIND_MEMBERS(table, memberName, node);
}
