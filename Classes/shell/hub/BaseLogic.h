// Base of the logic singletons, each reached through its own static create().
#pragma once

#include "engine/core/Ref.h"

class BaseLogic : public engine::Ref {
public:
    ~BaseLogic() override = default;
};
