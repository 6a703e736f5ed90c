// JSON text to and from engine dictionaries, arrays and string objects; every leaf is a string object.
#include "net/JsonDictCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <simdjson.h>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/DocumentArena.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"

namespace ondemand = simdjson::ondemand;

namespace {

// The box every failed read shows; the caller goes on with an empty container.
void showAssertBox(const char* file, const char* function, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", file, function, line);
    engine::messageBox(text, "Assert error");
}
#define LUMIVANE_JSON_ASSERT_BOX(function) showAssertBox(__FILE__, function, __LINE__)

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isJsonSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isJsonSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The on-demand reader hands out a number's token without checking it; we keep that text, so we check
// it against the JSON number grammar ourselves (which also accepts integers too large for 64 bits).
bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && s[i] == '-') ++i;
    if (i >= n) return false;
    if (s[i] == '0') {
        ++i;
    } else if (s[i] >= '1' && s[i] <= '9') {
        while (i < n && isDigit(s[i])) ++i;
    } else {
        return false;
    }
    if (i < n && s[i] == '.') {
        std::size_t first = ++i;
        while (i < n && isDigit(s[i])) ++i;
        if (i == first) return false;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t first = i;
        while (i < n && isDigit(s[i])) ++i;
        if (i == first) return false;
    }
    return i == n;
}

// The text a scalar token stands for; false when the token is not a valid scalar of that type.
bool scalarText(ondemand::json_type type, std::string_view token, std::string_view& text) {
    switch (type) {
        case ondemand::json_type::number: text = token; return isJsonNumber(token);
        case ondemand::json_type::boolean: text = token; return token == "true" || token == "false";
        case ondemand::json_type::null: text = {}; return token == "null";
        default: return false;
    }
}

// A document's objects take about this many bytes per byte of its text (its first storage block's size).
constexpr std::size_t kObjectBytesPerTextByte = 3;

// What one read may build: nesting and the number of values, counted as they are made, so that a
// hostile text fails before it costs seconds or gigabytes.
struct Budget {
    int maxDepth;
    std::size_t valuesLeft;
    bool take() {
        if (valuesLeft == 0) return false;
        --valuesLeft;
        return true;
    }
    // Counts one value at the depth; false (and a log line) past either limit.
    bool enter(int depth) {
        if (depth > maxDepth) {
            engine::log(engine::LogLevel::Error, "JSON nesting deeper than %d", maxDepth);
            return false;
        }
        if (!take()) {
            engine::log(engine::LogLevel::Error, "JSON text holds too many values");
            return false;
        }
        return true;
    }
};

// Builders own one reference to what they make; a failed read releases everything it made, so a
// caller never sees part of a document. A null target only validates (the elements of an array read
// as a dictionary).
bool readValue(ondemand::value& value, int depth, Budget& budget, engine::Ref** out);

// Entries and elements of the objects and arrays being read, one scratch list per nesting level, kept
// between reads so that a container is filled once at its final size.
struct Scratch {
    // A deque: growing it for a deeper level leaves the lists of the levels above in place.
    std::deque<std::vector<engine::Dictionary::Member>> members;
    std::deque<std::vector<engine::Ref*>> elements;
    template <class List>
    static auto& at(List& lists, int depth) {
        if (lists.size() <= static_cast<std::size_t>(depth)) lists.resize(static_cast<std::size_t>(depth) + 1);
        return lists[static_cast<std::size_t>(depth)];
    }
};
thread_local Scratch t_scratch;

// One parser per thread. Its buffers (several times the text) are kept between reads only up to texts of
// this size, which replies stay under; a larger text's go once it is read, and so do scratch lists grown
// past their bound. (Making them anew costs a page fault per 4 KB, a tenth of a parse.)
constexpr std::size_t kKeptParserCapacity = 256 * 1024;
constexpr std::size_t kKeptScratchEntries = 4096;

ondemand::parser& threadParser() {
    thread_local ondemand::parser parser;
    return parser;
}

// A second parser for rows read in place: what the caller makes of a row may parse texts of its own
// (a list held in a field) with the first while the row's document is still being read.
ondemand::parser& rowParser() {
    thread_local ondemand::parser parser;
    return parser;
}

void trimThreadBuffers() {
    for (ondemand::parser* parser : {&threadParser(), &rowParser()})
        if (parser->capacity() > kKeptParserCapacity) *parser = ondemand::parser();
    for (auto& list : t_scratch.members)
        if (list.capacity() > kKeptScratchEntries) std::vector<engine::Dictionary::Member>().swap(list);
    for (auto& list : t_scratch.elements)
        if (list.capacity() > kKeptScratchEntries) std::vector<engine::Ref*>().swap(list);
}

struct ParserTrim {
    ParserTrim() = default;
    ParserTrim(const ParserTrim&) = delete;
    ParserTrim& operator=(const ParserTrim&) = delete;
    ~ParserTrim() { trimThreadBuffers(); }
};

void releaseAll(std::vector<engine::Dictionary::Member>& built) {
    for (auto& e : built) e.object->release();
    built.clear();
}

