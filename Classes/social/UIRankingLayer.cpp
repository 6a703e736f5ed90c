// The newer ranking window, on the club scene.
#include "social/UIRankingLayer.h"

#include <cstdlib>

#include "club/RoleNode.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/LoadingSprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/Rank.h"
#include "social/RankerActions.h"
#include "social/SocialLogic.h"
#include "social/SocialNotifications.h"
#include "social/UIRankingBar.h"

// Runs the ranking window: five tabs, a scrolling list of bars and a panel for the selected
// player. Choosing a tab goes through selectMenu() to a request by loadingRankingData(); the
// answer returns as a notification to loadRankingDataOk(), which builds the bars and selects the
// first row. Tabs and rows count from 1, while request types and array indexes count from 0. The
// current tab is kept in this static, shared by all instances, and a disabled button marks the
// current tab or row. The panel's buttons act on m_selected, the entry last shown there.
int UIRankingLayer::select_menu = 0;

namespace {
// Per tab: the frames of "needIcon" and "rankIcon".
constexpr const char* kTabFrames[5][2] = {{"phb_075.png", "phb_052.png"},
                                          {"phb_072.png", "phb_055.png"},
                                          {"phb_071.png", "phb_054.png"},
                                          {"phb_069.png", "phb_051.png"},
                                          {"phb_070.png", "phb_053.png"}};
}  // namespace

UIRankingLayer::UIRankingLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UIRankingLayer::loadRankingDataOk),
                                                           SocialNotifications::kRankingDataOk, nullptr);
}

// Besides the observer, the window gives back the cached picture sheets; "phb" is the one
// onEnter() loads.
UIRankingLayer::~UIRankingLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EngineUtility::removeCacheForPlist("phb");
    EngineUtility::removeCacheForPlist("ckbutton");
}

UIRankingLayer* UIRankingLayer::create() { return engine::createAutoreleased<UIRankingLayer>(); }

bool UIRankingLayer::init() {
    if (!engine::Layer::init()) return false;
    // The static keeps its value from an earlier window. Zero means no tab yet, so the first
    // selectMenu() has no old button to enable again.
    select_menu = 0;
    m_selection = 1;
    setTouchEnabled(true);
    return true;
}

void UIRankingLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The frames must be in the cache before selectMenu() swaps tab pictures from them. This runs on
// each entry to the scene, so a window that enters again returns to the first tab and asks for its
// data anew.
void UIRankingLayer::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("phb.plist");
    selectMenu(1);
    if (m_ownHead) GlobalDrawing::changeSpriteWithPlist(GlobalPlayers::get()->ownPlayer.icon, m_ownHead.get());
}

// Takes the same member names the layout binds; "menu1" to "menu5" map to m_menus[0] to
// m_menus[4], and an unknown name or an unbound button gives null.
engine::ControlButton* UIRankingLayer::getButton(const char* member) const {
    const std::string name = member;
    for (int i = 0; i < 5; ++i)
        if (name == "menu" + std::to_string(i + 1)) return m_menus[i].get();
    if (name == "infoBtn") return m_info.get();
    if (name == "visitBtn") return m_visit.get();
    if (name == "addBtn") return m_add.get();
    return nullptr;
}

std::string UIRankingLayer::textOf(const char* member) const {
    const std::string name = member;
    engine::LabelTTF* label = name == "rankTTF"   ? m_rankText.get()
                              : name == "nameTTF" ? m_nameText.get()
                              : name == "needTTF" ? m_needText.get()
                                                  : nullptr;
    return label ? label->getString() : std::string();
}

engine::Sprite* UIRankingLayer::getSprite(const char* member) const {
    const std::string name = member;
    if (name == "icon1") return m_head.get();
    if (name == "icon2") return m_ownHead.get();
    if (name == "rankIcon") return m_rankIcon.get();
    if (name == "needIcon") return m_needIcon.get();
    if (name == "needImg") return m_needImg.get();
    return nullptr;
}

