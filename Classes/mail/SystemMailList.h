// A list of system-mail rows, told when one of its rows answered its mail and left the list.
#pragma once

namespace engine {
class Node;
}
class SystemMsg;

class SystemMailList {
public:
    virtual ~SystemMailList() = default;
    // A row has left the list after sending its answer; the list lays out or asks again.
    virtual void systemMailAnswered() = 0;

    // What a row's button does: finds its list among its ancestors and holds it, the row and the mail
    // while the row leaves its parent, sends "takeSystemMsg" for the mail, then tells the list.
    static void answer(engine::Node* row, SystemMsg* mail);
};
