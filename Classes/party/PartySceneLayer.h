// The live party room: the layer of the party scene that talks to the party server.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "net/VoiceFileStore.h"
#include "party/PartyTranInterface.h"

namespace engine {
class Dictionary;
class Scene;
}  // namespace engine

class PartyItemLayer;
class PartyMainWin;
class PartyMapLayer;
class PartyPlayerObject;
class PartyTran;

// Shows a black screen with the waiting picture "img_Guide.png" (tags 101 and 102) until the server's
// first answer (103) arrives, drains the client every 0.2 s, pings every 5 s once connected, and sends
// what the map, the HUD and the room's windows ask for. The connection is closed whenever the room goes
// (left, replaced by another party's loading, destroyed): 104 first when it is still open. A connection
// that cannot be made or is lost, or a server that leaves the announcement (103) unanswered for
// kEnterTimeout seconds of the director's time, takes the player back to the club with the network box.
// Received voice files are kept by a VoiceFileStore and go with the room.
class PartySceneLayer : public engine::Layer, public PartyTranInterface {
public:
    static constexpr int kShownSeconds = 15;
    static constexpr const char* kColor = "0xFFDF00s";
    static constexpr int kWaitingCoverTag = 101;
    static constexpr int kWaitingPictureTag = 102;
    static constexpr int kWaitingZ = 101;
    static constexpr float kDrainInterval = 0.2f;
    static constexpr float kPingInterval = 5.0f;
    static constexpr float kVoiceDelay = 0.5f;
    static constexpr float kEnterTimeout = 15.0f;
    static constexpr const char* kWaitingPicture = "img_Guide.png";
    static constexpr const char* kQuitText = "是否退出Lumivane？";
    static constexpr const char* kMe = "我";
    static constexpr const char* kEveryone = "所有人";
    // Shown for a sender or addressee who is not (or no longer) a member.
    static constexpr const char* kUnknownName = "神秘嘉宾";
    static constexpr const char* kFriendRequestFormat = "%s 想要添加你为好友,接受吗?";
    static constexpr const char* kFriendAnswerFormat = "%s %s与你加为好友!";

    PartySceneLayer();
    ~PartySceneLayer() override;

    // A new scene holding one new room for that party server.
    static engine::Scene* getPartyScene(const std::string& address, int port, int partyId);
    static PartySceneLayer* createLayer(const std::string& address, int port, int partyId);
    // The live room, or null.
    static PartySceneLayer* getLayer() { return s_layer; }

    // A room that is not connected to any server (initLayer connects it).
    static PartySceneLayer* create();
    bool initLayer(const std::string& address, int port, int partyId);

    const std::string& getAddress() const { return m_address; }
    int getPort() const { return m_port; }
    int getPartyId() const { return m_partyId; }
    PartyTran* getClient() const { return m_client.get(); }
    // The HUD, put up with the room by the server's first answer; null until then.
    PartyMainWin* getPartyMainWin() const { return m_hud; }
    engine::Array* getMembers() const { return m_members.get(); }
    // The room's map, put up by the server's first answer; null until then.
    PartyMapLayer* getMapLayer() const { return m_map; }
    PartyPlayerObject* getPartyPlayerObjectForId(int uid) const;
    int getNewChatCount() const { return m_newChatCount; }
    void resetNewChatCount() { m_newChatCount = -1; }
    // The last chat record made for the HUD, and the party's title information.
    engine::Dictionary* getLastChatRecord() const { return m_lastChatRecord.get(); }
    engine::Dictionary* getPartyInfo() const { return m_partyInfo.get(); }
    // The server's first answer put the room up (the waiting picture is gone).
    bool isEntered() const { return m_entered; }

    // ---- sends ----
    void sendPing(float dt = 0);
    void sendMove(const engine::Point& tile);
    void sendSit(int furnitureId, int seat);
    void sendChatMessage(int uid, const std::string& text);
    // 178 half a second later, with the recording.
    void sendVoiceChat(float seconds, int uid);
    void sendBuyDrink(engine::Ref* purchase);
    void sendInvite(engine::Dictionary* invite);
    // 161, unless that player is a friend already ("对方已经是您的好友").
    void sendAddFriend(int uid);
    void addFriendMsgYesCallback(engine::Ref* = nullptr);
    void addFriendMsgNoCallback(engine::Ref* = nullptr);
    // Leaves the room: music stopped, the own record asked for (its reply shows the club), 104, the
    // connection closed, this layer removed.
    void sendExitParty();

    // The back key offers to quit the game; it does not leave the party.
    void keyBackClicked() override;

    // ---- the party server's messages ----
    void pingOver(engine::Dictionary* message) override;
    void connectState(ePartyMessage state) override;
    void setPartyInfo(engine::Dictionary* message) override;
    void setPartyDrink(engine::Array* drinks, bool update) override;
    void setPartyRes(engine::Dictionary* res) override;
    // A song dedication of the room: shown as a system notice for 15 seconds, in gold.
    void setPartyDianGeGDT(engine::Dictionary* message) override;
    void enterPartyToSelfHandle(Bar* bar, engine::Array* players) override;
    void enterPartyToOtherHandle(engine::Dictionary* guest) override;
    void exitPartyToOtherHandle(int uid) override;
    void moveHandle(engine::Dictionary* message) override;
    void sitHandle(engine::Dictionary* message) override;
    void messageHandle(engine::Dictionary* message) override;
    void voiceChatHandle(engine::Dictionary* message) override;
    void dropPartyItemHandle(engine::Array* items) override;
    void buyDrink(int times) override;
    void addFriendHandle(int uid) override;
    void addFriendRevertHandle(engine::Dictionary* message) override;

    // The room goes with its scene: its connection goes with it.
    void cleanup() override;

private:
    void startListenMessage(float dt);
    // The announcement went unanswered: a lost connection.
    void enterTimedOut(float dt);
    void waitSendVoiceChat(float dt);
    void createPartyConnect();
    // Sends 104 while the connection is open, then closes it; nothing the second time.
    void closeConnection();
    // Back to the club: the own record asked for; the room removed.
    void leaveRoom();
    // The room's item layer; null before the server's first answer.
    PartyItemLayer* itemLayer() const;
    std::string memberName(int uid, const std::string& otherwise) const;
    // -1 becomes 0, then one more for a message to the player.
    void countNewChat(int to);
    void showChatRecord(engine::Dictionary* record);
    void openHud();

    static PartySceneLayer* s_layer;

    engine::RefPtr<PartyTran> m_client;
    std::string m_address;
    int m_port = 0;
    int m_partyId = 0;
    PartyMainWin* m_hud = nullptr;   // a child
    PartyMapLayer* m_map = nullptr;  // a child
    engine::RefPtr<engine::Array> m_members;
    int m_newChatCount = -1;
    bool m_entered = false;
    bool m_left = false;
    // The voice message waiting for its half second.
    float m_voiceSeconds = 0;
    int m_voiceTo = -1;
    int m_voiceCount = 0;
    VoiceFileStore m_voices;
    engine::RefPtr<engine::Dictionary> m_lastChatRecord;
    engine::RefPtr<engine::Dictionary> m_partyInfo;
};
