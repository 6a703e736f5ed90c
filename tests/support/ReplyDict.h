// Builds reply dictionaries of texts for record readers, in the order given.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

// An autoreleased dictionary holding each value as a string object.
inline engine::Dictionary* replyDict(std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}
