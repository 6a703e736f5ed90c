// The party room layer: the waiting picture, the client's timers, the sends and leaving the room.
#include "party/PartySceneLayer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "club/GameMap.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "party/JoinPartyObject.h"
#include "party/PartyItemLayer.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyMapLayer.h"
#include "party/PartyNotifications.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyTran.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/AudioSingle.h"
#include "shell/util/CFData.h"
#include "social/Neighbor.h"
#include "social/SystemNocie.h"

namespace {

// Runs the party room over one client connection, from the waiting picture to the player's
// leaving. A timer polls the client for received data, and the handlers bring the shared member
// array up to date and pass news on to the HUD and the map's item layer, both of which exist only
// after the first answer. Sends travel the other way, packed as dictionaries of text, and are
// dropped once the client is gone. Every way out ends in closeConnection, which may run more than
// once.
engine::String* text(const std::string& value) { return engine::String::create(value); }

// Each value is stored as a string object, so numbers have to be turned into text by the caller.
// The result is not owned by the caller; whoever needs it beyond the current call must hold a
// reference.
engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(text(value), key);
    return d;
}

}  // namespace

PartySceneLayer* PartySceneLayer::s_layer = nullptr;

// The observers are added here and not in initLayer, so the destructor removes them even for a
// room whose initLayer failed and which createLayer deletes.
PartySceneLayer::PartySceneLayer() : m_members(engine::Array::create()) {
    setKeypadEnabled(true);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(PartySceneLayer::sendBuyDrink), PartyNotifications::kPartyBuyDrink,
                        nullptr);
    center->addObserver(this, callfuncO_selector(PartySceneLayer::addFriendMsgYesCallback),
                        PartyNotifications::kPartyMsgAddFriendYes, nullptr);
    center->addObserver(this, callfuncO_selector(PartySceneLayer::addFriendMsgNoCallback),
                        PartyNotifications::kPartyMsgAddFriendNo, nullptr);
}

// Covers a layer that goes without cleanup having run; after a cleanup, closeConnection finds no
// client and returns. s_layer is cleared only if it still names this room, because a newer room
// may have taken it over.
PartySceneLayer::~PartySceneLayer() {
    closeConnection();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (s_layer == this) s_layer = nullptr;
}

PartySceneLayer* PartySceneLayer::create() { return engine::createAutoreleased<PartySceneLayer>(); }

// Until autorelease is called the new object belongs to this method, so a failed room is deleted
// directly. A successful one must be added to a parent or retained by the caller before the pool
// lets it go.
PartySceneLayer* PartySceneLayer::createLayer(const std::string& address, int port, int partyId) {
    auto* room = new PartySceneLayer();
    if (!room->initLayer(address, port, partyId)) {
        delete room;
        return nullptr;
    }
    room->autorelease();
    return room;
}

// A room that fails to initialise still gives a scene, just an empty one, so the result does not
// tell whether the room exists.
engine::Scene* PartySceneLayer::getPartyScene(const std::string& address, int port, int partyId) {
    engine::Scene* scene = engine::Scene::create();
    if (PartySceneLayer* room = createLayer(address, port, partyId)) scene->addChild(room);
    return scene;
}

bool PartySceneLayer::initLayer(const std::string& address, int port, int partyId) {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    // The cover and the picture share one z, and the picture is added second to be drawn over the
    // black. Both have tags because the first answer removes them by tag. A missing picture leaves
    // the plain cover.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), kWaitingZ, kWaitingCoverTag);
    if (engine::Sprite* picture = engine::Sprite::create(kWaitingPicture)) {
        picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        picture->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(picture, kWaitingZ, kWaitingPictureTag);
    }
    s_layer = this;
    m_address = address;
    m_port = port;
    m_partyId = partyId;
    m_client = PartyTran::create(address, port);
    // The layer is set as the receiver before the polling timer starts, so no received message can
    // be handed out without one.
    m_client->setPartyTranInterface(this);
    schedule(schedule_selector(PartySceneLayer::startListenMessage), kDrainInterval);
    return true;
}

// The timer may still fire between closeConnection and the end of the layer, hence the check for
// the client.
void PartySceneLayer::startListenMessage(float) {
    if (m_client) m_client->listenRecvData();
}

// The cast is unchecked, so the member array must hold nothing but PartyPlayerObject; the two
// enter handlers, which fill it, keep to that. Returns null for a uid that is not in the room.
PartyPlayerObject* PartySceneLayer::getPartyPlayerObjectForId(int uid) const {
    for (engine::Ref* object : *m_members)
        if (auto* guest = static_cast<PartyPlayerObject*>(object); guest->uid == uid) return guest;
    return nullptr;
}

