// The social service's party invitations and the operations other subsystems reach.
#include "social/SocialLogic.h"

#include <algorithm>
#include <cstdio>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "club/Garbage.h"
#include "club/Music.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "data/ReplyValues.h"
#include "party/PartyLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/TaskLogic.h"
#include "net/LogTran.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/sound/SoundEffects.h"
#include "social/ClearGarbageTran.h"
#include "social/FixBuildTran.h"
#include "social/LoadGarbageTran.h"
#include "social/PushMsgTran.h"

namespace {

// Task kinds and sound effects of cleaning and repairing.
constexpr int kClearGarbageTask = 24;
constexpr int kRepairTask = 25;
constexpr int kClearGarbageSound = 8;
constexpr int kRepairSound = 11;

bool succeeded(const engine::Dictionary* reply) { return ReplyValues::text(reply, "ret") == "0"; }

std::string decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void setText(engine::Dictionary* dict, const std::string& text, const char* key) {
    dict->setObject(engine::String::create(text), key);
}

int ownId() { return Player::idOfText(Global::instance()->ownUserId); }

// The club on screen is the own one or a friend's or neighbour's.
bool friendsClub() {
    const Global* hub = Global::instance();
    return hub->isHome() || PlayerLogic::create()->getNeighborByID(hub->shownOwnerId);
}

void markDropper(Garbage* garbage) { garbage->droppedByOther = garbage->dropID != ownId() ? 1 : 0; }

}  // namespace

SocialLogic* SocialLogic::create() { return instance(); }

SocialLogic::SocialLogic() : m_garbage(engine::Dictionary::create()) {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(SocialLogic::startFixBuild), "START_FIX_BUILD", nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::partyInvite), "PARTYINVITE", nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::partyCancelInvite), "PARTYINVITE_CANCEL", nullptr);
}

SocialLogic::~SocialLogic() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// The invitation box keeps its objects alive until it goes, so the handlers only read the invitation.
void SocialLogic::partyInvite(engine::Ref* object) {
    auto* invitation = dynamic_cast<engine::Dictionary*>(object);
    removePartyInvites(ReplyValues::integer(invitation, "id"));
    PartyLogic::create()->joinParty("", ReplyValues::integer(invitation, "partyID"));
}

void SocialLogic::partyCancelInvite(engine::Ref* object) {
    removePartyInvites(ReplyValues::integer(dynamic_cast<engine::Dictionary*>(object), "id"));
}

void SocialLogic::removePartyInvites(int) {
    partyInviteOpen = false;
    // Waits for its request class: "removePartyInvites" with "id"; the reply is not read.
}

void SocialLogic::employeeTakeOver(const engine::Dictionary*, int) {
    // Waits for its request class ("employeeTake"); the famous DJ (post 1) then sets the hub's guest
    // interval to 1.0 and PingLogic::crowdBoost to 300 together.
}

void SocialLogic::sendBroad(const std::string&, int, const std::string&, bool) {
    // Waits for its request class: "broadcast" with "msg", "addInfo" and "msgType".
}

void SocialLogic::getRandApple() {
    // Waits for its request class: "takeApple"; its reply calls ItemLogic::replaceItemCallBack.
}

engine::Array* SocialLogic::getAllMusic() const {
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("名称"), "name");
    row->setObject(engine::String::create("作者"), "author");
    row->setObject(engine::String::create("1000"), "time");
    engine::Array* list = engine::Array::create();
    list->addObject(Music::createMusicDict(row));
    return list;
}

void SocialLogic::loadGarage(int ownerId) {
    auto* params = engine::Dictionary::create();
    setText(params, decimal(ownerId), "id");
    Transaction::send<LoadGarbageTran>(params);
}

void SocialLogic::loadGarageOver(const engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "garbage list refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    engine::RefPtr<engine::Dictionary> table(engine::Dictionary::create());
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *entries) {
            Garbage* garbage = Garbage::create(dynamic_cast<const engine::Dictionary*>(object));
            if (!garbage) continue;
            markDropper(garbage);
            table->setObject(garbage, garbage->id);
        }
    }
    m_garbage = table;
    if (GameScene* club = Global::instance()->gameScene) club->addGarBageObjectAgain();
}

engine::Array* SocialLogic::getAllGarage() {
    auto* all = engine::Array::create();
    for (const auto& entry : *m_garbage) {
        auto* garbage = dynamic_cast<Garbage*>(entry.getObject());
        if (!garbage) continue;
        markDropper(garbage);
        all->addObject(garbage);
    }
    return all;
}

bool SocialLogic::clearGarage(int id) {
    if (!friendsClub()) {
        Global::showMsgBox(kNotFriendClearText);
        return false;
    }
    auto* params = engine::Dictionary::create();
    setText(params, decimal(Global::instance()->shownOwnerId), "uid");
    setText(params, decimal(id), "id");
    Global::openWaitWin();
    Transaction::send<ClearGarbageTran>(params, id);
    return true;
}

