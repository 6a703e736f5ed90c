// The party room layer: the waiting picture, the client's timers, the sends and leaving the room.
#include "party/PartySceneLayer.h"

#include <string>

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
#include "party/PartyPlayerObject.h"
#include "party/PartyTran.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/AudioSingle.h"
#include "social/Neighbor.h"
#include "social/SystemNocie.h"

namespace {

engine::String* text(const std::string& value) { return engine::String::create(value); }

engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(text(value), key);
    return d;
}

}  // namespace

PartySceneLayer* PartySceneLayer::s_layer = nullptr;

PartySceneLayer::PartySceneLayer() : m_members(engine::Array::create()) {
    setKeypadEnabled(true);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(PartySceneLayer::sendBuyDrink), "party_buy_drink", nullptr);
    center->addObserver(this, callfuncO_selector(PartySceneLayer::addFriendMsgYesCallback), "party_msg_add_friend_yes",
                        nullptr);
    center->addObserver(this, callfuncO_selector(PartySceneLayer::addFriendMsgNoCallback), "party_msg_add_friend_no",
                        nullptr);
}

PartySceneLayer::~PartySceneLayer() {
    closeConnection();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (s_layer == this) s_layer = nullptr;
}

PartySceneLayer* PartySceneLayer::create() { return engine::createAutoreleased<PartySceneLayer>(); }

PartySceneLayer* PartySceneLayer::createLayer(const std::string& address, int port, int partyId) {
    auto* room = new PartySceneLayer();
    if (!room->initLayer(address, port, partyId)) {
        delete room;
        return nullptr;
    }
    room->autorelease();
    return room;
}

engine::Scene* PartySceneLayer::getPartyScene(const std::string& address, int port, int partyId) {
    engine::Scene* scene = engine::Scene::create();
    if (PartySceneLayer* room = createLayer(address, port, partyId)) scene->addChild(room);
    return scene;
}

bool PartySceneLayer::initLayer(const std::string& address, int port, int partyId) {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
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
    m_client->setPartyTranInterface(this);
    schedule(schedule_selector(PartySceneLayer::startListenMessage), kDrainInterval);
    return true;
}

void PartySceneLayer::startListenMessage(float) {
    if (m_client) m_client->listenRecvData();
}

PartyPlayerObject* PartySceneLayer::getPartyPlayerObjectForId(int uid) const {
    for (engine::Ref* object : *m_members)
        if (auto* guest = static_cast<PartyPlayerObject*>(object); guest->uid == uid) return guest;
    return nullptr;
}

// ---- connection ----

void PartySceneLayer::connectState(ePartyMessage state) {
    if (state == kPartyConnected) {
        schedule(schedule_selector(PartySceneLayer::sendPing), kPingInterval);
        createPartyConnect();
    } else if (state == kPartyLost) {
        // The next loading scene shows the network box; the club is where the player goes.
        Global::instance()->partyNetworkFailure = true;
        leaveRoom();
    }
}

void PartySceneLayer::createPartyConnect() {
    const Player& own = Global::instance()->ownPlayer;
    engine::Dictionary* fields =
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}});
    if (m_client) m_client->sEnterPartyToSelf(JoinPartyObject::createWith(fields));
}

void PartySceneLayer::closeConnection() {
    unschedule(schedule_selector(PartySceneLayer::sendPing));
    if (!m_client) return;
    // May release the client; it waits for its threads before it goes.
    engine::RefPtr<PartyTran> client = std::move(m_client);
    if (client->isConnected()) client->sExitParty();
    client->close();
}

void PartySceneLayer::cleanup() {
    closeConnection();
    if (s_layer == this) s_layer = nullptr;
    engine::Layer::cleanup();
}

