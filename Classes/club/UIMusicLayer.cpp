// The club music player: tabs, the song strip, play, previous and next through the sound service.
#include "club/UIMusicLayer.h"

#include <algorithm>

#include "club/ClubNotifications.h"
#include "club/Music.h"
#include "club/UIMusicSellLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/sound/AudioSingle.h"
#include "social/SocialLogic.h"

// Plays the club's songs and lets the player choose among them on a strip of cards. Loading the
// layout selects the first tab, which takes the song list from the sound service and builds one
// card per song. Previous and next move the sound service first, then copy its index into
// selectInd and post kMusicSelect, on which the cards redraw their marks. A card press writes the
// same selectInd, and the play button starts whatever it holds.
int UIMusicLayer::selectInd = 0;

// Each new player starts from the sound service's current song, so a choice made earlier but not
// played is dropped here.
UIMusicLayer::UIMusicLayer() { selectInd = AudioSingle::share()->currentIndex(); }

UIMusicLayer::~UIMusicLayer() = default;

UIMusicLayer* UIMusicLayer::create() { return engine::createAutoreleased<UIMusicLayer>(); }

bool UIMusicLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIMusicLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims each touch, so the swallowing registration above keeps it from delegates that come later
// in priority.
bool UIMusicLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler UIMusicLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onControlReboClick", cccontrol_selector(UIMusicLayer::onControlReboClick)},
                       {"onControlLocalClick", cccontrol_selector(UIMusicLayer::onControlLocalClick)},
                       {"onControlPlay", cccontrol_selector(UIMusicLayer::onControlPlay)},
                       {"onControlFoward", cccontrol_selector(UIMusicLayer::onControlFoward)},
                       {"onControlNext", cccontrol_selector(UIMusicLayer::onControlNext)},
                       {"onControlAddLocalClick", cccontrol_selector(UIMusicLayer::onControlAddLocalClick)},
                       {"onCloseMusicClicked", cccontrol_selector(UIMusicLayer::onCloseMusicClicked)}});
}

bool UIMusicLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("last", m_last)
                            .add("next", m_next)
                            .add("menu1", m_menu1)
                            .add("menu2", m_menu2)
                            .add("bendiBtn", m_addLocal)
                            .add("scrollView", m_strip),
                        memberName, node);
}

void UIMusicLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Done here and not in init, because the strip and the tab buttons are bound while the layout
    // is being read.
    setMenuSelected(1);
    if (m_addLocal) {
        m_addLocal->setVisible(false);
        m_addLocal->setTouchEnabled(false);
    }
}

void UIMusicLayer::onControlReboClick(engine::Ref*, engine::ControlEvent) { setMenuSelected(1); }

void UIMusicLayer::onControlLocalClick(engine::Ref*, engine::ControlEvent) {
    // The tab is not switched: the message appears and the first tab with its cards stays.
    GlobalWindows::showMsgBox("稍候推出!敬请期待!");
}

void UIMusicLayer::onControlPlay(engine::Ref*, engine::ControlEvent) { AudioSingle::share()->play(selectInd); }

void UIMusicLayer::onControlFoward(engine::Ref*, engine::ControlEvent) {
    if (m_last) m_last->setEnabled(false);
    // The pause runs as an action on this layer, so removing the layer with cleanup also drops the
    // pending callback. The button is already off before the song changes, which keeps quick
    // presses from skipping several songs.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kButtonPause),
                                 engine::CallFunc::create(this, callfunc_selector(UIMusicLayer::openLastButton))));
    AudioSingle::share()->playFoward();
    followCurrentSong();
}

void UIMusicLayer::onControlNext(engine::Ref*, engine::ControlEvent) {
    if (m_next) m_next->setEnabled(false);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kButtonPause),
                                 engine::CallFunc::create(this, callfunc_selector(UIMusicLayer::openNextButton))));
    // The service must move before followCurrentSong reads its index, or the cards would mark the
    // song just left.
    AudioSingle::share()->playNext();
    followCurrentSong();
}

void UIMusicLayer::onControlAddLocalClick(engine::Ref*, engine::ControlEvent) {}

void UIMusicLayer::onCloseMusicClicked(engine::Ref*, engine::ControlEvent) {
    // May release this; nothing of it is touched after.
    removeFromParentAndCleanup(true);
}

void UIMusicLayer::followCurrentSong() {
    // With no song to move to (no list) the selection stays where it was.
    const int current = AudioSingle::share()->currentIndex();
    engine::Array* songs = AudioSingle::share()->getAudioList();
    // An index outside the list is not taken over: with 5 songs, 0 to 4 pass, while -1 and 5 leave
    // selectInd alone. The notification goes out in either case, so the cards redraw.
    if (songs && current >= 0 && static_cast<unsigned int>(current) < songs->count()) selectInd = current;
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kMusicSelect);
}

void UIMusicLayer::openLastButton() {
    if (m_last) m_last->setEnabled(true);
}

void UIMusicLayer::openNextButton() {
    if (m_next) m_next->setEnabled(true);
}

void UIMusicLayer::setMenuSelected(int tab) {
    // Old cards go first, because the loaders below add cards without clearing the strip and a
    // second call would stack a new row over the old one.
    if (m_strip && m_strip->getContainer()) m_strip->getContainer()->removeAllChildrenWithCleanup(true);
    m_tab = tab;
    if (tab == 1) {
        // The chosen tab's button is disabled, so it cannot be pressed again while its list is
        // shown.
        if (m_menu1) m_menu1->setEnabled(false);
        if (m_menu2) m_menu2->setEnabled(true);
        loadingLocationMusicList();
    } else if (tab == 2) {
        if (m_menu2) m_menu2->setEnabled(false);
        if (m_menu1) m_menu1->setEnabled(true);
    }
}

void UIMusicLayer::loadingLocationMusicList() {
    m_songs.reset(AudioSingle::share()->getAudioList());
    loadingLocationMusic();
}

void UIMusicLayer::loadingOLMusicList() {
    m_songs.reset(SocialLogic::create()->getAllMusic());
    loadingLocationMusic();
}

// Lays the cards of m_songs in a row. Without a list or a strip it does nothing.
void UIMusicLayer::loadingLocationMusic() {
    if (!m_songs || !m_strip || !m_strip->getContainer()) return;
    const engine::Size view = m_strip->getViewSize();
    // About three cards fill the view: a width of 600 gives a pitch of 205 and cards at x 5, 210,
    // 415. Fewer than three songs still get a content width of three pitches, 615.
    const float pitch = view.width / 3 + 5;
    const unsigned int count = m_songs->count();
    m_strip->setContentSize(engine::Size(static_cast<float>(std::max(count, 3u)) * pitch, view.height));
    m_strip->setContentOffset(engine::Point(0, 0));
    for (unsigned int i = 0; i < count; ++i) {
        auto* card = dynamic_cast<UIMusicSellLayer*>(GlobalWindows::openSubUI(
            "yinyue_sell.ccbi", "UIMusicSellLayer", UIMusicSellLayerLoader::loader(), m_strip->getContainer()));
        if (!card) return;  // the reader logged why
        // An entry that is not a Music gives null, and init then leaves the card blank; it still
        // gets its index and place, so later cards keep matching their song numbers.
        card->init(dynamic_cast<Music*>(m_songs->objectAtIndex(i)));
        card->setIndex(static_cast<int>(i));
        card->setPosition(engine::Point(static_cast<float>(i) * pitch + 5, 0));
    }
}
