// The drinking dice game's window: the opponent, the cup, the picker, the opponent's bids and the result.
#include "party_legacy/DoujiuMainLayer.h"

#include <cstdio>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ReplyValues.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/DoujiuJPLayer.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/DoujiuWinLayer.h"
#include "party_legacy/LegacyPartyHub.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Carries one dice round from the opponent to the result. setPlayerInfo finds the opponent and
// opens the cup, after which op 1 asks the hub for the deal. openDice passes the dice to the cup,
// openJiaoPai opens the bid picker, and setSendMessage shows a bid and gives the player the turn.
// gameEnd hides the picker and opens the result. The cup and picker are looked up by tag at each
// use, so a call that comes before they open does not reach them.
engine::Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

}  // namespace

DoujiuMainLayer* DoujiuMainLayer::create() { return engine::createAutoreleased<DoujiuMainLayer>(); }

bool DoujiuMainLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

// Nothing under the dice window takes a touch.
bool DoujiuMainLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler DoujiuMainLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onCloseButton", cccontrol_selector(DoujiuMainLayer::onCloseButton)}});
}

bool DoujiuMainLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("playerIconSprite", m_head)
                            .add("nickNameLabel", m_name)
                            .add("talkSprite", m_talk)
                            .add("talkLabel", m_talkLabel)
                            .add("barSprite", m_bar)
                            .add("backgroundSprite", m_background),
                        name, node);
}

DoujiuSZLayer* DoujiuMainLayer::cup() const {
    return m_bar ? dynamic_cast<DoujiuSZLayer*>(m_bar->getChildByTag(kCupTag)) : nullptr;
}

DoujiuJPLayer* DoujiuMainLayer::picker() const { return dynamic_cast<DoujiuJPLayer*>(getChildByTag(kPickerTag)); }

const std::string& DoujiuMainLayer::talkText() const {
    // The method returns a reference, so the empty text must outlive the call when no label is
    // bound.
    static const std::string kNone;
    return m_talkLabel ? m_talkLabel->getString() : kNone;
}

void DoujiuMainLayer::setPlayerInfo(int uid) {
    // Cleared first, so an unknown uid or a missing hub leaves no opponent; reloadPlayerInfo then
    // returns early and no cup is opened.
    m_opponent = nullptr;
    if (LegacyPartyHub* hub = LegacyPartyHub::current())
        if (engine::Array* players = hub->getPlayersAry())
            for (engine::Ref* object : *players)
                if (auto* player = dynamic_cast<PartyPlayerObject*>(object); player && player->uid == uid) {
                    m_opponent = player;
                    break;
                }
    reloadPlayerInfo();
}

void DoujiuMainLayer::reloadPlayerInfo() {
    if (!m_opponent) return;
    if (m_head)
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(m_opponent->icon))
            m_head->setDisplayFrame(frame);
    if (m_name) m_name->setString(m_opponent->name);
    // A reload is more than a redraw: each call with an opponent opens another cup and sends op 1
    // again.
    addDoujiuSz();
}

void DoujiuMainLayer::addDoujiuSz() {
    if (!m_bar) return;
    auto* cup = dynamic_cast<DoujiuSZLayer*>(GlobalWindows::openSubUI(
        DoujiuSZLayer::kLayoutFile, DoujiuSZLayer::kClassName, DoujiuSZLayerLoader::loader(), m_bar.get()));
    // If the cup fails to open, op 1 is not sent and no deal is asked for.
    if (!cup) return;
    cup->setTag(kCupTag);
    cup->setDiceWindow(this);
    const engine::Size bar = m_bar->getContentSize();
    // The cup is a child of the bar, so this is the bar's centre in its own space: a bar of 200 by
    // 80 gives (100, 40).
    cup->setPosition(engine::Point(bar.width / 2, bar.height / 2));
    cup->actionShake();
    // Sent last, when the cup is tagged and openDice can find it.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendInitDice(texts({{"op", "1"}}));
}

