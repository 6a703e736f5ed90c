// The newer party creation form.
#include "party/UIPartyCreateLayer.h"

#include <cmath>

#include "club/ClubStage.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "party/Party.h"
#include "party/PartyLogic.h"
#include "party/PartyWindow.h"
#include "party/UIStyleListLayer.h"
#include "party/UIThemeListLayer.h"
#include "party/UITimeListLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/widgets/FromPicker.h"

namespace {
// Tags of the nodes the three pickers are placed under. togglePicker searches for them with
// findTag, so they must match the tags in the layout.
constexpr int kStyleMark = 1;
constexpr int kThemeMark = 4;
constexpr int kTimeMark = 5;

// One '*' a character, so the password is never on screen.
std::string masked(const std::string& text) {
    // Only bytes that begin a UTF-8 character add a star; a three-byte character gives one, not
    // three.
    std::string out;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) out += '*';
    return out;
}

// Searches depth first: a child is tested before its own descendants, and its whole branch before
// the next sibling. The starting node itself is not tested. Null means no match, or a null start.
engine::Node* findTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
}
}  // namespace

UIPartyCreateLayer::UIPartyCreateLayer() : PartyCreateWin({"nameTTF", "pswTTF", "partyFunds", "start"}, kFewestGuests) {
    setTouchEnabled(true);
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UIPartyCreateLayer::setCity),
                                                           FromPicker::kChosenNotification, nullptr);
}

// Undoes the constructor's registration, so a later city choice is not sent to a destroyed form.
UIPartyCreateLayer::~UIPartyCreateLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIPartyCreateLayer* UIPartyCreateLayer::create() { return engine::createAutoreleased<UIPartyCreateLayer>(); }

void UIPartyCreateLayer::registerWithTouchDispatcher() {
    // The last argument leaves touches unswallowed, so claiming them in ccTouchBegan does not keep
    // them from other delegates.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool UIPartyCreateLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    // The close request goes out first, then the edit boxes return, since opening the style or
    // theme list had removed them. If they are still there, addExtendWidget does nothing.
    engine::NotificationCenter::getInstance()->postNotification(kCloseNotification);
    addExtendWidget();
    return true;
}

// The sum is divided as a double and the fraction dropped: 10 x 12 tiles give 22 / 1.9 = 11.57, so
// 11 guests.
int UIPartyCreateLayer::mostGuests(int columns, int rows) {
    return static_cast<int>((static_cast<double>(columns) + static_cast<double>(rows)) / 1.9);
}

int UIPartyCreateLayer::costOf(int columns, int rows, int seconds) {
    // Integer arithmetic from left to right, so the division cuts the hourly price down to whole
    // thousands; reordering the factors would change prices. For 7 x 7 tiles: 49 x 400 = 19600, /
    // 1000 = 19, x 1000 = 19000. Half an hour then costs 9500.
    const int hour = columns * rows * 400 / 1000 * 1000;
    return static_cast<int>(static_cast<float>(hour) * static_cast<float>(seconds / 3600.0));
}

void UIPartyCreateLayer::onEnter() {
    engine::Layer::onEnter();
    const Global* hub = Global::instance();
    // Also fills in the cost through setFunds, so the form shows a price before a duration is
    // picked.
    setTime(3600);
    setPeople(kFewestGuests);
    if (m_city) m_city->setString(hub->ownPlayer.city);
    m_styleType = 1;
    m_themeType = 1;
    m_seconds = 3600;
    // Until this is set the limit equals kFewestGuests, and the add button can't raise the count.
    m_mostPeople = mostGuests(hub->mapColumns, hub->mapRows);
    // The edit boxes over the two buttons take every touch; the buttons only carry the titles.
    if (m_nameButton) m_nameButton->setEnabled(false);
    if (m_pswButton) m_pswButton->setEnabled(false);
    addExtendWidget();
}

void UIPartyCreateLayer::setTime(int seconds) {
    // Store the duration before calling setFunds, which computes the cost from m_seconds.
    m_seconds = seconds;
    if (m_time) m_time->setString(Global::timeFormat(seconds));
    setFunds();
}

// Does no range check. The add and delete handlers test the limits before they call it.
void UIPartyCreateLayer::setPeople(int count) {
    m_people = count;
    if (m_peopleLabel) m_peopleLabel->setString(std::to_string(count));
}

void UIPartyCreateLayer::setFunds() {
    const Global* hub = Global::instance();
    // The cost depends on the club's size and the duration but not on the guests, which is why
    // setPeople doesn't refresh it.
    showCost(costOf(hub->mapColumns, hub->mapRows, m_seconds), engine::Color3B(255, 255, 255),
             engine::Color3B(255, 0, 0));
}

