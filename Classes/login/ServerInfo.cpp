// Reading a server-list entry.
#include "login/ServerInfo.h"

#include "net/ReplyValues.h"

// Makes server entries that are already autoreleased, so a caller who wants to keep one must
// retain it or put it in a container.
ServerInfo* ServerInfo::create() {
    auto* s = new ServerInfo();
    s->autorelease();
    return s;
}

ServerInfo* ServerInfo::create(const engine::Dictionary* entry) {
    ServerInfo* s = create();
    s->name = ReplyValues::text(entry, "name");
    s->id = ReplyValues::integer(entry, "id");
    s->serverHost = ReplyValues::text(entry, "serverHost");
    return s;
}
