// The close callback the older party windows give their opener.
#pragma once

namespace engine {
class Ref;
}

class UIDelegate {
public:
    // The window (sender) asks to be closed; data is what it carries, or null.
    virtual void onCloseButton(engine::Ref* sender, engine::Ref* data) = 0;

protected:
    ~UIDelegate() = default;
};
