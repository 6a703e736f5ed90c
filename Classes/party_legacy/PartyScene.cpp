// The older party hub: creation, the guest list, the sends, the room's windows, the connection reports and leaving.
#include "party_legacy/PartyScene.h"

#include <sys/stat.h>

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ODSocket.h"
#include "net/ReplyValues.h"
#include "party/JoinPartyObject.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/MusicSelectLayer.h"
#include "party_legacy/PartyTransaction.h"
#include "party_legacy/RecordLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/AudioSingle.h"

namespace {

constexpr const char* kNetworkText = "老板,您的网络出故障,请重新尝试!";
constexpr const char* kInvitedText = "老板，您已成功发出邀请。";
constexpr const char* kQuitText = "是否退出Lumivane？";
constexpr int kPopupZ = 999999;

engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

std::string number(float value) { return std::to_string(static_cast<int>(value)); }

std::string ownId() { return std::to_string(Global::instance()->ownPlayer.id); }

}  // namespace

PartyScene::PartyScene() { AudioSingle::share()->stopMusic(); }

PartyScene::~PartyScene() {
    if (s_layer == this) s_layer = nullptr;
    if (LegacyPartyHub::current() == this) LegacyPartyHub::setCurrent(nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The client's destructor shuts its socket and waits for its threads.
    if (m_client) m_client->setDelegate(nullptr);
    m_client = nullptr;
    m_players = nullptr;
    AudioSingle::share()->stopPartyBackgroundMusic();
}

engine::Scene* PartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PartyScene* hub = create()) scene->addChild(hub);
    return scene;
}

engine::Scene* PartyScene::sceneWithPartyId(const std::string& address, int port, int partyId) {
    engine::Scene* scene = engine::Scene::create();
    if (PartyScene* hub = createWithPartyId(address, port, partyId)) scene->addChild(hub);
    return scene;
}

PartyScene* PartyScene::create() {
    auto* hub = new PartyScene();
    if (!hub->init()) {
        delete hub;
        return nullptr;
    }
    hub->autorelease();
    return hub;
}

PartyScene* PartyScene::createWithPartyId(const std::string& address, int port, int partyId) {
    auto* hub = new PartyScene();
    if (!hub->initWithPartyIPandId(address, port, partyId)) {
        delete hub;
        return nullptr;
    }
    hub->autorelease();
    return hub;
}

bool PartyScene::initHub(PartyTransaction* client) {
    s_layer = this;
    LegacyPartyHub::setCurrent(this);
    m_client = client;
    m_client->setDelegate(this);
    m_players = engine::Array::create();
    return true;
}

bool PartyScene::init() {
    if (!engine::Layer::init()) return false;
    // A hub made this way has no party server; its client reports that once it is drained.
    initHub(PartyTransaction::create());
    m_overlay = Global::openSubUI(UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName,
                                  UIPartyMainLayerLoader::loader(), this);
    if (m_overlay) reorderChild(m_overlay, 9999);
    return true;
}

bool PartyScene::initWithPartyId(int partyId) {
    m_partyId = partyId;
    return init();
}

bool PartyScene::initWithPartyIPandId(const std::string& address, int port, int partyId) {
    if (!engine::Layer::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"music.plist", "PersonHeadImage.plist", "vip.plist"})
        if (engine::FileUtils::getInstance()->isFileExist(sheet)) frames->addSpriteFramesWithFile(sheet);
    observe();
    m_partyId = partyId;
    initHub(PartyTransaction::createWithForIp(address, port));
    schedule(schedule_selector(PartyScene::reloadJoinMessage), kDrainInterval);
    m_draining = true;
    return true;
}

void PartyScene::answer(int id, const char* re) {
    if (!m_client) return;
    engine::Dictionary* p = dict({{"re", re}});
    switch (id) {
        case 162: return m_client->sendMessageAddFriendsRE(p);
        case 158: return m_client->sendMessageAgreementDance(p);
        case 159: return m_client->sendMessageJiesouDoujiu(p);
        default: return;
    }
}