// Changes only the visible text. The value sent with the party is m_styleType, so a picker has to
// call setStyleType as well; setTheme and setThemeType work the same way.
void UIPartyCreateLayer::setStyle(const std::string& text) {
    if (m_style) m_style->setString(text);
}

void UIPartyCreateLayer::setTheme(const std::string& text) {
    if (m_theme) m_theme->setString(text);
}

void UIPartyCreateLayer::setCity(engine::Ref* city) {
    // A null or non-string object fails the cast and leaves the city shown as it was.
    auto* text = dynamic_cast<engine::String*>(city);
    if (text && m_city) m_city->setString(text->getString());
}

void UIPartyCreateLayer::addExtendWidget() {
    // The name box stands for the pair: both boxes are added together here and removed together in
    // removeWidget, so testing one tag is enough.
    if (getChildByTag(kNameTag)) return;
    addFields(kNameLength, kPasswordLength);
}

void UIPartyCreateLayer::removeWidget() {
    // The entered values outlive the boxes: the name is the title of its button and the password
    // is in m_password.
    removeChildByTag(kNameTag, true);
    removeChildByTag(kPasswordTag, true);
}

void UIPartyCreateLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box) return;
    if (box->getTag() == kNameTag && m_nameButton) {
        // The button's title is the only store for the name, so it is copied into the box before
        // it is blanked.
        box->setText(m_nameButton->getTitleForState(engine::kControlStateNormal));
        m_nameButton->setTitleForState("", engine::kControlStateNormal);
    } else if (box->getTag() == kPasswordTag && m_pswButton) {
        // The text comes from m_password and not from the title, which holds only stars.
        box->setText(m_password);
        m_pswButton->setTitleForState("", engine::kControlStateNormal);
    }
}

void UIPartyCreateLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box) return;
    if (box->getTag() == kNameTag && m_nameButton) {
        m_nameButton->setTitleForState(box->getText(), engine::kControlStateNormal);
    } else if (box->getTag() == kPasswordTag && m_pswButton) {
        // Keep the real text first; the title gets the masked form, from which the password could
        // not be recovered.
        m_password = box->getText();
        m_pswButton->setTitleForState(masked(m_password), engine::kControlStateNormal);
    }
    // Both branches have read the text by now. The box is emptied so that only the button's title
    // is seen between edits.
    box->setText("");
    box->setPlaceHolder("");
}

void UIPartyCreateLayer::editBoxReturn(engine::EditBox*) { engine::logText(engine::LogLevel::Debug, ""); }

bool UIPartyCreateLayer::togglePicker(const char* file, const char* className, engine::NodeLoader* loader, int markTag,
                                      int tag) {
    // An open picker is recognised by its tag; this click then only closes it. True is returned
    // only when a picker was opened, so callers treat a close and a failed open alike.
    if (engine::Node* open = getChildByTag(tag)) {
        open->removeFromParentAndCleanup(true);
        return false;
    }
    engine::Node* picker = Global::openSubUI(file, className, loader, this);
    if (!picker) return false;
    // The picker hangs below the middle of its mark.
    if (engine::Node* mark = findTag(this, markTag); mark && mark->getParent()) {
        // The mark may be nested, so its position goes from its parent's space to world space and
        // then into this form's. With the mark at (300, 400) and a picker of 200 x 150, the result
        // is (200, 250).
        const engine::Size size = picker->getContentSize();
        picker->setPosition(convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition())) -
                            engine::Point(size.width / 2, size.height));
    }
    // Without this tag the next click would not find the picker and would open a second one.
    picker->setTag(tag);
    return true;
}

void UIPartyCreateLayer::onPartyStyleClicked(engine::Ref*, engine::ControlEvent) {
    engine::NotificationCenter::getInstance()->postNotification(kCloseNotification);
    // The edit boxes give way while the list is open. If the click closed the list, or it failed
    // to open, they are put back.
    if (togglePicker("styleList.ccbi", UIStyleListLayer::kClassName, UIStyleListLayerLoader::loader(), kStyleMark,
                     kStyleTag))
        removeWidget();
    else addExtendWidget();
}

void UIPartyCreateLayer::onThemeClicked(engine::Ref*, engine::ControlEvent) {
    engine::NotificationCenter::getInstance()->postNotification(kCloseNotification);
    if (togglePicker("themeList.ccbi", UIThemeListLayer::kClassName, UIThemeListLayerLoader::loader(), kThemeMark,
                     kThemeTag))
        removeWidget();
    else addExtendWidget();
}

