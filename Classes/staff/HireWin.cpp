// The hire window: the club's five staff posts, inside the shared frame.
#include "staff/HireWin.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/hub/RootWin.h"
#include "social/Neighbor.h"
#include "staff/HireFriendOrStarWin.h"
#include "staff/StaffPost.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"

namespace {

// Shows the staff posts as cards, keeps their countdowns running and leads a tap to hiring or
// dismissal. The staff table, read through StaffPost::recordOf, decides what is shown: initData
// redraws the cards from it on entry and after an answered dismissal, while updateData renews the
// times between. A tap stores its post in m_selected, which open_subWin and fire_callback use
// later, so it must be set before either runs. A dismissal waits for the message box, whose
// notification brings the record back.
const engine::Color3B kEmptyCard(66, 66, 66);
const engine::Color3B kFilledCard(255, 255, 255);
// The layout's handler of each post's card, posts 1 to 5.
const char* const kPostHandlers[] = {"on_btn_AddDJ", "on_btn_AddWiner", "on_btn_AddWaiter", "on_btn_AddSecurity",
                                     "on_btn_AddDancer"};

// Seconds from the server clock to a record's "time", never below 0.
int secondsLeft(const engine::Dictionary* record) {
    // The "time" field is an end on the server clock, not a duration. The clamp comes before the
    // cast to int, so a distant end cannot wrap to a negative number.
    const std::int64_t left =
        ReplyValues::difference64(ReplyValues::decimalSeconds(record, "time"), Global::instance()->serverTime);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

// Both tags are needed because label tags repeat between layers: label 1 is the time under
// kInfoTag and the name under kNameTag. A missing card, layer or label gives null, which setText
// accepts.
engine::LabelTTF* labelIn(engine::Node* card, int layerTag, int labelTag) {
    engine::Node* layer = card ? card->getChildByTag(layerTag) : nullptr;
    return layer ? dynamic_cast<engine::LabelTTF*>(layer->getChildByTag(labelTag)) : nullptr;
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// The employee of a filled post named for the dismissal box; "" while a friend's record is unknown.
std::string employeeName(const engine::Dictionary* record) {
    // The same field serves both kinds of employee: a star is looked up by it as a code string, a
    // friend by its integer value.
    const std::string& id = ReplyValues::text(record, "id");
    if (StaffPost::isStar(record)) {
        const StarCard* card = StarCardLogic::create()->getStarCardByCode(id);
        return card && card->config ? card->config->name : std::string();
    }
    const Neighbor* person = PlayerLogic::create()->getNeighborByID(std::atoi(id.c_str()));
    return person ? person->nickName : std::string();
}

// The frame the window is the content of, else the hub's frame; null without one.
RootWin* frameOf(const engine::Node* window) {
    // The parent is tried first, so a window placed in a frame other than the hub's opens its
    // picker in that same frame.
    if (auto* parent = dynamic_cast<RootWin*>(window->getParent())) return parent;
    return Global::instance()->rootWin;
}

}  // namespace

HireWin::HireWin() {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* hub = Global::instance()->rootWin) hub->replayAnimation();
    // Paused while the window is off screen (on the frame's stack behind the picker).
    schedule(schedule_selector(HireWin::updateData), kRefreshSeconds);
}

// onExit already drops the dismissal observer; this also covers any other one registered for the
// window.
HireWin::~HireWin() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(schedule_selector(HireWin::updateData));
}

HireWin* HireWin::create() { return engine::createAutoreleased<HireWin>(); }

void HireWin::onEnter() {
    TemplateWin::onEnter();
    // The sprite frames are loaded before initData, which sets sprites by frame name.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("Star.plist");
    frames->addSpriteFramesWithFile("StarCard.plist");
    // Observed while shown only: coming back from the picker enters again.
    engine::NotificationCenter::getInstance()->addObserver(this, kFireNotification,
                                                           [this](engine::Ref* record) { fire_callback(record); });
    initData();
}

void HireWin::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kFireNotification);
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

engine::SEL_CCControlHandler HireWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // Names and methods are paired by position, so the method list must keep the order of
    // kPostHandlers.
    return NamedHandlers::resolve<HireWin>(
        selectorName, {}, kPostHandlers,
        {&HireWin::on_btn_AddDJ, &HireWin::on_btn_AddWiner, &HireWin::on_btn_AddWaiter, &HireWin::on_btn_AddSecurity,
         &HireWin::on_btn_AddDancer});
}

bool HireWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lay_Content", m_content), memberName, node);
}

