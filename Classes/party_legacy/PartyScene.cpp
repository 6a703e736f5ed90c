// The older party hub: creation, the guest list, the sends, the room's windows, the connection reports and leaving.
#include "party_legacy/PartyScene.h"

#include <sys/stat.h>

#include <cstdio>

#include "club/GameMap.h"
#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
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
#include "party/PartyItemLayer.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/DoujiuMainLayer.h"
#include "party_legacy/MusicSelectLayer.h"
#include "party_legacy/PartyInfoObject.h"
#include "party_legacy/PartyTransaction.h"
#include "party_legacy/RecordLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/AudioSingle.h"
#include "shell/util/CFData.h"
#include "social/SystemNocie.h"

namespace {

constexpr const char* kNetworkText = "老板,您的网络出故障,请重新尝试!";
constexpr const char* kInvitedText = "老板，您已成功发出邀请。";
constexpr const char* kQuitText = "是否退出Lumivane？";
// Higher than the 9998 and 9999 used for the overlay and the record window, so the slot machine,
// drink and song windows are drawn over both.
constexpr int kPopupZ = 999999;
// The task number that recvPartyDance reports progress on when a dance invitation is not refused.
constexpr int kTaskDance = 14;

// Builds a message body in one expression. Each value is wrapped as an engine::String, so callers
// turn numbers into text first, and a repeated key would keep its last value.
engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

// The cast drops the fraction towards zero: 12.7 becomes "12" and -0.5 becomes "0".
std::string number(float value) { return std::to_string(static_cast<int>(value)); }

std::string ownId() { return std::to_string(Global::instance()->ownPlayer.id); }

}  // namespace

PartyScene::PartyScene() { AudioSingle::share()->stopMusic(); }

// The teardown order matters. The hub first takes itself out of the places where others could find
// or call it, then lets go of the client and the guest list.
PartyScene::~PartyScene() {
    // The two global pointers are cleared only while they still name this hub. If a newer hub has
    // registered itself before this one dies, its registration has to survive.
    if (s_layer == this) s_layer = nullptr;
    if (LegacyPartyHub::current() == this) LegacyPartyHub::setCurrent(nullptr);
    // The observers added in observe() capture this, so one left behind would call into a
    // destroyed hub.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The client's destructor shuts its socket and waits for its threads.
    if (m_client) m_client->setDelegate(nullptr);
    // Released after the delegate is cleared, so nothing the client does while shutting down is
    // reported to a hub that is half destroyed.
    m_client = nullptr;
    m_players = nullptr;
    AudioSingle::share()->stopPartyBackgroundMusic();
}

engine::Scene* PartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PartyScene* hub = create()) scene->addChild(hub);
    return scene;
}

// The scene is returned even when the hub could not be made; it is then simply empty, and the
// caller gets no other sign of the failure.
engine::Scene* PartyScene::sceneWithPartyId(const std::string& address, int port, int partyId) {
    engine::Scene* scene = engine::Scene::create();
    if (PartyScene* hub = createWithPartyId(address, port, partyId)) scene->addChild(hub);
    return scene;
}

// Two-step creation: the constructor cannot report failure, so init() does, and the caller
// receives either a ready, autoreleased hub or null.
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
        // The hub has not been autoreleased yet, so a failed one is deleted directly. The
        // destructor also withdraws whatever registration was already made.
        delete hub;
        return nullptr;
    }
    hub->autorelease();
    return hub;
}

// The part of the setup shared by both ways of creating a hub. It makes this hub the current one,
// attaches it to the client as delegate and starts with an empty guest list.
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
    // Opened after initHub, so the client and the guest list exist while the overlay is being
    // built. Because m_overlay is set here, recvJoinMessage will not open a second one.
    m_overlay = Global::openSubUI(UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName,
                                  UIPartyMainLayerLoader::loader(), this);
    if (m_overlay) reorderChild(m_overlay, 9999);
    return true;
}

// The id is stored before init() so that it is in place for onSend, which puts it into the enter
// request as "pid".
bool PartyScene::initWithPartyId(int partyId) {
    m_partyId = partyId;
    return init();
}