void releaseAll(std::vector<engine::Ref*>& built) {
    for (engine::Ref* r : built) r->release();
    built.clear();
}

bool readMembers(ondemand::object& object, int depth, Budget& budget, engine::Dictionary* into) {
    auto& built = Scratch::at(t_scratch.members, depth);
    for (auto item : object) {
        ondemand::field field;
        std::string_view key;
        engine::Ref* child = nullptr;
        // Every member is kept, one with an empty name too (under the empty key): it must not hide the
        // members after it.
        if (std::move(item).get(field) != simdjson::SUCCESS || field.unescaped_key().get(key) != simdjson::SUCCESS ||
            !readValue(field.value(), depth, budget, into ? &child : nullptr)) {
            releaseAll(built);
            return false;
        }
        if (into) built.push_back(engine::Dictionary::Member{key, child});
    }
    if (into) into->takeMembers(built);
    return true;
}

bool readMemberValues(ondemand::object& object, int depth, Budget& budget, engine::Array* into) {
    for (auto item : object) {
        ondemand::field field;
        if (std::move(item).get(field) != simdjson::SUCCESS) return false;
        std::string_view key;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS) return false;
        engine::Ref* child = nullptr;
        if (!readValue(field.value(), depth, budget, into ? &child : nullptr)) return false;
        if (into) {
            into->addObject(child);
            child->release();
        }
    }
    return true;
}

bool readElements(ondemand::array& array, int depth, Budget& budget, engine::Array* into) {
    auto& built = Scratch::at(t_scratch.elements, depth);
    for (auto item : array) {
        ondemand::value element;
        engine::Ref* child = nullptr;
        if (std::move(item).get(element) != simdjson::SUCCESS ||
            !readValue(element, depth, budget, into ? &child : nullptr)) {
            releaseAll(built);
            return false;
        }
        if (into) built.push_back(child);
    }
    if (into) into->takeObjects(built);
    return true;
}

template <class Container, class Fill>
bool readContainer(engine::Ref** out, Fill fill) {
    Container* container = out ? new Container() : nullptr;
    if (!fill(container)) {
        if (container) container->release();
        return false;
    }
    if (out) *out = container;
    return true;
}

engine::String* newText(std::string_view text) {
    auto* s = new engine::String();
    s->m_string.assign(text);
    return s;
}

bool readValue(ondemand::value& value, int depth, Budget& budget, engine::Ref** out) {
    if (!budget.enter(depth)) return false;
    ondemand::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) return false;
    switch (type) {
        case ondemand::json_type::object: {
            ondemand::object object;
            if (value.get_object().get(object) != simdjson::SUCCESS) return false;
            return readContainer<engine::Dictionary>(
                out, [&](engine::Dictionary* d) { return readMembers(object, depth + 1, budget, d); });
        }
        case ondemand::json_type::array: {
            ondemand::array array;
            if (value.get_array().get(array) != simdjson::SUCCESS) return false;
            return readContainer<engine::Array>(
                out, [&](engine::Array* a) { return readElements(array, depth + 1, budget, a); });
        }
        case ondemand::json_type::string: {
            std::string_view text;
            if (value.get_string().get(text) != simdjson::SUCCESS) return false;
            if (out) *out = newText(text);
            return true;
        }
        default: {
            std::string_view text;
            if (!scalarText(type, trim(value.raw_json_token()), text)) return false;
            if (out) *out = newText(text);
            return true;
        }
    }
}

enum class Want { Dictionary, Array, ObjectOnly };

// Reads a whole document into a new container (one owned reference); null when the text is not JSON
// or goes past the limits.
engine::Ref* readDocument(std::string_view text, Want want, const JsonDictCodec::Limits& limits) {
    // Files saved by some editors start with a UTF-8 byte order mark, which JSON readers may skip.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Before the document, so that it goes after it.
    const ParserTrim trimAfter;
    ondemand::parser& parser = threadParser();
    simdjson::padded_string padded(text);
    ondemand::document doc;
    if (parser.iterate(padded).get(doc) != simdjson::SUCCESS) return nullptr;
    ondemand::json_type type;
    if (doc.type().get(type) != simdjson::SUCCESS) return nullptr;

    if (want == Want::ObjectOnly && type != ondemand::json_type::object) return nullptr;

    Budget budget{limits.maxDepth, limits.maxValues};
    // The document's containers and texts share blocks that go back to the heap at once.
    engine::DocumentArena::Scope arena(text.size() * kObjectBytesPerTextByte);
    engine::Ref* result = nullptr;
    bool ok = false;
    if (type == ondemand::json_type::object) {
        ondemand::object object;
        if (doc.get_object().get(object) != simdjson::SUCCESS) return nullptr;
        if (want != Want::Array)
            ok = readContainer<engine::Dictionary>(
                &result, [&](engine::Dictionary* d) { return readMembers(object, 2, budget, d); });
        else
            ok = readContainer<engine::Array>(&result,
                                              [&](engine::Array* a) { return readMemberValues(object, 2, budget, a); });
    } else if (type == ondemand::json_type::array) {
        ondemand::array array;
        if (doc.get_array().get(array) != simdjson::SUCCESS) return nullptr;
        if (want == Want::Array) {
            ok = readContainer<engine::Array>(&result,
                                              [&](engine::Array* a) { return readElements(array, 2, budget, a); });
        } else {
            // Array elements have no names: an empty dictionary, once the text proved to be JSON.
            ok = readElements(array, 2, budget, nullptr);
            if (ok) result = new engine::Dictionary();
        }
    } else {
        // A lone scalar is JSON but holds no members or elements.
        std::string_view token;
        if (doc.raw_json_token().get(token) != simdjson::SUCCESS) return nullptr;
        token = trim(token);
        if (token != trim(text)) return nullptr;
        std::string_view scalar;
        if (type == ondemand::json_type::string) ok = doc.get_string().get(scalar) == simdjson::SUCCESS;
        else ok = scalarText(type, token, scalar);
        if (!ok) return nullptr;
        if (want == Want::Dictionary) return new engine::Dictionary();
        return new engine::Array();
    }
    // Anything after the top container (a second value, a stray bracket) makes the text unparsable.
    if (ok && doc.current_location().error() != simdjson::OUT_OF_BOUNDS) ok = false;
    if (!ok) {
        if (result) result->release();
        return nullptr;
    }
    return result;
}

