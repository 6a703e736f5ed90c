// The older party hub: the layer that owns a PartyTransaction, keeps the room's guests and opens the room's windows.
#pragma once

#include <map>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "net/VoiceFileStore.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/PartyTransactionDelegate.h"

namespace engine {
class Dictionary;
class Scene;
}  // namespace engine

class DoujiuMainLayer;
class Music;
class PartyPlayerObject;
class PartyTransaction;

// Connects on creation (with an address), drains the client every 0.2 s, pings every 30 s once connected
// and enters the party (103). A connection that cannot be made, or a lost one after goHome or a put-out,
// takes the player back to the own club; a lost one before that shows the network box, whose OK does.
// The hub leaves once: later reports are ignored. myLayer() is the newest live hub, null once it is gone.
// A server that leaves the enter request unanswered for kEnterTimeout seconds of the director's time is a
// lost connection. Received voice files are kept by a VoiceFileStore and go with the hub.
class PartyScene : public engine::Layer, public PartyTransactionDelegate, public LegacyPartyHub {
public:
    static constexpr float kDrainInterval = 0.2f;
    static constexpr float kPingInterval = 30.0f;
    static constexpr float kSpeechDelay = 0.5f;
    static constexpr float kEnterTimeout = 15.0f;
    static constexpr int kRecordTag = 998;
    static constexpr int kMusicTag = 999;
    static constexpr int kDrinkTag = 5002;
    static constexpr int kGiveTag = 5003;
    static constexpr int kDiceTag = 6001;

    PartyScene();
    ~PartyScene() override;

    static engine::Scene* scene();
    static engine::Scene* sceneWithPartyId(const std::string& address, int port, int partyId);
    static PartyScene* create();
    static PartyScene* createWithPartyId(const std::string& address, int port, int partyId);
    bool init() override;
    bool initWithPartyId(int partyId);
    bool initWithPartyIPandId(const std::string& address, int port, int partyId);

    static PartyScene* myLayer() { return s_layer; }

    PartyTransaction* getClient() const { return m_client.get(); }
    int getPartyId() const override { return m_partyId; }
    int getPool() const override { return m_pool; }
    bool isLeaving() const { return m_leaving; }
    engine::Array* getPlayersAry() const override { return m_players.get(); }
    engine::Node* getUILayer() const override { return m_overlay; }
    PartyPlayerObject* getPlayer(int uid) const { return getPartyPlayerObjectForId(uid); }
    PartyPlayerObject* getPartyPlayerObjectForId(int uid) const;
    // Lists the guest unless one of that id is listed already.
    void addPlayersAry(PartyPlayerObject* player);
    void removePlayersAry(int uid);

    // ---- sends ----
    void pingService(float dt = 0);
    void reloadJoinMessage(float dt = 0);
    void onSend();
    void onSendLoading();
    void sendMovePoint(const engine::Point& tile);
    void sendChairCount(int furnitureId, int seat);
    void sendDancePoint(const engine::Point& own, const engine::Point& target);
    void sendActivity(engine::Dictionary* parameters);
    void sendSellDrink(engine::Dictionary* parameters);
    void sendInviteDance(engine::Dictionary* parameters) override;
    void sendMessage(const std::string& text, int uid) override;
    void sendAddFriends(engine::Dictionary* parameters) override;
    void sendFaQiDoujiu(engine::Dictionary* parameters) override;
    void sendInitDice(engine::Dictionary* parameters) override;
    void sendSendDice(engine::Dictionary* parameters) override;
    void sendOverDice(engine::Dictionary* parameters) override;
    // 203 and the dice window closed, only while that window (tag 6001) is open.
    void sendCloseDoujiu(engine::Dictionary* parameters) override;
    void sendMusicToSevrice(engine::Dictionary* parameters) override;
    void sendLottery(engine::Dictionary* parameters) override;
    void sendOutToParyt(engine::Dictionary* parameters) override;
    void sendInviteFriends(engine::Array* ids) override;
    void sendGive(engine::Dictionary* parameters);
    // 178 with the recording, half a second later.
    void sendSpeech() override;
    void waitSendSpeech(float dt = 0);
    // The confirm box for a gift; its OK posts "Message_Give", which sends 170 {"to", "code"}.
    void onGive(int uid, int giftCode) override;

