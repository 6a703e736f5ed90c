// The newer staff window's friend picker: eight friends a page, one chosen and hired for a post.
#include "staff/UIEmployFriendsLayer.h"

#include <cmath>
#include <vector>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"
#include "staff/StaffPost.h"
#include "staff/UIEmployLayer.h"

namespace {

// A null node or one that is no label is passed over, so callers can hand in the result of
// getChildByTag unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

}  // namespace

UIEmployFriendsLayer* UIEmployFriendsLayer::create() { return engine::createAutoreleased<UIEmployFriendsLayer>(); }

bool UIEmployFriendsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    setTouchEnabled(true);
    return true;
}

// Called after the layout has been read, since it swaps pictures on sprites bound from there. Post
// 2 takes index 1 of both tables, giving gy_031.png and gy_037.png. A number outside the posts is
// kept in m_post but changes no picture.
void UIEmployFriendsLayer::init(int post) {
    m_post = post;
    if (!StaffPost::isPost(post)) return;
    GlobalDrawing::changeSpriteWithPlist(kImgName[post - 1], m_employImg.get());
    GlobalDrawing::changeSpriteWithPlist(kInfoName[post - 1], m_infoImg.get());
}

void UIEmployFriendsLayer::onEnter() {
    engine::Layer::onEnter();
    m_page = 0;
    PlayerLogic* logic = PlayerLogic::create();
    const int ownId = GlobalPlayers::get()->ownPlayer.id;
    const bool inGuide = GlobalGuideState::get()->isInGuide();
    // The filtered list is built anew on each entry. Page and cell arithmetic index this list, so
    // its positions differ from those in the neighbour table once someone is left out.
    engine::Array* friends = engine::Array::create();
    if (engine::Array* all = logic->getAllNeighbors())
        for (engine::Ref* object : *all) {
            auto* person = dynamic_cast<Neighbor*>(object);
            if (!person) continue;
            // Leaves out friends already working for this player. An employerID of -1 is tested
            // first, so it never matches ownId.
            if (person->employerID != -1 && person->employerID == ownId) continue;
            // During the guide only entries with an id of 0 or below stay in the list.
            if (inGuide && person->id > 0) continue;
            friends->addObject(person);
        }
    m_friends = friends;
    setFriendsPage();
}

void UIEmployFriendsLayer::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool UIEmployFriendsLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_friendsLayer || !touch) return true;
    const engine::Point at = m_friendsLayer->convertToNodeSpace(touch->getLocation());
    // Fractions are cut towards zero before the test, so 10.9 counts as 10.
    const engine::Point point(std::trunc(at.x), std::trunc(at.y));
    // Copied: selecting changes no children, but the list is walked by value all the same.
    const std::vector<engine::Node*> cells = m_friendsLayer->getChildren();
    // The walk does not stop at the first hit: where cells overlap, the last child under the touch
    // decides.
    for (engine::Node* child : cells) {
        // The rectangle starts at the child's position without regard to its anchor, so a cell's
        // position has to be its lower left corner.
        const engine::Point origin = child->getPosition();
        const engine::Size size = child->getContentSize();
        if (!engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point)) continue;
        // Clearing first is what leaves nothing selected when the touched cell is empty. On page
        // 1, cell 3 stands for friend 8 + 3 = 11, so it is selected with eleven friends but not
        // with ten.
        setSelectIndex(0);
        if (m_page * kPageSize + child->getTag() <= friendCount()) setSelectIndex(child->getTag());
    }
    return true;
}

void UIEmployFriendsLayer::ccTouchEnded(engine::Touch*, engine::Event*) {
    engine::log(engine::LogLevel::Info, "employ picker: touch ended");
}

engine::SEL_CCControlHandler UIEmployFriendsLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* selectorName) {
    // The strings have to match the selector names in the layout, and each method has to keep the
    // control handler signature.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onForwardPageClicked", cccontrol_selector(UIEmployFriendsLayer::onForwardPageClicked)},
                       {"onNextPageClicked", cccontrol_selector(UIEmployFriendsLayer::onNextPageClicked)},
                       {"onEmployButtonClicked", cccontrol_selector(UIEmployFriendsLayer::onEmployButtonClicked)},
                       {"onCloseButtonClicked", cccontrol_selector(UIEmployFriendsLayer::onCloseButtonClicked)}});
}

bool UIEmployFriendsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Only members addressed to this layer are bound. Until the layout has been read they are
    // null, which is why the other methods test them.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("friendsLayer", m_friendsLayer)
                            .add("employImg", m_employImg)
                            .add("employBtn", m_employ)
                            .add("pageNum", m_pageNum)
                            .add("infoImg", m_infoImg),
                        memberName, node);
}

// Cells count from 1, as their tags do. The result is null without the layer or the cell, and
// callers check for that.
engine::Node* UIEmployFriendsLayer::cell(int index) const {
    return m_friendsLayer ? m_friendsLayer->getChildByTag(index) : nullptr;
}

