// The shake search.
#include "social/ShakeFriendsLayer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/PlayerLogic.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "login/LoadingSprite.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsWindowsEntry.h"
#include "social/NearbyScrollLayer.h"
#include "social/NeighborLists.h"
#include "social/SocialNotifications.h"

// Runs the shake search for nearby players, started by shaking the device or by pressing a button.
// Strong accelerometer readings are counted during a short window, while a press fills the count
// directly; both then go through actionShake, which plays the picture's animation and sends the
// search. The answer comes back as a notification and is split into men and women, which the three
// filter buttons show again without a new search. An empty answer brings the picture and button
// back for another try. The layout's scroll node must be bound before the nodes are built, since
// all of them are placed by it.
ShakeFriendsLayer* ShakeFriendsLayer::create() { return engine::createAutoreleased<ShakeFriendsLayer>(); }

// The notification centre keeps a plain pointer to its observers, so a layer that stayed
// registered would be called after its destruction.
ShakeFriendsLayer::~ShakeFriendsLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool ShakeFriendsLayer::init() {
    if (!engine::Layer::init()) return false;
    // Registered before any search can be sent, so no answer is missed.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(ShakeFriendsLayer::startNeighboringFriends),
        SocialNotifications::kSearchFriendNeighboring, nullptr);
    // The frames must be in the cache before onNodeLoaded asks for them by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shake.plist");
    setTouchEnabled(true);
    setAccelerometerEnabled(true);
    return true;
}

void ShakeFriendsLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claims every touch; together with the swallowing registration this keeps touches from delegates
// behind this window.
bool ShakeFriendsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Picture, button and loading indicator are children of the scroll node's parent and are looked up
// there by tag instead of being stored. Without a bound scroll node this is null, and so are the
// three getters.
engine::Node* ShakeFriendsLayer::holder() const { return m_scrollNode ? m_scrollNode->getParent() : nullptr; }

engine::Sprite* ShakeFriendsLayer::getPicture() const {
    engine::Node* h = holder();
    return h ? dynamic_cast<engine::Sprite*>(h->getChildByTag(kPictureTag)) : nullptr;
}

engine::ControlButton* ShakeFriendsLayer::getShakeButton() const {
    engine::Node* h = holder();
    return h ? dynamic_cast<engine::ControlButton*>(h->getChildByTag(kButtonTag)) : nullptr;
}

engine::Node* ShakeFriendsLayer::getIndicator() const {
    engine::Node* h = holder();
    return h ? h->getChildByTag(kIndicatorTag) : nullptr;
}

// Builds the parts the layout doesn't contain, once its nodes are bound. The result list is added
// to this layer, the picture and button to the scroll node's parent.
void ShakeFriendsLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_scrollNode) return;
    m_list = NearbyScrollLayer::createWithSizeCount(m_scrollNode->getContentSize(), kCardsPerRow);
    if (m_list) {
        m_list->setScrollDirection(engine::ScrollViewDirection::Vertical);
        const engine::Point back = m_background ? m_background->boundingBox().origin : engine::Point();
        const engine::Point area = m_scrollNode->boundingBox().origin;
        // The list hangs on the layer while the area lies within the background, so both lower
        // left corners are added: (20, 30) and (15, 100) give (35, 130).
        m_list->setPosition(engine::Point(back.x + area.x, back.y + area.y));
        addChild(m_list.get());
    }
    engine::Node* h = holder();
    if (!h) return;
    const engine::Point at = m_scrollNode->getPosition();
    const engine::Size size = m_scrollNode->getContentSize();
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("shake-1.png")) {
        // The middle of the area, counted from the node's position as its lower left corner:
        // position (10, 20) and size 300 by 400 give (160, 220).
        picture->setPosition(engine::Point(at.x + size.width / 2, at.y + size.height / 2));
        picture->setTag(kPictureTag);
        h->addChild(picture);
    }
    engine::Scale9Sprite* normal = engine::Scale9Sprite::createWithSpriteFrameName("yao1.png");
    engine::Scale9Sprite* pressed = engine::Scale9Sprite::createWithSpriteFrameName("yao2.png");
    // Never added to the scene; it only supplies the frame's natural size for the button.
    engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName("yao1.png");
    // With any of the three frames missing no button is made, and shaking remains the way to
    // search.
    if (normal && pressed && plain) {
        engine::ControlButton* button = engine::ControlButton::create(normal);
        button->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
        button->setPreferredSize(plain->getContentSize());
        button->setPosition(engine::Point(at.x + size.width / 2, at.y + 0.2f * size.height));
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(ShakeFriendsLayer::onShakeButton),
                                                    engine::kControlEventTouchUpInside);
        button->setTag(kButtonTag);
        h->addChild(button);
    }
}

