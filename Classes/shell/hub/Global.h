// The hub of the process: live window and map pointers, the two player records, session values and flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "net/RequestSession.h"
#include "shell/hub/Singleton.h"
#include "shell/util/ItemDataManager.h"

namespace engine {
class AnimationManager;
class ControlButton;
class LabelTTF;
class RenderTexture;
class ScrollView;
class Node;
class Sprite;
class NodeLoader;
class Scene;
}

class CommonMessage;
class DefendMessage;
class MsgBoxDelegate;
class GateInfo;
class LoginMainWin;
class Neighbor;

// Classes of other subsystems that register their live instance here.
class FitmentBuyWin;
class FitmentRootWin;
class RootWin;
class FitmentStorageWin;
class ViewMain;
class ViewPhoto;
class SelfInformationLayer;
class GameScene;
class MapRootLayer;
class GameMap;
class Door;
class ItemObjectLayer;
class MapControlLayer;
class UINewMainGameMenuLayer;
class UIStorageLayer;
class UIBuyLayer;
class UIFitmentRootLayer;
class UIFitmentBuyLayer;
class UIDressUpLayer;
class UIItemRootLayer;
class ItemObjectManager;
class UIAddDrinkLayer;
class UIDrinksLayer;
class UIMessageBoxLayer;
class UISecondActiveRootLayer;
class UISalesPromotionRootLayer;
class TaskRootWin;
class TaskWin;
class UITaskRootLayer;
class UITaskSpecialLayer;
// The narrow views of the club's parts that the windows and figures over them use (club/ClubStage.h, ...).
class ClubFloor;
class ClubStage;
class DecorationBar;
class DecorationChanges;
class DecorationDesk;
class MainScreen;
class MapRoot;

// A plain class whose fields other code reads and writes in place; main thread only.
class Global : public Singleton<Global> {
public:
    Global();
    ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // Clears a registry entry from the destructor of the instance it names; an entry that a newer
    // instance took over in between is left alone.
    template <class T>
    static void clearEntry(T*& entry, const T* self) {
        if (entry == self) entry = nullptr;
    }

    // ---- state and session values ----

    // The club on screen is the player's own: the integer value of ownUserId equals shownOwnerId.
    bool isHome() const;
    bool isInGuide() const { return inGuide; }
    int getCustomerState() const { return customerState; }
    void setCustomerState(int state) { customerState = state; }
    bool isMiniGame() const { return inMiniGame; }
    void setInMiniGame(bool on) { inMiniGame = on; }
    // Asks the platform for its SDK version ("getSystemVersion"); the answer comes back as a callback.
    void getAndroidSDKVersion();
    // Kind 0: the placeholder item display record; kind 1: the placeholder furniture record (both
    // autoreleased); any other kind: null.
    engine::Dictionary* getData(int kind) const;
    // Bracket 1 to 5 of the own player's hot value: up to 30, 75, 150, 250, then above.
    int calSuperLv() const;

    // ---- formatting, time and geometry helpers ----

    // Hours (two digits at least, no upper bound), minutes and seconds: "100:00:00". A negative count
    // (a countdown read after its end) shows as zero.
    static std::string timeFormat(int seconds);
    // Minutes of the hour and seconds: "59:59".
    static std::string timeFormatM(int seconds);
    // Seconds of the minute: "09".
    static std::string timeFormatS(int seconds);
    // "%d 秒 前登陆", "%d 分钟 前登陆", "%d 小时 前登陆" or "%d 天 前登陆" by the size of the count.
    static std::string logoTimeFormat(int seconds);
    // Wall-clock seconds.
    static std::int64_t currentTimeInS();
    // Wall-clock milliseconds as a 32-bit int that wraps.
    static int secondNow();
    // Wall-clock milliseconds.
    static double getSystemTime();
    // An integer from a to b; a when the range is empty or reversed (b below a).
    static int random(int a, int b);
    // 0 + 1 + ... + (n - 1); 0 for n of 1 or less.
    static int sumValues(int n);
    static int sumValue(int a, int b) { return sumValues(a + b); }
    // Position (from 1) of cell (a, b) in a diagonal walk over the grid, a below d and b below c.
    static int getValue(int a, int b, int c, int d);
    // The rectangles overlap with positive area; touching edges do not collide.
    static bool rectColl(const engine::Rect& r1, const engine::Rect& r2);
    // The world point, taken into the node's parent space, lies in the node's bounding box.
    static bool touchInNode(const engine::Node* node, const engine::Point& point);
    // Design x (of 1024) and y (of 768) to window points.
    static float adapterPixelWithX(float x);
    static float adapterPixelWithY(float y);

