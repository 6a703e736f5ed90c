// The newer staff window: five post cards with hire and dismiss buttons, and the guide hand over a post.
#include "staff/UIEmployLayer.h"

#include <cstdlib>

#include "club/GameScene.h"
#include "club/ItemAnimationLayer.h"
#include "club/ItemObjectLayer.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/util/EngineUtility.h"
#include "social/Neighbor.h"
#include "staff/EmployItem.h"
#include "staff/StaffPost.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/UIEmployFriendsLayer.h"

namespace {

// Ties a notification name to the method that answers it. The constructor and destructor walk the
// same table, so one new row covers both registering and removing.
struct Observation {
    const char* name;
    void (UIEmployLayer::*handler)(engine::Ref*);
};
const Observation kObservations[] = {
    {"Employ_Friend_Ok", &UIEmployLayer::employOk},
    {"EMPLOY_FRIEND_CANCEL", &UIEmployLayer::employCancel},
    {"FIRE_FRIEND_OK", &UIEmployLayer::fireFriendOk},
};

// The layout's names of each post's card, hire button and background, posts 1 to 5.
const char* const kCardNames[] = {"employ1", "employ2", "employ3", "employ4", "employ5"};
const char* const kHireNames[] = {"a", "b", "c", "d", "e"};
const char* const kBackgroundNames[] = {"bga", "bgb", "bgc", "bgd", "bge"};
// The layout's handlers of the posts' hire buttons, then of their dismiss buttons, posts 1 to 5 each.
const char* const kPostHandlers[] = {"onEmployTiaojiushiButton", "onEmployDjButton",     "onEmployBaoanButton",
                                     "onEmployFuwuyuanButton",   "onEmployLingwuButton", "onFireTiaojiushiButton",
                                     "onFireDjButton",           "onFireBaoanButton",    "onFireFuwuyuanButton",
                                     "onFireLingwuButton"};

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Visibility and enabling change together, so a hidden button is also a disabled one.
void showButton(engine::ControlButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

// What the tick compares: the record's employee and hire end, or "" for an empty post.
std::string takenKey(const engine::Dictionary* record) {
    if (StaffPost::isEmpty(record)) return "";
    // An id of 57 with a time of 3600 gives "57|3600". The bar keeps the two values apart: without
    // it, 5 with 73600 would give the same text.
    return ReplyValues::text(record, "id") + "|" + ReplyValues::text(record, "time");
}

}  // namespace

// Registered for the whole life of the object, not just while it is on stage, so notifications
// also arrive while the picker covers the hidden window. The lambdas capture this, which is why
// the destructor must remove every one.
UIEmployLayer::UIEmployLayer() {
    for (const Observation& o : kObservations)
        engine::NotificationCenter::getInstance()->addObserver(
            this, o.name, [this, handler = o.handler](engine::Ref* object) { (this->*handler)(object); });
}

UIEmployLayer::~UIEmployLayer() {
    for (const Observation& o : kObservations) engine::NotificationCenter::getInstance()->removeObserver(this, o.name);
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("zb");
    EngineUtility::removeCacheForPng("ck_001");
}

UIEmployLayer* UIEmployLayer::create() { return engine::createAutoreleased<UIEmployLayer>(); }

bool UIEmployLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    setTouchEnabled(true);
    return true;
}

void UIEmployLayer::onEnter() {
    engine::Layer::onEnter();
    // The cards have to exist before refreshData, because takeRecord skips a post whose card is
    // missing. The guide comes after both, and the tick last, once there is something to compare.
    initEmployItem();
    refreshData();
    Global::showGameGuide(kGuideStep, this);
    schedule(schedule_selector(UIEmployLayer::updateFreeTime), kRefreshSeconds);
}

void UIEmployLayer::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

// Modal: every touch is claimed (the picker, registered later at the same priority, is asked first).
bool UIEmployLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler UIEmployLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    using L = UIEmployLayer;
    // The names in kPostHandlers and the methods listed here are paired by position: hire for
    // posts 1 to 5, then dismiss for posts 1 to 5. A change of order in one needs the same change
    // in the other.
    return NamedHandlers::resolve<L>(
        selectorName, {{"onControlCloseButton", cccontrol_selector(L::onControlCloseButton)}}, kPostHandlers,
        {&L::onEmployTiaojiushiButton, &L::onEmployDjButton, &L::onEmployBaoanButton, &L::onEmployFuwuyuanButton,
         &L::onEmployLingwuButton, &L::onFireTiaojiushiButton, &L::onFireDjButton, &L::onFireBaoanButton,
         &L::onFireFuwuyuanButton, &L::onFireLingwuButton});
}