void ShakeFriendsLayer::onShakeButton(engine::Ref*, engine::ControlEvent) {
    // A second press is ignored until startNeighboringFriends has handled the answer and cleared
    // the flag.
    if (m_searching) return;
    m_searching = true;
    // Filling the count to the threshold lets a single press pass actionShake's test like a
    // complete shake.
    m_count = kShakeCount;
    m_armed = true;
    actionShake();
}

// The window is checked before the new reading is counted, so it opens on the reading after the
// first strong one. While it is open m_armed prevents a second timer, and actionShake judges the
// total when it closes.
void ShakeFriendsLayer::didAccelerate(const engine::Acceleration& a) {
    if (m_count > 0 && !m_armed) {
        m_armed = true;
        runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kWindowSeconds),
                                                         engine::CallFunc::create([this] { actionShake(); })));
    }
    // Each axis counts on its own and in either direction, so one reading strong in x and z adds
    // 2, and one strong in all three adds 3.
    for (double component : {a.x, a.z, a.y})
        if (std::fabs(component) > kStrong) ++m_count;
}

void ShakeFriendsLayer::actionShake() {
    // Fewer strong readings than this are taken for ordinary movement and simply dropped by the
    // reset below.
    if (m_count >= kShakeCount) {
        std::vector<engine::SpriteFrame*> frames;
        char name[32];
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(name, sizeof name, "shake-%d.png", i);
            // A frame missing from the cache is skipped, and the animation plays with those that
            // were found.
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
                frames.push_back(frame);
        }
        engine::Sprite* picture = getPicture();
        if (picture && !frames.empty()) {
            // The search is sent when the animation ends; without a picture or frames it is sent
            // at once.
            picture->runAction(engine::Sequence::createWithTwoActions(
                engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kFrameSeconds)),
                engine::CallFunc::create([this] { loadNeighboringFriends(); })));
        } else {
            loadNeighboringFriends();
        }
    }
    // Reset whether or not the threshold was reached, so leftovers never count toward the next
    // window.
    m_count = 0;
    m_armed = false;
}

// Swaps the picture and button for the loading indicator, then sends the search. The button is
// disabled as well as hidden, so it can't be pressed while the answer is awaited.
void ShakeFriendsLayer::loadNeighboringFriends() {
    if (engine::Sprite* picture = getPicture()) picture->setVisible(false);
    if (engine::ControlButton* button = getShakeButton()) {
        button->setVisible(false);
        button->setTouchEnabled(false);
        button->setEnabled(false);
    }
    engine::Node* h = holder();
    // The tag is tested first so that a repeated search doesn't stack a second indicator.
    if (h && !h->getChildByTag(kIndicatorTag)) {
        if (LoadingSprite* indicator = LoadingSprite::create()) {
            const engine::Point at = m_scrollNode->getPosition();
            const engine::Size size = m_scrollNode->getContentSize();
            indicator->setPosition(engine::Point(at.x + size.width / 2, at.y + size.height / 2));
            indicator->setTag(kIndicatorTag);
            h->addChild(indicator);
            indicator->openLoading();
        }
    }
    PlayerLogic::create()->shake();
}