    // ---- windows, scenes and message boxes (main thread; each works on the one hub) ----

    // Reads a layout file with a fresh loader library, registering the loader under the class name
    // when both are given, with the parent as the layout's owner; adds the root to the parent (default
    // z order and tag) when both exist. Returns the root, or null when the file cannot be read.
    static engine::Node* openSubUI(const char* file, const char* className, engine::NodeLoader* loader,
                                   engine::Node* parent);
    // Reads a layout with the loader registered as "RoleAnimations" and the given owner; the root is
    // added nowhere. The layout's animation manager is handed back through manager when asked for.
    static engine::Node* openNode(const char* file, engine::Ref* owner, engine::NodeLoader* loader,
                                  engine::AnimationManager** manager);

    // The one wait window on the running scene; opening another closes the first.
    static void openWaitWin(const char* text = nullptr);
    static void closeWaitWin();
    // The scene-change window on the node at z 99999, tag 11111; closing tells it the next scene.
    static void openloadingWin(engine::Node* node);
    static void closeLoadingWin(engine::Node* node, engine::Scene* scene);
    // The loading box (tag 90901) on the running scene, or on a node at z 99999.
    static void showLodingMessageBox();
    static void removeLodingMessageBox();
    static void showLayerLodingMessageBox(engine::Node* node);
    static void removeLayerLodingMessageBox(engine::Node* node);

    // Markers: each add does nothing when the node has a child with the marker's tag already, each
    // remove nothing without one.
    static void addEventEffect(engine::Node* node);     // tag 123
    static void removeEventEffect(engine::Node* node);
    static void addArrow(engine::Node* node);           // tag 1000
    static void removeArrow(engine::Node* node);
    static void addLock(engine::Node* node, const std::string& text);  // tag 1001
    static void removeLock(engine::Node* node);
    static void removeHand(engine::Node* node);         // tag 10086 of the node's parent