// The route with a real server address. It opens no overlay: that waits for recvJoinMessage, when
// there is a room to show behind it.
bool PartyScene::initWithPartyIPandId(const std::string& address, int port, int partyId) {
    if (!engine::Layer::init()) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Sheets that are not present are skipped rather than treated as an error.
    for (const char* sheet : {"music.plist", "PersonHeadImage.plist", "vip.plist"})
        if (engine::FileUtils::getInstance()->isFileExist(sheet)) frames->addSpriteFramesWithFile(sheet);
    observe();
    m_partyId = partyId;
    initHub(PartyTransaction::createWithForIp(address, port));
    // The drain starts before any connection report has come in, because the client hands its
    // reports to the hub from within listenRecvData.
    schedule(schedule_selector(PartyScene::reloadJoinMessage), kDrainInterval);
    // Tells connectState that the drain timer is already running, so it does not schedule it a
    // second time.
    m_draining = true;
    return true;
}

// Sends the player's reply to an invitation. The id picks the client call (162 friendship, 158
// dance, 159 dice game) and re carries the choice, "1" for yes and "2" for no. An unlisted id
// sends nothing.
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

// Connects the buttons of the message boxes to the hub. The names must match, letter for letter,
// those passed to box() and showMessageBox further down, including the spelling "Cancal"; changing
// one side alone would leave that button without effect.
void PartyScene::observe() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, "Message_AddFriends_Ok", [this](engine::Ref*) { answer(162, "1"); });
    centre->addObserver(this, "Message_AddFriends_Cancel", [this](engine::Ref*) { answer(162, "2"); });
    centre->addObserver(this, "Message_InviteDance_Ok", [this](engine::Ref*) { answer(158, "1"); });
    centre->addObserver(this, "Message_InviteDance_Cancal", [this](engine::Ref*) { answer(158, "2"); });
    centre->addObserver(this, "Message_YaoqingDoujiu_Ok", [this](engine::Ref*) { answer(159, "1"); });
    centre->addObserver(this, "Message_YaoqingDoujiu_Cancel", [this](engine::Ref*) { answer(159, "2"); });
    // This handler needs nothing from the hub, so it captures nothing. A code that matches no song
    // plays nothing.
    centre->addObserver(this, "Message_Diange_Ok", [](engine::Ref* object) {
        const std::string& code = ReplyValues::text(dynamic_cast<engine::Dictionary*>(object), "code");
        if (Music* song = ConfigLogic::create()->getMusicByCode(code)) AudioSingle::share()->playMusic(song);
    });
    // This and the next observer both leave the room. Hitting both is harmless, since
    // replaceToScene acts once.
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
    // A linear search by uid. The static_cast relies on m_players holding nothing but
    // PartyPlayerObject, so no other type may be added to that list.
    for (engine::Ref* object : *m_players)
        if (auto* guest = static_cast<PartyPlayerObject*>(object); guest->uid == uid) return guest;
    return nullptr;
}

// Keeps one entry per uid: if the guest is already listed the older object stays and the new one
// is not added. The member list is refreshed in either case.
void PartyScene::addPlayersAry(PartyPlayerObject* player) {
    if (!player || !m_players) return;
    if (!getPartyPlayerObjectForId(player->uid)) m_players->addObject(player);
    refreshMemberList();
}

void PartyScene::removePlayersAry(int uid) {
    // An unknown uid removes nothing. The pointer is not used after the removal, because the list
    // may have held the last reference to the guest.
    if (PartyPlayerObject* gone = getPartyPlayerObjectForId(uid)) m_players->removeObject(gone);
    refreshMemberList();
}

// Does nothing until the overlay exists, so guests can be added and removed before the room has
// been entered.
void PartyScene::refreshMemberList() {
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay)) overlay->setMemberList();
}

bool PartyScene::overlayWindowOpen() const {
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay);
    return overlay && overlay->uiOpenCount() > 0;
}

// ---- sends ----

void PartyScene::pingService(float) {
    if (m_client) m_client->sendPing();
}

// The timer that moves incoming traffic to the hub: the client's reports and messages reach
// connectState and the recv methods from this call, and stop coming this way once the timer is
// unscheduled.
void PartyScene::reloadJoinMessage(float) {
    // The drain may end this hub (a report that leaves the room).
    engine::RefPtr<PartyScene> protector(this);
    if (m_client) m_client->listenRecvData();
}

// Asks to enter the party, as soon as connectState hears that the connection stands. The reply
// arrives as recvJoinMessage, which sets m_joined and cancels the timeout started at the end here.
void PartyScene::onSend() {
    const Player& own = Global::instance()->ownPlayer;
    JoinPartyObject* join = JoinPartyObject::createWith(
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}}));
    if (m_client) m_client->sendMessageForJoin(join);
    // A server that takes the connection and never answers would hold the player for ever.
    if (!m_joined) scheduleOnce(schedule_selector(PartyScene::enterTimedOut), kEnterTimeout);
}