void PartyScene::observe() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, "Message_AddFriends_Ok", [this](engine::Ref*) { answer(162, "1"); });
    centre->addObserver(this, "Message_AddFriends_Cancel", [this](engine::Ref*) { answer(162, "2"); });
    centre->addObserver(this, "Message_InviteDance_Ok", [this](engine::Ref*) { answer(158, "1"); });
    centre->addObserver(this, "Message_InviteDance_Cancal", [this](engine::Ref*) { answer(158, "2"); });
    centre->addObserver(this, "Message_YaoqingDoujiu_Ok", [this](engine::Ref*) { answer(159, "1"); });
    centre->addObserver(this, "Message_YaoqingDoujiu_Cancel", [this](engine::Ref*) { answer(159, "2"); });
    centre->addObserver(this, "Message_Diange_Ok", [](engine::Ref* object) {
        const std::string& code = ReplyValues::text(dynamic_cast<engine::Dictionary*>(object), "code");
        if (Music* song = ConfigLogic::create()->getMusicByCode(code)) AudioSingle::share()->playMusic(song);
    });
    centre->addObserver(this, "Message_SystemError_OK", [this](engine::Ref*) { replaceToScene(); });
    centre->addObserver(this, "Message_Error_Ok", [this](engine::Ref*) { replaceToScene(); });
    centre->addObserver(this, "Message_Give", [this](engine::Ref* object) {
        if (auto* gift = dynamic_cast<engine::Dictionary*>(object)) sendGive(gift);
    });
    // A confirmed treat: 153 for one guest, 154 for everyone.
    centre->addObserver(this, "Message_PartyDrink_OK", [this](engine::Ref* object) {
        if (auto* treat = dynamic_cast<engine::Dictionary*>(object)) sendActivity(treat);
    });
}

// ---- guests ----

PartyPlayerObject* PartyScene::getPartyPlayerObjectForId(int uid) const {
    if (!m_players) return nullptr;
    for (engine::Ref* object : *m_players)
        if (auto* guest = static_cast<PartyPlayerObject*>(object); guest->uid == uid) return guest;
    return nullptr;
}

void PartyScene::addPlayersAry(PartyPlayerObject* player) {
    if (!player || !m_players) return;
    if (!getPartyPlayerObjectForId(player->uid)) m_players->addObject(player);
}

void PartyScene::removePlayersAry(int uid) {
    if (PartyPlayerObject* gone = getPartyPlayerObjectForId(uid)) m_players->removeObject(gone);
}

// ---- sends ----

void PartyScene::pingService(float) {
    if (m_client) m_client->sendPing();
}

void PartyScene::reloadJoinMessage(float) {
    // The drain may end this hub (a report that leaves the room).
    engine::RefPtr<PartyScene> protector(this);
    if (m_client) m_client->listenRecvData();
}

void PartyScene::onSend() {
    const Player& own = Global::instance()->ownPlayer;
    JoinPartyObject* join = JoinPartyObject::createWith(
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}}));
    if (m_client) m_client->sendMessageForJoin(join);
}

void PartyScene::onSendLoading() {
    const Player& own = Global::instance()->ownPlayer;
    JoinPartyObject* join = JoinPartyObject::createWith(
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}}));
    if (m_client) m_client->SendMessageForToLoading(join);
}

void PartyScene::sendMovePoint(const engine::Point& tile) {
    if (m_client) m_client->sendMessageForMove(dict({{"op", "11"}, {"y", number(tile.y)}, {"x", number(tile.x)}}));
}

void PartyScene::sendChairCount(int furnitureId, int seat) {
    if (m_client)
        m_client->sendMessageForMove(dict({{"op", "12"}, {"it", std::to_string(furnitureId)}, {"pl", std::to_string(seat)}}));
}

void PartyScene::sendDancePoint(const engine::Point& own, const engine::Point& target) {
    if (!m_client) return;
    engine::Dictionary* p = engine::Dictionary::create();
    p->setObject(dict({{"x", number(own.x)}, {"y", number(own.y)}}), "my");
    p->setObject(dict({{"x", number(target.x)}, {"y", number(target.y)}}), "to");
    m_client->sendMessageDancePoint(p);
}

void PartyScene::sendActivity(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageForActivity(p);
}

void PartyScene::sendSellDrink(engine::Dictionary*) {}

void PartyScene::sendInviteDance(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageDance(p);
}

void PartyScene::sendMessage(const std::string& text, int uid) {
    if (m_client) m_client->sendMessageForMessage(dict({{"msg", text}, {"uid", std::to_string(uid)}}));
}

void PartyScene::sendAddFriends(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageAddFriends(p);
}

void PartyScene::sendFaQiDoujiu(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageFaQiDoujiu(p);
}

