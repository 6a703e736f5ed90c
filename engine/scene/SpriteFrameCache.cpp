// Sprite-frame cache and sprite-sheet loading.
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/GeometryText.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// Reads sprite-sheet plists into named frames and finds them again by name or alias. loadSheet
// parses the whole sheet and gets its texture before it changes the cache. m_frames holds the
// frames, m_source the sheet that last supplied each name, m_sheets the names each sheet listed,
// and m_aliases the frame name behind an alias. A later sheet can take over a name, so an entry in
// m_sheets counts only while m_source agrees. Removals of single frames go through eraseName,
// which keeps m_frames and m_source in step.
SpriteFrameCache* s_cache = nullptr;

// One sheet entry, held until the whole sheet has parsed. The numbers are those of the plist and
// go to SpriteFrame as pixels.
struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Point offset;
    Size original;
    std::vector<std::string> aliases;
};

// Leaves out untouched on failure, so a caller's default stands. Text after a leading number is
// ignored ("12px" gives 12), while infinity and NaN are refused.
bool number(const Dictionary* d, const char* key, float& out) {
    const auto* s = dynamic_cast<const String*>(d->objectForKey(key));
    if (!s || s->empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s->getCString(), &end);
    if (end == s->getCString() || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool flag(const Dictionary* d, const char* key) {
    const auto* s = dynamic_cast<const String*>(d->objectForKey(key));
    return s && s->boolValue();
}

bool parseFrame(const Dictionary* d, int format, ParsedFrame& f) {
    switch (format) {
        case 0: {
            float x, y, w, h, ox = 0, oy = 0, sw = 0, sh = 0;
            if (!number(d, "x", x) || !number(d, "y", y) || !number(d, "width", w) || !number(d, "height", h))
                return false;
            // The offsets are optional: a failed read leaves the zeros set above.
            number(d, "offsetX", ox);
            number(d, "offsetY", oy);
            if (!number(d, "originalWidth", sw)) sw = w;
            if (!number(d, "originalHeight", sh)) sh = h;
            f.rect = Rect(x, y, w, h);
            f.offset = Point(ox, oy);
            // The sign is dropped, so an original width of -64 counts as 64 and passes the check
            // in sane.
            f.original = Size(std::fabs(sw), std::fabs(sh));
            return true;
        }
        case 1:
        case 2:
            if (!rectFromString(d->valueForKey("frame")->getString(), f.rect)) return false;
            if (!pointFromString(d->valueForKey("offset")->getString(), f.offset)) return false;
            if (!sizeFromString(d->valueForKey("sourceSize")->getString(), f.original)) return false;
            // Format 1 ignores a rotated key; only format 2 reads it.
            f.rotated = format == 2 && flag(d, "rotated");
            return true;
        case 3: {
            Size spriteSize;
            if (!sizeFromString(d->valueForKey("spriteSize")->getString(), spriteSize)) return false;
            if (!pointFromString(d->valueForKey("spriteOffset")->getString(), f.offset)) return false;
            if (!sizeFromString(d->valueForKey("spriteSourceSize")->getString(), f.original)) return false;
            if (!rectFromString(d->valueForKey("textureRect")->getString(), f.rect)) return false;
            // Only the origin of textureRect is used; the size comes from spriteSize. Both must
            // still parse.
            f.rect.size = spriteSize;
            f.rotated = flag(d, "textureRotated");
            if (const auto* aliases = dynamic_cast<const Array*>(d->objectForKey("aliases")))
                for (Ref* a : *aliases)
                    if (const auto* s = dynamic_cast<const String*>(a)) f.aliases.push_back(s->getString());
            return true;
        }
        default: return false;
    }
}

// Zero sizes pass and negative ones fail, which rejects the whole sheet.
bool sane(const ParsedFrame& f) {
    return f.rect.size.width >= 0 && f.rect.size.height >= 0 && f.original.width >= 0 && f.original.height >= 0;
}

// Keeps the slash so that a file name can be appended directly: "ui/menu.plist" gives "ui/", and a
// path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_cache) s_cache = new SpriteFrameCache();
    return s_cache;
}

void SpriteFrameCache::destroyInstance() {
    delete s_cache;
    s_cache = nullptr;
}

SpriteFrameCache::SpriteFrameCache() : m_frames(new Dictionary()) {}

SpriteFrameCache::~SpriteFrameCache() { m_frames->release(); }

std::string SpriteFrameCache::fullPathOf(std::string_view plist) const {
    return FileUtils::getInstance()->fullPathForFilename(plist);
}

// Sheets are keyed by full path, so different spellings of one file meet in one entry. An empty
// result means that no sheet matches.
std::string SpriteFrameCache::sheetKey(std::string_view plist) const {
    std::string full = fullPathOf(plist);
    if (!full.empty() || plist.empty()) return full;
    // The file may be gone since (a removed download): match the name against the sheets we loaded.
    std::string suffix = "/" + std::string(plist);
    // The leading slash in the suffix makes the match start at a whole path component:
    // "menu.plist" finds "/data/ui/menu.plist" but not "/data/mainmenu.plist". The size test keeps
    // the subtraction from wrapping below zero.
    for (const auto& [path, names] : m_sheets)
        if (path == plist ||
            (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0))
            return path;
    return std::string();
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    return addSpriteFramesWithFile(plist, std::string_view());
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureFileName) {
    std::string full = fullPathOf(plist);
    if (full.empty()) {
        logText(LogLevel::Error, "sprite sheet not found: " + std::string(plist));
        return false;
    }
    return loadSheet(full, nullptr, textureFileName);
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, Texture2D* texture) {
    std::string full = fullPathOf(plist);
    if (full.empty() || !texture) {
        logText(LogLevel::Error, "sprite sheet not found or no texture: " + std::string(plist));
        return false;
    }
    return loadSheet(full, texture, std::string_view());
}

// A sheet counts as loaded only while every name it listed still comes from it. Removing or
// replacing a single frame makes this false, and the next load then reads the file again.
bool SpriteFrameCache::isSheetLoaded(std::string_view plist) const {
    auto it = m_sheets.find(sheetKey(plist));
    if (it == m_sheets.end()) return false;
    for (const std::string& name : it->second) {
        auto src = m_source.find(name);
        if (src == m_source.end() || src->second != it->first) return false;
    }
    return true;
}

bool SpriteFrameCache::loadSheet(const std::string& fullPath, Texture2D* texture, std::string_view textureFileName) {
    // The shortcut applies only when no texture object is given; with one, the frames are always
    // rebuilt on that texture. A texture file name alone does not force a reload.
    if (!texture && isSheetLoaded(fullPath)) return true;
    Dictionary* root = readPlistDictionary(fullPath);
    if (!root) return false;  // the reader logged why
    auto* frames = dynamic_cast<Dictionary*>(root->objectForKey("frames"));
    auto* metadata = dynamic_cast<Dictionary*>(root->objectForKey("metadata"));
    if (!frames) {
        logText(LogLevel::Error, "sprite sheet has no frames: " + fullPath);
        return false;
    }
    // A sheet without metadata is read as format 0.
    int format = metadata ? metadata->valueForKey("format")->intValue() : 0;
    if (format < 0 || format > 3) {
        logText(LogLevel::Error, "sprite sheet of unknown format " + std::to_string(format) + ": " + fullPath);
        return false;
    }

    // All entries are parsed before the first is stored, so one malformed frame rejects the sheet
    // and leaves the cache as it was.
    std::vector<ParsedFrame> parsed;
    for (const auto& e : *frames) {
        ParsedFrame f;
        f.name = e.getStrKey();
        const auto* d = dynamic_cast<const Dictionary*>(e.getObject());
        if (!d || !parseFrame(d, format, f) || !sane(f)) {
            logText(LogLevel::Error, "malformed frame \"" + f.name + "\" in sprite sheet " + fullPath);
            return false;
        }
        parsed.push_back(std::move(f));
    }

    if (!texture) {
        // The texture name is taken from the caller, then realTextureFileName, then
        // textureFileName. If all are empty, the plist's own path is used: "/data/ui/menu.plist"
        // gives "/data/ui/menu.png".
        std::string name(textureFileName);
        if (name.empty() && metadata) {
            name = metadata->valueForKey("realTextureFileName")->getString();
            if (name.empty()) name = metadata->valueForKey("textureFileName")->getString();
        }
        if (name.empty()) {
            name = fullPath;
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0) name.resize(name.size() - 6);
            name += ".png";
        } else if (name.front() != '/') {
            // A relative name is tried in the plist's folder first; if no file is there, the name
            // goes to the texture cache unchanged.
            std::string beside = folderOf(fullPath) + name;
            if (FileUtils::getInstance()->isFileExist(beside)) name = beside;
        }
        texture = TextureCache::getInstance()->addImage(name);
        if (!texture) {
            logText(LogLevel::Error, "texture of sprite sheet missing: " + fullPath);
            return false;
        }
    }

    std::vector<std::string> names;
    for (const ParsedFrame& f : parsed) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.original);
        // Clears whatever held this name before. The name may remain in another sheet's list, but
        // m_source now points here, so removing that other sheet leaves this frame alone.
        eraseName(f.name);
        m_frames->setObject(frame, f.name);
        m_source[f.name] = fullPath;
        // The alias stores the frame's name, not the frame, so it follows a later replacement. If
        // two sheets use the same alias, the last one loaded wins.
        for (const std::string& alias : f.aliases) m_aliases[alias] = f.name;
        names.push_back(f.name);
    }
    m_sheets[fullPath] = std::move(names);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (!frame || name.empty()) return;
    std::string key(name);
    eraseName(key);
    m_frames->setObject(frame, key);
    // The name no longer belongs to a sheet, so removeSpriteFramesFromFile passes over it. A sheet
    // that had supplied it stops counting as loaded.
    m_source[key] = std::string();
}