// Null until the layout has bound "lay_Content", and also when the child with that tag is not a
// sprite; callers must check.
engine::Sprite* HireWin::cardOf(int post) const {
    return m_content ? dynamic_cast<engine::Sprite*>(m_content->getChildByTag(post)) : nullptr;
}

// Draws nothing itself, so it may be called before the window is on screen; initArrow picks the
// values up on the next entry or tick.
void HireWin::setSelect(const std::string& key) {
    m_preselected = StaffPost::ofTaskKey(key);
    m_arrowMode = true;
}

void HireWin::initData() {
    // The cards come before the arrows, as a card's visible parts and its arrow both follow from
    // the same record.
    for (int post = StaffPost::kFirst; post <= StaffPost::kLast; ++post) setItemData(post, StaffPost::recordOf(post));
    initArrow();
}

// A filled card gets a new time text here and nothing else. Its head, name and luxury come from
// initData, so code that fills a post while the window is shown has to call that as well.
void HireWin::updateData(float) {
    for (int post = StaffPost::kFirst; post <= StaffPost::kLast; ++post) {
        const engine::Dictionary* record = StaffPost::recordOf(post);
        if (StaffPost::isEmpty(record)) setItemData(post, record);
        else
            // An ended hire stays shown at 00:00:00 until the staff check empties the post.
            setText(labelIn(cardOf(post), kInfoTag, kTimeLabelTag), Global::timeFormat(secondsLeft(record)));
    }
    initArrow();
}

void HireWin::setItemData(int post, const engine::Dictionary* record) {
    engine::Sprite* card = cardOf(post);
    if (!card) return;
    engine::Node* head = card->getChildByTag(kHeadTag);
    engine::Node* info = card->getChildByTag(kInfoTag);
    engine::Node* name = card->getChildByTag(kNameTag);
    const bool empty = StaffPost::isEmpty(record);
    for (engine::Node* part : {head, info, name})
        if (part) part->setVisible(!empty);
    card->setColor(empty ? kEmptyCard : kFilledCard);
    // The old texts stay in the hidden labels, so a card that is filled again must have each of
    // them set anew below.
    if (empty) return;

    setText(labelIn(card, kInfoTag, kTimeLabelTag), Global::timeFormat(secondsLeft(record)));
    engine::LabelTTF* luxury = labelIn(card, kInfoTag, kLuxuryLabelTag);
    engine::LabelTTF* nameLabel = labelIn(card, kNameTag, kNameLabelTag);
    auto* headSprite = dynamic_cast<engine::Sprite*>(head);
    const std::string& id = ReplyValues::text(record, "id");
    if (StaffPost::isStar(record)) {
        // A star without a card or configuration still counts as filled: its name is then empty
        // and its luxury reads +0.
        const StarCard* star = StarCardLogic::create()->getStarCardByCode(id);
        const StarCardConfig* row = star ? star->config : nullptr;
        Global::changeSpriteWithPlist("Head_" + (row ? row->skin : std::string()), headSprite);
        setText(nameLabel, row ? row->name : std::string());
        setText(luxury, "奢华度+" + (row ? row->attributeText(1) : std::string("0")));
        return;
    }
    const int personId = std::atoi(id.c_str());
    // A friend's record may arrive after the staff table (the friend list comes later at login): the
    // post then shows its time and luxury without a name or head.
    if (const Neighbor* person = PlayerLogic::create()->getNeighborByID(personId)) {
        Global::setHead(headSprite, person->icon, 1);
        setText(nameLabel, person->nickName);
    } else {
        // Clears the name of an earlier employee, which the reused label would otherwise go on
        // showing.
        setText(nameLabel, "");
    }
    // The level comes from the staff record and not from the friend's own record, so the luxury
    // can be worked out while that one is unknown.
    setText(luxury,
            "奢华度+" + std::to_string(StaffPost::friendLuxury(personId, ReplyValues::integer(record, "level"))));
}