// ---- connection ----

void PartySceneLayer::connectState(ePartyMessage state) {
    if (state == kPartyConnected) {
        // Pings begin on connecting, not on entering, so they also run while the announcement is
        // unanswered.
        schedule(schedule_selector(PartySceneLayer::sendPing), kPingInterval);
        createPartyConnect();
        // A server that takes the connection and never answers would hold the player on the waiting picture.
        if (!m_entered) scheduleOnce(schedule_selector(PartySceneLayer::enterTimedOut), kEnterTimeout);
    } else if (state == kPartyLost) {
        // The next loading scene shows the network box; the club is where the player goes.
        Global::instance()->partyNetworkFailure = true;
        // May release this layer, so nothing may follow it here or in a caller such as
        // enterTimedOut.
        leaveRoom();
    }
}

void PartySceneLayer::enterTimedOut(float) {
    if (m_entered) return;
    engine::log(engine::LogLevel::Warn, "party: the party server left the announcement unanswered for %.0f s",
                static_cast<double>(kEnterTimeout));
    // Silence is handled as a lost connection, so the player leaves by the same path and with the
    // same failure flag.
    connectState(kPartyLost);
}

void PartySceneLayer::createPartyConnect() {
    const Player& own = Global::instance()->ownPlayer;
    engine::Dictionary* fields =
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}});
    if (m_client) m_client->sEnterPartyToSelf(JoinPartyObject::createWith(fields));
}

// Called from leaveRoom, cleanup and the destructor, so it has to stand repetition. The client is
// moved to a local before anything is sent, so that whatever runs during the closing finds
// m_client empty and sends nothing more. The exit message must precede close, and goes out only on
// an open connection.
void PartySceneLayer::closeConnection() {
    unschedule(schedule_selector(PartySceneLayer::sendPing));
    if (!m_client) return;
    // May release the client; it waits for its threads before it goes.
    engine::RefPtr<PartyTran> client = std::move(m_client);
    if (client->isConnected()) client->sExitParty();
    client->close();
}

// Runs when the layer is removed with cleanup, also when its scene goes without leaveRoom. The
// timeout is stopped, and the voice messages kept by voiceChatHandle are dropped with the room.
void PartySceneLayer::cleanup() {
    closeConnection();
    unschedule(schedule_selector(PartySceneLayer::enterTimedOut));
    m_voices.removeAll();
    if (s_layer == this) s_layer = nullptr;
    engine::Layer::cleanup();
}

void PartySceneLayer::leaveRoom() {
    // The flag is set before any other work, so a lost connection reported during the leaving, or
    // a second exit request, cannot start it again.
    if (m_left) return;
    m_left = true;
    AudioSingle::instance()->stopPartyBackgroundMusic();
    PlayerLogic::create()->load(Global::instance()->ownUserId);
    // 104 while the connection is open, then the socket closed: no ping is written from here on.
    closeConnection();
    // May release this layer; nothing is touched after.
    removeFromParentAndCleanup(true);
}

// ---- sends ----

void PartySceneLayer::sendPing(float) {
    if (m_client) m_client->sPing();
}

// The tile is cut to whole numbers: (7, 12) goes out as x "7" and y "12". Op "11" marks a walk and
// op "12" in sendSit a seat; both use the same client call.
void PartySceneLayer::sendMove(const engine::Point& tile) {
    if (!m_client) return;
    m_client->sMove(dict({{"op", "11"},
                          {"x", std::to_string(static_cast<int>(tile.x))},
                          {"y", std::to_string(static_cast<int>(tile.y))}}));
}

void PartySceneLayer::sendSit(int furnitureId, int seat) {
    if (m_client)
        m_client->sMove(dict({{"op", "12"}, {"it", std::to_string(furnitureId)}, {"pl", std::to_string(seat)}}));
}

void PartySceneLayer::sendChatMessage(int uid, const std::string& message) {
    if (m_client) m_client->sChatMessage(dict({{"msg", message}, {"uid", std::to_string(uid)}}));
}

// Nothing is sent yet: length and addressee wait in the two fields until the timer fires after
// kVoiceDelay. They hold one pending message.
void PartySceneLayer::sendVoiceChat(float seconds, int uid) {
    m_voiceSeconds = seconds;
    m_voiceTo = uid;
    scheduleOnce(schedule_selector(PartySceneLayer::waitSendVoiceChat), kVoiceDelay);
}

