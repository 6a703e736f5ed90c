// Reading and checking a TMX tile map file with pugixml.
#include "engine/scene/TMXMapInfo.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Inflate.h"
#include "engine/scene/Texture2D.h"

namespace engine {
namespace {

// The whole attribute as a decimal integer; nullopt when absent, empty or not all digits.
std::optional<long long> integerOf(const pugi::xml_attribute& a) {
    if (!a) return std::nullopt;
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
    return value;
}

std::optional<long long> integerOf(const pugi::xml_node& node, const char* name) {
    return integerOf(node.attribute(name));
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Built by appends: a literal plus a temporary string draws a false overlap warning from GCC 12.
std::string inQuotes(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// An absolute path with no "." or ".." part and no doubled separator: its own lexically normal form,
// whose parts can be compared as text.
bool isPlainAbsolute(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t next = std::min(path.find('/', i + 1), path.size());
        const std::string_view part = path.substr(i + 1, next - i - 1);
        if ((part.empty() && next != path.size()) || part == "." || part == "..") return false;
        i = next;
    }
    return true;
}

// Whether the file at path, with its "." and ".." parts resolved, lies inside a folder the game reads its
// own files from (the writable path, the search paths, the resource root).
bool insideGameFolders(const std::string& path) {
    namespace fs = std::filesystem;
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty()) return false;
    const bool plainFile = isPlainAbsolute(full) && full.back() != '/';
    std::optional<fs::path> file;  // normalised only when a folder needs it
    std::vector<std::string> bases = files->getSearchPaths();
    bases.push_back(files->getWritablePath());
    for (const std::string& base : bases) {
        if (plainFile && isPlainAbsolute(base)) {
            // The common case, as text: the folder ("/a/b/" as "/a/b") then a separator and more.
            const std::string_view folder = std::string_view(base).substr(0, base.size() - (base.back() == '/'));
            if (full.size() > folder.size() + 1 && full.compare(0, folder.size(), folder) == 0 &&
                full[folder.size()] == '/')
                return true;
            continue;
        }
        fs::path folder = fs::path(base).lexically_normal();
        if (folder.empty()) continue;
        if (!folder.has_filename()) folder = folder.parent_path();  // "/a/b/" as "/a/b"
        if (!file) file = fs::path(full).lexically_normal();
        auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file->begin(), file->end());
        if (inFolder == folder.end() && inFile != file->end()) return true;
    }
    return false;
}

// Whether every GID (flag bits dropped) is 0 or inside the run of tile sets that follow the first one
// without a gap, which is every map's case but hostile ones: one range test per tile that the compiler
// turns into vector code, where the exact search below costs a branch or two per tile. Kept out of
// line: inlined into parse, the loop is left scalar.
[[gnu::noinline]] bool allInFirstRun(const std::vector<std::uint32_t>& tiles,
                                     const std::vector<TMXTilesetInfo>& tilesets) {
    if (tilesets.empty()) return false;
    const std::uint32_t first = tilesets.front().firstGid;
    std::uint32_t end = first;
    for (const TMXTilesetInfo& t : tilesets) {
        if (t.firstGid != end) break;
        end += t.tileCount;  // at most kTMXGidMask + 1: counts are checked against their firstgid
    }
    // GIDs without their flags, firstgid and end all lie in 0 .. 2^28: signed compares, which every
    // vector unit has, are exact.
    const auto low = static_cast<std::int32_t>(first), high = static_cast<std::int32_t>(end);
    std::int32_t outside = 0;
    if (low == 1) {
        // The usual first tile set: 0 and every GID below the end pass.
        for (const std::uint32_t stored : tiles) outside |= static_cast<std::int32_t>(stored & kTMXGidMask) >= high;
        return outside == 0;
    }
    for (const std::uint32_t stored : tiles) {
        const auto gid = static_cast<std::int32_t>(stored & kTMXGidMask);
        outside |= static_cast<std::int32_t>(gid >= high) |
                   (static_cast<std::int32_t>(gid < low) & static_cast<std::int32_t>(gid != 0));
    }
    return outside == 0;
}

}  // namespace

