// The newer join list.
#include "party/UIPartyJoinLayer.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "guide/NewGuideLogic.h"
#include "party/Party.h"
#include "party/PartyLogic.h"
#include "party/PartyWindow.h"
#include "party/UIJoinItemLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/CursorTextField.h"
#include "shell/widgets/FromPicker.h"

namespace {
constexpr int kRoomNameLength = 6;
}

UIPartyJoinLayer::UIPartyJoinLayer() : PartyListPanel("scrollView") {
    auto* centre = engine::NotificationCenter::getInstance();
    // The picker answers in one of two ways: a choice starts a new search in setCity, a cancel
    // only frees the list again in cityCancel.
    centre->addObserver(this, callfuncO_selector(UIPartyJoinLayer::setCity), FromPicker::kChosenNotification, nullptr);
    centre->addObserver(this, callfuncO_selector(UIPartyJoinLayer::cityCancel), FromPicker::kCancelNotification,
                        nullptr);
    setTag(kTag);
    setTouchEnabled(true);
}

// Removes both observers of the constructor at once, before the object is gone.
UIPartyJoinLayer::~UIPartyJoinLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIPartyJoinLayer* UIPartyJoinLayer::create() { return engine::createAutoreleased<UIPartyJoinLayer>(); }

void UIPartyJoinLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void UIPartyJoinLayer::onEnter() {
    engine::Layer::onEnter();
    if (GlobalGuideState::get()->isInGuide()) GlobalWindows::openWaitWin();
    // The first argument picks the kind of list: 1 for all, 2 for friends, 3 for a city, 4 for a
    // room name. The second carries the city or the room name and is empty for the first two
    // kinds.
    PartyLogic::create()->loadPartys(1, "");
    select(m_tabs[0].get());
    // The bar is moved only when the parent is a PartyWindow, which knows the place; under another
    // parent it stays where the layout put it.
    if (auto* window = dynamic_cast<PartyWindow*>(getParent()); window && m_menuBar)
        m_menuBar->setPosition(window->menuBarPlace());
    addExtendWidget();
}

void UIPartyJoinLayer::addExtendWidget() {
    // The field is made once and kept, so entering again adds no second one. The label serves as
    // its template for size, anchor and place.
    if (m_room || !m_roomLabel) return;
    m_room = engine::RefPtr<CursorTextField>(
        CursorTextField::textFieldWithPlaceHolder(m_roomLabel->getContentSize(), "派对名", "Helvetica", 20));
    if (!m_room) return;
    m_room->setMaxLength(kRoomNameLength);
    m_room->setAnchorPoint(m_roomLabel->getAnchorPoint());
    engine::Node* parent = m_roomLabel->getParent();
    // The label's position counts in its parent's space, while the field becomes a child of this
    // layer, so it goes through world coordinates.
    const engine::Point world =
        parent ? parent->convertToWorldSpace(m_roomLabel->getPosition()) : m_roomLabel->getPosition();
    m_room->setPosition(convertToNodeSpace(world));
    addChild(m_room.get());
}

// Tabs count from 1 here but from 0 in the array: 1 gives m_tabs[0], 4 gives m_tabs[3], and 0 or 5
// gives null.
engine::ControlButton* UIPartyJoinLayer::getTab(int index) const {
    return index >= 1 && index <= 4 ? m_tabs[index - 1].get() : nullptr;
}

void UIPartyJoinLayer::select(engine::ControlButton* tab) {
    // Needs the old and the new tab together, so m_selected may be replaced only afterwards. A
    // null tab, as passed by the two searches, leaves no tab selected.
    GlobalDrawing::setDisableButton(m_selected.get(), tab);
    m_selected = engine::RefPtr<engine::ControlButton>(tab);
}

void UIPartyJoinLayer::loadParty(engine::Array* parties) {
    // The rows are laid before the guide is told that the list is ready, so its next step can
    // count on them.
    createPartyCell(parties);
    if (GlobalGuideState::get()->isInGuide()) NewGuideLogic::create()->loadPartyListOk();
}