// Gives up on an unanswered enter request. The checks at the top cover a timer that fires after
// the room was entered, after the hub was left or without a client.
void PartyScene::enterTimedOut(float) {
    if (m_joined || m_replaced || !m_client) return;
    engine::log(engine::LogLevel::Warn, "legacy party: the party server left the enter request unanswered for %.0f s",
                static_cast<double>(kEnterTimeout));
    // Ended here, so no late answer builds the room under the box.
    m_client->close();
    // Calls the hub's own handler directly, so a timeout takes the same path as a lost connection:
    // the network box for a waiting player, or straight out if the player was already leaving.
    connectState(kLegacyPartyLost);
}

// Carries the same three fields as onSend but goes out through a different client call, and starts
// no timeout.
void PartyScene::onSendLoading() {
    const Player& own = Global::instance()->ownPlayer;
    JoinPartyObject* join = JoinPartyObject::createWith(
        dict({{"uid", std::to_string(own.id)}, {"uname", own.nickname}, {"pid", std::to_string(m_partyId)}}));
    if (m_client) m_client->SendMessageForToLoading(join);
}

// Reports a walk, marked by op 11. Tile coordinates are cut to whole numbers, so (12.7, 8.2) goes
// out as x "12" and y "8".
void PartyScene::sendMovePoint(const engine::Point& tile) {
    if (m_client) m_client->sendMessageForMove(dict({{"op", "11"}, {"y", number(tile.y)}, {"x", number(tile.x)}}));
}

// Reports sitting down, marked by op 12. "it" is the piece of furniture and "pl" the seat on it;
// recvChairCount reads the same two keys when another guest sits.
void PartyScene::sendChairCount(int furnitureId, int seat) {
    if (m_client)
        m_client->sendMessageForMove(
            dict({{"op", "12"}, {"it", std::to_string(furnitureId)}, {"pl", std::to_string(seat)}}));
}

// Sends two positions in one message, as nested dictionaries: "my" for the player's own tile and
// "to" for the partner's.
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
// This and sendOverDice go out through the same client call as sendInitDice, so whatever sets the
// three apart has to be in the dictionary itself.
void PartyScene::sendSendDice(engine::Dictionary* p) { sendInitDice(p); }
void PartyScene::sendOverDice(engine::Dictionary* p) { sendInitDice(p); }

void PartyScene::sendCloseDoujiu(engine::Dictionary*) {
    // The dice window stands for a running game: without one there is nothing to close, and a
    // second call sends no further message.
    if (!getChildByTag(kDiceTag)) return;
    if (m_client) m_client->sendMessageCloseDoujiu();
    removeChildByTag(kDiceTag, true);
}