void UIEmployFriendsLayer::setFriendsPage() {
    // The same eight cells serve every page, so a selection left standing would point at a
    // different friend after the page changes.
    setSelectIndex(0);
    // Here i is the position in the list and index the cell. On page 1 with twelve friends, i runs
    // from 8 to 15: entries 8 to 11 fill cells 1 to 4, and cells 5 to 8 are blanked.
    for (int i = m_page * kPageSize; i < (m_page + 1) * kPageSize; ++i) {
        const int index = i % kPageSize + 1;
        auto* person = i < friendCount()
                           ? dynamic_cast<Neighbor*>(m_friends->objectAtIndex(static_cast<unsigned int>(i)))
                           : nullptr;
        if (person) setFriendsItem(person, index);
        else setNonFriends(index);
    }
    // Pages count from 0 inside and from 1 on the label.
    if (m_pageNum) m_pageNum->setString(std::to_string(m_page + 1));
}

void UIEmployFriendsLayer::setFriendsItem(Neighbor* person, int index) {
    engine::Node* c = cell(index);
    if (!c || !person) return;
    setText(c->getChildByTag(kLevelTag), engine::String::createWithFormat("%d%s", person->level, "级")->getString());
    setText(c->getChildByTag(kNameTag), person->nickName);
    GlobalDrawing::changeSpriteWithPlist(person->headIcon, dynamic_cast<engine::Sprite*>(c->getChildByTag(kHeadTag)));
}

// Every part has to be overwritten, or the cell would go on showing the friend it held on the page
// before.
void UIEmployFriendsLayer::setNonFriends(int index) {
    engine::Node* c = cell(index);
    if (!c) return;
    setText(c->getChildByTag(kLevelTag), "");
    setText(c->getChildByTag(kNameTag), "");
    GlobalDrawing::changeSpriteWithPlist(UIEmployLayer::kEmptyHead,
                                         dynamic_cast<engine::Sprite*>(c->getChildByTag(kHeadTag)));
}

void UIEmployFriendsLayer::setSelectIndex(int index) {
    // The old mark is hidden before m_selected is replaced, because that number is the only record
    // of which cell carries it.
    if (m_selected > 0)
        if (engine::Node* c = cell(m_selected))
            if (engine::Node* mark = c->getChildByTag(kMarkTag)) mark->setVisible(false);
    m_selected = index;
    if (index > 0)
        if (engine::Node* c = cell(index))
            if (engine::Node* mark = c->getChildByTag(kMarkTag)) mark->setVisible(true);
}

void UIEmployFriendsLayer::onEmployButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (m_selected <= 0) return;
    // Turns page and cell into a list position: page 1 with cell 3 gives 8 + 3 - 1 = 10, the
    // eleventh friend.
    const int entry = m_page * kPageSize + m_selected - 1;
    // Held: the post below may let the friend table change.
    engine::RefPtr<Neighbor> person(
        entry < friendCount() ? dynamic_cast<Neighbor*>(m_friends->objectAtIndex(static_cast<unsigned int>(entry)))
                              : nullptr);
    if (!person) return;
    // Keeps the picker alive to the end of the method: m_post is still read after the post, whose
    // observers may drop other references.
    engine::RefPtr<UIEmployFriendsLayer> self(this);
    engine::NotificationCenter::getInstance()->postNotification(kCancelNotification, nullptr);
    PlayerLogic* logic = PlayerLogic::create();
    bool stays = false;
    // A friend without an assistant card leaves stays false, so the picker closes after the hire
    // call. For the others the card count is read before that call, so the decision rests on what
    // was owned beforehand.
    if (const char* card = StaffPost::assistantCard(person->id)) {
        const ItemObj* owned = logic->getItemByCode(card);
        // The hire call offers the card to buy; the picker waits for another choice.
        stays = !owned || owned->num < 1;
    }
    logic->hireFriend(person->id, m_post, person->level);
    if (!stays) removeFromParentAndCleanup(true);
}

void UIEmployFriendsLayer::onForwardPageClicked(engine::Ref*, engine::ControlEvent) {
    if (m_page <= 0) return;
    --m_page;
    setFriendsPage();
}

void UIEmployFriendsLayer::onNextPageClicked(engine::Ref*, engine::ControlEvent) {
    // With sixteen friends, page 1 is the last, as 2 * 8 reaches 16; a seventeenth friend opens
    // page 2.
    if ((m_page + 1) * kPageSize >= friendCount()) return;
    ++m_page;
    setFriendsPage();
}

void UIEmployFriendsLayer::onCloseButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Held because an observer of the notification may release the picker before it removes
    // itself.
    engine::RefPtr<UIEmployFriendsLayer> self(this);
    engine::NotificationCenter::getInstance()->postNotification(kCancelNotification, nullptr);
    removeFromParentAndCleanup(true);
}
