// The secretary singleton: her record from the server, her works and the picture set it selects.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "mail/Secretary.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class SecretaryLogic : public engine::Ref, public Singleton<SecretaryLogic> {
public:
    static constexpr const char* kLevelUpFormat = "老板～恭喜您的小秘书升级到%d级";
    static constexpr const char* kBusyText = "小秘书正在工作中，不能开始新的工作！";
    static constexpr const char* kNoCoinsText = "钞票不足";
    static constexpr const char* kWorkStart = "SEC_WORK_START";
    static constexpr const char* kWorkOver = "SEC_WORK_OVER";
    // Codes of the works shown on the panels, in panel order (the configuration's work codes).
    static constexpr const char* kWorkCodes[4] = {"work1", "work2", "work3", "work4"};
    // The one instance of the run, built on first call (not autoreleased).
    static SecretaryLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Takes the secretary level table and asks the server for the secretary ("getSecretary").
    void cacheSecretaryInfo();
    // Takes the secretary work table.
    void cacheSecWorkInfo();
    // Starts a work after the checks: an unknown code is only logged, a busy secretary gets the busy box;
    // otherwise servWorking.
    void startWork(const std::string& code);
    // Opens the wait window and sends "secretaryWork" with {"code": code}.
    void servWorking(const std::string& code);
    // Opens the wait window and sends "finishSecWorkAtOnce" (the panel has asked for the price).
    void finishWorkAtOnce();
    // Reply handlers of "getSecretary", "secretaryWork" and "finishSecWorkAtOnce".
    void servSecretaryInfoCallBack(const engine::Dictionary* reply);
    void servWorkingCallBack(const engine::Dictionary* reply);
    void finishWorkAtOnceBackCall(const engine::Dictionary* reply);
    // The number a work code carries ("3" and "work3" give 3); 0 for an idle or unnumbered code.
    static int workNumber(const std::string& code);
    // Replaces the record with one built from "level", "exp", "working" and "workingEnd".
    void updateSecretaryCache(const engine::Dictionary* dict);
    // The heartbeat's "sec" data after a work ended: levels up when "level" rose, rebuilds the record
    // and posts "SEC_WORK_OVER" with the number of the work that was running ("0" when idle). Data before
    // the first record only makes the record: there is no level to have risen from.
    void workEndBackCall(const engine::Dictionary* sec);
    // Number of the secretary picture set: 1 without a record, else (level - 1) / 10 + 1.
    int getSecretaryKey() const;
    // The current record; null before the first secretary reply. Each reply replaces it.
    Secretary* getSecretaryInfo() const { return m_secretary.get(); }
    // The highest level of the level table, computed once.
    int getSecMaxLevel();

private:
    friend class Singleton<SecretaryLogic>;
    SecretaryLogic() = default;
    ~SecretaryLogic() override = default;

    // The level-up task report, log line and box.
    void levelUp(int level);

    engine::RefPtr<engine::Dictionary> m_levels;  // level -> SecretaryConfig
    engine::RefPtr<engine::Dictionary> m_works;   // work code -> SecWorkConfig
    engine::RefPtr<Secretary> m_secretary;        // null until the first secretary reply
    int m_maxLevel = 0;                           // 0 until first computed
};