void HireWin::initArrow() {
    if (!m_arrowMode) return;
    const bool all = m_preselected == StaffPost::kAll;
    // A preselection that names neither a post nor all of them places no arrows, though
    // m_arrowMode stays on.
    if (!all && !StaffPost::isPost(m_preselected)) return;
    for (int post = StaffPost::kFirst; post <= StaffPost::kLast; ++post) {
        if (!all && post != m_preselected) continue;
        engine::Sprite* card = cardOf(post);
        if (!card) continue;
        engine::Node* arrow = card->getChildByTag(kArrowTag);
        if (StaffPost::isEmpty(StaffPost::recordOf(post))) {
            // This runs on each tick, so an arrow already in place is left alone instead of being
            // added a second time.
            if (arrow) continue;
            Global::addArrow(card);
            arrow = card->getChildByTag(kArrowTag);
            engine::Node* head = card->getChildByTag(kHeadTag);
            // Raises the arrow above the head by 1.2 times its own height: with the head at y 100
            // and an arrow 50 high it stands at y 160.
            if (arrow && head)
                arrow->setPosition(head->getPositionX(), head->getPositionY() + 1.2f * arrow->getContentSize().height);
        } else if (arrow) {
            // Reached only if an arrow was standing. A single preselected post that was filled
            // from the start keeps the mode on, and gets its arrow once it falls empty.
            Global::removeArrow(card);
            // One post's arrow has done its work: it does not come back.
            if (!all) m_arrowMode = false;
        }
    }
}

// Looks at the given post, but what follows works on m_selected, so the two must be equal;
// pressPost sees to that.
void HireWin::clickButton(int post) {
    engine::Dictionary* record = StaffPost::recordOf(post);
    if (StaffPost::isEmpty(record)) return open_subWin();
    const std::string name = employeeName(record);
    engine::String* text = engine::String::createWithFormat(kFireFormat, name.c_str());
    // The record travels with the box and comes back to fire_callback, which can then tell whether
    // the post still has the same employee.
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), kFireNotification, "", record));
}

void HireWin::open_subWin() {
    // Found before the picker is built, so without a frame nothing is opened.
    RootWin* holder = frameOf(this);
    if (!holder) return;
    auto* picker = dynamic_cast<HireFriendOrStarWin*>(Global::openSubUI(HireFriendOrStarWin::kLayoutFile,
                                                                        HireFriendOrStarWin::kClassName,
                                                                        HireFriendOrStarWinLoader::loader(), nullptr));
    if (!picker) return;
    // HireStarCell reads this name from the hub's frame for its question, so it has to be set
    // before a star card can be tapped.
    holder->setPostName(StaffPost::nameOf(m_selected));
    holder->changeContent(picker);
    // The cast relies on post numbers and HireSelectType values being the same, as the button
    // handlers below also do.
    picker->setHireType(static_cast<HireSelectType>(m_selected));
    if (m_arrowMode) picker->addArrow();
}

void HireWin::fire_callback(engine::Ref* object) {
    const auto* record = dynamic_cast<const engine::Dictionary*>(object);
    // The box may have stood open while the staff check emptied or refilled the post.
    const engine::Dictionary* now = StaffPost::recordOf(m_selected);
    // The empty checks come first, so the ids are compared only between two real records. If the
    // box asked about id "17" and the post now holds "23", nobody is dismissed and the cards are
    // just redrawn.
    if (StaffPost::isEmpty(record) || StaffPost::isEmpty(now) ||
        ReplyValues::text(now, "id") != ReplyValues::text(record, "id"))
        return initData();
    PlayerLogic* logic = PlayerLogic::create();
    if (StaffPost::isStar(record)) {
        // A star is dismissed by post alone, while a friend also needs the id and the level from
        // the friend's own record.
        logic->fireStar(m_selected);
    } else {
        // A friend whose record is unknown is not dismissed.
        const int id = ReplyValues::integer(record, "id");
        if (const Neighbor* person = logic->getNeighborByID(id)) logic->fireFriend(id, m_selected, person->level);
    }
    // Redraws at once from the table. If the post is still filled at this point, a later
    // updateData tick shows it empty as soon as its record is gone.
    initData();
}

// The post is stored before clickButton, because the picker and the later answer of the box read
// it from m_selected.
void HireWin::pressPost(int post) {
    m_selected = post;
    clickButton(post);
}

// The handlers ignore the event, so whichever control event the layout binds to a card counts as a
// press.
void HireWin::on_btn_AddDJ(engine::Ref*, engine::ControlEvent) { pressPost(kHireDJ); }
void HireWin::on_btn_AddWiner(engine::Ref*, engine::ControlEvent) { pressPost(kHireBartender); }
void HireWin::on_btn_AddWaiter(engine::Ref*, engine::ControlEvent) { pressPost(kHireWaiter); }
void HireWin::on_btn_AddSecurity(engine::Ref*, engine::ControlEvent) { pressPost(kHireSecurity); }
void HireWin::on_btn_AddDancer(engine::Ref*, engine::ControlEvent) { pressPost(kHireDancer); }
