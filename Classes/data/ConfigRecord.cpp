// Field conversions shared by the configuration row records.
#include "data/ConfigRecord.h"

#include <cstdlib>

#include "data/ReplyValues.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"

engine::RefPtr<engine::Array> ConfigRecord::newList() {
    return engine::adopt(new engine::Array());
}

int ConfigRecord::intOf(const engine::Dictionary* row, std::string_view key) {
    return ReplyValues::integer(row, key);
}

int ConfigRecord::decimalIntOf(const engine::Dictionary* row, std::string_view key) {
    return ReplyValues::truncatedDecimal(row, key);
}

double ConfigRecord::doubleOf(const engine::Dictionary* row, std::string_view key) {
    return std::strtod(ReplyValues::text(row, key).c_str(), nullptr);
}

float ConfigRecord::floatOf(const engine::Dictionary* row, std::string_view key) {
    return static_cast<float>(doubleOf(row, key));
}

std::string ConfigRecord::textOf(const engine::Dictionary* row, std::string_view key) {
    return ReplyValues::text(row, key);
}

engine::RefPtr<engine::Array> ConfigRecord::listOf(const engine::Dictionary* row, std::string_view key) {
    if (!row) return newList();
    if (auto* list = dynamic_cast<engine::Array*>(row->objectForKey(key))) return engine::RefPtr<engine::Array>(list);
    return parseList(row->valueForKey(key)->getString());
}

engine::RefPtr<engine::Array> ConfigRecord::parseList(const std::string& text) {
    if (text.empty()) return newList();
    engine::String source(text);
    engine::Array* parsed = JsonDictCodec::deserializeAsStrForArray(&source);
    return parsed ? engine::RefPtr<engine::Array>(parsed) : newList();
}