// Zero also before the first answer, when there is no array yet; the range check in
// resetRankUser() relies on that.
int UIRankingLayer::count() const { return m_ranks ? static_cast<int>(m_ranks->count()) : 0; }

// A tab outside 1 to 5 is ignored, which keeps tab - 1 inside both the button array and
// kTabFrames.
void UIRankingLayer::selectMenu(int tab) {
    if (tab < 1 || tab > 5) return;
    // The old button is enabled before the new one is disabled, so choosing the current tab again
    // still leaves it disabled.
    if (select_menu >= 1 && select_menu <= 5 && m_menus[select_menu - 1]) m_menus[select_menu - 1]->setEnabled(true);
    if (m_menus[tab - 1]) m_menus[tab - 1]->setEnabled(false);
    // Must be set before loadingRankingData(), which derives the request type from it.
    select_menu = tab;
    // Also undoes the picture that setRankingData() puts here when the player is first in a
    // ranking.
    if (m_needIcon) GlobalDrawing::changeSpriteWithPlist(kTabFrames[tab - 1][0], m_needIcon.get());
    if (m_rankIcon) GlobalDrawing::changeSpriteWithPlist(kTabFrames[tab - 1][1], m_rankIcon.get());
    loadingRankingData();
}

void UIRankingLayer::loadingRankingData() {
    // The tag check keeps a single indicator when tabs are changed quickly and several requests
    // are under way.
    if (!getChildByTag(kWaitTag))
        if (LoadingSprite* wait = LoadingSprite::create()) {
            const engine::Size size = getContentSize();
            wait->setPosition(size.width / 2, size.height / 2);
            addChild(wait, 0, kWaitTag);
            wait->openLoading();
        }
    // Tabs 1 to 5 are asked for as types 0 to 4.
    SocialLogic::create()->getRanks(select_menu - 1);
    // Only the bars go now; m_ranks keeps the previous entries until an answer replaces them.
    if (m_list) m_list->getContainer()->removeAllChildrenWithCleanup(true);
}

void UIRankingLayer::loadRankingDataOk(engine::Ref* object) {
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer) return;
    // An answer asked for a tab the player has left belongs under that tab, not this one.
    if (ReplyValues::has(answer, "type") && ReplyValues::integer(answer, "type") != select_menu - 1) return;
    // Comes after the type check on purpose. If the player goes from tab 3 to tab 4, the late
    // answer of type 2 is dropped while type 3 is expected, and the indicator stays for the answer
    // still due.
    removeChildByTag(kWaitTag, true);
    const engine::Array* list = ReplyValues::arrayIn(answer, "list");
    // A fresh array takes only the Rank entries, so row r is always found at index r - 1 and the
    // bars are numbered without gaps.
    m_ranks = engine::RefPtr<engine::Array>(engine::Array::create());
    if (list)
        for (engine::Ref* entry : *list)
            if (dynamic_cast<Rank*>(entry)) m_ranks->addObject(entry);
    m_position = ReplyValues::text(answer, "no");
    m_gap = ReplyValues::text(answer, "num");
    // The bars must exist before selectRank() can mark one, and m_ranks, m_position and m_gap must
    // be filled before this call reads them.
    setRankingData();
    selectRank(1);
    if (m_list)
        if (auto* first = dynamic_cast<UIRankingBar*>(m_list->getContainer()->getChildByTag(1)))
            if (first->getButton()) first->getButton()->setEnabled(false);
}