void ShakeFriendsLayer::startNeighboringFriends(engine::Ref* object) {
    if (auto* indicator = dynamic_cast<LoadingSprite*>(getIndicator())) indicator->stopLoading();
    auto* players = dynamic_cast<engine::Array*>(object);
    engine::Array* men = nullptr;
    engine::Array* women = nullptr;
    // An object that is no array arrives here as null. Both results are used right after without a
    // check, so split has to set them in that case too.
    neighbor_lists::split(players, men, women);
    if (men->count() + women->count() > 0) {
        // Kept for the filter buttons, which do nothing until m_answered is set. The picture and
        // button stay hidden here, as the list takes their place.
        m_men = men;
        m_women = women;
        show(neighbor_lists::byVip({women, men}));
        m_answered = true;
        m_searching = false;
        return;
    }
    // Nobody found, or the search was refused: back to waiting for the next shake or press.
    if (engine::Sprite* picture = getPicture()) picture->setVisible(true);
    if (engine::ControlButton* button = getShakeButton()) {
        button->setVisible(true);
        button->setTouchEnabled(true);
        button->setEnabled(true);
    }
    // Cleared on this path too, or the restored button would ignore every press.
    m_searching = false;
}

// The data must be handed over before the reload, which builds the cards from it.
void ShakeFriendsLayer::show(engine::Array* players) {
    if (!m_list) return;
    m_list->loadingDataAry(players);
    m_list->reloadData();
}

void ShakeFriendsLayer::onAllButton(engine::Ref*, engine::ControlEvent) {
    if (m_answered) show(neighbor_lists::byVip({m_men.get(), m_women.get()}));
}

// Shows only the men of the last answer. The ordered list replaces the stored one, so the button
// for all players later merges from it.
void ShakeFriendsLayer::onNanButton(engine::Ref*, engine::ControlEvent) {
    if (!m_answered) return;
    m_men = neighbor_lists::byVip({m_men.get()});
    show(m_men.get());
}

void ShakeFriendsLayer::onNvButton(engine::Ref*, engine::ControlEvent) {
    if (!m_answered) return;
    m_women = neighbor_lists::byVip({m_women.get()});
    show(m_women.get());
}

// Opens the next window first, then removes this one. The parent check covers a layer that is
// already detached, and nothing of the layer is used after the removal.
void ShakeFriendsLayer::leave(int type) {
    openFriendsWindows(static_cast<OpenUILayerType>(type));
    if (getParent()) removeFromParentAndCleanup(true);
}

void ShakeFriendsLayer::onClose(engine::Ref*, engine::ControlEvent) { leave(OpenUILayerTypeFriends); }

void ShakeFriendsLayer::onFindFriends(engine::Ref*, engine::ControlEvent) { leave(OpenUILayerTypeFriends); }

void ShakeFriendsLayer::onFriendsButtonClicked(engine::Ref*, engine::ControlEvent) { leave(OpenUILayerTypeMyFriends); }

engine::SEL_CCControlHandler ShakeFriendsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    // Only selectors aimed at this layer are resolved here; for another target null is returned.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClose", cccontrol_selector(ShakeFriendsLayer::onClose)},
                       {"onFindFriends", cccontrol_selector(ShakeFriendsLayer::onFindFriends)},
                       {"onFriendsButtonClicked", cccontrol_selector(ShakeFriendsLayer::onFriendsButtonClicked)},
                       {"onAllButton", cccontrol_selector(ShakeFriendsLayer::onAllButton)},
                       {"onNanButton", cccontrol_selector(ShakeFriendsLayer::onNanButton)},
                       {"onNvButton", cccontrol_selector(ShakeFriendsLayer::onNvButton)}});
}

bool ShakeFriendsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The layout supplies just these two nodes. The table is built anew on each call, so it needs
    // no member of its own.
    return BIND_MEMBERS(MemberBindings().add("scrollNode", m_scrollNode).add("bgSprite", m_background), memberName,
                        node);
}
