// Field conversions shared by the configuration row records, and the one report of mistyped fields per read.
#include "data/ConfigRecord.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/KeyPool.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"

namespace {

// The innermost running read, or null outside one. The conversions below test it to choose between
// counting a bad field and handling it on the spot.
ConfigRecord::ReadReport* s_report = nullptr;

bool isContainer(const ConfigRow::Value& value) {
    return value.kind == ConfigRow::Kind::List || value.kind == ConfigRow::Kind::Map;
}

// strtod of a text that need not end in a NUL.
double decimalOf(std::string_view text) {
    // Texts of up to 63 characters are copied here with a terminator, which avoids an allocation;
    // longer ones go through a std::string below.
    char buffer[64];
    if (text.size() < sizeof buffer) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        return std::strtod(buffer, nullptr);
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

// Stored strings and looked-up views hash through the same function, so a cached text can be found
// without first building a std::string from it.
std::size_t ConfigRecord::ReadReport::TextHash::operator()(std::string_view text) const {
    return engine::KeyPool::hash(text);
}

// Reports nest: each remembers the one it displaces and puts it back when it ends, so they must
// end in reverse order of creation.
ConfigRecord::ReadReport::ReadReport() : m_outer(s_report) { s_report = this; }

ConfigRecord::ReadReport::~ReadReport() {
    // Restored before anything is logged or shown, so this report no longer counts fields by then.
    s_report = m_outer;
    if (m_counts.empty()) return;
    for (const auto& [key, rows] : m_counts)
        engine::log(engine::LogLevel::Error, "configuration field \"%s\" of the wrong kind in %d rows", key.c_str(),
                    rows);
    char text[512];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", __FILE__, "readAllConfig", __LINE__);
    engine::messageBox(text, "Assert error");
}

bool ConfigRecord::noteWrongKind(std::string_view key) {
    if (!s_report) return false;
    // Counts go by field name alone, so the same key going wrong in two sections adds up in one
    // entry.
    for (auto& [known, rows] : s_report->m_counts)
        if (known == key) {
            ++rows;
            return true;
        }
    s_report->m_counts.emplace_back(std::string(key), 1);
    return true;
}

engine::RefPtr<engine::Array> ConfigRecord::newList() { return engine::adopt(new engine::Array()); }

std::string_view ConfigRecord::fieldOf(const ConfigRow& row, std::string_view key) {
    const ConfigRow::Value value = row.value(key);
    if (value.kind == ConfigRow::Kind::Text) return value.text;
    // Only a list or map is counted. A missing key gives the empty text without being noted.
    if (isContainer(value)) noteWrongKind(key);
    return {};
}

int ConfigRecord::intOf(const ConfigRow& row, std::string_view key) {
    return ReplyValues::integerOf(fieldOf(row, key));
}

int ConfigRecord::decimalIntOf(const ConfigRow& row, std::string_view key) {
    return ReplyValues::truncated(decimalOf(fieldOf(row, key)));
}

double ConfigRecord::doubleOf(const ConfigRow& row, std::string_view key) { return decimalOf(fieldOf(row, key)); }

float ConfigRecord::floatOf(const ConfigRow& row, std::string_view key) {
    return static_cast<float>(doubleOf(row, key));
}

std::string ConfigRecord::textOf(const ConfigRow& row, std::string_view key) { return std::string(fieldOf(row, key)); }

engine::RefPtr<engine::Array> ConfigRecord::listOf(const ConfigRow& row, std::string_view key) {
    const ConfigRow::Value value = row.value(key);
    if (value.kind == ConfigRow::Kind::List) {
        // The row's own array is handed out, not a copy, so a change made through the result also
        // shows in the row.
        if (value.object) return engine::RefPtr<engine::Array>(static_cast<engine::Array*>(value.object));
        // A list written unquoted in a row read in place: its text was checked with the row.
        engine::Array* parsed = JsonDictCodec::deserializeArray(value.text);
        return parsed ? engine::RefPtr<engine::Array>(parsed) : newList();
    }
    if (value.kind == ConfigRow::Kind::Map) {
        noteWrongKind(key);
        return newList();
    }
    const std::string_view text = value.text;
    // Most list fields are empty: no parse for those.
    if (text == "[]") return newList();
    // Outside a read parseList deals with a bad text itself. An empty text takes this path too and
    // returns there before any parse.
    if (text.empty() || !s_report) return parseList(std::string(text));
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
        // Growing the vector can move the tables, so a reference to one must not be kept across
        // another lookup by kind.
        return s_report->m_shared.emplace_back(ReadReport::Shared{std::string(kind), {}});
    };
    {
        const auto& byText = table(kind).byText;
        // A null found here is a result too: it marks a text that already failed, which is then
        // not parsed again.
        if (auto found = byText.find(text); found != byText.end()) return found->second;
    }
    engine::RefPtr<engine::Ref> made = make();
    // make() may have shared values of its own kind: the tables are looked up again.
    table(kind).byText.emplace(std::string(text), made);
    return made;
}

engine::RefPtr<engine::Array> ConfigRecord::sharedListOf(const ConfigRow& row, std::string_view key) {
    const ConfigRow::Value value = row.value(key);
    // Lists and maps have no text to share by, so listOf handles and counts them.
    if (!s_report || value.kind != ConfigRow::Kind::Text) return listOf(row, key);
    const std::string_view text = value.text;
    if (text.empty()) return newList();
    // If 200 rows hold "[1,2]", it is parsed once and all get the same array, so none may change
    // it. If 200 rows hold "[1,", it is also parsed once, but the null comes back each time and
    // the count reaches 200.
    engine::RefPtr<engine::Ref> list = sharedByText("list", text, [&]() -> engine::RefPtr<engine::Ref> {
        engine::Array* parsed = JsonDictCodec::deserializeArray(text);
        return parsed ? engine::RefPtr<engine::Ref>(parsed) : engine::RefPtr<engine::Ref>();
    });
    // The cast relies on the kind "list" holding nothing but arrays, so no other value may be
    // shared under that name.
    if (list) return engine::RefPtr<engine::Array>(static_cast<engine::Array*>(list.get()));
    noteWrongKind(key);
    return newList();
}

engine::RefPtr<engine::Ref> ConfigRecord::sharedFromList(
    const ConfigRow& row, std::string_view key, std::string_view kind,
    const std::function<engine::RefPtr<engine::Ref>(const engine::Array&)>& build) {
    const ConfigRow::Value value = row.value(key);
    if (!s_report || value.kind != ConfigRow::Kind::Text || value.text.empty()) return build(*listOf(row, key));
    // The kind keeps apart different things built from equal texts. Since later rows get the first
    // result, build must depend on nothing but the list.
    engine::RefPtr<engine::Ref> made = sharedByText(kind, value.text, [&]() -> engine::RefPtr<engine::Ref> {
        engine::Array* parsed = JsonDictCodec::deserializeArray(value.text);
        return parsed ? build(*parsed) : engine::RefPtr<engine::Ref>();
    });
    if (made) return made;
    noteWrongKind(key);
    // A failed text gets a fresh value built from an empty list for each row, outside the shared
    // table.
    return build(*newList());
}

engine::RefPtr<engine::Array> ConfigRecord::parseList(const std::string& text) {
    if (text.empty()) return newList();
    // Lives on the stack and is only lent to the parser for this call, so it is never released.
    engine::String source(text);
    engine::Array* parsed = JsonDictCodec::deserializeAsStrForArray(&source);
    return parsed ? engine::RefPtr<engine::Array>(parsed) : newList();
}