bool TMXMapInfo::fail(std::string message) {
    m_error = std::move(message);
    return false;
}

const TMXTilesetInfo* TMXMapInfo::tilesetFor(const std::vector<TMXTilesetInfo>& tilesets, std::uint32_t gid) {
    gid &= kTMXGidMask;
    if (gid == 0) return nullptr;
    // The last tile set starting at or below the GID is the only one that may hold it.
    auto after = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                                  [](std::uint32_t g, const TMXTilesetInfo& t) { return g < t.firstGid; });
    if (after == tilesets.begin()) return nullptr;
    const TMXTilesetInfo& candidate = *std::prev(after);
    return candidate.holds(gid) ? &candidate : nullptr;
}

bool TMXMapInfo::parse(std::string xml, std::string_view folder) {
    m_error.clear();
    tilesets.clear();
    layers.clear();

    // Parsed where it lies: the values are read out of the text before it goes.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer_inplace(xml.data(), xml.size());
    if (!parsed)
        return fail(std::string("bad XML at byte ") + std::to_string(parsed.offset) + ": " + parsed.description());
    pugi::xml_node map = doc.child("map");
    if (!map) return fail("no <map> element");

    const std::string_view orient = map.attribute("orientation").value();
    if (orient == "orthogonal") orientation = TMXOrientation::Orthogonal;
    else if (orient == "isometric") orientation = TMXOrientation::Isometric;
    else if (orient == "hexagonal") orientation = TMXOrientation::Hexagonal;
    else if (orient == "staggered") orientation = TMXOrientation::Staggered;
    else return fail("unknown orientation " + inQuotes(orient));
    if (map.attribute("infinite").as_int() != 0) return fail("infinite maps are not supported");

    auto side = [](std::optional<long long> v) { return v && *v > 0 && *v <= kMaxSide; };
    const auto width = integerOf(map, "width"), height = integerOf(map, "height");
    const auto tw = integerOf(map, "tilewidth"), th = integerOf(map, "tileheight");
    if (!side(width) || !side(height)) return fail("map width and height must be whole numbers from 1 to 4096");
    if (!side(tw) || !side(th)) return fail("tile width and height must be whole numbers from 1 to 4096");
    mapSize = Size(static_cast<float>(*width), static_cast<float>(*height));
    tileSize = Size(static_cast<float>(*tw), static_cast<float>(*th));

    std::uint64_t nextFree = 1;  // the lowest GID a further tile set may start at
    for (pugi::xml_node ts : map.children("tileset")) {
        TMXTilesetInfo info;
        info.name = ts.attribute("name").value();
        auto label = [&info] { return "tile set " + inQuotes(info.name); };
        if (ts.attribute("source")) return fail(label() + " is in an external file, which is not read");
        const auto first = integerOf(ts, "firstgid");
        if (!first || *first < static_cast<long long>(nextFree) || *first > static_cast<long long>(kTMXGidMask))
            return fail(label() + " needs a firstgid above the GIDs of the tile sets before it");
        const auto stw = integerOf(ts, "tilewidth"), sth = integerOf(ts, "tileheight");
        if (!side(stw) || !side(sth)) return fail(label() + " needs a tile width and height from 1 to 4096");
        info.firstGid = static_cast<std::uint32_t>(*first);
        info.tileSize = Size(static_cast<float>(*stw), static_cast<float>(*sth));
        const long long spacing = ts.attribute("spacing") ? integerOf(ts, "spacing").value_or(-1) : 0;
        const long long margin = ts.attribute("margin") ? integerOf(ts, "margin").value_or(-1) : 0;
        if (spacing < 0 || spacing > kMaxSide || margin < 0 || margin > kMaxSide)
            return fail(label() + " has a bad spacing or margin");
        info.spacing = static_cast<int>(spacing);
        info.margin = static_cast<int>(margin);

        pugi::xml_node image = ts.child("image");
        info.imageSource = image.attribute("source").value();
        if (!info.imageSource.empty())
            info.imagePath =
                info.imageSource.front() == '/' ? info.imageSource : std::string(folder) + info.imageSource;
        // The map comes from outside: it may name a picture of the game, never any other file.
        FileUtils* files = FileUtils::getInstance();
        if (!info.imagePath.empty() && !insideGameFolders(info.imagePath) && files->isFileExist(info.imagePath)) {
            logText(LogLevel::Warn, label() + ": picture " + inQuotes(info.imageSource) +
                                        " lies outside the game's folders and is not read");
            info.imagePath.clear();
        }
        const auto iw = integerOf(image, "width"), ih = integerOf(image, "height");
        if (iw && ih && *iw > 0 && *ih > 0 && *iw <= 65535 && *ih <= 65535)
            info.imageSize = Size(static_cast<float>(*iw), static_cast<float>(*ih));
        // Map editors often name only the picture: its own header gives the size.
        if (info.imageSize.width <= 0 && !ts.attribute("tilecount") && !info.imagePath.empty()) {
            unsigned int pw = 0, ph = 0;
            const std::optional<std::string> picture = files->getFileData(info.imagePath);
            if (picture && Texture2D::imageSizeFromData(*picture, pw, ph) && pw > 0 && ph > 0)
                info.imageSize = Size(static_cast<float>(pw), static_cast<float>(ph));
            else
                return fail(label() + " has neither a tilecount nor an image size, and its picture " +
                            inQuotes(info.imageSource) + " is missing or unreadable");
        }

        long long count = -1;
        if (auto given = integerOf(ts, "tilecount")) {
            count = *given;
        } else if (info.imageSize.width > 0) {
            const long long step = *stw + info.spacing, stepY = *sth + info.spacing;
            const long long cols =
                (static_cast<long long>(info.imageSize.width) - 2 * info.margin + info.spacing) / step;
            const long long rows =
                (static_cast<long long>(info.imageSize.height) - 2 * info.margin + info.spacing) / stepY;
            count = cols > 0 && rows > 0 ? cols * rows : 0;
        }
        if (count < 0) return fail(label() + " has neither a tilecount nor an image size");
        if (count > static_cast<long long>(kTMXGidMask) - *first + 1) return fail(label() + " has too many tiles");
        info.tileCount = static_cast<std::uint32_t>(count);
        nextFree = static_cast<std::uint64_t>(*first) + static_cast<std::uint64_t>(count);
        tilesets.push_back(std::move(info));
    }

    std::size_t totalTiles = 0;
    std::string bytes;                 // one layer's decoded base64, its room kept for the next
    std::optional<Inflater> inflater;  // set up at the first compressed layer
    for (pugi::xml_node layer : map.children("layer")) {
        TMXLayerInfo info;
        info.name = layer.attribute("name").value();
        auto label = [&info] { return "layer " + inQuotes(info.name); };
        const pugi::xml_attribute lwText = layer.attribute("width"), lhText = layer.attribute("height");
        const auto lw = lwText ? integerOf(lwText) : width;
        const auto lh = lhText ? integerOf(lhText) : height;
        if (!side(lw) || !side(lh)) return fail(label() + " needs a width and height from 1 to 4096");
        info.layerSize = Size(static_cast<float>(*lw), static_cast<float>(*lh));
        const std::size_t count = static_cast<std::size_t>(*lw) * static_cast<std::size_t>(*lh);
        if (count > kMaxTiles - totalTiles) return fail("the layers hold more than 16777216 tiles together");
        totalTiles += count;

        if (pugi::xml_attribute visible = layer.attribute("visible")) {
            const std::string_view v = visible.value();
            if (v != "0" && v != "1") return fail(label() + " has visible " + inQuotes(v) + " (0 or 1)");
            info.visible = v == "1";
        }
        if (pugi::xml_attribute opacity = layer.attribute("opacity")) {
            char* end = nullptr;
            const char* text = opacity.value();
            const double o = std::strtod(text, &end);
            if (end == text || *end != '\0' || !std::isfinite(o) || o < 0 || o > 1)
                return fail(label() + " has opacity " + inQuotes(text) + " (a number from 0 to 1)");
            info.opacity = static_cast<unsigned char>(std::lround(o * 255));
        }

        pugi::xml_node data = layer.child("data");
        if (!data) return fail(label() + " has no <data>");
        if (data.child("chunk")) return fail(label() + " is in chunks (an infinite map), which is not read");
        const std::string_view encoding = data.attribute("encoding").value();
        const std::string_view compression = data.attribute("compression").value();
        info.tiles.reserve(count);

        if (encoding == "csv" || encoding.empty()) {
            if (!compression.empty())
                return fail(label() + " has compression " + inQuotes(compression) + " without base64");
        }
        if (encoding == "csv") {
            const std::string_view text = data.child_value();
            std::size_t i = 0;
            for (;;) {
                while (i < text.size() && isSpace(text[i])) ++i;
                if (i == text.size()) break;
                std::uint32_t gid = 0;
                auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), gid);
                if (ec != std::errc()) return fail(label() + " has CSV data that is not all numbers");
                if (info.tiles.size() == count)
                    return fail(label() + " has more than " + std::to_string(count) + " tiles");
                info.tiles.push_back(gid);
                i = static_cast<std::size_t>(ptr - text.data());
                while (i < text.size() && isSpace(text[i])) ++i;
                if (i == text.size()) break;
                if (text[i] != ',') return fail(label() + " has CSV data that is not all numbers");
                ++i;
            }
        } else if (encoding == "base64") {
            if (!decodeBase64(data.child_value(), bytes)) return fail(label() + " has broken base64 data");
            // Little-endian GIDs: the bytes go straight into the tile array, on this host already in order.
            info.tiles.resize(count);
            std::size_t produced = bytes.size();
            if (compression == "zlib" || compression == "gzip") {
                if (!inflater) inflater.emplace();
                if (!inflater->inflateInto(bytes, info.tiles.data(), count * 4, produced))
                    return fail(label() + " has " + std::string(compression) +
                                " data that is broken or longer than the layer");
            } else if (!compression.empty()) {
                return fail(label() + " has unknown compression " + inQuotes(compression));
            } else if (produced == count * 4) {
                std::memcpy(info.tiles.data(), bytes.data(), produced);
            }
            if (produced != count * 4)
                return fail(label() + " has " + std::to_string(produced / 4) + " tiles of data for " +
                            std::to_string(count));
            if constexpr (std::endian::native == std::endian::big)
                for (std::uint32_t& gid : info.tiles) gid = __builtin_bswap32(gid);
        } else if (encoding.empty()) {
            for (pugi::xml_node tile : data.children("tile")) {
                const auto gid = tile.attribute("gid") ? integerOf(tile, "gid") : std::optional<long long>(0);
                if (!gid || *gid < 0 || *gid > 0xFFFFFFFFll) return fail(label() + " has a <tile> without a valid gid");
                if (info.tiles.size() == count)
                    return fail(label() + " has more than " + std::to_string(count) + " tiles");
                info.tiles.push_back(static_cast<std::uint32_t>(*gid));
            }
        } else {
            return fail(label() + " has unknown encoding " + inQuotes(encoding));
        }
        if (info.tiles.size() != count)
            return fail(label() + " has " + std::to_string(info.tiles.size()) + " tiles of data for " +
                        std::to_string(count));

        if (allInFirstRun(info.tiles, tilesets)) {
            layers.push_back(std::move(info));
            continue;
        }
        const TMXTilesetInfo* last = nullptr;  // layers mostly use one tile set
        for (std::size_t t = 0; t < count; ++t) {
            const std::uint32_t gid = info.tiles[t] & kTMXGidMask;
            if (gid == 0 || (last && last->holds(gid))) continue;
            if (!(last = tilesetFor(tilesets, gid)))
                return fail(label() + " has GID " + std::to_string(gid) + " at tile " + std::to_string(t) +
                            ", outside every tile set");
        }
        layers.push_back(std::move(info));
    }
    return true;
}

}  // namespace engine