void PartyScene::sendMusicToSevrice(engine::Dictionary* p) {
    if (m_client && p) {
        // The client gets a separate dictionary, so it does not depend on the one that belongs to
        // the caller, whose record window is removed just below.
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
    // Shown straight after the send, without waiting for a reply from the server.
    Global::showMsgBoxBySecretary(kInvitedText, 0);
}

void PartyScene::sendGive(engine::Dictionary* p) {
    if (m_client && p) m_client->sendMessageGive(p);
}

// The send is put off by kSpeechDelay and done in waitSendSpeech.
void PartyScene::sendSpeech() { scheduleOnce(schedule_selector(PartyScene::waitSendSpeech), kSpeechDelay); }

void PartyScene::waitSendSpeech(float) {
    if (!m_client) return;
    // The sender goes under the key "form", the same spelling that recvPartySpeech reads, so both
    // have to change together.
    m_client->sendMessageSpeech(dict({{"form", ownId()}}));
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    struct stat info {};
    // The size is measured for the log line alone; a file that cannot be found is logged as 0.
    const long size = ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
    engine::log(engine::LogLevel::Info, "send party speech data size ==== %ld", size);
}

// Asks before giving. The gift travels with the box and comes back in "Message_Give", whose
// observer passes it to sendGive. For uid 42 and code 3 the box asks about the luxury car and
// carries to "42" and code "3".
void PartyScene::onGive(int uid, int giftCode) {
    engine::Dictionary* gift = dict({{"to", std::to_string(uid)}, {"code", std::to_string(giftCode)}});
    const char* text = "确定要送玫瑰花给对方吗";
    switch (giftCode) {
        case 2: text = "确定要送奢侈品给对方吗"; break;
        case 3: text = "确定要送豪车给对方吗"; break;
        case 4: text = "确定要送别墅给对方吗"; break;
        // Code 1 and unlisted codes keep the rose text, while the code itself is sent as it was
        // given.
        default: break;
    }
    Global::showMessageBox(CommonMessage::createWithMessage(text, "Message_Give", "", gift));
}

// ---- windows ----

void PartyScene::openLaohuji() {
    // Refused while an overlay window is open; the overlay keeps that count.
    if (overlayWindowOpen()) return;
    if (engine::Node* machine = Global::openSubUI("laohuji.ccbi", "123456", SlotMachineUiLayerLoader::loader(), this))
        reorderChild(machine, kPopupZ);
}

void PartyScene::openDrinkUI(int uid) {
    // The flag allows one drink window at a time. It is set below only once the window exists, so
    // a failed attempt can be repeated; closeDrinkUI clears it.
    if (m_drinkOpen) return;
    auto* window = dynamic_cast<UIPartySelectorDrinkLayer*>(Global::openSubUI(
        "party_selector_drink.ccbi", "UIPartySelectorDrinkLayer", UIPartySelectorDrinkLayerLoader::loader(), this));
    if (!window) return;
    window->setTarget(uid);
    m_drinkOpen = true;
    window->setTag(kDrinkTag);
    reorderChild(window, kPopupZ);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    window->setPosition(engine::Point(size.width / 2, size.height / 2));
}

void PartyScene::openMusicUI() {
    if (overlayWindowOpen() || getChildByTag(kMusicTag)) return;
    if (engine::Node* songs = Global::openSubUI(MusicSelectLayer::kLayoutFile, MusicSelectLayer::kClassName,
                                                MusicSelectLayerLoader::loader(), nullptr)) {
        // The window was opened without a parent, so it is added here together with its depth and
        // tag. The tag is what the check above and openRecordUI go by.
        addChild(songs, kPopupZ, kMusicTag);
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        songs->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
}

void PartyScene::openRecordUI(Music* song) {
    // The song list makes way first, and stays closed even if the record window then fails to
    // open.
    removeChildByTag(kMusicTag, true);
    auto* record = dynamic_cast<RecordLayer*>(
        Global::openSubUI(RecordLayer::kLayoutFile, RecordLayer::kClassName, RecordLayerLoader::loader(), nullptr));
    if (!record) return;
    record->setMusicData(song);
    // One above the 9998 that recvJoinMessage gives the overlay, so the record window covers it.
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

// Brings the overlay to its resting place; recvJoinMessage first parks it one window height
// higher.
void PartyScene::initUILayer() {
    if (m_overlay) m_overlay->setPosition(engine::Point(0, 0));
}

// ---- leaving ----

bool PartyScene::goHome() {
    // From here on the next connection report leads to replaceToScene without an error box. The
    // drain is left running, so that report can still arrive.
    m_leaving = true;
    AudioSingle::share()->stopPartyBackgroundMusic();
    AudioSingle::share()->stopMusic();
    if (m_client) m_client->sendMessageOutParty();
    return true;
}

bool PartyScene::goOther() {
    m_leaving = true;
    AudioSingle::share()->stopMusic();
    // Unlike goHome, this stops the drain at once, so the hub takes in nothing more from the
    // server through its timer.
    unschedule(schedule_selector(PartyScene::reloadJoinMessage));
    m_draining = false;
    if (m_client) m_client->sendMessageOutParty();
    return true;
}

// The single way out of the hub, reached from the message boxes and from connectState. It stops
// the traffic timers, closes the socket and loads the player's own data; m_replaced makes further
// calls do nothing.
void PartyScene::replaceToScene(engine::Ref*) {
    if (m_replaced) return;
    // Set before the socket is closed, so a lost connection reported as a result is turned away at
    // the top of connectState.
    m_replaced = true;
    unschedule(schedule_selector(PartyScene::reloadJoinMessage));
    unschedule(schedule_selector(PartyScene::pingService));
    m_draining = false;
    if (m_client) m_client->getSocket().Close();
    PlayerLogic::create()->load(Global::instance()->ownUserId);
}

// The back key only raises the question; it does not leave the room by itself.
void PartyScene::keyBackClicked() { Global::showDlgBox(kQuitText); }

// The order of the two checks matters: a hub already replaced ignores the report, and one that is
// being left treats every state, even a successful connection, as the moment to go.
void PartyScene::connectState(int state) {
    if (m_replaced) return;
    if (m_leaving) return replaceToScene();
    switch (state) {
        case kLegacyPartyConnected:
            schedule(schedule_selector(PartyScene::pingService), kPingInterval);
            // A hub made through init() has no drain timer yet, while one made with an address
            // started it at creation.
            if (!m_draining) {
                schedule(schedule_selector(PartyScene::reloadJoinMessage), kDrainInterval);
                m_draining = true;
            }
            return onSend();
        case kLegacyPartyLost:
            engine::log(engine::LogLevel::Info, "-1");
            // A player who was kicked out is taken away without the network box. Everyone else
            // stays until that box is confirmed, which comes back as "Message_Error_Ok".
            if (Global::instance()->kickedOutOfParty) return replaceToScene();
            return Global::showMsgForHelp(kNetworkText, "Message_Error_Ok", nullptr);
        case kLegacyPartyGone: engine::log(engine::LogLevel::Info, "-2"); return replaceToScene();
        // The flag lives in Global because this hub is on its way out and could not pass the
        // failure on itself.
        case kLegacyPartyConnectFailed: Global::instance()->legacyPartyConnectFailed = true; return replaceToScene();
        default: return;
    }
}

// ---- the server's messages ----

namespace {

// The item layer of the room on screen, or null.
PartyItemLayer* itemLayer() {
    // Looked up anew on each call, since there is no map until recvJoinMessage has built one.
    // Callers must expect null and then skip the drawing.
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getPartyItemLayer() : nullptr;
}

// The format must contain exactly one %s. The result holds at most 255 bytes, and longer text is
// cut by bytes, not by characters.
std::string filled(const char* format, const std::string& value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

void box(const std::string& text, const char* ok = "", const char* cancel = "") {
    Global::showMessageBox(CommonMessage::createWithMessage(text, ok, cancel));
}

}  // namespace

// Turns a server error code into the text for the player. A code without its own text gets the
// general one, so 999 gives "系统错误(错误码999)". recvPartyError looks for the opening words of that
// text, so the two must stay alike.
std::string PartyScene::errorText(int ret) {
    switch (ret) {
        case 88: return "您已经被官方禁言！";
        case 105: return "钞票不足";
        case 106: return "金币不足。请充值!";
        case 401: return "Party人员已满";
        case 402: return "Party不存在";
        case 403: return "玩家已经离开";
        case 405: return "点歌CD中！请稍后...";
        case 406: return "今天已经达到买饮品上限，明天在来！开通或升级VIP可提高购买饮品的上限";
        case 407: return "对方好友数已经达到上限！";
        case 408: return "自己好友数已经达到上限！开通或升级VIP可增加好友上限";
        case 501: return "当前玩家忙碌中，请稍后邀请";
        case 502: return "用户邀请信息丢失";
        case 503: return "资源不够";
        case 601: return "游戏中非法的操作";
        case 602: return "游戏中有玩家没有准备";
        case 603: return "非法点数,请重新叫点";
        case 605: return "您不是房主无法踢人!";
        case 701: return "自己钞票不足1万，不能发起斗酒";
        case 702: return "对方钞票不足1万,不能发起斗酒!";
        default: {
            char text[64];
            std::snprintf(text, sizeof text, "系统错误(错误码%d)", ret);
            return text;
        }
    }
}

DoujiuMainLayer* PartyScene::diceWindow() const { return dynamic_cast<DoujiuMainLayer*>(getChildByTag(kDiceTag)); }

// Gives an empty string for someone who is not on the guest list, which is why most callers check
// the list before building a sentence.
std::string PartyScene::nameOf(int uid) const {
    PartyPlayerObject* player = getPartyPlayerObjectForId(uid);
    return player ? player->name : std::string();
}

void PartyScene::RecvMessage(const std::string&) {}

// The answer to the enter request, and the point where the room comes into being. The guest list
// is filled before the map is made, so that the item layer can place everyone at once.
void PartyScene::recvJoinMessage(Bar* bar, engine::Array* players) {
    m_joined = true;
    // Stops the timeout from onSend; m_joined would also turn it away if it still fired.
    unschedule(schedule_selector(PartyScene::enterTimedOut));
    Global::removeLayerLodingMessageBox(this);
    AudioSingle::share()->playPartyBackgroundMusic();
    if (players && m_players)
        for (engine::Ref* player : *players) m_players->addObject(player);
    if (PartyMapLayer* map = PartyMapLayer::createWith(bar)) {
        if (PartyItemLayer* items = map->getPartyItemLayer()) items->addOtherRole(m_players.get());
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Point tiles = map->getGameMap() ? map->getGameMap()->getPosition() : engine::Point();
        map->setAnchorPoint(engine::Point(0, 0));
        // Shifts the map so that the tile map's origin lands at half the width and 80% of the
        // height. With a 960 by 640 window and tiles at (100, 50) the map goes to (380, 462),
        // which puts the tiles at (480, 512).
        map->setPosition(engine::Point(window.width / 2 - tiles.x, window.height * 0.8f - tiles.y));
        addChild(map);
    }
    engine::log(engine::LogLevel::Info, "removeLayerLodingMessageBox");
    // Comes after the map has been added, so that messages handled from now on find an item layer
    // to work on.
    if (m_client) m_client->setInitStateOver();
    if (!m_overlay) {
        m_overlay = Global::openSubUI(UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName,
                                      UIPartyMainLayerLoader::loader(), this);
        if (m_overlay) {
            reorderChild(m_overlay, 9998);
            // The overlay starts one window height up, at (0, 640) in a window 640 high, and
            // showOverlay brings it to (0, 0) a tenth of a second later.
            m_overlay->setPosition(engine::Point(0, engine::Director::getInstance()->getWinSize().height));
            scheduleOnce(schedule_selector(PartyScene::showOverlay), 0.1f);
        }
    }
}

void PartyScene::showOverlay(float) { initUILayer(); }

void PartyScene::recvMoveMessage(engine::Dictionary* p) {
    if (PartyItemLayer* items = itemLayer()) items->moveOtherRole(p);
}

void PartyScene::recvAddOtherRole(engine::Dictionary* p) {
    PartyPlayerObject* player = PartyPlayerObject::create(p);
    if (!player) return;
    // The list is updated even when there is no map yet. recvJoinMessage hands the whole list to
    // the item layer, so an early guest still gets drawn.
    addPlayersAry(player);
    if (PartyItemLayer* items = itemLayer()) items->newAddOtherRole(player);
}

void PartyScene::recvRemoveOtherRole(int uid) {
    removePlayersAry(uid);
    if (PartyItemLayer* items = itemLayer()) items->removeOtherRole(uid);
}

void PartyScene::recvChairCount(engine::Dictionary* p) {
    if (PartyItemLayer* items = itemLayer())
        items->sitdownToChair(ReplyValues::integer(p, "it"), ReplyValues::integer(p, "uid"),
                              ReplyValues::integer(p, "pl"));
}

void PartyScene::recvParyInfo(engine::Dictionary* p) {
    PartyInfoObject* info = PartyInfoObject::createWith(p);
    // The id is filled in from the hub, which has known it since creation.
    info->partyId = m_partyId;
    m_pool = info->pool;
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay)) overlay->setPartyInfo(info);
}

void PartyScene::recvPartyDrinks(engine::Array*) {}

void PartyScene::recvPartyItem(engine::Array* codes) {
    if (PartyItemLayer* items = itemLayer()) items->pickUpItem(codes);
}

void PartyScene::recvPartyInviteDance(int uid) {
    // An invitation from someone who is not on the guest list is dropped: no box appears, so no
    // answer goes back either. The button names lead to answer() with 158.
    if (getPartyPlayerObjectForId(uid))
        box(filled("%s 请你跳舞，愿意吗？", nameOf(uid)), "Message_InviteDance_Ok", "Message_InviteDance_Cancal");
}

void PartyScene::recvPartyDance(engine::Dictionary* p) {
    // A re of 2 is a refusal and brings up a box. Other values count as one step of the dance
    // task.
    if (ReplyValues::integer(p, "re") != 2) {
        TaskProgress::report(kTaskDance, nullptr, 1);
        return;
    }
    const int uid = ReplyValues::integer(p, "uid");
    if (getPartyPlayerObjectForId(uid)) box(filled("%s 拒绝与你跳舞!", nameOf(uid)));
}

void PartyScene::recvPartyDancePoint(engine::Dictionary*) {}

// Builds the line above a chat message. If the player's id is 7, a message from 7 to -1 reads
// "【我】对大家说:", and one from a guest named Lin to 7 reads "【Lin】对【我】说:".
std::string PartyScene::chatTitle(int from, int to, int* kind) const {
    const int own = Global::instance()->ownPlayer.id;
    const std::string& nickname = Global::instance()->ownPlayer.nickname;
    std::string sender = from == own ? "我" : getPartyPlayerObjectForId(from) ? nameOf(from) : nickname;
    std::string target = to == own                       ? "对【我】"
                         : getPartyPlayerObjectForId(to) ? filled("对【%s】", nameOf(to))
                                                         : nickname;
    // A negative target means the whole room. It replaces the target chosen above and forces the
    // kind to 2, whatever the message said.
    if (to < 0) {
        *kind = 2;
        target = "对大家";
    }
    return "【" + sender + "】" + target + "说:";
}

void PartyScene::recvPartyMessage(engine::Dictionary* p) {
    int kind = ReplyValues::integer(p, "so");
    if (kind == 0) return;
    // Has to run before kind is used, because it may change it. The stored line, the overlay and
    // the bubble over the role then agree on the same kind.
    const std::string title = chatTitle(ReplyValues::integer(p, "from"), ReplyValues::integer(p, "to"), &kind);
    const std::string& text = ReplyValues::text(p, "msg");
    // Kept whether or not there is an overlay to show it.
    m_lastChat = {title, text, kind};
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay))
        overlay->addTalkingString(dict({{"title", title}, {"message", text}, {"so", std::to_string(kind)}}), kind);
    if (PartyItemLayer* items = itemLayer()) items->addMsgToRole(text, ReplyValues::integer(p, "uid"), kind);
}

