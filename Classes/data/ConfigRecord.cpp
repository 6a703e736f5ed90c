// Field conversions shared by the configuration row records, and the one report of mistyped fields per read.
#include "data/ConfigRecord.h"

#include <cstdio>
#include <cstdlib>

#include "net/ReplyValues.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/KeyPool.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "net/JsonDictCodec.h"

namespace {

ConfigRecord::ReadReport* s_report = nullptr;

// A container where a text or a number belongs.
bool holdsContainer(const engine::Dictionary* row, std::string_view key) {
    if (!row) return false;
    const engine::Ref* value = row->objectForKey(key);
    return value && (value->refKind() == engine::Ref::Kind::Map || value->refKind() == engine::Ref::Kind::List);
}

}  // namespace

std::size_t ConfigRecord::ReadReport::TextHash::operator()(std::string_view text) const {
    return engine::KeyPool::hash(text);
}

ConfigRecord::ReadReport::ReadReport() : m_outer(s_report) { s_report = this; }

ConfigRecord::ReadReport::~ReadReport() {
    s_report = m_outer;
    if (m_counts.empty()) return;
    for (const auto& [key, rows] : m_counts)
        engine::log(engine::LogLevel::Error, "configuration field \"%s\" of the wrong kind in %d rows", key.c_str(), rows);
    char text[512];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", __FILE__, "readAllConfig", __LINE__);
    engine::messageBox(text, "Assert error");
}

bool ConfigRecord::noteWrongKind(std::string_view key) {
    if (!s_report) return false;
    for (auto& [known, rows] : s_report->m_counts)
        if (known == key) {
            ++rows;
            return true;
        }
    s_report->m_counts.emplace_back(std::string(key), 1);
    return true;
}

engine::RefPtr<engine::Array> ConfigRecord::newList() {
    return engine::adopt(new engine::Array());
}

const engine::String* ConfigRecord::fieldOf(const engine::Dictionary* row, std::string_view key) {
    const engine::Ref* value = row ? row->objectForKey(key) : nullptr;
    if (!value) return engine::emptyString();
    if (value->refKind() == engine::Ref::Kind::Text) return static_cast<const engine::String*>(value);
    if (value->refKind() == engine::Ref::Kind::Map || value->refKind() == engine::Ref::Kind::List)
        noteWrongKind(key);
    return engine::emptyString();
}

int ConfigRecord::intOf(const engine::Dictionary* row, std::string_view key) {
    return ReplyValues::integerOf(fieldOf(row, key)->getString());
}

int ConfigRecord::decimalIntOf(const engine::Dictionary* row, std::string_view key) {
    if (holdsContainer(row, key)) noteWrongKind(key);
    return ReplyValues::truncatedDecimal(row, key);
}

double ConfigRecord::doubleOf(const engine::Dictionary* row, std::string_view key) {
    return std::strtod(fieldOf(row, key)->getCString(), nullptr);
}

float ConfigRecord::floatOf(const engine::Dictionary* row, std::string_view key) {
    return static_cast<float>(doubleOf(row, key));
}

std::string ConfigRecord::textOf(const engine::Dictionary* row, std::string_view key) {
    return fieldOf(row, key)->getString();
}

engine::RefPtr<engine::Array> ConfigRecord::listOf(const engine::Dictionary* row, std::string_view key) {
    if (!row) return newList();
    engine::Ref* value = row->objectForKey(key);
    if (auto* list = dynamic_cast<engine::Array*>(value)) return engine::RefPtr<engine::Array>(list);
    if (dynamic_cast<engine::Dictionary*>(value)) {
        noteWrongKind(key);
        return newList();
    }
    const std::string& text = row->valueForKey(key)->getString();
    // Most list fields are empty: no parse for those.
    if (text == "[]") return newList();
    if (text.empty() || !s_report) return parseList(text);
    // Inside a read: no box per row; the field is counted and reported once.
    if (engine::Array* parsed = JsonDictCodec::deserializeArray(text)) return engine::RefPtr<engine::Array>(parsed);
    noteWrongKind(key);
    return newList();
}

engine::RefPtr<engine::Ref> ConfigRecord::sharedByText(std::string_view kind, std::string_view text,
                                                       const std::function<engine::RefPtr<engine::Ref>()>& make) {
    if (!s_report) return make();
    auto table = [](std::string_view kind) -> ReadReport::Shared& {
        for (ReadReport::Shared& shared : s_report->m_shared)
            if (shared.kind == kind) return shared;
        return s_report->m_shared.emplace_back(ReadReport::Shared{std::string(kind), {}});
    };
    {
        const auto& byText = table(kind).byText;
        if (auto found = byText.find(text); found != byText.end()) return found->second;
    }
    engine::RefPtr<engine::Ref> made = make();
    // make() may have shared values of its own kind: the tables are looked up again.
    table(kind).byText.emplace(std::string(text), made);
    return made;
}

engine::RefPtr<engine::Array> ConfigRecord::sharedListOf(const engine::Dictionary* row, std::string_view key) {
    const engine::Ref* value = row ? row->objectForKey(key) : nullptr;
    if (!s_report || !value || value->refKind() != engine::Ref::Kind::Text) return listOf(row, key);
    const std::string& text = static_cast<const engine::String*>(value)->getString();
    if (text.empty()) return newList();
    engine::RefPtr<engine::Ref> list = sharedByText("list", text, [&]() -> engine::RefPtr<engine::Ref> {
        engine::Array* parsed = JsonDictCodec::deserializeArray(text);
        return parsed ? engine::RefPtr<engine::Ref>(parsed) : engine::RefPtr<engine::Ref>();
    });
    if (list) return engine::RefPtr<engine::Array>(static_cast<engine::Array*>(list.get()));
    noteWrongKind(key);
    return newList();
}

engine::RefPtr<engine::Array> ConfigRecord::parseList(const std::string& text) {
    if (text.empty()) return newList();
    engine::String source(text);
    engine::Array* parsed = JsonDictCodec::deserializeAsStrForArray(&source);
    return parsed ? engine::RefPtr<engine::Array>(parsed) : newList();
}
