// Reading a party configuration row.
#include "party/PartyConfig.h"

#include "net/ReplyValues.h"

PartyConfig* PartyConfig::create(const engine::Dictionary* dict) {
    auto* c = new PartyConfig();
    c->code = ReplyValues::text(dict, "code");
    c->param = ReplyValues::text(dict, "param");
    c->name = ReplyValues::text(dict, "name");
    c->type = ReplyValues::integer(dict, "type");
    c->pay = ReplyValues::text(dict, "pay");
    c->point = ReplyValues::integer(dict, "point");
    c->reward = ReplyValues::text(dict, "reward");
    c->goalreward = ReplyValues::text(dict, "goalreward");
    c->goalcost = ReplyValues::text(dict, "goalcost");
    c->icon = ReplyValues::text(dict, "icon");
    return c;
}
