// The announcement of the player to the party server (message 103).
#pragma once

#include <string>

#include "party/PartyObject.h"

class JoinPartyObject : public PartyObject {
public:
    // An autoreleased payload with the texts of "pid", "uid" and "uname", or three empty texts for null.
    static JoinPartyObject* createWith(const engine::Dictionary* dict);

    void setPid(const std::string& pid) { m_pid = pid; }
    void setUid(const std::string& uid) { m_uid = uid; }
    void setUname(const std::string& uname) { m_uname = uname; }
    const std::string& pid() const { return m_pid; }
    const std::string& uid() const { return m_uid; }
    const std::string& uname() const { return m_uname; }

    // {"pid", "uid", "uname"}, autoreleased.
    engine::Dictionary* commitData() override;

private:
    std::string m_pid;
    std::string m_uid;
    std::string m_uname;
};