// A real frame name wins over an equal alias. Aliases are followed one step only, and one whose
// frame was removed gives null. The frame is returned without an extra retain.
SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    if (auto* f = static_cast<SpriteFrame*>(m_frames->objectForKey(name))) return f;
    auto it = m_aliases.find(std::string(name));
    return it == m_aliases.end() ? nullptr : static_cast<SpriteFrame*>(m_frames->objectForKey(it->second));
}

// Aliases and sheet lists are left alone: an alias works again once its frame name is added back,
// and isSheetLoaded notices the missing name through m_source.
void SpriteFrameCache::eraseName(const std::string& name) {
    m_frames->removeObjectForKey(name);
    m_source.erase(name);
}

// An alias removes the frame it stands for, so the frame's real name and its other aliases stop
// resolving too. Unknown names are ignored.
void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    std::string key(name);
    if (!m_frames->objectForKey(key)) {
        auto it = m_aliases.find(key);
        if (it == m_aliases.end()) return;
        key = it->second;
    }
    eraseName(key);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    auto it = m_sheets.find(sheetKey(plist));
    if (it == m_sheets.end()) return;
    for (const std::string& name : it->second) {
        auto src = m_source.find(name);
        // Skips names that were taken over. If sheets A and B both list "star" and B was loaded
        // last, removing A keeps B's "star".
        if (src != m_source.end() && src->second == it->first) eraseName(name);
    }
    m_sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    if (!texture) return;
    // Names are gathered first because erasing while walking m_frames would disturb the iteration.
    std::vector<std::string> doomed;
    for (const auto& e : *m_frames)
        if (static_cast<SpriteFrame*>(e.getObject())->getTexture() == texture) doomed.push_back(e.getStrKey());
    for (const std::string& name : doomed) eraseName(name);
}

// A retain count of 1 means that only the cache holds the frame. Sprites copy a frame's data
// without retaining it, so a frame on screen can be dropped here; the sprite keeps showing it, but
// a lookup by name fails until the sheet is loaded again.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> doomed;
    for (const auto& e : *m_frames)
        if (e.getObject()->retainCount() == 1) doomed.push_back(e.getStrKey());
    for (const std::string& name : doomed) eraseName(name);
}

// The four tables are emptied together, so no alias or sheet entry outlives the frames it refers
// to.
void SpriteFrameCache::removeSpriteFrames() {
    m_frames->removeAllObjects();
    m_aliases.clear();
    m_source.clear();
    m_sheets.clear();
}

// Counts real frames; aliases are not included, nor do they appear in frameNames.
std::size_t SpriteFrameCache::count() const { return m_frames->count(); }

std::vector<std::string> SpriteFrameCache::frameNames() const {
    std::vector<std::string> out;
    for (const auto& e : *m_frames) out.push_back(e.getStrKey());
    return out;
}

}  // namespace engine