std::optional<std::map<std::string, JsonDictCodec::Kind>> readKinds(std::string_view text,
                                                                    const JsonDictCodec::Limits& limits) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const ParserTrim trimAfter;
    ondemand::parser& parser = threadParser();
    simdjson::padded_string padded(text);
    ondemand::document doc;
    if (parser.iterate(padded).get(doc) != simdjson::SUCCESS) return std::nullopt;
    ondemand::json_type type;
    if (doc.type().get(type) != simdjson::SUCCESS || type != ondemand::json_type::object) return std::nullopt;
    ondemand::object object;
    if (doc.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    Budget budget{limits.maxDepth, limits.maxValues};
    std::map<std::string, JsonDictCodec::Kind> kinds;
    for (auto item : object) {
        ondemand::field field;
        if (std::move(item).get(field) != simdjson::SUCCESS) return std::nullopt;
        std::string_view key;
        if (field.unescaped_key().get(key) != simdjson::SUCCESS) return std::nullopt;
        ondemand::json_type kind;
        if (field.value().type().get(kind) != simdjson::SUCCESS) return std::nullopt;
        if (!readValue(field.value(), 2, budget, nullptr)) return std::nullopt;
        kinds[std::string(key)] = kind == ondemand::json_type::object  ? JsonDictCodec::Kind::Object
                                  : kind == ondemand::json_type::array ? JsonDictCodec::Kind::Array
                                                                       : JsonDictCodec::Kind::Scalar;
    }
    if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) return std::nullopt;
    return kinds;
}

// ---- splitting an object text into its members ----

constexpr std::size_t kNoEnd = std::string_view::npos;

std::size_t skipSpace(std::string_view t, std::size_t i) {
    while (i < t.size() && isJsonSpace(t[i])) ++i;
    return i;
}

// One past the closing quote of the string opening at t[open], or kNoEnd. Most strings are short names
// and codes: a plain forward walk (an escape skips the byte after it) costs less than a search call.
std::size_t stringEnd(std::string_view t, std::size_t open) {
    const char* p = t.data();
    const std::size_t n = t.size();
    std::size_t i = open + 1;
    while (i < n) {
        const char c = p[i];
        if (c == '"') return i + 1;
        i += c == '\\' ? 2 : 1;
    }
    return kNoEnd;
}

// The bytes a container scan stops at: quotes and brackets.
struct ScanStops {
    bool stop[256] = {};
    constexpr ScanStops() {
        for (unsigned char c : {'"', '{', '}', '[', ']'}) stop[c] = true;
    }
};
constexpr ScanStops kScanStops;

// Where a container scan stands: its depth, and whether it is inside a text (and right after a
// backslash there).
struct ScanState {
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
};

// Scans t[i, end) byte by byte; the position one past the container's closing bracket, or kNoEnd.
std::size_t scanBytes(const char* p, std::size_t i, std::size_t end, ScanState& state) {
    for (; i < end; ++i) {
        const char c = p[i];
        if (state.inText) {
            if (state.escaped) state.escaped = false;
            else if (c == '\\') state.escaped = true;
            else if (c == '"') state.inText = false;
            continue;
        }
        if (!kScanStops.stop[static_cast<unsigned char>(c)]) continue;
        if (c == '"') state.inText = true;
        else if (c == '{' || c == '[') ++state.depth;
        else if (--state.depth == 0) return i + 1;
    }
    return kNoEnd;
}

#if defined(__SSE2__)
// The bits of the 64 bytes at p that equal c.
std::uint64_t bytesEqual(const char* p, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted))))
                << (16 * k);
    }
    return bits;
}