void SocialLogic::clearGarageOver(const engine::Dictionary* reply, int id) {
    Global::closeWaitWin();
    Global* hub = Global::instance();
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kGarbageLimitCode) Global::showErrorMsgWithLabel(kClearLimitText);
        else Transaction::showUnknownCode(ret);
        if (hub->gameScene) hub->gameScene->clearGarbageRefused(id);
        return;
    }
    ++hub->ownPlayer.res.clearTimes;
    const int cleared = ReplyValues::integer(reply, "p");
    engine::RefPtr<Garbage> garbage(dynamic_cast<Garbage*>(m_garbage->objectForKey(cleared)));
    if (!garbage) return;
    m_garbage->removeObjectForKey(cleared);
    TaskLogic::create()->checkTask(kClearGarbageTask, nullptr, 1);
    // The record lives on in the handle until every observer has seen it.
    engine::NotificationCenter::getInstance()->postNotification("CLEAR_GARBAGE_SUCCESS1", garbage.get());
    SoundEffects::create()->play(kClearGarbageSound);
}

void SocialLogic::fixBuild(int id) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) return;
    if (!friendsClub()) return Global::showMsgBox(kNotFriendRepairText);
    if (hub->ownPlayer.res.coins < kRepairCoinsNeeded) return Global::showErrorMsgWithLabel(kRepairCoinsText);
    const Building* broken = BuildLogic::create()->getFrientBuildByID(id);
    if (broken && broken->destroyerId == ownId()) return Global::showMsgBox(kOwnDamageText);
    Global::showMessageBox(CommonMessage::createWithMessage(hub->isHome() ? kRepairOwnText : kRepairFriendText,
                                                            "START_FIX_BUILD", "", engine::String::create(decimal(id))));
}

void SocialLogic::startFixBuild(engine::Ref* idText) {
    auto* text = dynamic_cast<engine::String*>(idText);
    if (!text) return;
    const int id = text->intValue();
    auto* params = engine::Dictionary::create();
    setText(params, decimal(Global::instance()->shownOwnerId), "uid");
    setText(params, decimal(id), "id");
    Global::openWaitWin();
    Transaction::send<FixBuildTran>(params, id);
}

void SocialLogic::fixBuildOver(const engine::Dictionary* reply, int id) {
    Global::closeWaitWin();
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kRepairLimitCode) return Global::showMsgBox(kRepairLimitText);
        if (ret != kRepairedAlreadyCode) return Transaction::showUnknownCode(ret);
        // Repaired by someone else: mended all the same.
        Global::showMsgBox(kRepairedAlreadyText);
    }
    ++Global::instance()->ownPlayer.res.fixTimes;
    BuildLogic* builds = BuildLogic::create();
    engine::RefPtr<Building> repaired(builds->getFrientBuildByID(id));
    if (repaired) {
        repaired->destroyerId = -1;
        repaired->broken = 0;
        builds->putFrinedBuild(repaired.get());
    } else {
        // A record the furniture list does not hold still names the marker to clear.
        repaired = engine::adopt(new Building());
        repaired->id = id;
    }
    TaskLogic::create()->checkTask(kRepairTask, nullptr, 1);
    engine::NotificationCenter::getInstance()->postNotification("REPAIR_BUILD_SUCCESS", repaired.get());
    SoundEffects::create()->play(kRepairSound);
}

void SocialLogic::log(const std::string& type) {
    const Global* hub = Global::instance();
    auto* params = engine::Dictionary::create();
    setText(params, type, "type");
    setText(params, hub->resourceVersion, "version");
    setText(params, hub->ownPlayer.nickname, "name");
    setText(params, "android", "device");
    setText(params, decimal(hub->systemVersion), "system");
    setText(params, decimal(hub->channelId), "platform");
    Transaction::send<LogTran>(params);
}

const char* SocialLogic::gestureCard(int gesture) {
    switch (gesture) {
        case 3: return "item33";
        case 8: return "item34";
        default: return nullptr;
    }
}

void SocialLogic::pushMsg(int friendId, int gesture) {
    auto* params = engine::Dictionary::create();
    setText(params, decimal(friendId), "id");
    setText(params, decimal(gesture), "code");
    Transaction::send<PushMsgTran>(params, gesture);
}

void SocialLogic::pushMsgOver(const engine::Dictionary* reply, int gesture) {
    const char* card = gestureCard(gesture);
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret != kGestureCardMissingCode || !card) return Transaction::showUnknownCode(ret);
        const Lang* lang = ConfigLogic::create()->getLangByCode(card);
        const std::string name = lang ? lang->name : std::string(card);
        engine::RefPtr<engine::String> text(engine::String::createWithFormat(kGestureCardShortFormat, name.c_str()));
        return Global::showMessageBox(
            CommonMessage::createWithMessage(text->getString(), "MsgCommand_NO_ITEM", "", engine::String::create(card)));
    }
    if (card) {
        PlayerLogic* logic = PlayerLogic::create();
        if (ItemObj* owned = logic->getItemByCode(card)) {
            owned->num = std::max(0, owned->num - 1);
            logic->putItem(owned);
        }
    }
    Global::showMsgBox(kGestureSentText);
}