void UIPartyCreateLayer::onPartyTimeClicked(engine::Ref*, engine::ControlEvent) {
    engine::NotificationCenter::getInstance()->postNotification(kCloseNotification);
    // The result is ignored because the time list leaves the edit boxes in place, unlike the style
    // and theme lists.
    togglePicker("timeList.ccbi", UITimeListLayer::kClassName, UITimeListLayerLoader::loader(), kTimeMark, kTimeTag);
}

void UIPartyCreateLayer::onDeletePepleClicked(engine::Ref*, engine::ControlEvent) {
    if (m_people > kFewestGuests) setPeople(m_people - 1);
}

void UIPartyCreateLayer::onAddPepleClicked(engine::Ref*, engine::ControlEvent) {
    // The limit itself can be reached: with m_mostPeople at 11, a count of 10 goes to 11 and then
    // stays.
    if (m_people < m_mostPeople) setPeople(m_people + 1);
}

void UIPartyCreateLayer::onSelectCityClicked(engine::Ref*, engine::ControlEvent) {
    // The city picker opens on the club stage, not on this form, so its choice comes back through
    // the notification that setCity observes.
    Global::openSubUI("frompickerfull.ccbi", "FromPicker", FromPickerLoader::loader(), Global::instance()->clubStage);
}

void UIPartyCreateLayer::onJoinPartyClicked(engine::Ref*, engine::ControlEvent) {
    // The RefPtr takes over the reference from new and gives it up when the handler returns;
    // whoever needs the party longer must hold its own.
    engine::RefPtr<Party> party = engine::adopt(new Party());
    party->style = m_styleType;
    // The name is read from the title, where editBoxEditingDidEnd put it. The password comes from
    // m_password, since its title is masked.
    party->name = m_nameButton ? m_nameButton->getTitleForState(engine::kControlStateNormal) : "";
    party->password = m_password;
    party->theme = m_themeType;
    party->durationBySeconds = m_seconds;
    party->maxPlayerNumber = m_people;
    party->city = m_city ? m_city->getString() : "";
    PartyLogic::create()->createParty(party.get());
}

void UIPartyCreateLayer::onBackBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Leaving the parent may drop its reference to this form; keep holds the object until the
    // handler has finished.
    engine::RefPtr<UIPartyCreateLayer> keep(this);
    if (auto* window = dynamic_cast<PartyWindow*>(getParent())) window->showJoinList();  // removes this form
    else if (getParent()) removeFromParentAndCleanup(true);
}

// Null is returned both for an unknown name and for a label the layout did not bind.
engine::LabelTTF* UIPartyCreateLayer::getLabel(const char* member) const {
    // As a std::string the name is compared by content; comparing two char pointers would compare
    // addresses. The argument must not be null.
    const std::string name = member;
    const std::pair<const char*, engine::LabelTTF*> labels[] = {
        {"styleTTF", m_style.get()},          {"themeTTF", m_theme.get()},       {"partyTime", m_time.get()},
        {"partyPeople", m_peopleLabel.get()}, {"partyFunds", m_costLabel.get()}, {"city", m_city.get()}};
    for (const auto& [key, label] : labels)
        if (name == key) return label;
    return nullptr;
}

engine::SEL_CCControlHandler UIPartyCreateLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    using W = UIPartyCreateLayer;
    if (target != this) return nullptr;
    // The last two lists are matched by position, so a name and its handler must be added, moved
    // or removed together.
    return NamedHandlers::resolve<W>(
        selectorName,
        {{"onPartyStyleClicked", cccontrol_selector(W::onPartyStyleClicked)},
         {"onThemeClicked", cccontrol_selector(W::onThemeClicked)},
         {"onPartyTimeClicked", cccontrol_selector(W::onPartyTimeClicked)},
         {"onNameButtonClicked", cccontrol_selector(W::onNameButtonClicked)},
         {"onPswButtonClicked", cccontrol_selector(W::onPswButtonClicked)},
         {"onSelectCityClicked", cccontrol_selector(W::onSelectCityClicked)}},
        {"onJoinPartyClicked", "onAddPepleClicked", "onDeletePepleClicked", "onBackBtnClicked"},
        {&W::onJoinPartyClicked, &W::onAddPepleClicked, &W::onDeletePepleClicked, &W::onBackBtnClicked});
}

bool UIPartyCreateLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Starts from the table of bindForm and adds this form's own members. The names must equal
    // those in the layout, or the member stays null and its code is skipped by the null checks.
    return BIND_MEMBERS(bindForm()
                            .add("nameButton", m_nameButton)
                            .add("pswButton", m_pswButton)
                            .add("styleTTF", m_style)
                            .add("themeTTF", m_theme)
                            .add("partyTime", m_time)
                            .add("partyPeople", m_peopleLabel)
                            .add("city", m_city),
                        memberName, node);
}