// The bytes escaped by a backslash, given the backslashes among 64 bytes; `pending` says the first byte
// is escaped by the block before and becomes whether this block's last backslash escapes the next one.
// A run of backslashes escapes the byte after it when its length is odd: adding a run's first bit
// carries past its end, so the run's end lands on the other parity than its start exactly then.
std::uint64_t escapedBytes(std::uint64_t backslashes, bool& pending) {
    constexpr std::uint64_t kEven = 0x5555555555555555ULL;
    const std::uint64_t carried = pending ? 1 : 0;
    const std::uint64_t runs = backslashes & ~carried;
    const std::uint64_t starts = runs & ~(runs << 1);
    const std::uint64_t evenStartEnds = (runs + (starts & kEven)) & ~runs;
    const std::uint64_t oddStartEnds = (runs + (starts & ~kEven)) & ~runs;
    const int tail = runs == ~0ULL ? 64 : __builtin_clzll(~runs);
    pending = (tail & 1) != 0;
    return (evenStartEnds & ~kEven) | (oddStartEnds & kEven) | carried;
}

// Each bit the parity of the bits up to and including it: set from an opening quote up to the byte
// before its closing quote.
std::uint64_t prefixParity(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}
#endif

// One past the closing bracket of the container opening at t[i], or kNoEnd. Sections are long: 64 bytes
// are classified at a time, and only the last few go byte by byte. (Outside texts a backslash is no
// JSON; there the two ways may cut differently, and the read of the cut value refuses it either way.)
std::size_t containerEnd(std::string_view t, std::size_t i) {
    const char* p = t.data();
    const std::size_t n = t.size();
    ScanState state;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const std::uint64_t escaped = escapedBytes(bytesEqual(p + i, '\\'), state.escaped);
        const std::uint64_t quotes = bytesEqual(p + i, '"') & ~escaped;
        const std::uint64_t inText = prefixParity(quotes) ^ (state.inText ? ~0ULL : 0);
        state.inText = (inText >> 63) != 0;
        const std::uint64_t opens = (bytesEqual(p + i, '{') | bytesEqual(p + i, '[')) & ~inText;
        const std::uint64_t closes = (bytesEqual(p + i, '}') | bytesEqual(p + i, ']')) & ~inText;
        // Brackets are few beside the texts: walking their bits costs less than counting them (the
        // baseline instruction set has no bit count).
        for (std::uint64_t marks = opens | closes; marks; marks &= marks - 1) {
            const int k = __builtin_ctzll(marks);
            if ((opens >> k) & 1) ++state.depth;
            else if (--state.depth == 0) return i + static_cast<std::size_t>(k) + 1;
        }
    }
#endif
    return scanBytes(p, i, n, state);
}

// One past the end of the value starting at t[i] (a container by its brackets, a string by its quotes,
// a scalar up to the next delimiter), or kNoEnd; the value itself is checked when it is read.
std::size_t valueEnd(std::string_view t, std::size_t i) {
    if (i >= t.size()) return kNoEnd;
    const char c = t[i];
    if (c == '"') return stringEnd(t, i);
    if (c == '{' || c == '[') return containerEnd(t, i);
    while (i < t.size() && !isJsonSpace(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != '"' &&
           t[i] != '{' && t[i] != '[' && t[i] != ':')
        ++i;
    return i;
}

template <class Container>
Container* finish(engine::Ref* owned) {
    auto* container = owned ? static_cast<Container*>(owned) : new Container();
    container->autorelease();
    return container;
}

// Writes containers straight to formatted text (four-space indent, as the server logs expect), with no
// intermediate tree. A container inside itself, or nested past the depth limit, is left out together
// with its member name; objects of no JSON kind are left out the same way.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : m_out(out) {}

    // False when the value has no JSON form here (nothing is written).
    bool value(const engine::Ref* value, int level) {
        if (const auto* text = dynamic_cast<const engine::String*>(value)) {
            string(text->getString());
            return true;
        }
        if (const auto* array = dynamic_cast<const engine::Array*>(value)) return this->array(array, level);
        if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) return object(dictionary, level);
        return false;
    }

    bool object(const engine::Dictionary* dictionary, int level) {
        if (!enter(dictionary)) return false;
        const bool intKeys = dictionary->keyType() == engine::Dictionary::KeyType::Int;
        m_out += '{';
        bool any = false;
        for (const auto& element : *dictionary) {
            if (!writable(element.getObject())) continue;
            separate(any, level + 1);
            if (intKeys) string(std::to_string(element.getIntKey()));
            else string(element.getStrKey());
            m_out += ": ";
            value(element.getObject(), level + 1);
        }
        close(any, level, '}');
        return true;
    }

    bool array(const engine::Array* array, int level) {
        if (!enter(array)) return false;
        m_out += '[';
        bool any = false;
        for (const engine::Ref* element : *array) {
            if (!writable(element)) continue;
            separate(any, level + 1);
            value(element, level + 1);
        }
        close(any, level, ']');
        return true;
    }

