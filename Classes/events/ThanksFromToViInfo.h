// One reward of the thanks event: its reward text and claim state.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class ThanksFromToViInfo : public engine::Ref {
public:
    ThanksFromToViInfo() = default;

    std::string reward;  // "可领取 " and the reward lines as text
    int status = 0;      // "status"
    int id = 0;          // "id"
};