// The room may have closed during the delay, and then the message is dropped. The length is
// written with six decimals, so 3.5 seconds becomes "3.500000"; voiceChatHandle reads the same key
// back with atof.
void PartySceneLayer::waitSendVoiceChat(float) {
    if (!m_client) return;
    char vt[64];
    std::snprintf(vt, sizeof vt, "%f", static_cast<double>(m_voiceSeconds));
    m_client->sVoiceChat(dict(
        {{"from", std::to_string(Global::instance()->ownPlayer.id)}, {"to", std::to_string(m_voiceTo)}, {"vt", vt}}));
}

// The purchase comes as the object of a notification, so its type is checked; null or anything but
// a dictionary sends nothing.
void PartySceneLayer::sendBuyDrink(engine::Ref* purchase) {
    if (auto* fields = dynamic_cast<engine::Dictionary*>(purchase); fields && m_client) m_client->sBuyDrink(fields);
}

void PartySceneLayer::sendInvite(engine::Dictionary* invite) {
    if (m_client) m_client->sInvite(invite);
}

// Friendship is checked against the player's own neighbour list first, so a request to an existing
// friend ends in a message box and never reaches the server.
void PartySceneLayer::sendAddFriend(int uid) {
    if (PlayerLogic::create()->getNeighborByID(uid)) return Global::showMsgBox("对方已经是您的好友");
    if (m_client) m_client->sAddFriend(dict({{"uid", std::to_string(uid)}}));
}

// "1" accepts and "2" declines, the same codes addFriendRevertHandle reads. The reply names no
// uid.
void PartySceneLayer::addFriendMsgYesCallback(engine::Ref*) {
    if (m_client) m_client->sAddFriendRevert(dict({{"re", "1"}}));
}

void PartySceneLayer::addFriendMsgNoCallback(engine::Ref*) {
    if (m_client) m_client->sAddFriendRevert(dict({{"re", "2"}}));
}

// The exit message itself is sent by closeConnection within leaveRoom. The layer may be gone when
// this returns, so a HUD callback must not use the room afterwards.
void PartySceneLayer::sendExitParty() { leaveRoom(); }

// The back key only asks; the room stays open until the question is answered.
void PartySceneLayer::keyBackClicked() {
    Global::showMessageBox(CommonMessage::createWithMessage(kQuitText, "EXIT_GAME", ""));
}

// ---- the party server's messages ----
// Messages before the first answer keep the members and the party's title; what needs the HUD or the map
// waits for them.

void PartySceneLayer::openHud() {
    // A repeated first answer keeps the HUD that is already open. If the layout could not be read,
    // m_hud stays null, the room runs without it, and the next such answer tries again.
    if (m_hud) return;
    m_hud = dynamic_cast<PartyMainWin*>(
        Global::openSubUI(PartyMainWin::kLayoutFile, PartyMainWin::kClassName, PartyMainWinLoader::loader(), nullptr));
    if (!m_hud) {
        engine::log(engine::LogLevel::Error, "party: the HUD %s cannot be read", PartyMainWin::kLayoutFile);
        return;
    }
    // The callbacks hold this layer by plain pointer, so they must not be called after the room is
    // gone. Calls and member list are set before addChild, so the HUD has them by the time it
    // enters the scene.
    PartyRoomCalls calls;
    calls.sendChat = [this](int uid, const std::string& text) { sendChatMessage(uid, text); };
    calls.sendInvite = [this](engine::Dictionary* invite) { sendInvite(invite); };
    calls.chatRead = [this] { resetNewChatCount(); };
    calls.members = [this] { return m_members.get(); };
    calls.sendVoice = [this](float seconds, int uid) { sendVoiceChat(seconds, uid); };
    calls.leave = [this] { sendExitParty(); };
    calls.newChatCount = [this] { return m_newChatCount; };
    m_hud->setRoomCalls(std::move(calls));
    m_hud->setMemberList(m_members.get());
    addChild(m_hud, PartyMainWin::kZOrder);
    // The title may have come before the HUD existed; setPartyInfo kept it for this moment.
    if (m_partyInfo) m_hud->setTitleInfo(m_partyInfo.get());
}