private:
    // Whether value() would write the value: a text, or a container that may be entered.
    bool writable(const engine::Ref* value) {
        if (dynamic_cast<const engine::String*>(value)) return true;
        if (!dynamic_cast<const engine::Array*>(value) && !dynamic_cast<const engine::Dictionary*>(value)) return false;
        if (m_path.size() >= static_cast<std::size_t>(JsonDictCodec::kMaxDepth)) {
            engine::log(engine::LogLevel::Error, "JSON writer: nesting deeper than %d left out",
                        JsonDictCodec::kMaxDepth);
            return false;
        }
        if (std::find(m_path.begin(), m_path.end(), value) != m_path.end()) {
            engine::log(engine::LogLevel::Error, "JSON writer: a container holding itself left out");
            return false;
        }
        return true;
    }

    // The container stays on the path while it is written; writable() has checked it may be entered.
    bool enter(const engine::Ref* container) {
        m_path.push_back(container);
        return true;
    }

    void separate(bool& any, int level) {
        m_out += any ? ",\n" : "\n";
        any = true;
        m_out.append(static_cast<std::size_t>(level) * 4, ' ');
    }

    void close(bool any, int level, char bracket) {
        m_path.pop_back();
        if (any) {
            m_out += '\n';
            m_out.append(static_cast<std::size_t>(level) * 4, ' ');
        }
        m_out += bracket;
    }

    // A JSON string: quotes, backslashes and control characters escaped, other UTF-8 kept as it is;
    // an invalid byte sequence becomes U+FFFD (a byte that cannot start a character is dropped, a
    // sequence broken off is replaced and the byte that broke it read again).
    void string(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
        m_out += '"';
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const std::size_t n = s.size();
        std::size_t i = 0;
        while (i < n) {
            // A run of bytes that need nothing is copied at once.
            std::size_t run = i;
            while (run < n && p[run] >= 0x20 && p[run] < 0x80 && p[run] != '"' && p[run] != '\\') ++run;
            if (run > i) {
                m_out.append(s.data() + i, run - i);
                i = run;
                if (i >= n) break;
            }
            const unsigned char c = p[i];
            if (c < 0x80) {
                switch (c) {
                    case '"': m_out += "\\\""; break;
                    case '\\': m_out += "\\\\"; break;
                    case '\b': m_out += "\\b"; break;
                    case '\f': m_out += "\\f"; break;
                    case '\n': m_out += "\\n"; break;
                    case '\r': m_out += "\\r"; break;
                    case '\t': m_out += "\\t"; break;
                    default: {
                        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                        m_out.append(escaped, sizeof escaped);
                    }
                }
                ++i;
                continue;
            }
            std::size_t length = 0;
            unsigned char low = 0x80, high = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) length = 2;
            else if (c == 0xE0) length = 3, low = 0xA0;
            else if (c == 0xED) length = 3, high = 0x9F;
            else if (c >= 0xE1 && c <= 0xEF) length = 3;
            else if (c == 0xF0) length = 4, low = 0x90;
            else if (c == 0xF4) length = 4, high = 0x8F;
            else if (c >= 0xF1 && c <= 0xF3) length = 4;
            if (length == 0) {
                m_out += kReplacement;
                ++i;
                continue;
            }
            std::size_t k = 1;
            for (; k < length; ++k) {
                if (i + k >= n) break;
                const unsigned char next = p[i + k];
                if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) break;
            }
            if (k == length) {
                m_out.append(s.data() + i, length);
                i += length;
            } else {
                m_out += kReplacement;
                if (i + k >= n) break;  // broken off by the end of the text
                i += k;
            }
        }
        m_out += '"';
    }

    std::string& m_out;
    std::vector<const engine::Ref*> m_path;
};

}  // namespace

std::string JsonDictCodec::serializeDictionary(const engine::Dictionary* dictionary) {
    std::string out;
    TextWriter writer(out);
    if (!dictionary || !writer.object(dictionary, 0)) out = "{}";
    return out;
}

std::string JsonDictCodec::serializeDictionary(const engine::Array* array) {
    std::string out;
    TextWriter writer(out);
    if (!array || !writer.array(array, 0)) out = "[]";
    return out;
}