void PartyScene::sendInitDice(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageInitDice(p);
}
void PartyScene::sendSendDice(engine::Dictionary* p) { sendInitDice(p); }
void PartyScene::sendOverDice(engine::Dictionary* p) { sendInitDice(p); }

void PartyScene::sendCloseDoujiu(engine::Dictionary*) {
    if (!getChildByTag(kDiceTag)) return;
    if (m_client) m_client->sendMessageCloseDoujiu();
    removeChildByTag(kDiceTag, true);
}

void PartyScene::sendMusicToSevrice(engine::Dictionary* p) {
    if (m_client && p) {
        m_client->sendMessageMusic(p->clone());
    }
    removeChildByTag(kRecordTag, true);
}

void PartyScene::sendLottery(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageLottery(p);
}

void PartyScene::sendOutToParyt(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessagePlayerOutToParty(p);
}

void PartyScene::sendInviteFriends(engine::Array* ids) {
    if (m_client) m_client->sendMessageInvite(ids);
    Global::showMsgBoxBySecretary(kInvitedText, 0);
}

void PartyScene::sendGive(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageGive(p);
}

void PartyScene::sendSpeech() { scheduleOnce(schedule_selector(PartyScene::waitSendSpeech), kSpeechDelay); }

void PartyScene::waitSendSpeech(float) {
    if (!m_client) return;
    m_client->sendMessageSpeech(dict({{"form", ownId()}}));
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    struct stat info {};
    const long size = ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
    engine::log(engine::LogLevel::Info, "send party speech data size ==== %ld", size);
}

void PartyScene::onGive(int uid, int giftCode) {
    engine::Dictionary* gift = dict({{"to", std::to_string(uid)}, {"code", std::to_string(giftCode)}});
    const char* text = "确定要送玫瑰花给对方吗";
    switch (giftCode) {
        case 2: text = "确定要送奢侈品给对方吗"; break;
        case 3: text = "确定要送豪车给对方吗"; break;
        case 4: text = "确定要送别墅给对方吗"; break;
        default: break;
    }
    Global::showMessageBox(CommonMessage::createWithMessage(text, "Message_Give", "", gift));
}

// ---- windows ----

void PartyScene::openLaohuji() {
    // Refused while an overlay window is open; the overlay keeps that count.
    if (engine::Node* machine = Global::openSubUI("laohuji.ccbi", "123456", SlotMachineUiLayerLoader::loader(), this))
        reorderChild(machine, kPopupZ);
}

void PartyScene::openDrinkUI(int uid) {
    if (m_drinkOpen) return;
    auto* window = dynamic_cast<UIPartySelectorDrinkLayer*>(
        Global::openSubUI("party_selector_drink.ccbi", "UIPartySelectorDrinkLayer", UIPartySelectorDrinkLayerLoader::loader(), this));
    if (!window) return;
    window->setTarget(uid);
    m_drinkOpen = true;
    window->setTag(kDrinkTag);
    reorderChild(window, kPopupZ);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    window->setPosition(engine::Point(size.width / 2, size.height / 2));
}

void PartyScene::openMusicUI() {
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay);
    if ((overlay && overlay->uiOpenCount() > 0) || getChildByTag(kMusicTag)) return;
    if (engine::Node* songs = Global::openSubUI(MusicSelectLayer::kLayoutFile, MusicSelectLayer::kClassName,
                                                MusicSelectLayerLoader::loader(), nullptr)) {
        addChild(songs, kPopupZ, kMusicTag);
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        songs->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
}

void PartyScene::openRecordUI(Music* song) {
    removeChildByTag(kMusicTag, true);
    auto* record = dynamic_cast<RecordLayer*>(
        Global::openSubUI(RecordLayer::kLayoutFile, RecordLayer::kClassName, RecordLayerLoader::loader(), nullptr));
    if (!record) return;
    record->setMusicData(song);
    addChild(record, 9999, kRecordTag);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    record->setPosition(engine::Point(size.width / 2, size.height / 2));
}

void PartyScene::closeDrinkUI() {
    if (!m_drinkOpen) return;
    removeChildByTag(kDrinkTag, true);
    m_drinkOpen = false;
}

void PartyScene::closeGiveUI() {
    if (!m_giveOpen) return;
    removeChildByTag(kGiveTag, true);
    m_giveOpen = false;
}