// Rebuilds the bars from m_ranks, then fills the own-rank part from m_position and m_gap. The
// second part works without a list.
void UIRankingLayer::setRankingData() {
    const int n = count();
    if (m_list) {
        m_list->getContainer()->removeAllChildrenWithCleanup(true);
        const float view = m_list->getViewSize().height;
        const float h = view / kRowsPerView;
        m_list->setContentSize(engine::Size(500, n * h));
        // Puts the first row at the top of the view. With a view 400 high and rows of 80, ten rows
        // make 800 and the offset is -400; three rows make 240 and the offset is 160, so a short
        // list also hangs from the top.
        m_list->setContentOffset(engine::Point(0, view - n * h), false);
        for (int i = 0; i < n; ++i) {
            auto* bar = dynamic_cast<UIRankingBar*>(
                GlobalWindows::openSubUI(UIRankingBar::kLayoutFile, UIRankingBar::kClassName,
                                         UIRankingBarLoader::loader(), m_list->getContainer()));
            if (!bar) continue;
            // The tag has to precede setRank(), which reads the position and cup from it, and it
            // is also how selectRank() finds the bar.
            bar->setTag(i + 1);
            bar->setRank(dynamic_cast<Rank*>(m_ranks->objectAtIndex(static_cast<unsigned>(i))));
            // The y axis points up, so the first entry gets the highest place: with ten rows of
            // 80, entry 0 is at 720 and entry 9 at 0.
            bar->setPosition(engine::Point(0, (n - i - 1) * h));
        }
    }
    // Empty or non-numeric text parses as 0, which is shown as ">1000".
    const int own = std::atoi(m_position.c_str());
    if (m_rankText) m_rankText->setString(own != 0 ? m_position : ">1000");
    // First place has its own two pictures and no number, so the gap is not evaluated at all.
    if (own == 1) {
        if (m_needImg) GlobalDrawing::changeSpriteWithPlist("phb_080.png", m_needImg.get());
        if (m_needIcon) GlobalDrawing::changeSpriteWithPlist("phb_081.png", m_needIcon.get());
        if (m_needText) m_needText->setString("");
        return;
    }
    long long gap = std::atoll(m_gap.c_str());
    // The sign only chooses the picture and must be read before the next line removes it.
    if (m_needImg) GlobalDrawing::changeSpriteWithPlist(gap < 0 ? "phb_078.png" : "phb_073.png", m_needImg.get());
    if (gap < 0) gap = -gap;
    // Same cut as UIRankingBar::shortNumber(), but on a long long. A gap of -250000 picks
    // "phb_078.png" and shows "25万"; 99999 is shown in full.
    const std::string shown = gap >= 100000 ? std::to_string(gap / 10000) + "万" : std::to_string(gap);
    if (m_needText) m_needText->setString(shown);
}

// Moves the mark from the old bar to the new one and then refreshes the panel. Bars are looked up
// by tag each time because a new answer replaces them all.
void UIRankingLayer::selectRank(int row) {
    auto barAt = [this](int tag) -> UIRankingBar* {
        return m_list ? dynamic_cast<UIRankingBar*>(m_list->getContainer()->getChildByTag(tag)) : nullptr;
    };
    // Enabling the old bar first matters when the same row is selected again: it ends up disabled,
    // not enabled.
    if (UIRankingBar* old = barAt(m_selection); old && old->getButton()) old->getButton()->setEnabled(true);
    m_selection = row;
    if (UIRankingBar* now = barAt(row); now && now->getButton()) now->getButton()->setEnabled(false);
    resetRankUser();
}

void UIRankingLayer::resetRankUser() {
    // Stops before objectAtIndex() for a row outside the list, which includes selectRank(1) on an
    // empty answer.
    if (m_selection < 1 || m_selection > count()) return;
    auto* entry = dynamic_cast<Rank*>(m_ranks->objectAtIndex(static_cast<unsigned>(m_selection - 1)));
    if (!entry) return;
    // Held separately from m_ranks, so the entry survives when the next answer replaces the array.
    m_selected = engine::RefPtr<Rank>(entry);
    if (m_nameText) m_nameText->setString(entry->nickName);
    if (m_head) GlobalDrawing::changeSpriteWithPlist(entry->head, m_head.get());
    // "posNode" only marks the spot. The figure is added to its parent, and the previous one is
    // removed by tag first so that figures do not pile up.
    if (m_posNode && m_posNode->getParent()) {
        engine::Node* stage = m_posNode->getParent();
        stage->removeChildByTag(kFigureTag, true);
        if (RoleNode* figure = RoleNode::createWithName(entry->attire + ".ccbi")) {
            figure->setTag(kFigureTag);
            figure->setPosition(m_posNode->getPosition());
            stage->addChild(figure);
        }
    }
    // The id is a number and ownUserId is text, hence the conversion. On the player's own row the
    // info, visit and add buttons are disabled, and any other row enables them again.
    const bool own = std::to_string(entry->id) == GlobalPlayers::get()->ownUserId;
    for (engine::ControlButton* button : {m_info.get(), m_visit.get(), m_add.get()})
        if (button) button->setEnabled(!own);
}

