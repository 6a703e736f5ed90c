// The secretary singleton: the record of the last secretary reply and what the heartbeat reports of her.
#include "mail/SecretaryLogic.h"

#include <cstdlib>

#include "data/ReplyValues.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/String.h"
#include "guide/TaskLogic.h"

namespace {

SecretaryLogic* g_instance = nullptr;

// Task goal kind of the secretary's level.
constexpr int kTaskSecretaryLevel = 37;

// -1 from the server means "none" and reads as 0.
int nonNegative(int value) { return value == -1 ? 0 : value; }

// The running work's code read as an integer; 0 when idle or without a record.
int workingCode(const Secretary* secretary) {
    return secretary ? static_cast<int>(std::strtol(secretary->working.c_str(), nullptr, 10)) : 0;
}

}  // namespace

SecretaryLogic* SecretaryLogic::create() {
    if (!g_instance) g_instance = new SecretaryLogic();
    return g_instance;
}

void SecretaryLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void SecretaryLogic::cacheSecretaryInfo() {
    // Waits for ConfigLogic's secretary level table and the request layer ("getSecretary").
}

void SecretaryLogic::cacheSecWorkInfo() {
    // Waits for ConfigLogic's secretary work table.
}

void SecretaryLogic::updateSecretaryCache(const engine::Dictionary* dict) {
    engine::RefPtr<Secretary> record(new Secretary());
    record->release();  // the handle holds the one reference
    record->workingEnd = nonNegative(ReplyValues::truncatedDecimal(dict, "workingEnd"));
    record->working = ReplyValues::text(dict, "working");
    record->exp = nonNegative(ReplyValues::truncatedDecimal(dict, "exp"));
    record->level = ReplyValues::integer(dict, "level");
    // The level and work rows (maximum level, next experience, running work) wait for ConfigLogic's
    // secretary tables.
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
        // Waits for Global::showMsgBox: "老板～恭喜您的小秘书升级到%d级" with newLevel.
    }
    engine::NotificationCenter::getInstance()->postNotification(
        "SEC_WORK_OVER", engine::String::createWithFormat("%d", oldWork));
}

int SecretaryLogic::getSecretaryKey() const {
    if (!m_secretary) return 1;
    return (m_secretary->level - 1) / 10 + 1;
}
