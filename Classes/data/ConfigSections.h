// The configuration bundle's sections as the section readers walk them, whether read whole or in place.
#pragma once

#include <functional>

#include "data/ConfigRow.h"

class ConfigSections {
public:
    // A row of a list section and its place in the list (elements that are no object are skipped but
    // counted); the row is valid during the call only.
    using Visit = std::function<void(const ConfigRow& row, int position)>;
    virtual ~ConfigSections() = default;
    // A missing section, or one that is no list, visits nothing.
    virtual void forEachRow(const char* section, const Visit& visit) = 0;
};
