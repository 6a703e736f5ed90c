// The hub's state: construction, session reads, settings, formatting, time and geometry helpers.
#include "shell/hub/Global.h"

#include <algorithm>
#include <cstdio>

#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Navigator.h"
#include "shell/hub/ShellSettings.h"
#include "shell/util/Base64.h"

float Global::wScale = 1.0f;
float Global::hScale = 1.0f;
float Global::scale = 1.0f;
bool Global::addFriendHand = false;

namespace {

constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

// Below this hot value the bracket is 1, then 2, 3, 4; above the last it is 5.
constexpr int kSuperLevelTops[] = {30, 75, 150, 250};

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

bool Global::isHome() const { return engine::String(ownUserId).intValue() == shownOwnerId; }

void Global::getAndroidSDKVersion() { sendPlatformMessage("getSystemVersion"); }

engine::Dictionary* Global::getData(int kind) const {
    switch (kind) {
        case 0: return itemDataManager.getData();
        case 1: return itemDataManager.getItemData();
        default: return nullptr;
    }
}

int Global::calSuperLv() const {
    int level = 1;
    for (int top : kSuperLevelTops) {
        if (ownPlayer.res.hot <= top) return level;
        ++level;
    }
    return level;
}

// ---- formatting ----

std::string Global::timeFormat(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:", seconds / 3600);
    return buf + timeFormatM(seconds);
}

std::string Global::timeFormatM(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:", (seconds / 60) % 60);
    return buf + timeFormatS(seconds);
}

std::string Global::timeFormatS(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", seconds % 60);
    return buf;
}

std::string Global::logoTimeFormat(int seconds) {
    // A login stamp ahead of the server clock reads as just now.
    seconds = std::max(seconds, 0);
    char buf[64];
    if (seconds < 60)
        std::snprintf(buf, sizeof buf, "%d 秒 前登陆", seconds);
    else if (seconds < 3600)
        std::snprintf(buf, sizeof buf, "%d 分钟 前登陆", seconds / 60);
    else if (seconds < 86400)
        std::snprintf(buf, sizeof buf, "%d 小时 前登陆", seconds / 3600);
    else
        std::snprintf(buf, sizeof buf, "%d 天 前登陆", seconds / 86400);
    return buf;
}

// ---- time ----

std::int64_t Global::currentTimeInS() { return engine::Clock::nowSeconds(); }

int Global::secondNow() {
    // Wraps through the unsigned type: the narrowing of a signed value out of range is not portable.
    return static_cast<int>(static_cast<std::uint32_t>(engine::Clock::nowMillis()));
}

double Global::getSystemTime() { return static_cast<double>(engine::Clock::nowMillis()); }

// ---- numbers and geometry ----

int Global::random(int a, int b) {
    // An empty or reversed range has no value to choose from; the low end stands in for it.
    return engine::Random::nextInt(a, b);
}

int Global::sumValues(int n) {
    if (n <= 1) return 0;
    long long sum = static_cast<long long>(n) * (n - 1) / 2;
    return static_cast<int>(sum);
}

int Global::getValue(int a, int b, int c, int d) {
    return sumValue(b + 1, a) + a + 1 - sumValues(std::max(0, a + b - c + 2)) -
           sumValues(std::max(0, a + b - d + 1));
}

bool Global::rectColl(const engine::Rect& r1, const engine::Rect& r2) {
    return r1.getMinX() < r2.getMaxX() && r2.getMinX() < r1.getMaxX() && r1.getMinY() < r2.getMaxY() &&
           r2.getMinY() < r1.getMaxY();
}

bool Global::touchInNode(const engine::Node* node, const engine::Point& point) {
    if (!node) return false;
    const engine::Node* parent = node->getParent();
    engine::Point local = parent ? parent->convertToNodeSpace(point) : point;
    return node->boundingBox().containsPoint(local);
}

float Global::adapterPixelWithX(float x) {
    return x / kDesignWidth * engine::Director::getInstance()->getWinSize().width;
}

float Global::adapterPixelWithY(float y) {
    return y / kDesignHeight * engine::Director::getInstance()->getWinSize().height;
}

void Global::gotoAccountCenter() { sendPlatformMessage("userCenter"); }

void Global::loadUserInfo() {
    SettingLogic* settings = SettingLogic::create();
    settings->setSECHint(!SaveUserInfo::loadBySEC());
    settings->setDrinkHint(!SaveUserInfo::loadByDrink());
    settings->setEnvEffectState(!SaveUserInfo::loadByEffect());
    settings->setFriendHint(!SaveUserInfo::loadByFriendLogin());
}

std::string Global::toBase64ForCCString(const std::string& text) { return encodeBase64(text); }
