// The secretary singleton: the record of the last secretary reply and what the heartbeat reports of her.
#include "mail/SecretaryLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/ConfigLogic.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "mail/AtOnceSecWorkOverTran.h"
#include "mail/GetSecretaryTran.h"
#include "mail/SecretaryWorkTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Task goal kinds: the secretary's level, a work started, a work finished at once.
constexpr int kTaskSecretaryLevel = 37;
constexpr int kTaskWorkStarted = 38;
constexpr int kTaskWorkFinishedAtOnce = 40;
constexpr int kBusyCode = 410;
constexpr int kNoCoinsCode = 412;

// -1 from the server means "none" and reads as 0.
int nonNegative(int value) { return value == -1 ? 0 : value; }

// The running work's number; 0 when idle or without a record.
int workingCode(const Secretary* secretary) { return secretary ? SecretaryLogic::workNumber(secretary->working) : 0; }

void post(const char* name, engine::Ref* object) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// A failure the player waited for shows the system error box; a code nobody waits for is only logged.
void failed(const char* request, int ret, bool waited) {
    engine::log(engine::LogLevel::Warn, "%s: 系统错误(错误码%d)", request, ret);
    if (waited) Transaction::showUnknownCode(ret);
}

}  // namespace

SecretaryLogic* SecretaryLogic::create() { return instance(); }

void SecretaryLogic::cacheSecretaryInfo() {
    m_levels = ConfigLogic::create()->getSecretaryConfig();
    // Zero marks the maximum as not computed, so getSecMaxLevel scans the new table instead of
    // returning the old one's answer.
    m_maxLevel = 0;
    // The level table is taken before the request goes out because the reply handler looks the
    // level rows up in it. cacheSecWorkInfo must also have run by then, or the record gets no work
    // rows.
    Transaction::send<GetSecretaryTran>();
}

void SecretaryLogic::cacheSecWorkInfo() { m_works = ConfigLogic::create()->getSecWorkConfig(); }

int SecretaryLogic::getSecMaxLevel() {
    if (m_maxLevel == 0 && m_levels) {
        for (const auto& entry : *m_levels) m_maxLevel = std::max(m_maxLevel, static_cast<int>(entry.getIntKey()));
    }
    return m_maxLevel;
}

void SecretaryLogic::updateSecretaryCache(const engine::Dictionary* dict) {
    // The record is filled aside and swapped in at the end. The swap drops this class's reference
    // to the old one, so a Secretary pointer taken before a reply must not be used after it.
    engine::RefPtr<Secretary> record = engine::adopt(new Secretary());
    record->workingEnd = ReplyValues::decimalSeconds(dict, "workingEnd");
    // Checked here because nonNegative takes an int and would narrow the 64-bit seconds.
    if (record->workingEnd == -1) record->workingEnd = 0;
    record->working = ReplyValues::text(dict, "working");
    record->exp = nonNegative(ReplyValues::truncatedDecimal(dict, "exp"));
    record->level = ReplyValues::integer(dict, "level");
    record->maxLevel = getSecMaxLevel();
    if (m_levels) {
        record->levelRow = static_cast<SecretaryConfig*>(m_levels->objectForKey(record->level));
        // In a table of levels 1 to 50, level 49 takes row 50 and its exp as nextExp; level 50
        // keeps a null next row and nextExp 0.
        if (record->level < record->maxLevel) {
            record->nextLevelRow = static_cast<SecretaryConfig*>(m_levels->objectForKey(record->level + 1));
            if (record->nextLevelRow) record->nextExp = record->nextLevelRow->exp;
        }
    }
    record->workRows = engine::Array::create();
    if (m_works) {
        for (const char* work : kWorkCodes)
            if (engine::Ref* row = m_works->objectForKey(work)) record->workRows->addObject(row);
        if (!record->working.empty())
            record->runningWork = static_cast<SecWorkConfig*>(m_works->objectForKey(record->working));
    }
    m_secretary = record;
}

void SecretaryLogic::workEndBackCall(const engine::Dictionary* sec) {
    const int newLevel = ReplyValues::integer(sec, "level");
    // Before the first secretary reply there is no record: no level to rise from, no work that ran.
    const bool hadRecord = m_secretary != nullptr;
    const int oldLevel = hadRecord ? m_secretary->level : 0;
    // Level and work are read before updateSecretaryCache replaces the record, after which the
    // ended work is no longer known. With level 4 and "work3" stored, data with level 5 calls
    // levelUp(5) and posts "3".
    const int oldWork = workingCode(m_secretary.get());
    updateSecretaryCache(sec);
    if (hadRecord && newLevel > oldLevel) levelUp(newLevel);
    post(kWorkOver, engine::String::createWithFormat("%d", oldWork));
}

