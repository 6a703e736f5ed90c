// One song card of the club music player.
#include "club/UIMusicSellLayer.h"

#include "club/ClubNotifications.h"
#include "club/Music.h"
#include "club/UIMusicLayer.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/AudioSingle.h"

// Shows one song and marks it while it is the selected one. The card listens for kMusicSelect from
// construction to destruction; init then fills in the song and setIndex its place in the list. A
// press stores that index in UIMusicLayer::selectInd and posts the notification, and each
// listening card compares its own index with it, so the new mark goes on and the old one off in
// one pass.
UIMusicSellLayer::UIMusicSellLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UIMusicSellLayer::selected),
                                                           ClubNotifications::kMusicSelect, nullptr);
}

// Without this the notification centre would keep calling a destroyed card.
UIMusicSellLayer::~UIMusicSellLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIMusicSellLayer* UIMusicSellLayer::create() { return engine::createAutoreleased<UIMusicSellLayer>(); }

void UIMusicSellLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, UIMusicLayer::kTouchPriority,
                                                                               true);
}

bool UIMusicSellLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler UIMusicSellLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onControlSelected", cccontrol_selector(UIMusicSellLayer::onControlSelected)}});
}

bool UIMusicSellLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("icon", m_icon).add("name", m_name), memberName, node);
}

// A missing picture frame is logged and no more; the later methods test m_icon themselves.
void UIMusicSellLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_icon) engine::logText(engine::LogLevel::Warn, "NULL");
}

void UIMusicSellLayer::init(Music* song) {
    if (!song) return;
    if (m_name) m_name->setString(song->name);
    // The name is already set by now, so a song without a cached picture still shows its title.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(song->code + ".jpg");
    if (!frame || !m_icon) return;
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(frame);
    const engine::Size& size = m_icon->getContentSize();
    // Half the frame's size centres the picture: a frame of 100 by 80 puts it at (50, 40).
    picture->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_icon->addChild(picture);
}

void UIMusicSellLayer::setIndex(int index) {
    m_index = index;
    // The first mark follows the sound service's song; later ones, through selected, follow
    // selectInd.
    mark(index == AudioSingle::share()->currentIndex());
}

void UIMusicSellLayer::selected(engine::Ref*) { mark(m_index == UIMusicLayer::selectInd); }

void UIMusicSellLayer::onControlSelected(engine::Ref*, engine::ControlEvent) {
    // The index must be stored before the post, since the cards read it while being notified.
    // Nothing is played here; that waits for the play button.
    UIMusicLayer::selectInd = m_index;
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kMusicSelect);
}

void UIMusicSellLayer::mark(bool on) {
    if (!m_icon) return;
    // The mark is a child of the picture frame found by its tag; a frame without one shows no
    // selection.
    if (engine::Node* mark = m_icon->getChildByTag(kSelectionTag)) mark->setVisible(on);
}

bool UIMusicSellLayer::isMarked() const {
    engine::Node* mark = m_icon ? m_icon->getChildByTag(kSelectionTag) : nullptr;
    return mark && mark->isVisible();
}
