// The secretary singleton: her record from the server and the picture set it selects.
#pragma once

#include "engine/core/Ref.h"
#include "mail/Secretary.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class SecretaryLogic : public engine::Ref, public Singleton<SecretaryLogic> {
public:
    static constexpr const char* kLevelUpFormat = "老板～恭喜您的小秘书升级到%d级";
    // The one instance of the run, built on first call (not autoreleased).
    static SecretaryLogic* create();

    // Takes the secretary level table and asks the server for the secretary ("getSecretary").
    void cacheSecretaryInfo();
    // Takes the secretary work table.
    void cacheSecWorkInfo();
    // Replaces the record with one built from "level", "exp", "working" and "workingEnd".
    void updateSecretaryCache(const engine::Dictionary* dict);
    // The heartbeat's "sec" data after a work ended: levels up when "level" rose, rebuilds the record
    // and posts "SEC_WORK_OVER" with the code of the work that was running ("0" when idle).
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

    engine::RefPtr<engine::Dictionary> m_levels;  // level -> SecretaryConfig
    engine::RefPtr<engine::Dictionary> m_works;   // work code -> SecWorkConfig
    engine::RefPtr<Secretary> m_secretary;        // null until the first secretary reply
    int m_maxLevel = 0;                           // 0 until first computed
};
