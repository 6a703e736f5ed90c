// Reading a party configuration row.
#include "party/PartyConfig.h"

#include "net/ReplyValues.h"

// Turns a row of texts into a party record: type and point go through ReplyValues::integerOf,
// while every other column stays text, so pay is still unparsed JSON here.
PartyConfig* PartyConfig::create(const ConfigRow& row) {
    auto* c = new PartyConfig();
    c->code = row.text("code");
    c->param = row.text("param");
    c->name = row.text("name");
    c->type = ReplyValues::integerOf(row.text("type"));
    c->pay = row.text("pay");
    c->point = ReplyValues::integerOf(row.text("point"));
    c->reward = row.text("reward");
    c->goalreward = row.text("goalreward");
    c->goalcost = row.text("goalcost");
    c->icon = row.text("icon");
    return c;
}