void PartySceneLayer::enterPartyToSelfHandle(Bar* bar, engine::Array* players) {
    // Guests announced before this answer stay members; each guest is listed once.
    if (players)
        for (engine::Ref* object : *players)
            if (auto* guest = dynamic_cast<PartyPlayerObject*>(object); guest && !getPartyPlayerObjectForId(guest->uid))
                m_members->addObject(guest);
    // The answer has come, so the timeout must not throw the player out of a room already entered.
    unschedule(schedule_selector(PartySceneLayer::enterTimedOut));
    removeChildByTag(kWaitingCoverTag, true);
    removeChildByTag(kWaitingPictureTag, true);
    // The HUD first: the bowl on the map reports to it as it is placed.
    openHud();
    if (!m_map) {
        m_map = PartyMapLayer::createWith(bar);
        // The top corner of the floor comes to the middle, four fifths up the window.
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const engine::Point corner = m_map->getGameMap() ? m_map->getGameMap()->getPosition() : engine::Point();
        m_map->setAnchorPoint(engine::Point(0, 0));
        // Subtracting the corner cancels the floor's own offset. In a 960 by 640 window with the
        // corner at (800, 1200), the map goes to (-320, -688) and the corner appears at (480,
        // 512).
        m_map->setPosition(engine::Point(win.width / 2 - corner.x, win.height * 0.8f - corner.y));
        addChild(m_map);
    }
    // The whole member array is passed, not just the players of this answer, so guests announced
    // before the map existed are included.
    if (PartyItemLayer* items = m_map->getPartyItemLayer()) items->addOtherRole(m_members.get());
    m_entered = true;
    AudioSingle::instance()->playPartyBackgroundMusic();
}

// Before the map exists only the member list changes; the first answer then hands the list to the
// item layer. A uid already listed is not added twice.
void PartySceneLayer::enterPartyToOtherHandle(engine::Dictionary* guest) {
    PartyPlayerObject* newcomer = PartyPlayerObject::create(guest);
    if (!getPartyPlayerObjectForId(newcomer->uid)) m_members->addObject(newcomer);
    if (PartyItemLayer* items = itemLayer()) items->newAddOtherRole(newcomer);
}

void PartySceneLayer::exitPartyToOtherHandle(int uid) {
    // The player is never told to leave by another's message.
    if (uid == Global::instance()->ownPlayer.id) return;
    // The avatar is removed by uid and not through the member object, since taking it out of the
    // array may free it.
    if (PartyPlayerObject* gone = getPartyPlayerObjectForId(uid)) m_members->removeObject(gone);
    if (PartyItemLayer* items = itemLayer()) items->removeOtherRole(uid);
}

// Null until the first answer has placed the map; the handlers use this as their test for whether
// there is anything to show on.
PartyItemLayer* PartySceneLayer::itemLayer() const { return m_map ? m_map->getPartyItemLayer() : nullptr; }

std::string PartySceneLayer::memberName(int uid, const std::string& otherwise) const {
    const PartyPlayerObject* member = getPartyPlayerObjectForId(uid);
    return member ? member->name : otherwise;
}

// The first message lifts -1 to 0, whoever it is for, and only messages addressed to the player
// add to the count. From -1, a message to everyone gives 0 and one to the player gives 1.
void PartySceneLayer::countNewChat(int to) {
    if (m_newChatCount == -1) m_newChatCount = 0;
    if (to == Global::instance()->ownPlayer.id) ++m_newChatCount;
}

// The record is kept even when there is no HUD to list it.
void PartySceneLayer::showChatRecord(engine::Dictionary* record) {
    m_lastChatRecord = record;
    if (m_hud) m_hud->setChatList(record);
}

void PartySceneLayer::pingOver(engine::Dictionary* p) {
    Global* hub = Global::instance();
    PartyLogic* service = PartyLogic::create();
    // Collects what the click-drop listeners receive: "count" only if the reply has a click count,
    // "items" only if it has a reward. It is posted at the end of each call, even when empty.
    engine::RefPtr<engine::Dictionary> drop(engine::Dictionary::create());
    if (p && p->objectForKey("clickCount")) {
        const int count = ReplyValues::integer(p, "clickCount");
        // The count is passed on under the key bowlClickCount, which differs from the reply's
        // clickCount, before the whole reply is handed over.
        service->initBowlData(dict({{"bowlClickCount", std::to_string(count)}}));
        drop->setObject(text(std::to_string(count)), "count");
    }
    service->initBowlData(p);
    if (const auto* reward = p ? dynamic_cast<engine::Dictionary*>(p->objectForKey("reward")) : nullptr) {
        // The list names the kinds won, not the amounts. A reward of 50 coins and 0 cash adds 50
        // to the player's coins and lists just "coins"; a reward with neither still gives an empty
        // list and the bowl notification.
        auto* items = engine::Array::create();
        const int coins = ReplyValues::integer(reward, "coins"), gold = ReplyValues::integer(reward, "cash");
        if (coins > 0) {
            items->addObject(text("coins"));
            hub->ownPlayer.res.coins += coins;
        }
        if (gold > 0) {
            items->addObject(text("cash"));
            hub->ownPlayer.res.cash += gold;
        }
        drop->setObject(items, "items");
        engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyBowlCallback);
    }
    // The click reward is separate from "reward" and is added with or without it. The money
    // notification follows both additions, so its listeners read the final balance.
    hub->ownPlayer.res.coins += ReplyValues::integer(p, "clickReward");
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyUpdataMoney);
    engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartyItemobjectClickDrop,
                                                                drop.get());
}