// selectMenu() disables the bound tab button; disabling the sender as well covers a tab whose
// member was not bound.
void UIRankingLayer::pressTab(engine::Ref* sender, int tab) {
    selectMenu(tab);
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
}

void UIRankingLayer::onMenu1ButtonClicked(engine::Ref* sender, engine::ControlEvent) { pressTab(sender, 1); }
void UIRankingLayer::onMenu2ButtonClicked(engine::Ref* sender, engine::ControlEvent) { pressTab(sender, 2); }
void UIRankingLayer::onMenu3ButtonClicked(engine::Ref* sender, engine::ControlEvent) { pressTab(sender, 3); }
void UIRankingLayer::onMenu4ButtonClicked(engine::Ref* sender, engine::ControlEvent) { pressTab(sender, 4); }
void UIRankingLayer::onMenu5ButtonClicked(engine::Ref* sender, engine::ControlEvent) { pressTab(sender, 5); }

void UIRankingLayer::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (getParent()) removeFromParentAndCleanup(true);
}

void UIRankingLayer::onLookButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Nothing is selected until a first answer with entries has arrived, so the button does
    // nothing before that.
    if (!m_selected) return;
    FriendsBaseInfoLayer::openFor(m_selected->nei.get(), this, false);
}

void UIRankingLayer::onAddFriendButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_selected) RankerActions::befriend(*m_selected);
}

void UIRankingLayer::onVisitButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_selected) RankerActions::visit(*m_selected, this);
}

engine::SEL_CCControlHandler UIRankingLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    using L = UIRankingLayer;
    // The three shared action names are listed in the same order as the methods after them: visit,
    // add, look. The window's own buttons follow as name and handler pairs.
    return RankerActions::resolve<L>(selectorName,
                                     {"onVisitButtonClicked", "onAddFriendButtonClicked", "onLookButtonClicked"},
                                     &L::onVisitButtonClicked, &L::onAddFriendButtonClicked, &L::onLookButtonClicked,
                                     {{"onCloseButtonClicked", cccontrol_selector(L::onCloseButtonClicked)},
                                      {"onMenu1ButtonClicked", cccontrol_selector(L::onMenu1ButtonClicked)},
                                      {"onMenu2ButtonClicked", cccontrol_selector(L::onMenu2ButtonClicked)},
                                      {"onMenu3ButtonClicked", cccontrol_selector(L::onMenu3ButtonClicked)},
                                      {"onMenu4ButtonClicked", cccontrol_selector(L::onMenu4ButtonClicked)},
                                      {"onMenu5ButtonClicked", cccontrol_selector(L::onMenu5ButtonClicked)}});
}

bool UIRankingLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // These names must match the layout, and getButton(), getSprite() and textOf() repeat many of
    // them, so a renamed member has to change there too.
    return BIND_MEMBERS(MemberBindings()
                            .add("scrollview", m_list)
                            .add("menu1", m_menus[0])
                            .add("menu2", m_menus[1])
                            .add("menu3", m_menus[2])
                            .add("menu4", m_menus[3])
                            .add("menu5", m_menus[4])
                            .add("infoBtn", m_info)
                            .add("visitBtn", m_visit)
                            .add("addBtn", m_add)
                            .add("icon1", m_head)
                            .add("icon2", m_ownHead)
                            .add("rankIcon", m_rankIcon)
                            .add("needIcon", m_needIcon)
                            .add("needImg", m_needImg)
                            .add("posNode", m_posNode)
                            .add("rankTTF", m_rankText)
                            .add("nameTTF", m_nameText)
                            .add("needTTF", m_needText)
                            .add("rankBar", m_rankBar),
                        memberName, node);
}
