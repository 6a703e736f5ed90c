// Reading the older party room's record.
#include "party_legacy/PartyInfoObject.h"

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "net/ReplyValues.h"

// Turns one reply dictionary into a new party record. The keys are logged first when there is a
// dictionary, then each field is read by its own key; partyId is not among them and stays 0 until
// it is set elsewhere.
PartyInfoObject* PartyInfoObject::createWith(const engine::Dictionary* dict) {
    auto* info = new PartyInfoObject();
    // The loop below dereferences dict, so a null one must skip it.
    if (dict) {
        int index = 0;
        for (const auto& element : *dict)
            engine::log(engine::LogLevel::Info, "party info keys %d == %s", index++, element.getStrKey().c_str());
    }
    info->city = ReplyValues::text(dict, "city");
    info->ct = ReplyValues::integer(dict, "ct");
    info->ds = ReplyValues::integer(dict, "ds");
    info->name = ReplyValues::text(dict, "name");
    info->icon = ReplyValues::text(dict, "icon");
    info->cn = ReplyValues::text(dict, "cn");
    info->hot = ReplyValues::integer(dict, "hot");
    info->pool = ReplyValues::integer(dict, "pool");
    info->uid = ReplyValues::integer(dict, "uid");
    info->system = ReplyValues::integer(dict, "system");
    info->mic = ReplyValues::integer(dict, "mic");
    // Gives up the reference held since new, so a caller that keeps the record must retain it.
    info->autorelease();
    return info;
}