engine::Dictionary* JsonDictCodec::deserializeAsStr(const engine::String* text) {
    engine::Ref* read = text ? readDocument(text->getString(), Want::Dictionary, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsStr");
    return finish<engine::Dictionary>(read);
}

engine::Dictionary* JsonDictCodec::deserializeAsConstChar(const char* text) {
    engine::Ref* read = text ? readDocument(std::string_view(text), Want::Dictionary, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsConstChar");
    return finish<engine::Dictionary>(read);
}

engine::Array* JsonDictCodec::deserializeAsStrForArray(const engine::String* text) {
    engine::Ref* read = text ? readDocument(text->getString(), Want::Array, Limits{}) : nullptr;
    if (!read) LUMIVANE_JSON_ASSERT_BOX("deserializeAsStrForArray");
    return finish<engine::Array>(read);
}

std::optional<std::map<std::string, JsonDictCodec::Kind>> JsonDictCodec::memberKinds(std::string_view text,
                                                                                     const Limits& limits) {
    return readKinds(text, limits);
}

engine::Array* JsonDictCodec::deserializeArray(std::string_view text) {
    engine::Ref* read = readDocument(text, Want::Array, Limits{});
    return read ? finish<engine::Array>(read) : nullptr;
}

engine::Dictionary* JsonDictCodec::deserializeObject(std::string_view text) {
    return deserializeObject(text, Limits{});
}

engine::Dictionary* JsonDictCodec::deserializeObject(std::string_view text, const Limits& limits) {
    engine::Ref* read = readDocument(text, Want::ObjectOnly, limits);
    return read ? finish<engine::Dictionary>(read) : nullptr;
}

JsonDictCodec::ObjectMembers::ObjectMembers(std::string_view text) : ObjectMembers(text, Limits{}) {}

JsonDictCodec::ObjectMembers::ObjectMembers(std::string_view text, const Limits& limits)
    : m_maxDepth(limits.maxDepth), m_valuesLeft(limits.maxValues) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    m_textEnd = text.data() + text.size();
    std::size_t i = skipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return;
    i = skipSpace(text, i + 1);
    bool first = true;
    for (;;) {
        if (i >= text.size()) return;
        if (text[i] == '}') {
            if (!first) return;  // a comma before the end
            break;
        }
        if (text[i] != '"') return;
        const std::size_t keyEnd = stringEnd(text, i);
        if (keyEnd == kNoEnd) return;
        const std::string_view name = text.substr(i + 1, keyEnd - i - 2);
        // Names with escapes, control bytes or broken UTF-8 are left to the whole-text reader.
        if (name.find('\\') != std::string_view::npos ||
            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }) ||
            !simdjson::validate_utf8(name.data(), name.size()))
            return;
        i = skipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return;
        i = skipSpace(text, i + 1);
        const std::size_t end = valueEnd(text, i);
        if (end == kNoEnd || end == i) return;
        const std::string_view value = text.substr(i, end - i);
        m_values[name] = value;
        m_unread.push_back(value);
        i = skipSpace(text, end);
        first = false;
        if (i < text.size() && text[i] == ',') {
            i = skipSpace(text, i + 1);
            if (i < text.size() && text[i] == '}') return;  // a comma before the end
            continue;
        }
        if (i >= text.size() || text[i] != '}') return;
        break;
    }
    if (skipSpace(text, i + 1) != text.size()) return;
    m_split = true;
}

bool JsonDictCodec::ObjectMembers::holdsArray(std::string_view name) const {
    auto found = m_values.find(name);
    return found != m_values.end() && found->second.front() == '[';
}

const std::string_view* JsonDictCodec::ObjectMembers::take(std::string_view name) {
    auto found = m_values.find(name);
    if (found == m_values.end()) return nullptr;
    const std::string_view& value = found->second;
    std::erase_if(m_unread, [&](std::string_view v) { return v.data() == value.data(); });
    return &value;
}

bool JsonDictCodec::ObjectMembers::readInto(std::string_view name, engine::Dictionary* into) {
    const std::string_view* value = take(name);
    return !value || read(*value, into, name);
}

bool JsonDictCodec::ObjectMembers::checkUnread() {
    std::vector<std::string_view> unread;
    unread.swap(m_unread);
    for (std::string_view value : unread)
        if (!read(value, nullptr, {})) return false;
    return true;
}

namespace {

// Reads a standalone value text as a member of the whole text would be read: at member depth, counted
// against the budget. `made` gets one owned reference (null when validating only). `readable`: the
// bytes from the value's start that may be read; a container with the parser's padding past its end
// within them is read in place, with no copy.
bool readMemberText(std::string_view value, std::size_t readable, Budget& budget, engine::Ref** made) {
    constexpr int kMemberDepth = 2;
    if (kMemberDepth > budget.maxDepth) return false;
    ondemand::parser& parser = threadParser();
    const bool inPlace = readable >= value.size() + simdjson::SIMDJSON_PADDING && !value.empty() &&
                         (value.front() == '{' || value.front() == '[');
    simdjson::padded_string padded;
    if (!inPlace) padded = simdjson::padded_string(value);
    ondemand::document doc;
    auto iterated = inPlace ? parser.iterate(value.data(), value.size(), readable) : parser.iterate(padded);
    if (std::move(iterated).get(doc) != simdjson::SUCCESS) return false;
    ondemand::json_type type;
    if (doc.type().get(type) != simdjson::SUCCESS) return false;
    engine::DocumentArena::Scope arena(value.size() * kObjectBytesPerTextByte);
    if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
        ondemand::value root;
        if (doc.get_value().get(root) != simdjson::SUCCESS || !readValue(root, kMemberDepth, budget, made))
            return false;
        if (doc.current_location().error() == simdjson::OUT_OF_BOUNDS) return true;
        if (made && *made) (*made)->release();
        if (made) *made = nullptr;
        return false;
    }
    if (!budget.take()) {
        engine::log(engine::LogLevel::Error, "JSON text holds too many values");
        return false;
    }
    // A scalar member: its text was cut exactly at its ends.
    std::string_view text;
    if (type == ondemand::json_type::string) {
        if (doc.get_string().get(text) != simdjson::SUCCESS) return false;
    } else {
        std::string_view token;
        if (doc.raw_json_token().get(token) != simdjson::SUCCESS || trim(token) != value ||
            !scalarText(type, value, text))
            return false;
    }
    if (made) *made = newText(text);
    return true;
}