bool UIEmployLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    // Each pass adds the three names of one post: i = 1 adds "employ2", "b" and "bgb" for post 2.
    // The index is the post less one, as in all the arrays of this window.
    for (int i = 0; i < kPosts; ++i)
        table.add(kCardNames[i], m_employ[i]).add(kHireNames[i], m_hire[i]).add(kBackgroundNames[i], m_background[i]);
    return BIND_MEMBERS(table.add("m_pCloseBtn", m_close), memberName, node);
}

// These ten handlers differ only in the post they pass on. That number has to agree with the place
// of the handler's name in kPostHandlers and with the post's card in kCardNames.
void UIEmployLayer::onEmployTiaojiushiButton(engine::Ref*, engine::ControlEvent) { openEmployFriends(1); }
void UIEmployLayer::onEmployDjButton(engine::Ref*, engine::ControlEvent) { openEmployFriends(2); }
void UIEmployLayer::onEmployBaoanButton(engine::Ref*, engine::ControlEvent) { openEmployFriends(3); }
void UIEmployLayer::onEmployFuwuyuanButton(engine::Ref*, engine::ControlEvent) { openEmployFriends(4); }
void UIEmployLayer::onEmployLingwuButton(engine::Ref*, engine::ControlEvent) { openEmployFriends(5); }
void UIEmployLayer::onFireTiaojiushiButton(engine::Ref*, engine::ControlEvent) { fireFriend(1); }
void UIEmployLayer::onFireDjButton(engine::Ref*, engine::ControlEvent) { fireFriend(2); }
void UIEmployLayer::onFireBaoanButton(engine::Ref*, engine::ControlEvent) { fireFriend(3); }
void UIEmployLayer::onFireFuwuyuanButton(engine::Ref*, engine::ControlEvent) { fireFriend(4); }
void UIEmployLayer::onFireLingwuButton(engine::Ref*, engine::ControlEvent) { fireFriend(5); }

void UIEmployLayer::onControlCloseButton(engine::Ref*, engine::ControlEvent) {
    // May release this window: nothing of it is touched after.
    removeFromParentAndCleanup(true);
}

void UIEmployLayer::initEmployItem() {
    // A member the layout lacks is reported; its card stays without parts and its post without a hand.
    bool whole = static_cast<bool>(m_close);
    for (int i = 0; i < kPosts; ++i) whole = whole && m_employ[i] && m_hire[i] && m_background[i];
    if (!whole) showAssertBox(__FILE__, __func__, __LINE__);
    // The list is made anew on each entry, so the cards start without records and depend on the
    // refreshData that follows in onEnter.
    m_cards = engine::Array::createWithCapacity(kPosts);
    // Cards go in by post order because cardOf looks for a post at index post - 1.
    for (int i = 0; i < kPosts; ++i) m_cards->addObject(EmployItem::create(m_employ[i].get()));
}

EmployItem* UIEmployLayer::cardOf(int post) const {
    // Answers null before the first onEnter, when there is no list yet, and for a number that is
    // no post. Callers rely on this instead of checking the post themselves.
    if (!m_cards || !StaffPost::isPost(post) || static_cast<unsigned int>(post) > m_cards->count()) return nullptr;
    return static_cast<EmployItem*>(m_cards->objectAtIndex(static_cast<unsigned int>(post - 1)));
}

// As with hireButton, null means either a number outside the posts or a member the layout did not
// bind.
engine::Sprite* UIEmployLayer::background(int post) const {
    return StaffPost::isPost(post) ? m_background[post - 1].get() : nullptr;
}

engine::ControlButton* UIEmployLayer::hireButton(int post) const {
    return StaffPost::isPost(post) ? m_hire[post - 1].get() : nullptr;
}

// Reads all posts again, whether changed or not, and so also renews the keys the tick compares.
void UIEmployLayer::refreshData() {
    for (int post = StaffPost::kFirst; post <= StaffPost::kLast; ++post) takeRecord(post);
}