void PartyScene::initUILayer() {
    if (m_overlay) m_overlay->setPosition(engine::Point(0, 0));
}

// ---- leaving ----

bool PartyScene::goHome() {
    m_leaving = true;
    AudioSingle::share()->stopPartyBackgroundMusic();
    AudioSingle::share()->stopMusic();
    if (m_client) m_client->sendMessageOutParty();
    return true;
}

bool PartyScene::goOther() {
    m_leaving = true;
    AudioSingle::share()->stopMusic();
    unschedule(schedule_selector(PartyScene::reloadJoinMessage));
    m_draining = false;
    if (m_client) m_client->sendMessageOutParty();
    return true;
}

void PartyScene::replaceToScene(engine::Ref*) {
    if (m_replaced) return;
    m_replaced = true;
    unschedule(schedule_selector(PartyScene::reloadJoinMessage));
    unschedule(schedule_selector(PartyScene::pingService));
    m_draining = false;
    if (m_client) m_client->getSocket().Close();
    PlayerLogic::create()->load(Global::instance()->ownUserId);
}

void PartyScene::keyBackClicked() { Global::showDlgBox(kQuitText); }

void PartyScene::connectState(int state) {
    if (m_replaced) return;
    if (m_leaving) return replaceToScene();
    switch (state) {
        case kLegacyPartyConnected:
            schedule(schedule_selector(PartyScene::pingService), kPingInterval);
            if (!m_draining) {
                schedule(schedule_selector(PartyScene::reloadJoinMessage), kDrainInterval);
                m_draining = true;
            }
            return onSend();
        case kLegacyPartyLost:
            engine::log(engine::LogLevel::Info, "-1");
            if (Global::instance()->kickedOutOfParty) return replaceToScene();
            return Global::showMsgForHelp(kNetworkText, "Message_Error_Ok", nullptr);
        case kLegacyPartyGone:
            engine::log(engine::LogLevel::Info, "-2");
            return replaceToScene();
        case kLegacyPartyConnectFailed:
            Global::instance()->legacyPartyConnectFailed = true;
            return replaceToScene();
        default: return;
    }
}

// The room's answers to the server's messages (the map, the overlay and the windows they change) belong to
// the hub's message handling; until it is built they change nothing.
void PartyScene::RecvMessage(const std::string&) {}
void PartyScene::recvJoinMessage(Bar*, engine::Array*) {}
void PartyScene::recvMoveMessage(engine::Dictionary*) {}
void PartyScene::recvAddOtherRole(engine::Dictionary*) {}
void PartyScene::recvRemoveOtherRole(int) {}
void PartyScene::recvChairCount(engine::Dictionary*) {}
void PartyScene::recvParyInfo(engine::Dictionary*) {}
void PartyScene::recvPartyDrinks(engine::Array*) {}
void PartyScene::recvPartyItem(engine::Array*) {}
void PartyScene::recvPartyInviteDance(int) {}
void PartyScene::recvPartyDance(engine::Dictionary*) {}
void PartyScene::recvPartyDancePoint(engine::Dictionary*) {}
void PartyScene::recvPartyMessage(engine::Dictionary*) {}
void PartyScene::recvPartyMessageAddFriends(int) {}
void PartyScene::recvPartyMessageToFriends(engine::Dictionary*) {}
void PartyScene::recvPartyEffect(engine::Dictionary*) {}
void PartyScene::recvPartyMessageYaoqingDoujiu(engine::Dictionary*) {}
void PartyScene::recvPartyOpenDoujiuMain(engine::Dictionary*) {}
void PartyScene::recvPartyInitDice(engine::Dictionary*) {}
void PartyScene::recvPartyDoujiuOver(engine::Dictionary*) {}
void PartyScene::recvPartyDoujiuSendMessage(engine::Dictionary*) {}
void PartyScene::recvPartyDianGeGDT(engine::Dictionary*) {}
void PartyScene::recvPartyDianGe(engine::Dictionary*) {}
void PartyScene::recvPartyDianGePlayerRecord() {}
void PartyScene::recvPartyError(engine::Dictionary*) {}
void PartyScene::recvPartyGive(engine::Dictionary*) {}
void PartyScene::recvPartyHotUP(engine::Dictionary*) {}
void PartyScene::recvPartySpeech(engine::Dictionary*) {}
void PartyScene::recvPartyUpdateHot(engine::Dictionary*) {}