void PartyScene::recvPartyMessageAddFriends(int uid) {
    if (getPartyPlayerObjectForId(uid))
        box(filled("%s 想要添加你为好友，接受吗？", nameOf(uid)), "Message_AddFriends_Ok", "Message_AddFriends_Cancel");
}

void PartyScene::recvPartyMessageToFriends(engine::Dictionary* p) {
    const int uid = ReplyValues::integer(p, "uid");
    if (!getPartyPlayerObjectForId(uid)) return;
    std::string word = "拒绝";
    if (ReplyValues::integer(p, "re") == 1) {
        word = "同意";
        const std::string id = std::to_string(uid);
        // The uid serves as both key and value, so a repeated acceptance replaces its entry
        // instead of adding another.
        if (engine::Dictionary* asked = Global::instance()->partyFriendRequests.get())
            asked->setObject(engine::String::create(id), id);
    }
    box(nameOf(uid) + " " + word + "与你加为好友!");
}

void PartyScene::recvPartyEffect(engine::Dictionary*) {}

void PartyScene::recvPartyMessageYaoqingDoujiu(engine::Dictionary* p) {
    // A new challenge closes the dice window that is still open, before it is known whether the
    // challenger is on the guest list.
    if (getChildByTag(kDiceTag)) removeChildByTag(kDiceTag, true);
    const int uid = ReplyValues::integer(p, "uid");
    if (getPartyPlayerObjectForId(uid))
        box(filled("%s 想要和你斗酒，接受吗？", nameOf(uid)), "Message_YaoqingDoujiu_Ok",
            "Message_YaoqingDoujiu_Cancel");
}