void DoujiuMainLayer::openDice(engine::Array* dice) {
    // The dice are kept even when no cup is shown, because gameEnd adds them to the result.
    m_ownDice = dice;
    if (DoujiuSZLayer* shown = cup()) shown->openSz(dice);
}

void DoujiuMainLayer::openJiaoPai() {
    auto* bids = dynamic_cast<DoujiuJPLayer*>(GlobalWindows::openSubUI(
        DoujiuJPLayer::kLayoutFile, DoujiuJPLayer::kClassName, DoujiuJPLayerLoader::loader(), this));
    if (!bids) return;
    // The tag has to be set before setSendMode, which finds the picker through it.
    bids->setTag(kPickerTag);
    bids->setDiceWindow(this);
    // The prompt to bid appears only when this player starts; otherwise the bubble keeps its text
    // and the picker opens in waiting mode.
    if (m_bidsFirst && m_talkLabel) m_talkLabel->setString("请叫牌");
    setSendMode(m_bidsFirst);
}

void DoujiuMainLayer::setSendMode(bool mayAct) {
    if (DoujiuJPLayer* bids = picker()) bids->setActionSend(mayAct);
}

void DoujiuMainLayer::setSendMessage(int count, int points) {
    char text[64];
    // A count of 4 and a face of 5 give "4个5点,请叫牌.", the bid followed by the prompt to answer it.
    std::snprintf(text, sizeof text, "%d个%d点,请叫牌.", count, points);
    if (m_talkLabel) m_talkLabel->setString(text);
    if (DoujiuJPLayer* bids = picker()) bids->setActionSend(true);
}

void DoujiuMainLayer::gameEnd(engine::Dictionary* result) {
    DoujiuJPLayer* bids = picker();
    // A result that comes before the picker has opened is ignored.
    if (!bids || !result) return;
    bids->setVisible(false);
    auto* shown = dynamic_cast<DoujiuWinLayer*>(GlobalWindows::openSubUI(
        DoujiuWinLayer::kLayoutFile, DoujiuWinLayer::kClassName, DoujiuWinLayerLoader::loader(), this));
    if (!shown) return;
    shown->setDiceWindow(this);
    // This changes the caller's dictionary and must come before loadingData, so that the result
    // window receives the player's own dice too.
    if (m_ownDice) result->setObject(m_ownDice.get(), "myDice");
    shown->loadingData(result);
    if (m_opponent) shown->setToLabel(m_opponent->name);
}

void DoujiuMainLayer::onRest() {
    // This window goes below: keep it while the hub takes it away.
    engine::RefPtr<DoujiuMainLayer> self(this);
    LegacyPartyHub* hub = LegacyPartyHub::current();
    // The challenge needs the opponent's uid; without an opponent or a hub the window closes and
    // nothing is sent.
    if (hub && m_opponent) hub->sendFaQiDoujiu(texts({{"uid", std::to_string(m_opponent->uid)}, {"c", kStake}}));
    removeFromParentAndCleanup(true);
}

// Only the text goes and the bubble stays visible, while talkingOver also hides the bubble.
void DoujiuMainLayer::clearTalk() {
    if (m_talkLabel) m_talkLabel->setString("");
}

void DoujiuMainLayer::onCloseButton(engine::Ref*, engine::ControlEvent) {
    // The hub may remove this window during the call below, so a reference is held until the
    // handler returns.
    engine::RefPtr<DoujiuMainLayer> self(this);
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendCloseDoujiu(nullptr);
}

void DoujiuMainLayer::setTalking(const std::string& text) {
    if (m_talk) m_talk->setVisible(true);
    if (m_talkLabel) m_talkLabel->setString(text);
}

void DoujiuMainLayer::talkingOver() {
    if (m_talkLabel) m_talkLabel->setString("");
    if (m_talk) m_talk->setVisible(false);
}
