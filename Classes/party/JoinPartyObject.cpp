// The player's announcement payload.
#include "party/JoinPartyObject.h"

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"

// Carries three texts from a source dictionary into the one that is sent: createWith reads them,
// the setters may replace them, and commitData builds a new dictionary from the current values on
// each call, under the same keys.
JoinPartyObject* JoinPartyObject::createWith(const engine::Dictionary* dict) {
    auto* join = new JoinPartyObject();
    join->m_pid = ReplyValues::text(dict, "pid");
    join->m_uid = ReplyValues::text(dict, "uid");
    join->m_uname = ReplyValues::text(dict, "uname");
    join->autorelease();
    return join;
}

engine::Dictionary* JoinPartyObject::commitData() {
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(m_pid), "pid");
    data->setObject(engine::String::create(m_uid), "uid");
    data->setObject(engine::String::create(m_uname), "uname");
    return data;
}