void UIPartyJoinLayer::createPartyCell(engine::Array* parties) {
    // The row size and layout file come from kRows. The click handlers remove the old rows when
    // they send a request, not when the answer arrives here.
    layPartyRows<UIJoinItemLayer, UIJoinItemLayerLoader>(m_list.get(), parties, kRows);
}

void UIPartyJoinLayer::onPartyOfAllClicked(engine::Ref*, engine::ControlEvent) {
    removePartyCell();
    select(m_tabs[0].get());
    PartyLogic::create()->loadPartys(1, "");
}

void UIPartyJoinLayer::onHotPartyClicked(engine::Ref*, engine::ControlEvent) {
    removePartyCell();
    select(m_tabs[1].get());
    // Unlike the other tabs, this one requests no list: the rows are removed and a join is asked
    // for directly.
    PartyLogic::create()->fastJoin(-1);
}

void UIPartyJoinLayer::onFriendPartyClicked(engine::Ref*, engine::ControlEvent) {
    removePartyCell();
    PartyLogic::create()->loadPartys(2, "");
    select(m_tabs[2].get());
}

void UIPartyJoinLayer::onThemePartyClicked(engine::Ref*, engine::ControlEvent) {
    removePartyCell();
    // The same kind of request as in setCity, but with the player's own city instead of a picked
    // one.
    PartyLogic::create()->loadPartys(3, GlobalPlayers::get()->ownPlayer.city);
    select(m_tabs[3].get());
}

void UIPartyJoinLayer::onCityBtn(engine::Ref*, engine::ControlEvent) {
    // The list ignores touches while the picker is open. setCity and cityCancel both switch them
    // on again; a further way to close the picker would have to do so too.
    if (m_list) m_list->setTouchEnabled(false);
    GlobalWindows::openSubUI("frompickerfull.ccbi", "FromPicker", FromPickerLoader::loader(), this);
    engine::log(engine::LogLevel::Info, "onCitySearchClicked ======");
}

void UIPartyJoinLayer::setCity(engine::Ref* city) {
    auto* text = dynamic_cast<engine::String*>(city);
    // An object that is not a string counts as an empty name, which blanks the label and is sent
    // with the request.
    const std::string name = text ? text->getCString() : "";
    if (m_list) m_list->setTouchEnabled(true);
    if (m_city) m_city->setString(name);
    removePartyCell();
    // A picked city belongs to none of the tabs, so the earlier selection is dropped.
    select(nullptr);
    PartyLogic::create()->loadPartys(3, name);
}

void UIPartyJoinLayer::cityCancel(engine::Ref*) {
    if (m_list) m_list->setTouchEnabled(true);
}

void UIPartyJoinLayer::onRoomSearchClicked(engine::Ref*, engine::ControlEvent) {
    removePartyCell();
    select(nullptr);
    // The text is read at the moment of the click, and is empty if the field could not be created.
    PartyLogic::create()->loadPartys(4, m_room ? m_room->getString() : std::string());
    engine::log(engine::LogLevel::Info, "onRoomSearchClicked ======");
}

engine::SEL_CCControlHandler UIPartyJoinLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    using L = UIPartyJoinLayer;
    // Names and handlers are paired by position, so both lists must keep the same order.
    return resolveHandlers<L>(target, selectorName,
                              {"onPartyOfAllClicked", "onHotPartyClicked", "onFriendPartyClicked",
                               "onThemePartyClicked", "onCityBtn", "onRoomSearchClicked"},
                              {&L::onPartyOfAllClicked, &L::onHotPartyClicked, &L::onFriendPartyClicked,
                               &L::onThemePartyClicked, &L::onCityBtn, &L::onRoomSearchClicked});
}

void UIPartyJoinLayer::bindOwn(MemberBindings& table) {
    // The order of the tabs matters: the click handlers select them by fixed index, so
    // "selectParty1" must land in m_tabs[0], the tab of all parties, and so on up to
    // "selectParty4" in m_tabs[3].
    table.add("cityTTF", m_city)
        .add("roomTTF", m_roomLabel)
        .add("menuBar", m_menuBar)
        .add("citySearch", m_citySearch)
        .add("selectParty1", m_tabs[0])
        .add("selectParty2", m_tabs[1])
        .add("selectParty3", m_tabs[2])
        .add("selectParty4", m_tabs[3]);
}