void PartyScene::recvPartyOpenDoujiuMain(engine::Dictionary* p) {
    // Anything but 1 is a refusal; a window that is already open is left alone.
    if (ReplyValues::integer(p, "re") != 1) return box("对方拒绝与你对酒");
    // The old window has to go first: two children with the same tag would make the lookups by
    // kDiceTag ambiguous.
    if (getChildByTag(kDiceTag)) removeChildByTag(kDiceTag, true);
    auto* dice = dynamic_cast<DoujiuMainLayer*>(Global::openSubUI(
        DoujiuMainLayer::kLayoutFile, DoujiuMainLayer::kClassName, DoujiuMainLayerLoader::loader(), this));
    if (!dice) return;
    // diceWindow and sendCloseDoujiu find the window by this tag, so without it the later dice
    // messages would have no effect.
    dice->setTag(kDiceTag);
    reorderChild(dice, DoujiuMainLayer::kZ);
    dice->setBidsFirst(ReplyValues::integer(p, "fir") == 1);
    dice->setPlayerInfo(ReplyValues::integer(p, "uid"));
}

void PartyScene::recvPartyInitDice(engine::Dictionary* p) {
    // If "dice" is absent or not an array, openDice is still called, with null.
    if (DoujiuMainLayer* dice = diceWindow())
        dice->openDice(dynamic_cast<engine::Array*>(p ? p->objectForKey("dice") : nullptr));
}