    // The general boxes on the running scene (z 100000; the notice box of showMsgBox at 1000000). An
    // empty name means the answer only closes the box.
    static void showMessageBox(CommonMessage* request);          // OK/Cancel with the secretary
    static void showColorMessageBox(CommonMessage* request);     // the same, text with colour markup
    static void showMessageBoxNotGuider(CommonMessage* request); // OK/Cancel without the secretary
    static void showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject);
    static void showMsgBox(const std::string& text, const std::string& name = "");
    static void showMsgBoxError(const std::string& text, const std::string& name = "");
    static void showNewMsgBox(const std::string& text);

    // Floating texts on the running scene: the normal (green) and the error (red) style at the window's
    // centre, and one that rises from a point.
    static void showMsgWithLabel(const std::string& text);
    static void showErrorMsgWithLabel(const std::string& text);
    static void showMsgWithLabel(const engine::Point& point, const std::string& text);
    // System notice records to the notice manager's waiting queue; a text notice.
    static void showNoticeBoard(engine::Array* notices);
    static void showTextNoticeBoard(const std::string& text);

    // Input windows at z 100000; each sets broadcastOpen, which the window clears when it closes.
    static void openBroadcast();
    static void openBroadcastForSuperView(engine::Node* node, int type, int partyId);
    static void openExChangeBroadcast();
    static void sendMsgToFriends(Neighbor* neighbor);
    // The recharge window on the club scene.
    static void showRecharge();
    // The club scene's secretary hint, while the club scene runs: shown when the secretary hints are
    // on, removed when they are off.
    static void showSecretaryMessage(int index, const std::string& text);
    static void gotoAccountCenter();
    // The four stored hint switches into the settings logic, each the negation of its stored value.
    static void loadUserInfo();
    // The sprite shows the named frame of the sprite-frame cache; an unknown name changes nothing.
    static void changeSpriteWithPlist(const std::string& frameName, engine::Sprite* sprite);
    // The button's background for that state (or its normal state) becomes the named frame.
    static void changeButtonWithPlist(const std::string& frameName, engine::ControlButton* button, int state);
    static void setButtonBackImg(engine::ControlButton* button, const std::string& frameName);
    // Tab switching: disables b and enables a, each when given.
    static void setDisableButton(engine::ControlButton* a, engine::ControlButton* b);
    // The sprite's texture becomes the picture "<name>.png"; a missing picture changes nothing.
    static void changeSpriteWithImage(const std::string& name, engine::Sprite* sprite);
    // A head picture: a cached frame, else the file, else the download of a newer one is queued; the
    // sprite is scaled to the default head's height times the factor (-1 keeps a cached frame's scale).
    static void setHead(engine::Sprite* sprite, const std::string& fileName, float factor);
    // Outline of a label: the label drawn tinted at twelve points around it into a texture placed behind it.
    static engine::RenderTexture* createStroke(engine::LabelTTF* label, float size, const engine::Color3B& color);
    static void createNewStroke(engine::Node* parent, int labelTag, float size, const engine::Color3B& color);
    static void Stroke(engine::LabelTTF* label, const engine::Color3B& color);
    // True when the node, placed in the scroll view's own space, lies inside its view by the 0.8 margin.
    static bool inScrollRange(engine::ScrollView* view, engine::Node* node);
    // Tap filter for buttons in a scroll view (the node's grandparent): phase 1 notes the offset; any
    // other phase is a tap only when the view moved no more than 8 x hScale vertically since.
    bool isButtonClick(engine::Node* node, int phase);
    static std::string toBase64ForCCString(const std::string& text);

    // The feature boxes, on the running scene at z 100000 unless said otherwise.
    static void showMsgBoxBySecretary(const std::string& text, int type);
    static void showMsgBoxBySec(const std::string& text, int mode);
    static void showMsgBoxGameGuide(const std::string& text, int guideNumber);
    static void showMsgBoxByFitment(int luxury, int coins, int cash);
    static void showMsgBoxByParty(int a, int b, int c, int d);
    static void showMsgBoxOld(const std::string& text);
    static void showDlgBox(const std::string& text);
    static void showMsgBoxWithMapAdd(int columns, int rows, const std::string& text);  // z 100005
    static void showMsgBoxWithDrinkOpen(const std::string& text, const std::string& unused);  // default z
    static void showMsgBoxWithLevelUp();                                              // z 100004
    static void showMsgWithGoFriendHome(engine::Dictionary* reward);                  // club scene, z 99998
    static void showMsgWithMoneyAdd(int amount);                                      // club scene, z 100004
    static void showMsgBoxWithDefend(DefendMessage* record);                          // default z
    static void showMsgBoxWithSystemOpen();                                           // z 100003
    static void showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data);
    static void showLoginRewardsUI();

    // Kept for callers; they do nothing.
    static void showShareMsgBox(const std::string&, const std::string&) {}
    static void showGameGuide(int, engine::Node*) {}

    // Ends the session: the empty push alias, the channel platform's logout, guide index 0, the per-login
    // flags of the furniture, drink and player logic cleared, the asked party guests forgotten, the
    // heartbeat and the music stopped. The scene stays.
    static void endSession();
    // Ends the session (the own user id becomes "-1") and shows the login window in a new scene, handing
    // it the gate result (null: nothing to download). Returns the login window.
    static LoginMainWin* toLogin(GateInfo* gateInfo = nullptr);
    // The gate-connect scene replaces the running scene and the gate request goes out.
    static void toGate();

    // Run by Singleton::instance once the pointer is set: the navigator starts the router of garbage and
    // repair notifications, then the shared command observers; their handlers reach the hub through instance().
    void onInstanceReady();

    // ---- window and object registry: set by each class to itself, cleared by its destructor ----
    FitmentBuyWin* fitmentBuyWin = nullptr;
    FitmentRootWin* fitmentRootWin = nullptr;
    RootWin* rootWin = nullptr;  // the shared window frame created last
    FitmentStorageWin* fitmentStorageWin = nullptr;
    ViewMain* viewMain = nullptr;
    ViewPhoto* viewPhoto = nullptr;
    SelfInformationLayer* selfInformationLayer = nullptr;
    GameScene* gameScene = nullptr;  // the usual parent of windows opened over the club
    MapRootLayer* mapRootLayer = nullptr;
    GameMap* gameMap = nullptr;
    Door* door = nullptr;
    ItemObjectLayer* itemObjectLayer = nullptr;
    MapControlLayer* mapControlLayer = nullptr;
    UINewMainGameMenuLayer* mainGameMenuLayer = nullptr;
    UIStorageLayer* storageLayer = nullptr;
    UIBuyLayer* buyLayer = nullptr;
    UIFitmentRootLayer* fitmentRootLayer = nullptr;
    UIFitmentBuyLayer* fitmentBuyLayer = nullptr;
    UIDressUpLayer* dressUpLayer = nullptr;
    ItemObjectManager* itemObjectManager = nullptr;
    // The mall's goods page (UIShopItemRootLayer or UITamselItemRootLayer) created last.
    UIItemRootLayer* shopItemRootLayer = nullptr;
    UIAddDrinkLayer* addDrinkLayer = nullptr;
    UIDrinksLayer* drinksLayer = nullptr;
    UIMessageBoxLayer* messageBoxLayer = nullptr;
    UISecondActiveRootLayer* secondActiveRootLayer = nullptr;
    UISalesPromotionRootLayer* salesPromotionLayer = nullptr;  // the event list window
    TaskRootWin* taskRootWin = nullptr;  // the open quest book
    TaskWin* taskWin = nullptr;          // the quest book's task list shown
    UITaskRootLayer* uiTaskRootLayer = nullptr;        // the newer task window
    UITaskSpecialLayer* uiTaskSpecialLayer = nullptr;  // its task list page
    // The same objects as gameScene, viewMain, fitmentRootWin, mapRootLayer, itemObjectLayer and
    // itemObjectManager, as the windows they open and the pieces they hold see them: set and cleared with those.
    ClubStage* clubStage = nullptr;
    MainScreen* mainScreen = nullptr;
    DecorationDesk* decorationDesk = nullptr;
    DecorationBar* decorationBar = nullptr;  // fitmentRootLayer, as its shop, cells and depot see it
    MapRoot* mapRoot = nullptr;
    ClubFloor* clubFloor = nullptr;
    DecorationChanges* decorationChanges = nullptr;

    // ---- club view ----
    int clubMode = 0;             // 1 club with main screen, 2 decoration mode, 0 after the newer decoration window
    float mapTileWidth = 0;       // tile size of the club map in points
    float mapTileHeight = 0;
    int mapColumns = 0;           // club map size in tiles
    int mapRows = 0;
    int displayMode = 0;          // 0 high definition, 1 double-density small screen, 2 low definition
    bool itemMenuShown = false;   // a furniture item's action menu is open in decoration mode

    // ---- player records ----
    Player ownPlayer;    // the logged-in player
    Player shownPlayer;  // the player whose club was loaded last
    engine::RefPtr<engine::Dictionary> employeeTable;       // staff records by post number
    engine::RefPtr<engine::Dictionary> superCustomerTable;  // the own club's special guests

    // ---- session values ----
    std::string ownUserId;               // login reply "p" "id"; "-1" once the session ended
    int shownOwnerId = 0;                // id of the loaded player
    // The request session's values, held by the request layer (a new hub starts them empty).
    int& loginValue = RequestSession::current().loginValue;                // login reply "lt"
    std::string& sessionText = RequestSession::current().sessionText;      // login reply "s"
    std::string& gameServerUrl = RequestSession::current().gameServerUrl;  // gate or version file
    std::string& uploadUrl = RequestSession::current().uploadUrl;          // gate reply
    std::string& configUrl = RequestSession::current().configUrl;          // version file
    std::string resourceVersion = "0.0.0";
    std::string photoUrl;
    std::string updateUrl;
    std::string assetUrl;
    std::string& gateUrl = RequestSession::current().gateUrl;  // built-in gate base address, ending "/gate/"
    std::string versionCheckUrl;         // built-in version-file address
    int serverState = 0;                 // version file's first server "state"
    int& channelId = RequestSession::current().channelId;
    int serverId = 0;
    bool startWithConfigDownload = false;
    std::string& writablePath = RequestSession::current().writablePath;
    bool inParty = false;
    std::int64_t serverTime = 0;         // server seconds, advanced by the heartbeat
    bool firstBuildLoad = true;
    int hooliganCount = 0;
    int starGuestCount = 0;
    engine::Dictionary openWindows;      // windows opened from the main menu
    std::vector<std::string> resourcePacks;  // "BASE", then "HD" or "LD"
    bool highDefinition = false;
    engine::RefPtr<engine::Dictionary> partyFriendRequests;  // party guests already asked, by player id
    engine::RefPtr<engine::Array> movedItems;  // the misplaced items: furniture nodes floating where they may not stand
    bool mainMenuShown = false;
    bool soundEffectsOn = true;
    int friendHomePage = 0;
    bool itemTouched = false;
    bool inGuide = false;
    int customerState = 4;
    bool menuEnabled = true;
    engine::RefPtr<engine::Ref> visitRecord;  // the player load's "vr"
    int ownPartyId = 0;
    bool loginRewardsOpen = false;
    int resolutionChoice = 1;            // 1 always high definition, 2 by frame height
    bool fitmentBuyShown = false;
    bool tipGameWon = false;
    bool firstInstall = false;          // the version-file road found nothing installed
    std::string serverName;
    float guestInterval = 2.0f;          // seconds between arriving guests
    bool awaitingFirstReply = false;
    int firstReplyValue = -1;
    bool partyDataReady = false;
    bool partyConnected = false;
    // Set by the party room when it ends for these reasons; the next loading layer tells the player and clears them.
    bool kickedOutOfParty = false;
    bool partyNetworkFailure = false;
    bool legacyPartyConnectFailed = false;  // the older party hub could not connect
    int partyDrinksBoughtToday = 0;      // single party drinks bought, counted by the room's 163
    bool sceneLevelUpPending = false;
    bool guideResumePending = false;     // the next own-club read resumes the guide at its stored step
    // Once-per-process flags: each handler reads its flag and then sets it, acting the first time only.
    bool onceStarClick = false;
    bool onceLevelUp = false;
    bool onceClubSceneEntry = false;
    bool onceLandLevelUp = false;
    bool onceDrinkLevelUp = false;
    bool onceItemUse = false;
    bool onceStaffReward = false;
    int& systemVersion = RequestSession::current().systemVersion;  // the platform's SDK version, once reported
    bool broadcastOpen = false;
    int loginDays = 0;
    bool shopDiscountOn = false;
    std::string accountName;             // starts as the development account setting
    std::string accountPassword;
    std::array<engine::Point, 2> scrollOffset{};  // offsets of the scroll-list tap filter
    ItemDataManager itemDataManager;
    // Held, so that a scene replaced under an open wait window leaves no dangling pointer here.
    engine::RefPtr<engine::Node> waitWindow;
    bool inMiniGame = false;

    static float wScale;  // window width / 1024 until the launch sets it
    static float hScale;  // window height / 768 until the launch sets it
    static float scale;
    static bool addFriendHand;  // the guide hand on the add-friend button is shown
};
