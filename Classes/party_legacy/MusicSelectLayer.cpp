// The older party room's song request window.
#include "party_legacy/MusicSelectLayer.h"

#include <cstdio>
#include <string>

#include "club/Music.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "party/PartyLogic.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/MusicButton.h"
#include "party_legacy/PartyLegacyNotifications.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Builds a horizontal strip of song buttons and carries the chosen one through payment to the hub.
// Loading the layout triggers the strip's set-up; a button's notification then moves the marker
// and updates name and price. Done checks the player's cash and opens a confirm box, whose OK
// comes back as "MUSIC_DONE" and sends the request. The chosen index is the state shared by these
// steps, and both Done and the sending step check it against the song list.
MusicSelectLayer* MusicSelectLayer::create() { return engine::createAutoreleased<MusicSelectLayer>(); }

bool MusicSelectLayer::init() {
    if (!engine::Layer::init()) return false;
    // One-by-one mode with swallowing, together with ccTouchBegan returning true, keeps a touch
    // from reaching lower-priority layers under the window.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(true);
    setTouchEnabled(true);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Both callbacks capture this, so the destructor has to remove them before the object goes.
    centre->addObserver(this, PartyLegacyNotifications::kMusicButtonSelect,
                        [this](engine::Ref* button) { recvMusicButton(button); });
    centre->addObserver(this, "MUSIC_DONE", [this](engine::Ref*) { sendMusicToService(); });
    return true;
}

MusicSelectLayer::~MusicSelectLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The strip is reference counted and may outlive the window, so its delegate pointer is
    // cleared.
    if (m_strip) m_strip->setDelegate(nullptr);
}

engine::SEL_CCControlHandler MusicSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onCloseButton", cccontrol_selector(MusicSelectLayer::onCloseClicked)},
               {"onDoneButton", cccontrol_selector(MusicSelectLayer::onDoneClicked)}});
}

bool MusicSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("selectNode", m_select)
                            .add("scrollView", m_strip)
                            .add("bgSprite", m_back)
                            .add("musicnameLabel", m_songName)
                            .add("gbLabel", m_price),
                        name, node);
}

void MusicSelectLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Without the strip or the node that gives its size there is nothing to lay out, and no songs
    // are loaded.
    if (!m_strip || !m_select) return;
    m_strip->setDelegate(this);
    const engine::Size view = m_select->getContentSize();
    // Must come before loadMusicList, which reads the view height to centre the buttons.
    m_strip->setViewSize(view);
    m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
    if (m_back) {
        const engine::Rect box = m_back->boundingBox();
        // Centres the view on the background's x: at x 400 with a view 300 wide, the strip starts
        // at 250.
        m_strip->setPosition(
            engine::Point(m_back->getPosition().x - view.width / 2, box.getMinY() + m_select->getPosition().y));
    }
    loadMusicList();
}

