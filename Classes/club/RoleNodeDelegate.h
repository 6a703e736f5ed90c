// What a walking figure tells when one of its walks ends.
#pragma once

namespace engine {
class Ref;
}

class RoleNodeDelegate {
public:
    virtual ~RoleNodeDelegate() = default;
    // The walker (a RoleNode) stands at the end of its walk. Does nothing by default.
    virtual void moveEnd(engine::Ref* walker) { (void)walker; }
};