void PartyScene::recvPartyDoujiuOver(engine::Dictionary* p) {
    if (DoujiuMainLayer* dice = diceWindow()) dice->gameEnd(p);
}

void PartyScene::recvPartyDoujiuSendMessage(engine::Dictionary* p) {
    if (DoujiuMainLayer* dice = diceWindow())
        dice->setSendMessage(ReplyValues::integer(p, "num"), ReplyValues::integer(p, "po"));
}

void PartyScene::recvPartyDianGeGDT(engine::Dictionary* p) {
    engine::Dictionary* fields = dict({{"msg", ReplyValues::text(p, "msg")},
                                       {"time", std::to_string(static_cast<long>(Global::instance()->serverTime + 10))},
                                       {"diff", "10"},
                                       {"color", "0xFFDF00s"}});
    engine::RefPtr<SystemNocie> notice = engine::adopt(SystemNocie::create(fields));
    engine::Array* queue = engine::Array::create();
    queue->addObject(notice.get());
    Global::showNoticeBoard(queue);
}

void PartyScene::recvPartyDianGe(engine::Dictionary* p) {
    // The code is kept in a member because the scheduled method receives nothing but a time. The
    // recording plays at once and the song follows five seconds later; a second request within
    // that time overwrites the code, so the earlier song is not played.
    m_songCode = ReplyValues::text(p, "code");
    scheduleOnce(schedule_selector(PartyScene::playRequestedSong), 5.0f);
    AudioSingle::share()->playReBackRecord();
}

