// The hub's state: construction, session reads and settings.
#include "shell/hub/Global.h"

#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Navigator.h"
#include "shell/hub/ShellSettings.h"

bool GlobalGuideState::addFriendHand = false;

// The parts are the hub's bases: each part's get() is the one hub.
GlobalRegistry* GlobalRegistry::get() { return Global::instance(); }
GlobalClubState* GlobalClubState::get() { return Global::instance(); }
GlobalPartyState* GlobalPartyState::get() { return Global::instance(); }
GlobalPlayers* GlobalPlayers::get() { return Global::instance(); }
GlobalGuideState* GlobalGuideState::get() { return Global::instance(); }

namespace {

constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

}  // namespace

Global::Global() {
    // A new hub is a new session: no addresses and no login until the gate and the login fill them.
    RequestSession::current() = RequestSession{};
    // The registry and the map values start cleared by their initialisers.
    partyFriendRequests = engine::Dictionary::create();
    movedItems = engine::Array::create();
    // Empty rather than null, so that a read before the first player load finds no entry.
    employeeTable = engine::Dictionary::create();
    superCustomerTable = engine::Dictionary::create();

    gateUrl = ShellSettings::gateUrl();
    versionCheckUrl = ShellSettings::versionCheckUrl();
    accountName = ShellSettings::testAccount();
    accountPassword = ShellSettings::testAccount();

    // The launch overwrites these on phones.
    engine::Size win = engine::Director::getInstance()->getWinSize();
    wScale = win.width / kDesignWidth;
    hScale = win.height / kDesignHeight;
    scale = win.width / kDesignWidth;
    addFriendHand = false;
    scrollOffset = {};
    getAndroidSDKVersion();
    // The notification routers and the shared command observers come from onInstanceReady: their
    // handlers reach the hub through instance(), which is set only once this constructor has returned.
}

void Global::onInstanceReady() { Navigator::get().hubReady(); }

Global::~Global() {
    fitmentBuyWin = nullptr;
    fitmentRootWin = nullptr;
    rootWin = nullptr;
    fitmentStorageWin = nullptr;
    viewMain = nullptr;
    viewPhoto = nullptr;
    selfInformationLayer = nullptr;
    gameScene = nullptr;
    mapRootLayer = nullptr;
    gameMap = nullptr;
    door = nullptr;
    itemObjectLayer = nullptr;
    mapControlLayer = nullptr;
    mainGameMenuLayer = nullptr;
    storageLayer = nullptr;
    buyLayer = nullptr;
    fitmentRootLayer = nullptr;
    fitmentBuyLayer = nullptr;
    dressUpLayer = nullptr;
    itemObjectManager = nullptr;
    shopItemRootLayer = nullptr;
    addDrinkLayer = nullptr;
    drinksLayer = nullptr;
    messageBoxLayer = nullptr;
    secondActiveRootLayer = nullptr;
    waitWindow = nullptr;
}

void Global::getAndroidSDKVersion() { sendPlatformMessage("getSystemVersion"); }

engine::Dictionary* Global::getData(int kind) const {
    switch (kind) {
        case 0: return itemDataManager.getData();
        case 1: return itemDataManager.getItemData();
        default: return nullptr;
    }
}

void Global::loadUserInfo() {
    SettingLogic* settings = SettingLogic::create();
    settings->setSECHint(!SaveUserInfo::loadBySEC());
    settings->setDrinkHint(!SaveUserInfo::loadByDrink());
    settings->setEnvEffectState(!SaveUserInfo::loadByEffect());
    settings->setFriendHint(!SaveUserInfo::loadByFriendLogin());
}
