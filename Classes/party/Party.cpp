// Reading a listed party and writing the create request's parameters.
#include "party/Party.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"

namespace {

// "1、啤酒(3星)\n2、…": one line per drink entry, numbered from 1, without a line break after the last.
std::string drinksText(const engine::Array* drinks) {
    std::string text;
    if (!drinks) return text;
    // Fetched only after the null check, so a party without a drink list never touches the
    // configuration.
    ConfigLogic* config = ConfigLogic::create();
    for (unsigned int i = 0; i < drinks->count(); ++i) {
        // An entry that is not a dictionary becomes null here, yet it still takes a line and a
        // number, so the numbering follows the positions in the list.
        const auto* entry = dynamic_cast<const engine::Dictionary*>(drinks->objectAtIndex(i));
        if (i > 0) text += "\n";
        text += std::to_string(i + 1) + "、";
        // The code is replaced by its display name here and is not kept, so the finished text
        // cannot be used to look a drink up again.
        text += config->getLangByCode(ReplyValues::text(entry, "code"))->name;
        text += "(" + ReplyValues::text(entry, "level") + "星)";
    }
    return text;
}

// The engine's reading of a boolean text: empty, "0" and "false" are false.
bool boolText(const std::string& text) { return !(text.empty() || text == "0" || text == "false"); }

}  // namespace

// Every field is overwritten from the dictionary, so the defaults in the class hold only for
// records made with new Party(). The difference shows in system, which is true by default but
// false here when the key is absent.
Party* Party::create(const engine::Dictionary* dict) {
    auto* p = new Party();
    p->objID = ReplyValues::integer(dict, "objID");
    p->name = ReplyValues::text(dict, "name");
    p->createTime = ReplyValues::integer(dict, "createTime");
    p->password = ReplyValues::text(dict, "password");
    p->city = ReplyValues::text(dict, "city");
    p->theme = ReplyValues::integer(dict, "theme");
    p->style = ReplyValues::integer(dict, "style");
    p->playerName = ReplyValues::text(dict, "playerName");
    p->durationBySeconds = ReplyValues::integer(dict, "durationBySeconds");
    p->objIDByPlayer = ReplyValues::integer(dict, "objIDByPlayer");
    p->maxPlayerNumber = ReplyValues::integer(dict, "maxPlayerNumber");
    p->curNum = ReplyValues::integer(dict, "curNum");
    p->serverIP = ReplyValues::text(dict, "serverIP");
    p->serverPort = ReplyValues::integer(dict, "serverPort");
    p->col = ReplyValues::integer(dict, "col");
    p->row = ReplyValues::integer(dict, "row");
    p->sceneLevel = ReplyValues::integer(dict, "sceneLevel");
    p->isFree = ReplyValues::integer(dict, "isFree");
    // Read like every key: an absent "system" reads as false.
    p->system = boolText(ReplyValues::text(dict, "system"));
    p->lhj = ReplyValues::integer(dict, "lhj");
    p->dcj = ReplyValues::integer(dict, "dcj");
    p->drinks = drinksText(ReplyValues::arrayIn(dict, "drinks"));
    p->icon = ReplyValues::text(dict, "icon");
    p->vip = ReplyValues::integer(dict, "vip");
    return p;
}

// The result cannot be fed back to create(): the duration goes out as "ds" but is read from
// "durationBySeconds", and the guest limit goes out as "max" but is read from "maxPlayerNumber".
engine::Dictionary* Party::toSaveJson() const {
    // Made with new and not autoreleased, unlike the dictionary of JoinPartyObject::commitData, so
    // the caller must release it once the request has taken it.
    auto* params = new engine::Dictionary();
    // Numbers travel as decimal text, so a duration of 7200 seconds is sent as "7200".
    params->setObject(engine::String::create(std::to_string(durationBySeconds)), "ds");
    params->setObject(engine::String::create(name), "name");
    params->setObject(engine::String::create(std::to_string(theme)), "theme");
    params->setObject(engine::String::create(std::to_string(style)), "style");
    params->setObject(engine::String::create(std::to_string(maxPlayerNumber)), "max");
    params->setObject(engine::String::create(password), "password");
    params->setObject(engine::String::create(city), "city");
    return params;
}