// A long list is read in pieces of about this many bytes, each its own small parse, so the parse's
// buffers stay a few times the piece and not a few times the list.
constexpr std::size_t kListPieceBytes = 16 * 1024;

// Whether a list is long enough to be read in pieces.
bool isLongList(std::string_view value) { return value.size() > 2 * kListPieceBytes && value.front() == '['; }

// The elements of a list, cut into pieces of whole elements of about kListPieceBytes each (the text
// between the brackets); false when the list does not split cleanly.
bool splitList(std::string_view list, std::vector<std::string_view>& pieces) {
    std::size_t i = skipSpace(list, 1);
    std::size_t pieceStart = i;
    if (i < list.size() && list[i] == ']') return false;  // short lists never come here
    for (;;) {
        const std::size_t end = valueEnd(list, i);
        if (end == kNoEnd || end == i) return false;
        i = skipSpace(list, end);
        if (i >= list.size()) return false;
        if (list[i] == ']') {
            pieces.push_back(list.substr(pieceStart, end - pieceStart));
            return skipSpace(list, i + 1) == list.size();
        }
        if (list[i] != ',') return false;
        if (end - pieceStart >= kListPieceBytes) {
            pieces.push_back(list.substr(pieceStart, end - pieceStart));
            pieceStart = skipSpace(list, i + 1);
        }
        i = skipSpace(list, i + 1);
    }
}

// A piece of a list as a list text of its own, with the parser's padding.
void bracketPiece(std::string_view elements, std::string& piece) {
    piece.reserve(elements.size() + 2 + simdjson::SIMDJSON_PADDING);
    piece.assign(1, '[').append(elements).append(1, ']');
}

// The elements of a long list read piece by piece into one list; false when the list does not split
// cleanly or a piece does not parse (the caller then takes the text as unparsable).
bool readLongList(std::string_view list, Budget& budget, engine::Ref** made) {
    std::vector<std::string_view> pieces;
    if (!splitList(list, pieces)) return false;
    engine::Array* whole = made ? new engine::Array() : nullptr;
    // One storage for all pieces: each piece's objects go on filling the blocks of the one before.
    engine::DocumentArena::Scope arena(list.size() * kObjectBytesPerTextByte);
    std::string piece;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        bracketPiece(pieces[k], piece);
        engine::Ref* part = nullptr;
        // The list itself counts once, as in the whole text: each further piece gives its count back.
        if (k > 0) ++budget.valuesLeft;
        if (!readMemberText(piece, piece.capacity(), budget, made ? &part : nullptr)) {
            if (whole) whole->release();
            return false;
        }
        if (whole) {
            whole->addObjectsFromArray(static_cast<engine::Array*>(part));
            part->release();
        }
    }
    if (made) *made = whole;
    return true;
}

using Field = JsonDictCodec::ObjectMembers::Field;
using RowVisitor = JsonDictCodec::ObjectMembers::RowVisitor;

// Depths as in the whole text: a member (a section) at 2, its rows at 3, their fields at 4.
constexpr int kRowDepth = 3;
constexpr int kFieldDepth = 4;

// A name given twice keeps its later value in the later place, as a dictionary read of the row does. A
// bit per name shape spares the search for almost every field.
void addField(std::vector<Field>& fields, std::uint64_t& shapes, const Field& field) {
    const std::string_view name = field.name;
    const std::uint64_t bit =
        1ULL << ((name.size() * 7 + (name.empty() ? 0 : static_cast<unsigned char>(name.back()))) & 63);
    if (shapes & bit) std::erase_if(fields, [&](const Field& f) { return f.name == name; });
    shapes |= bit;
    fields.push_back(field);
}

// A string's text when it holds no escape: its own bytes, which the parse has checked (UTF-8, no control
// byte), so it needs no copy; nothing when it must be unescaped. `text` starts after the opening quote.
std::optional<std::string_view> plainText(const char* text, const char* end) {
    for (const char* p = text; p < end; ++p) {
        if (*p == '"') return std::string_view(text, static_cast<std::size_t>(p - text));
        if (*p == '\\') return std::nullopt;
    }
    return std::nullopt;
}