void PartySceneLayer::leaveRoom() {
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

void PartySceneLayer::sendMove(const engine::Point& tile) {
    if (!m_client) return;
    m_client->sMove(dict({{"op", "11"},
                          {"x", std::to_string(static_cast<int>(tile.x))},
                          {"y", std::to_string(static_cast<int>(tile.y))}}));
}

void PartySceneLayer::sendSit(int furnitureId, int seat) {
    if (m_client) m_client->sMove(dict({{"op", "12"}, {"it", std::to_string(furnitureId)}, {"pl", std::to_string(seat)}}));
}

void PartySceneLayer::sendChatMessage(int uid, const std::string& message) {
    if (m_client) m_client->sChatMessage(dict({{"msg", message}, {"uid", std::to_string(uid)}}));
}

void PartySceneLayer::sendVoiceChat(float seconds, int uid) {
    m_voiceSeconds = seconds;
    m_voiceTo = uid;
    scheduleOnce(schedule_selector(PartySceneLayer::waitSendVoiceChat), kVoiceDelay);
}

void PartySceneLayer::waitSendVoiceChat(float) {
    if (!m_client) return;
    char vt[64];
    std::snprintf(vt, sizeof vt, "%f", static_cast<double>(m_voiceSeconds));
    m_client->sVoiceChat(
        dict({{"from", std::to_string(Global::instance()->ownPlayer.id)}, {"to", std::to_string(m_voiceTo)}, {"vt", vt}}));
}

void PartySceneLayer::sendBuyDrink(engine::Ref* purchase) {
    if (auto* fields = dynamic_cast<engine::Dictionary*>(purchase); fields && m_client) m_client->sBuyDrink(fields);
}

void PartySceneLayer::sendInvite(engine::Dictionary* invite) {
    if (m_client) m_client->sInvite(invite);
}

void PartySceneLayer::sendAddFriend(int uid) {
    if (PlayerLogic::create()->getNeighborByID(uid)) return Global::showMsgBox("对方已经是您的好友");
    if (m_client) m_client->sAddFriend(dict({{"uid", std::to_string(uid)}}));
}

void PartySceneLayer::addFriendMsgYesCallback(engine::Ref*) {
    if (m_client) m_client->sAddFriendRevert(dict({{"re", "1"}}));
}

void PartySceneLayer::addFriendMsgNoCallback(engine::Ref*) {
    if (m_client) m_client->sAddFriendRevert(dict({{"re", "2"}}));
}

void PartySceneLayer::sendExitParty() { leaveRoom(); }

void PartySceneLayer::keyBackClicked() {
    Global::showMessageBox(CommonMessage::createWithMessage(kQuitText, "EXIT_GAME", ""));
}

// ---- the party server's messages ----
// What the room then shows (the map, the avatars, the HUD, the chat) is put up by the room's message
// handling; here the room keeps its members and takes the waiting picture down.

void PartySceneLayer::enterPartyToSelfHandle(Bar*, engine::Array* players) {
    m_members = engine::Array::create();
    if (players) m_members->addObjectsFromArray(players);
    removeChildByTag(kWaitingCoverTag, true);
    removeChildByTag(kWaitingPictureTag, true);
    m_entered = true;
    AudioSingle::instance()->playPartyBackgroundMusic();
}

void PartySceneLayer::enterPartyToOtherHandle(engine::Dictionary* guest) {
    PartyPlayerObject* newcomer = PartyPlayerObject::create(guest);
    if (PartyPlayerObject* known = getPartyPlayerObjectForId(newcomer->uid)) m_members->removeObject(known);
    m_members->addObject(newcomer);
}

void PartySceneLayer::exitPartyToOtherHandle(int uid) {
    if (PartyPlayerObject* gone = getPartyPlayerObjectForId(uid)) m_members->removeObject(gone);
}

void PartySceneLayer::pingOver(engine::Dictionary*) {}
void PartySceneLayer::setPartyInfo(engine::Dictionary*) {}
void PartySceneLayer::setPartyDrink(engine::Array*, bool) {}
void PartySceneLayer::setPartyRes(engine::Dictionary*) {}
void PartySceneLayer::moveHandle(engine::Dictionary*) {}
void PartySceneLayer::sitHandle(engine::Dictionary*) {}
void PartySceneLayer::messageHandle(engine::Dictionary*) {}
void PartySceneLayer::voiceChatHandle(engine::Dictionary*) {}
void PartySceneLayer::dropPartyItemHandle(engine::Array*) {}
void PartySceneLayer::buyDrink(int) {}
void PartySceneLayer::addFriendHandle(int) {}
void PartySceneLayer::addFriendRevertHandle(engine::Dictionary*) {}

void PartySceneLayer::setPartyDianGeGDT(engine::Dictionary* message) {
    engine::RefPtr<engine::Dictionary> fields(engine::Dictionary::create());
    fields->setObject(engine::String::create(ReplyValues::text(message, "msg")), "msg");
    fields->setObject(engine::String::create(std::to_string(Global::instance()->serverTime + kShownSeconds)), "time");
    fields->setObject(engine::String::create(std::to_string(kShownSeconds)), "diff");
    fields->setObject(engine::String::create(kColor), "color");
    engine::RefPtr<SystemNocie> notice = engine::adopt(SystemNocie::create(fields.get()));
    auto* board = engine::Array::create();
    board->addObject(notice.get());
    Global::showNoticeBoard(board);
}
