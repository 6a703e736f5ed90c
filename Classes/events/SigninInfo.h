// The month's sign-in record as the main screen reads it.
#pragma once

#include "engine/core/Ref.h"

class SigninInfo : public engine::Ref {
public:
    SigninInfo() = default;

    bool signedToday = false;  // today's sign-in is done
};
