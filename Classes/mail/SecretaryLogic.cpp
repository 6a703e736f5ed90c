// The secretary singleton: the record of the last secretary reply and what the heartbeat reports of her.
#include "mail/SecretaryLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/ConfigLogic.h"
#include "net/ReplyValues.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/TaskLogic.h"
#include "shell/hub/Global.h"

namespace {

// Task goal kind of the secretary's level.
constexpr int kTaskSecretaryLevel = 37;

// -1 from the server means "none" and reads as 0.
int nonNegative(int value) { return value == -1 ? 0 : value; }

// The running work's code read as an integer; 0 when idle or without a record.
int workingCode(const Secretary* secretary) {
    return secretary ? ReplyValues::integerOf(secretary->working) : 0;
}

}  // namespace

SecretaryLogic* SecretaryLogic::create() { return instance(); }

void SecretaryLogic::cacheSecretaryInfo() {
    m_levels = ConfigLogic::create()->getSecretaryConfig();
    m_maxLevel = 0;
    // Sending "getSecretary" waits for its request class (the secretary's requests).
}

void SecretaryLogic::cacheSecWorkInfo() { m_works = ConfigLogic::create()->getSecWorkConfig(); }

int SecretaryLogic::getSecMaxLevel() {
    if (m_maxLevel == 0 && m_levels) {
        for (const auto& entry : *m_levels) m_maxLevel = std::max(m_maxLevel, static_cast<int>(entry.getIntKey()));
    }
    return m_maxLevel;
}

void SecretaryLogic::updateSecretaryCache(const engine::Dictionary* dict) {
    engine::RefPtr<Secretary> record = engine::adopt(new Secretary());
    record->workingEnd = ReplyValues::decimalSeconds(dict, "workingEnd");
    if (record->workingEnd == -1) record->workingEnd = 0;
    record->working = ReplyValues::text(dict, "working");
    record->exp = nonNegative(ReplyValues::truncatedDecimal(dict, "exp"));
    record->level = ReplyValues::integer(dict, "level");
    record->maxLevel = getSecMaxLevel();
    if (m_levels) {
        record->levelRow = static_cast<SecretaryConfig*>(m_levels->objectForKey(record->level));
        if (record->level < record->maxLevel) {
            record->nextLevelRow = static_cast<SecretaryConfig*>(m_levels->objectForKey(record->level + 1));
            if (record->nextLevelRow) record->nextExp = record->nextLevelRow->exp;
        }
    }
    record->workRows = engine::Array::create();
    if (m_works) {
        for (const char* work : {"1", "2", "3", "4"})
            if (engine::Ref* row = m_works->objectForKey(work)) record->workRows->addObject(row);
        if (!record->working.empty())
            record->runningWork = static_cast<SecWorkConfig*>(m_works->objectForKey(record->working));
    }
    m_secretary = record;
}

void SecretaryLogic::workEndBackCall(const engine::Dictionary* sec) {
    const int newLevel = ReplyValues::integer(sec, "level");
    // Before the first secretary reply there is no record: she counts as level 0 and idle.
    const int oldLevel = m_secretary ? m_secretary->level : 0;
    const int oldWork = workingCode(m_secretary.get());
    updateSecretaryCache(sec);
    if (newLevel > oldLevel) {
        TaskLogic::create()->checkTask(kTaskSecretaryLevel, nullptr, newLevel);
        engine::log(engine::LogLevel::Info, "小秘书升级了");
        char text[128];
        std::snprintf(text, sizeof text, kLevelUpFormat, newLevel);
        Global::showMsgBox(text);
    }
    engine::NotificationCenter::getInstance()->postNotification("SEC_WORK_OVER",
                                                                engine::String::createWithFormat("%d", oldWork));
}

int SecretaryLogic::getSecretaryKey() const {
    if (!m_secretary) return 1;
    return (m_secretary->level - 1) / 10 + 1;
}