void PartyScene::playRequestedSong(float) {
    if (Music* song = ConfigLogic::create()->getMusicByCode(m_songCode)) AudioSingle::share()->playMusic(song);
}

void PartyScene::recvPartyDianGePlayerRecord() {
    // The music stops first, so the recording does not play over it.
    AudioSingle::share()->stopMusic();
    AudioSingle::share()->playReBackRecord();
}

void PartyScene::recvPartyError(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    const std::string text = errorText(ret);
    // A code counts as known if errorText has its own wording for it. 404 has none but is let
    // through by name, so it gets a plain box instead of ending the visit.
    const bool known = text.find("系统错误") == std::string::npos || ret == 404;
    // A full party or an unknown code ends the visit. Both buttons carry the same message, so
    // either choice leads to replaceToScene. A code such as 105 shows a plain box and the player
    // stays.
    if (ret == 401 || !known) return box(text, "Message_SystemError_OK", "Message_SystemError_OK");
    // After these two dice errors the window is switched back to send mode, so the player can make
    // the call again.
    if (ret == 602 || ret == 603)
        if (DoujiuMainLayer* dice = diceWindow()) dice->setSendMode(true);
    box(text);
}

void PartyScene::recvPartyGive(engine::Dictionary*) {}

void PartyScene::recvPartyHotUP(engine::Dictionary*) {
    PartyItemLayer* items = itemLayer();
    if (!items) return;
    engine::Array* points = engine::Array::create();
    // The item layer takes a list with one entry per item, so twenty equal "point" entries ask for
    // twenty pickups.
    for (int i = 0; i < 20; ++i) points->addObject(engine::String::create("point"));
    items->pickUpAllItem(points);
}

// Joins the speaker's id and the server time in seconds. Speaker 42 at time 1000 gets "421000",
// then "421000_1" and "421000_2" for further messages in that second.
std::string PartyScene::speechName(int speaker) {
    const std::string base =
        std::to_string(speaker) + std::to_string(static_cast<long>(Global::instance()->serverTime));
    // Two messages of one speaker within a second would share a file: the later ones get a number.
    int& used = m_speechNames[base];
    const std::string name = used == 0 ? base : base + "_" + std::to_string(used);
    ++used;
    return name;
}

void PartyScene::recvPartySpeech(engine::Dictionary* p) {
    const int speaker = ReplyValues::integer(p, "form");
    const auto* audio = dynamic_cast<const CFData*>(p ? p->objectForKey("d") : nullptr);
    const std::string name = speechName(speaker);
    std::string path = engine::FileUtils::getInstance()->getWritablePath();
    // Adds the separator only where the writable path does not already end in one.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name + ".amr";
    if (audio && !m_voices.write(path, reinterpret_cast<const char*>(audio->getData()), audio->getDataLength()))
        engine::log(engine::LogLevel::Warn, "legacy party: voice message %s not written", name.c_str());
    // Comes after the write because it is given just the name, without folder or extension, and
    // has to find the file by it.
    AudioSingle::share()->amrToWav(name);
    // A speaker who is not on the guest list is labelled as the player. The name is stored with
    // the label so that the message can be found again.
    m_lastSpeech = {getPartyPlayerObjectForId(speaker) ? nameOf(speaker) : "我说", name};
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay))
        overlay->addSpeechMessage(dict({{"text", m_lastSpeech.label}, {"speech", name}}));
    if (PartyItemLayer* items = itemLayer()) items->addMsgToRole("[语音]", speaker, -1);
}

void PartyScene::recvPartyUpdateHot(engine::Dictionary* p) {
    if (auto* overlay = dynamic_cast<UIPartyMainLayer*>(m_overlay))
        overlay->updateHotValue(ReplyValues::integer(p, "hot"));
    // The overlay is given the heat value alone; the pool is kept in the hub, replacing the figure
    // from recvParyInfo.
    m_pool = ReplyValues::integer(p, "pool");
}