void SecretaryLogic::levelUp(int level) {
    // Reports the level reached, not the levels gained: a rise from 4 to 6 makes one report with 6
    // and one box.
    TaskProgress::report(kTaskSecretaryLevel, nullptr, level);
    engine::log(engine::LogLevel::Info, "小秘书升级了");
    char text[128];
    std::snprintf(text, sizeof text, kLevelUpFormat, level);
    GlobalWindows::showMsgBox(text);
}

int SecretaryLogic::workNumber(const std::string& code) {
    // Walks back over the trailing digits to the index of the first: "work3" starts at 5 and stops
    // at 4, leaving "3", while "3" stops at 0 and is taken whole.
    std::size_t digits = code.size();
    while (digits > 0 && code[digits - 1] >= '0' && code[digits - 1] <= '9') --digits;
    return ReplyValues::integerOf(std::string_view(code).substr(digits));
}

void SecretaryLogic::startWork(const std::string& code) {
    // Both refusals in this method return before any request is sent, so no wait window opens and
    // no kWorkStart follows.
    if (!m_works || !m_works->objectForKey(code)) {
        engine::log(engine::LogLevel::Warn, "secretary: no work %s", code.c_str());
        return;
    }
    // Without a record she counts as idle and the request goes out; the server's kBusyCode reply
    // then covers the case this check could not see.
    if (m_secretary && !m_secretary->working.empty() && m_secretary->working != "0") {
        GlobalWindows::showMsgBox(kBusyText);
        return;
    }
    servWorking(code);
}

void SecretaryLogic::servWorking(const std::string& code) {
    // Closed again at the top of servWorkingCallBack, before the result is looked at, so a failure
    // ends the wait as well.
    GlobalWindows::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "code");
    Transaction::send<SecretaryWorkTran>(params);
}

void SecretaryLogic::finishWorkAtOnce() {
    GlobalWindows::openWaitWin();
    Transaction::send<AtOnceSecWorkOverTran>();
}

void SecretaryLogic::servSecretaryInfoCallBack(const engine::Dictionary* reply) {
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    // On failure the previous record stays. This request opened no wait window, so there is none
    // to close and the player sees no box.
    if (!ReplyValues::succeeded(reply) || !p) {
        engine::log(engine::LogLevel::Warn, "缓存小秘书信息服务器返回出错!");
        return;
    }
    updateSecretaryCache(p);
}

void SecretaryLogic::servWorkingCallBack(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    // Stays null in each branch but the full success, so observers can tell a started work, whose
    // code is the payload, from a refusal.
    engine::Ref* started = nullptr;
    const int ret = ReplyValues::integer(reply, "ret");
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    if (ReplyValues::succeeded(reply) && p) {
        updateSecretaryCache(p);
        TaskProgress::report(kTaskWorkStarted, nullptr, 1);
        // m_secretary cannot be null here, even on the first reply, because updateSecretaryCache
        // has just set it.
        started = engine::String::create(m_secretary->working);
    } else if (ReplyValues::succeeded(reply)) {
        // A success without her data: the record stays as it was.
        engine::log(engine::LogLevel::Warn, "secretaryWork: reply without \"p\"");
    } else if (ret == kBusyCode) {
        GlobalWindows::showMsgBox(kBusyText);
    } else if (ret == kNoCoinsCode) {
        GlobalWindows::showMsgBox(kNoCoinsText);
    } else {
        failed("secretaryWork", ret, true);
    }
    // The panel leaves its waiting state whatever the answer.
    post(kWorkStart, started);
}

void SecretaryLogic::finishWorkAtOnceBackCall(const engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kBusyCode) GlobalWindows::showMsgBox(kBusyText);
        else failed("finishSecWorkAtOnce", ret, true);
        // Unlike servWorkingCallBack, a failure here posts nothing: the work is still running and
        // kWorkOver would announce an end that did not happen.
        return;
    }
    if (!p) {
        engine::log(engine::LogLevel::Warn, "finishSecWorkAtOnce: reply without \"p\"");
        return;
    }
    const bool hadRecord = m_secretary != nullptr;
    const int oldLevel = hadRecord ? m_secretary->level : 0;
    // As in workEndBackCall, the old level and work have to be read before the record is replaced.
    const int oldWork = workingCode(m_secretary.get());
    updateSecretaryCache(p);
    const int newLevel = ReplyValues::integer(p, "level");
    if (hadRecord && newLevel > oldLevel) levelUp(newLevel);
    TaskProgress::report(kTaskWorkFinishedAtOnce, nullptr, 1);
    post(kWorkOver, engine::String::createWithFormat("%d", oldWork));
}

int SecretaryLogic::getSecretaryKey() const {
    if (!m_secretary) return 1;
    // Integer division groups the levels by ten: 1 to 10 give 1, 11 to 20 give 2. Level 0 also
    // gives 1, since -1 / 10 truncates to 0.
    return (m_secretary->level - 1) / 10 + 1;
}
