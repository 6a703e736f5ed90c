// One progress record of the older download queue: the file's total and done sizes, its speed and name.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class BarMsg : public engine::Ref {
public:
    BarMsg() = default;
    // An autoreleased record of zeros and an empty name.
    static BarMsg* create();

    double totalSize = 0;
    double doneSize = 0;
    int speed = 0;  // bytes per millisecond
    std::string fileName;
};