    // ---- windows ----
    void openLaohuji();
    void openDrinkUI(int uid);
    // The song list (tag 999), refused while an overlay window is open; the dedication window (tag 998).
    void openMusicUI();
    void openRecordUI(Music* song);
    void closeDrinkUI() override;
    void closeGiveUI() override;
    bool isDrinkUIOpen() const override { return m_drinkOpen; }
    bool isGiveUIOpen() const override { return m_giveOpen; }
    void setDrinkUIOpen(bool open) override { m_drinkOpen = open; }
    void setGiveUIOpen(bool open) override { m_giveOpen = open; }
    void initUILayer();

    // ---- leaving ----
    bool goHome() override;
    bool goOther() override;
    // Once: the socket closed, the drain and ping stopped, the own club asked for (its reply shows it).
    void replaceToScene(engine::Ref* = nullptr);
    void keyBackClicked() override;

    // ---- PartyTransactionDelegate ----
    void RecvMessage(const std::string& text) override;
    void connectState(int state) override;
    void recvJoinMessage(Bar* bar, engine::Array* players) override;
    void recvMoveMessage(engine::Dictionary* message) override;
    void recvAddOtherRole(engine::Dictionary* message) override;
    void recvRemoveOtherRole(int uid) override;
    void recvChairCount(engine::Dictionary* message) override;
    void recvParyInfo(engine::Dictionary* message) override;
    void recvPartyDrinks(engine::Array* drinks) override;
    void recvPartyItem(engine::Array* items) override;
    void recvPartyInviteDance(int uid) override;
    void recvPartyDance(engine::Dictionary* message) override;
    void recvPartyDancePoint(engine::Dictionary* message) override;
    void recvPartyMessage(engine::Dictionary* message) override;
    void recvPartyMessageAddFriends(int uid) override;
    void recvPartyMessageToFriends(engine::Dictionary* message) override;
    void recvPartyEffect(engine::Dictionary* message) override;
    void recvPartyMessageYaoqingDoujiu(engine::Dictionary* message) override;
    void recvPartyOpenDoujiuMain(engine::Dictionary* message) override;
    void recvPartyInitDice(engine::Dictionary* message) override;
    void recvPartyDoujiuOver(engine::Dictionary* message) override;
    void recvPartyDoujiuSendMessage(engine::Dictionary* message) override;
    void recvPartyDianGeGDT(engine::Dictionary* message) override;
    void recvPartyDianGe(engine::Dictionary* message) override;
    void recvPartyDianGePlayerRecord() override;
    void recvPartyError(engine::Dictionary* reply) override;
    void recvPartyGive(engine::Dictionary* message) override;
    void recvPartyHotUP(engine::Dictionary* message) override;
    void recvPartySpeech(engine::Dictionary* message) override;
    void recvPartyUpdateHot(engine::Dictionary* message) override;

    // The box text of an error reply's "ret".
    static std::string errorText(int ret);
    // The dice window (tag 6001) while it is open.
    DoujiuMainLayer* diceWindow() const;
    // "【sender】target说:" of a chat line; a line to everyone ("to" below 0) turns the kind to 2.
    std::string chatTitle(int from, int to, int* kind) const;
    // What the overlay's chat history is given for the newest chat line and voice message.
    struct ChatLine {
        std::string title, message;
        int kind = 0;
    };
    struct SpeechLine {
        std::string label, speech;
    };
    const ChatLine& lastChatLine() const { return m_lastChat; }
    const SpeechLine& lastSpeechLine() const { return m_lastSpeech; }
    // The file name of a received voice message: speaker and server second, numbered when already used.
    std::string speechName(int speaker);

private:
    bool initHub(PartyTransaction* client);
    std::string nameOf(int uid) const;
    void showOverlay(float dt);
    // The enter request went unanswered: the connection is ended and told as lost.
    void enterTimedOut(float dt);
    void playRequestedSong(float dt);
    void observe();
    void answer(int id, const char* re);
    // The overlay's member list, when open, shows the guests as they are now.
    void refreshMemberList();
    // The song desk and the slot machine wait while one of the overlay's windows is open.
    bool overlayWindowOpen() const;

    static inline PartyScene* s_layer = nullptr;

    bool m_drinkOpen = false;
    bool m_giveOpen = false;
    engine::RefPtr<PartyTransaction> m_client;
    int m_partyId = 0;
    engine::RefPtr<engine::Array> m_players;
    bool m_leaving = false;
    int m_pool = 0;
    engine::Node* m_overlay = nullptr;  // a child of this layer
    bool m_replaced = false;
    bool m_draining = false;
    ChatLine m_lastChat;
    SpeechLine m_lastSpeech;
    std::string m_songCode;
    std::map<std::string, int> m_speechNames;
    bool m_joined = false;
    VoiceFileStore m_voices;
};