void MusicSelectLayer::loadMusicList() {
    m_strip->setZOrder(999);
    // The holder is autoreleased and kept as a plain pointer; adding it to the strip's container
    // below is what keeps it alive.
    m_holder = engine::Layer::create();
    engine::Array* songs = PartyLogic::create()->getAllPartyMusic();
    const engine::Size view = m_strip->getViewSize();
    float width = 0;
    int count = 0;
    // A null list is replaced by an empty one, so the loop simply does not run.
    for (engine::Ref* object : *(songs ? songs : engine::Array::create())) {
        auto* song = dynamic_cast<Music*>(object);
        auto* button = dynamic_cast<MusicButton*>(GlobalWindows::openSubUI(
            MusicButton::kLayoutFile, MusicButton::kClassName, MusicButtonLoader::loader(), nullptr));
        if (!song || !button) continue;
        // The tag is what recvMusicButton later turns back into an index.
        m_holder->addChild(button, 1, 100 + count);
        button->setMusicForName(song->code);
        const engine::Size size = button->getButtonSize();
        width = size.width;
        // Buttons sit one width plus the gap apart: at 100 wide, the third starts at (100 + 18) *
        // 2 = 236. Vertically they are centred in the view.
        button->setPosition(engine::Point((size.width + kGap) * count, (view.height - size.height) / 2));
        ++count;
    }
    if (auto* first = dynamic_cast<MusicButton*>(m_holder->getChildByTag(100))) {
        m_marker = engine::Sprite::createWithSpriteFrameName("dgt_005.png");
        // An empty sprite stands in for a missing frame, so the marker can still be placed and
        // moved.
        if (!m_marker) m_marker = engine::Sprite::create();
        const engine::Size size = first->getButtonSize();
        m_marker->setPosition(
            engine::Point(first->getPosition().x + size.width / 2, first->getPosition().y + size.height / 2));
        // Depth 0 puts the marker behind the buttons, which are added at 1.
        m_holder->addChild(m_marker, 0);
    }
    // The content is wider than the row so the last button can scroll clear of the edge: three
    // buttons of 100 end at 336, and the content is 50 + 18 + 118 * 3 = 422.
    m_strip->setContentSize(engine::Size(width / 2 + kGap + (kGap + width) * count, view.height));
    m_strip->getContainer()->addChild(m_holder);
    m_songs = songs ? songs : engine::Array::create();
    // Needs m_songs, so it follows the assignment; with an empty list it returns without touching
    // the labels.
    selectMusic(0);
}

void MusicSelectLayer::selectMusic(int index) {
    if (!m_songs || index < 0 || index >= static_cast<int>(m_songs->count())) return;
    auto* song = static_cast<Music*>(m_songs->objectAtIndex(index));
    if (m_songName) m_songName->setString(song->name);
    if (m_price) m_price->setString(std::to_string(song->price));
}

void MusicSelectLayer::recvMusicButton(engine::Ref* object) {
    auto* button = dynamic_cast<MusicButton*>(object);
    // The notification is global, so buttons from outside this strip are ignored.
    if (!button || button->getParent() != m_holder) return;
    // Tag 103 means index 3.
    m_chosen = button->getTag() - 100;
    selectMusic(m_chosen);
    if (m_marker) {
        const engine::Size size = button->getButtonSize();
        m_marker->setPosition(
            engine::Point(button->getPosition().x + size.width / 2, button->getPosition().y + size.height / 2));
    }
}

void MusicSelectLayer::onDoneClicked(engine::Ref*, engine::ControlEvent) {
    // The index starts at 0, so Done without a tap offers the first song. An empty list fails the
    // range check.
    if (!m_songs || m_chosen < 0 || m_chosen >= static_cast<int>(m_songs->count())) return;
    auto* song = static_cast<Music*>(m_songs->objectAtIndex(m_chosen));
    // Cash equal to the price is enough.
    if (GlobalPlayers::get()->ownPlayer.res.cash < song->price) {
        GlobalWindows::showMsgBoxBySecretary("金币不足,无法点歌!", 0);
        return;
    }
    char text[512];
    // snprintf cuts an overlong text to fit the buffer and still ends it with a null.
    std::snprintf(text, sizeof text, "确定支付 %d 金币 为大家点这首 %s", song->price, song->name.c_str());
    GlobalWindows::showMessageBox(CommonMessage::createWithMessage(text, "MUSIC_DONE", ""));
}

void MusicSelectLayer::sendMusicToService() {
    // Checked again because the OK arrives later, as a separate notification.
    if (!m_songs || m_chosen < 0 || m_chosen >= static_cast<int>(m_songs->count())) return;
    auto* song = static_cast<Music*>(m_songs->objectAtIndex(m_chosen));
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("-1"), "to");
    request->setObject(engine::String::create(song->code), "code");
    // With no live hub the request is dropped.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendMusicToSevrice(request);
}

void MusicSelectLayer::onCloseClicked(engine::Ref*, engine::ControlEvent) {
    // Leaving the parent may release the last reference, so this one holds the window until the
    // handler returns.
    engine::RefPtr<MusicSelectLayer> keep(this);
    removeFromParent();
}