// One field's value: checked and counted as the readers would, its text kept as they would keep it, a
// container's JSON text cut from the document (which ends at `end`).
bool readField(ondemand::value& value, const char* end, Budget& budget, Field& out) {
    ondemand::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) return false;
    if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
        const char* start = value.raw_json_token().data();
        if (!readValue(value, kFieldDepth, budget, nullptr)) return false;
        const std::string_view rest(start, static_cast<std::size_t>(end - start));
        const std::size_t length = valueEnd(rest, 0);
        if (length == kNoEnd) return false;
        out.kind = type == ondemand::json_type::object ? JsonDictCodec::Kind::Object : JsonDictCodec::Kind::Array;
        out.text = rest.substr(0, length);
        return true;
    }
    if (!budget.enter(kFieldDepth)) return false;
    out.kind = JsonDictCodec::Kind::Scalar;
    if (type == ondemand::json_type::string) {
        if (const auto plain = plainText(value.raw_json_token().data() + 1, end)) {
            out.text = *plain;
            return true;
        }
        return value.get_string().get(out.text) == simdjson::SUCCESS;
    }
    return scalarText(type, trim(value.raw_json_token()), out.text);
}

// The rows of one list document (a whole list, or a piece of one between brackets), handed to visit as
// they are read; `position` counts every element.
bool readRowDocument(std::string_view list, std::size_t readable, Budget& budget, int& position,
                     std::vector<Field>& fields, const RowVisitor& visit) {
    ondemand::parser& parser = rowParser();
    const bool inPlace = readable >= list.size() + simdjson::SIMDJSON_PADDING;
    simdjson::padded_string padded;
    if (!inPlace) padded = simdjson::padded_string(list);
    const char* end = (inPlace ? list.data() : padded.data()) + list.size();
    ondemand::document doc;
    auto iterated = inPlace ? parser.iterate(list.data(), list.size(), readable) : parser.iterate(padded);
    if (std::move(iterated).get(doc) != simdjson::SUCCESS) return false;
    ondemand::array rows;
    if (doc.get_array().get(rows) != simdjson::SUCCESS) return false;
    for (auto item : rows) {
        ondemand::value element;
        ondemand::json_type type;
        if (std::move(item).get(element) != simdjson::SUCCESS || element.type().get(type) != simdjson::SUCCESS)
            return false;
        const int at = position++;
        if (type != ondemand::json_type::object) {
            if (!readValue(element, kRowDepth, budget, nullptr)) return false;
            continue;
        }
        ondemand::object row;
        if (!budget.enter(kRowDepth) || element.get_object().get(row) != simdjson::SUCCESS) return false;
        fields.clear();
        std::uint64_t shapes = 0;
        for (auto member : row) {
            ondemand::field field;
            Field read{};
            if (std::move(member).get(field) != simdjson::SUCCESS) return false;
            if (const auto plain = plainText(field.key().raw(), end)) read.name = *plain;
            else if (field.unescaped_key().get(read.name) != simdjson::SUCCESS) return false;
            if (!readField(field.value(), end, budget, read)) return false;
            addField(fields, shapes, read);
        }
        visit(at, fields);
    }
    return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

// A list member's rows, piece by piece when it is long; the list itself counts once, as in the whole text.
bool readRowList(std::string_view list, std::size_t readable, Budget& budget, const RowVisitor& visit) {
    constexpr int kMemberDepth = 2;
    if (!budget.enter(kMemberDepth)) return false;
    int position = 0;
    std::vector<Field> fields;
    if (!isLongList(list)) return readRowDocument(list, readable, budget, position, fields, visit);
    std::vector<std::string_view> pieces;
    if (!splitList(list, pieces)) return false;
    std::string piece;
    for (std::string_view elements : pieces) {
        bracketPiece(elements, piece);
        if (!readRowDocument(piece, piece.capacity(), budget, position, fields, visit)) return false;
    }
    return true;
}

}  // namespace

JsonDictCodec::ObjectMembers::~ObjectMembers() { trimThreadBuffers(); }

void JsonDictCodec::releaseThreadBuffers() {
    threadParser() = ondemand::parser();
    rowParser() = ondemand::parser();
    t_scratch.members.clear();
    t_scratch.elements.clear();
}

bool JsonDictCodec::ObjectMembers::read(std::string_view value, engine::Dictionary* into, std::string_view name) {
    Budget budget{m_maxDepth, m_valuesLeft};
    engine::Ref* made = nullptr;
    const bool ok = isLongList(value) ? readLongList(value, budget, into ? &made : nullptr)
                                      : readMemberText(value, static_cast<std::size_t>(m_textEnd - value.data()),
                                                       budget, into ? &made : nullptr);
    m_valuesLeft = budget.valuesLeft;
    if (!ok) return false;
    if (into) {
        into->setObject(made, name);
        made->release();
    }
    return true;
}

bool JsonDictCodec::ObjectMembers::readRows(std::string_view name, const RowVisitor& visit) {
    const std::string_view* value = take(name);
    if (!value) return true;
    if (value->front() != '[') return read(*value, nullptr, name);
    Budget budget{m_maxDepth, m_valuesLeft};
    const bool ok = readRowList(*value, static_cast<std::size_t>(m_textEnd - value->data()), budget, visit);
    m_valuesLeft = budget.valuesLeft;
    return ok;
}