void UIEmployLayer::takeRecord(int post) {
    EmployItem* card = cardOf(post);
    if (!card) return;
    const engine::Dictionary* record = StaffPost::recordOf(post);
    // The key is stored before anything is shown, so the tick takes each record once. A hire whose
    // time has run out therefore stays empty on the card, although its record may still be in the
    // table.
    m_taken[post - 1] = takenKey(record);
    if (StaffPost::isEmpty(record)) {
        // An id of -1 stands for no friend. Both an empty post and a star's post carry it, and
        // fireFriend refuses either by that value.
        card->friendId = -1;
        card->hireEnd = 0;
        card->employee = nullptr;
        return showItemContent(card, false);
    }
    const std::string& id = ReplyValues::text(record, "id");
    // Stars are sorted out before atoi, since their id is a card code to look up, not a friend's
    // number.
    if (StaffPost::isStar(record)) {
        card->friendId = -1;
        card->hireEnd = ReplyValues::decimalSeconds(record, "time");
        card->level = ReplyValues::integer(record, "level");
        return showStar(card, id);
    }
    const int friendId = std::atoi(id.c_str());
    const int level = ReplyValues::integer(record, "level");
    // setEmployItem counts from 0 while the rest of the window counts posts from 1: post 3 goes in
    // as 2 and comes back to cardOf(3).
    setEmployItem(post - 1, friendId, ReplyValues::decimalSeconds(record, "time"), level,
                  StaffPost::friendLuxury(friendId, level));
}

void UIEmployLayer::setEmployItem(int index, int friendId, std::int64_t hireEnd, int level, int luxury) {
    EmployItem* card = cardOf(index + 1);
    if (!card) return;
    // The friend may not be found. The id is kept separately on the card, so the post can still be
    // dismissed without the friend's record.
    card->employee = PlayerLogic::create()->getNeighborByID(friendId);
    card->friendId = friendId;
    card->hireEnd = hireEnd;
    card->level = level;
    card->luxury = luxury;
    showItemContent(card, true);
}

// Switches a card between its two states. The four detail parts and the dismiss button appear with
// a hire, the hire button without one. The caller must have set the hire end and luxury first,
// because they are written to the labels here.
void UIEmployLayer::showItemContent(EmployItem* card, bool filled) {
    if (!card) return;
    for (int tag : {EmployItem::kNameTag, EmployItem::kFilledTag, EmployItem::kTimeTag, EmployItem::kLuxuryTag})
        show(card->part(tag), filled);
    showButton(card->button(EmployItem::kHireTag), !filled);
    showButton(card->button(EmployItem::kFireTag), filled);
    // Set before setFreeTime is called, which ignores a card that is not filled.
    card->filled = filled;
    if (!filled) {
        Global::changeSpriteWithPlist(kEmptyHead, card->head());
        return;
    }
    // If the time is already up, setFreeTime calls back into this method with false. That inner
    // call returns before reaching this line, so the two never go round more than once.
    setFreeTime(card);
    // The card may just have been emptied; going on would put a name and a head back on it.
    if (!card->filled) return;
    // A friend's record may come after the staff table: the card then shows its time without a name.
    const Neighbor* person = card->employee.get();
    setText(card->label(EmployItem::kNameTag), person ? person->nickName : std::string());
    setText(card->label(EmployItem::kLuxuryTag),
            engine::String::createWithFormat(kLuxuryFormat, card->luxury)->getString());
    Global::changeSpriteWithPlist(person ? person->headIcon : std::string(kEmptyHead), card->head());
}

// Fills the card through the friend's path first, then overwrites what differs for a star. With no
// employee set, that path leaves a blank name and the empty head.
void UIEmployLayer::showStar(EmployItem* card, const std::string& code) {
    const StarCard* star = StarCardLogic::create()->getStarCardByCode(code);
    const StarCardConfig* row = star ? star->config : nullptr;
    card->employee = nullptr;
    // Read before showItemContent, which writes the luxury label. A code without a configuration
    // row counts as 0.
    card->luxury = row ? std::atoi(row->attributeText(1).c_str()) : 0;
    showItemContent(card, true);
    // When the hire has run out, the card is already showing its empty state and the star's name
    // and head must not be drawn over it.
    if (!card->filled) return;
    // This window dismisses friends only: a star leaves through the hire window.
    showButton(card->button(EmployItem::kFireTag), false);
    setText(card->label(EmployItem::kNameTag), row ? row->name : std::string());
    // Without a row the empty head set by showItemContent stays.
    if (row) Global::changeSpriteWithPlist("Head_" + row->skin, card->head());
}

void UIEmployLayer::setFreeTime(EmployItem* card) {
    if (!card || !card->filled) return;
    // Both values are in seconds: a hire end of 5000 at server time 4400 leaves 600.
    const std::int64_t left = ReplyValues::difference64(card->hireEnd, Global::instance()->serverTime);
    // At exactly 0 the post already counts as free. Only the card is emptied; the record itself is
    // not changed here.
    if (left <= 0) return showItemContent(card, false);
    // The remainder is capped before it is narrowed to int, so a very long hire shows the largest
    // value instead of wrapping to a negative one.
    setText(card->label(EmployItem::kTimeTag),
            Global::timeFormat(left > INT32_MAX ? INT32_MAX : static_cast<int>(left)));
}

