// A window whose edit boxes can be found by the name of the layout label each stands over.
#pragma once

#include <string_view>

namespace engine {
class EditBox;
}

class NamedEditBoxes {
public:
    virtual ~NamedEditBoxes() = default;
    // The box over the named label, or null (none of that name, or not built yet).
    virtual engine::EditBox* editBoxNamed(std::string_view labelName) const = 0;
};
