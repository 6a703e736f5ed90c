// What an OK box with a delegate tells the object that asked it.
#pragma once

namespace engine {
class Ref;
}
class MsgBoxForHelper;

class MsgBoxDelegate {
public:
    virtual ~MsgBoxDelegate() = default;
    // The player pressed OK; data is the box's notification data (or null).
    virtual void msgBoxOkCallBack(MsgBoxForHelper* box, engine::Ref* data) = 0;
};