void PartySceneLayer::setPartyInfo(engine::Dictionary* message) {
    m_partyInfo = message;
    if (m_hud) m_hud->setTitleInfo(message);
}

void PartySceneLayer::setPartyDrink(engine::Array* drinks, bool update) {
    if (PartyItemLayer* items = itemLayer()) items->addDrink(drinks, update);
}

// The values are changes, not totals, and are added to what the player has: 100 coins and a
// message of 20 make 120.
void PartySceneLayer::setPartyRes(engine::Dictionary* res) {
    PlayerRes& own = Global::instance()->ownPlayer.res;
    own.coins += ReplyValues::integer(res, "coins");
    own.cash += ReplyValues::integer(res, "cash");
    own.partyPoint += ReplyValues::integer(res, "point");
    own.hp += ReplyValues::integer(res, "hp");
    own.popularity += ReplyValues::integer(res, "pop");
}

void PartySceneLayer::moveHandle(engine::Dictionary* message) {
    if (PartyItemLayer* items = itemLayer()) items->moveOtherRole(message);
}

void PartySceneLayer::sitHandle(engine::Dictionary* message) {
    if (PartyItemLayer* items = itemLayer())
        items->sitdownToChair(ReplyValues::integer(message, "it"), ReplyValues::integer(message, "uid"),
                              ReplyValues::integer(message, "pl"));
}

// Shows a chat message as a bubble and as a record. The bubble goes to the avatar of "uid", while
// the record is built from "from" and "to".
void PartySceneLayer::messageHandle(engine::Dictionary* p) {
    const int own = Global::instance()->ownPlayer.id;
    const int uid = ReplyValues::integer(p, "uid"), from = ReplyValues::integer(p, "from"),
              to = ReplyValues::integer(p, "to");
    // A sender or addressee who is not a member is never shown with the player's own name.
    std::string fromName = memberName(from, kUnknownName), toName = memberName(to, kUnknownName);
    // These come after the member lookup, so the player's own name gives way to kMe even though
    // the player may be listed as a member.
    if (from == own) fromName = kMe;
    if (to == own) toName = kMe;
    int so = ReplyValues::integer(p, "so");
    // A message with "so" 0 or none leaves no bubble, no record and no count.
    if (so == 0) return;
    // A negative addressee means everyone and sets the kind to 2 whatever the server sent: to -1
    // with so 1 is shown as kind 2, addressed to kEveryone.
    if (to < 0) {
        so = 2;
        toName = kEveryone;
    }
    const std::string& message = ReplyValues::text(p, "msg");
    if (PartyItemLayer* items = itemLayer()) items->addMsgToRole(message, uid, so);
    engine::Dictionary* record = dict({{"from", fromName},
                                       {"to", toName},
                                       {"time", ReplyValues::text(p, "t")},
                                       {"fromID", std::to_string(from)},
                                       {"toID", std::to_string(to)},
                                       {"msg", message},
                                       {"type", "1"}});
    // Counted before the record reaches the HUD, so a HUD that asks for the count on receiving it
    // already finds this message included.
    countNewChat(to);
    showChatRecord(record);
}