void UIEmployLayer::updateFreeTime(float) {
    for (int post = StaffPost::kFirst; post <= StaffPost::kLast; ++post) {
        // A changed record is taken before the time is written, so the countdown below belongs to
        // the new hire. For an unchanged one only the time label is renewed, which leaves a star's
        // dismiss button hidden.
        if (takenKey(StaffPost::recordOf(post)) != m_taken[post - 1]) takeRecord(post);
        setFreeTime(cardOf(post));
    }
}

void UIEmployLayer::openEmployFriends(int post) {
    // The hand goes even if the post turns out to be filled and no picker opens.
    removeHand();
    EmployItem* card = cardOf(post);
    if (!card || card->filled) return;
    m_openPost = post;
    engine::Node* parent = Global::instance()->gameScene;
    // Without a club scene the picker goes beside this window, under the same parent.
    if (!parent) parent = getParent();
    auto* picker = dynamic_cast<UIEmployFriendsLayer*>(Global::openSubUI(UIEmployFriendsLayer::kLayoutFile,
                                                                         UIEmployFriendsLayer::kClassName,
                                                                         UIEmployFriendsLayerLoader::loader(), parent));
    if (!picker) return;
    // The post is given only after the layout has been loaded, because init swaps pictures on the
    // sprites bound from it.
    picker->init(post);
    // Hidden, not removed, so employOk or employCancel can bring it back. If the picker did not
    // come up, the method has returned earlier and the window stays visible.
    setVisible(false);
}

void UIEmployLayer::fireFriend(int post) {
    EmployItem* card = cardOf(post);
    // The button of an empty or a star's post is hidden; a guide's direct call does nothing either.
    if (!card || !card->filled || card->friendId == -1) return;
    // Nothing on the card changes yet: it is redrawn when "FIRE_FRIEND_OK" arrives or when the
    // tick sees another record. A friend whose record is missing is passed on with an empty name.
    PlayerLogic::create()->fireFriendStart(card->friendId, post, card->level,
                                           card->employee ? card->employee->nickName : std::string());
}

void UIEmployLayer::employOk(engine::Ref*) {
    // The cards are brought up to date while the window may still be hidden, so it comes back with
    // the new hire in place.
    refreshData();
    setVisible(true);
    if (ItemObjectLayer* layer = Global::instance()->itemObjectLayer) layer->addWorker();
}

// No refresh here: the picker posts this before its hire call as well, so a new employee reaches
// the cards later, through employOk or the tick.
void UIEmployLayer::employCancel(engine::Ref*) { setVisible(true); }

void UIEmployLayer::fireFriendOk(engine::Ref*) { refreshData(); }

void UIEmployLayer::showHand(const std::string& key) {
    const int post = StaffPost::ofTaskKey(key);
    if (!StaffPost::isPost(post)) return;
    engine::Sprite* holder = background(post);
    engine::ControlButton* button = hireButton(post);
    // All checks on the post come before removeHand, so a key that names no usable post leaves the
    // present hand where it is.
    if (!holder || !button) return;
    removeHand();
    engine::Node* hand = Global::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), nullptr);
    if (!hand) return;
    // Only x differs: post 1 anchors the hand at its left edge, the others at its middle. A y of
    // -0.12 puts the anchor below the lower edge by 12% of the height, 12 units for a hand 100
    // high.
    hand->setAnchorPoint(post == 1 ? engine::Point(0, -0.12f) : engine::Point(0.5f, -0.12f));
    // The button's position is used unconverted as a place inside the background sprite, so the
    // two have to share the same coordinates.
    hand->setPosition(button->getPosition());
    hand->setTag(kHandTag);
    holder->addChild(hand);
    // Remembered as an index from 0; removeHand adds 1 to find the background that holds the hand.
    m_handIndex = post - 1;
    m_handShown = true;
}

void UIEmployLayer::removeHand() {
    // The flag makes repeated calls harmless, and since showHand calls this before adding a hand,
    // at most one is up at a time. It is cleared even when the background is gone.
    if (!m_handShown) return;
    if (engine::Sprite* holder = background(m_handIndex + 1)) holder->removeChildByTag(kHandTag, true);
    m_handShown = false;
}