void PartySceneLayer::voiceChatHandle(engine::Dictionary* p) {
    Global* hub = Global::instance();
    const int own = hub->ownPlayer.id;
    const int from = ReplyValues::integer(p, "from"), to = ReplyValues::integer(p, "to");
    // Sender and second alone would overwrite an earlier message of the same second.
    char name[64];
    // The running number keeps names apart: sender 12 at server time 5000 with the third voice
    // message gives "125000_3". This name without folder or ending goes to the converter, the
    // avatar and the record.
    std::snprintf(name, sizeof name, "%d%lld_%d", from, static_cast<long long>(hub->serverTime), ++m_voiceCount);
    const auto* body = p ? dynamic_cast<const CFData*>(p->objectForKey("d")) : nullptr;
    const std::string path = hub->writablePath + "/" + name + ".amr";
    // A missing body is passed as null with length 0. A failed write is only logged; the bubble
    // and the record still follow.
    if (!m_voices.write(path, body ? reinterpret_cast<const char*>(body->getData()) : nullptr,
                        body ? body->getDataLength() : 0))
        engine::log(engine::LogLevel::Warn, "party: voice message %s not written", name);
    AudioSingle::instance()->amrToWav(name);
    const float seconds = static_cast<float>(std::atof(ReplyValues::text(p, "vt").c_str()));
    // Private means a named addressee with the player at one end. For player 7, a message from 7
    // to 9 is private, while one from 9 to everyone (-1) is public.
    const bool isPublic = !(to != -1 && (from == own || to == own));
    if (PartyItemLayer* items = itemLayer()) items->addVoiceToRole(name, from, seconds, isPublic);
    const std::string fromName = memberName(from, kMe);
    const std::string toName = memberName(to, to == own ? kMe : kEveryone);
    char vt[32];
    std::snprintf(vt, sizeof vt, "%f", static_cast<double>(seconds));
    // Same layout as a text record, but "msg" carries the sound's name and "voiceTimes" its
    // length; "type" is "2" here and "1" for text.
    engine::Dictionary* record = dict({{"from", fromName},
                                       {"to", toName},
                                       {"time", ReplyValues::text(p, "t")},
                                       {"fromID", std::to_string(from)},
                                       {"toID", std::to_string(to)},
                                       {"msg", name},
                                       {"voiceTimes", vt},
                                       {"type", "2"}});
    countNewChat(to);
    showChatRecord(record);
}

void PartySceneLayer::dropPartyItemHandle(engine::Array* items) {
    if (PartyItemLayer* layer = itemLayer()) layer->pickUpItem(items);
}

void PartySceneLayer::buyDrink(int times) {
    if (PartyItemLayer* items = itemLayer()) items->startDrinkCoolDown(times);
}

void PartySceneLayer::addFriendHandle(int uid) {
    const PartyPlayerObject* member = getPartyPlayerObjectForId(uid);
    // The question needs the sender's name, which only the member list has, so a request from
    // someone no longer in the room is ignored. The two answers post the notifications observed
    // since the constructor, whose callbacks send the reply.
    if (!member) return;
    char question[512];
    std::snprintf(question, sizeof question, kFriendRequestFormat, member->name.c_str());
    Global::showMessageBox(CommonMessage::createWithMessage(question, PartyNotifications::kPartyMsgAddFriendYes,
                                                            PartyNotifications::kPartyMsgAddFriendNo));
}

void PartySceneLayer::addFriendRevertHandle(engine::Dictionary* message) {
    const PartyPlayerObject* member = getPartyPlayerObjectForId(ReplyValues::integer(message, "uid"));
    const int re = ReplyValues::integer(message, "re");
    // Only codes 1 and 2 are answers; any other code, or a guest who has left, shows nothing.
    if (!member || (re != 1 && re != 2)) return;
    char answer[512];
    std::snprintf(answer, sizeof answer, kFriendAnswerFormat, member->name.c_str(), re == 1 ? "同意" : "拒绝");
    Global::showMsgBox(answer);
}

void PartySceneLayer::setPartyDianGeGDT(engine::Dictionary* message) {
    engine::RefPtr<engine::Dictionary> fields(engine::Dictionary::create());
    fields->setObject(engine::String::create(ReplyValues::text(message, "msg")), "msg");
    // "time" is the moment the notice ends and "diff" how long it lasts: at server time 5000, a
    // kShownSeconds of 10 would give "5010" and "10".
    fields->setObject(engine::String::create(std::to_string(Global::instance()->serverTime + kShownSeconds)), "time");
    fields->setObject(engine::String::create(std::to_string(kShownSeconds)), "diff");
    fields->setObject(engine::String::create(kColor), "color");
    // The notice is adopted, so the reference that create returns is released here when the method
    // ends; the board's array holds its own.
    engine::RefPtr<SystemNocie> notice = engine::adopt(SystemNocie::create(fields.get()));
    auto* board = engine::Array::create();
    board->addObject(notice.get());
    Global::showNoticeBoard(board);
}
