// Texture cache by full picture path.
#include "engine/scene/TextureCache.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {
// Keeps textures alive between uses, so that a repeated request for a picture gets the texture
// already loaded. One instance, made on first use, holds a list of keys and textures; each entry
// owns one reference, retained when the texture goes in and released when it leaves. Loading
// searches by resolved path, while lookup and removal by name go through findResolved. Searches
// are linear, and nothing here locks.
TextureCache* s_cache = nullptr;
PixelFormat s_defaultFormat = PixelFormat::RGBA8888;
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_cache) s_cache = new TextureCache();
    return s_cache;
}

// The default format lives outside the instance, so deleting the cache would not reset it. The
// destructor releases the textures, and the next getInstance starts empty.
void TextureCache::destroyInstance() {
    delete s_cache;
    s_cache = nullptr;
    s_defaultFormat = PixelFormat::RGBA8888;
}

TextureCache::~TextureCache() { removeAllTextures(); }

void TextureCache::setDefaultAlphaPixelFormat(PixelFormat format) { s_defaultFormat = format; }
PixelFormat TextureCache::getDefaultAlphaPixelFormat() { return s_defaultFormat; }

long TextureCache::find(std::string_view key) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key == key) return static_cast<long>(i);
    return -1;
}

// The resolved path is tried first, then the name as given, which is how a key that matches no
// file is still found. The index returned holds only until the list next changes; -1 means no
// entry.
long TextureCache::findResolved(std::string_view name) const {
    if (name.empty()) return -1;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    long i = full.empty() ? -1 : find(full);
    return i >= 0 ? i : find(name);
}

Texture2D* TextureCache::addImage(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (full.empty()) {
        logText(LogLevel::Error, "picture not found: " + std::string(fileName));
        return nullptr;
    }
    long i = find(full);
    if (i >= 0) return m_entries[static_cast<std::size_t>(i)].texture;
    Texture2D* texture = Texture2D::createWithImageFile(full);
    if (!texture) return nullptr;
    // This is the cache's own reference, the one removeUnusedTextures later expects to be the
    // last.
    texture->retain();
    m_entries.push_back({full, texture});
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, std::string_view key) {
    if (!texture || key.empty()) return;
    // Retained before the old texture is released, because both may be the same object: a count of
    // 1 goes to 2 and back to 1, where the reverse order would destroy it at 0.
    texture->retain();
    long i = find(key);
    if (i >= 0) {
        Texture2D* old = m_entries[static_cast<std::size_t>(i)].texture;
        m_entries[static_cast<std::size_t>(i)].texture = texture;
        old->release();
        return;
    }
    m_entries.push_back({std::string(key), texture});
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    long i = findResolved(key);
    return i < 0 ? nullptr : m_entries[static_cast<std::size_t>(i)].texture;
}

void TextureCache::removeTextureForKey(std::string_view key) {
    long i = findResolved(key);
    if (i < 0) return;
    Texture2D* texture = m_entries[static_cast<std::size_t>(i)].texture;
    // The entry goes before the release, so the list never holds a pointer to a texture that the
    // release has destroyed.
    m_entries.erase(m_entries.begin() + i);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].texture != texture) continue;
        m_entries.erase(m_entries.begin() + static_cast<long>(i));
        texture->release();
        return;
    }
}

void TextureCache::removeUnusedTextures() {
    std::vector<Entry> kept;
    std::vector<Texture2D*> dropped;
    for (Entry& e : m_entries) {
        // A count of 1 is the cache's own reference. All entries are judged before any release, so
        // dropping one texture cannot affect the verdict on another.
        if (e.texture->retainCount() == 1) dropped.push_back(e.texture);
        else kept.push_back(std::move(e));
    }
    m_entries.swap(kept);
    for (Texture2D* t : dropped) t->release();
}

void TextureCache::removeAllTextures() {
    std::vector<Entry> old;
    // The list is emptied first, so the cache is already consistent while textures are being
    // destroyed.
    old.swap(m_entries);
    for (Entry& e : old) e.texture->release();
}

void TextureCache::reloadAllTextures() {
    ++m_reloadAll;
    for (Entry& e : m_entries)
        if (!e.texture->reload()) logText(LogLevel::Warn, "texture could not be reloaded: " + e.key);
}

std::vector<std::string> TextureCache::keys() const {
    std::vector<std::string> out;
    for (const Entry& e : m_entries) out.push_back(e.key);
    return out;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    unsigned long long bytes = 0;
    for (const Entry& e : m_entries) {
        const Texture2D* t = e.texture;
        // Widened before multiplying so large sizes do not overflow, and divided by 8 last so
        // formats under a byte per pixel count properly. 1024 x 1024 at 16 bits gives 2097152
        // bytes, shown as 2048.0 KB.
        unsigned long long b = static_cast<unsigned long long>(t->getPixelsWide()) * t->getPixelsHigh() *
                               bitsPerPixel(t->getPixelFormat()) / 8;
        bytes += b;
        char line[128];
        std::snprintf(line, sizeof line, " rc=%u %ux%u %s %.1f KB\n", t->retainCount(), t->getPixelsWide(),
                      t->getPixelsHigh(), pixelFormatName(t->getPixelFormat()), static_cast<double>(b) / 1024.0);
        // The key is appended outside the fixed buffer, since a path can be longer than the
        // buffer.
        out += "\"" + e.key + "\"" + line;
    }
    char total[96];
    std::snprintf(total, sizeof total, "%zu textures, %.2f MB", m_entries.size(),
                  static_cast<double>(bytes) / (1024.0 * 1024.0));
    return out + total;
}

void TextureCache::dumpCachedTextureInfo() const { logText(LogLevel::Debug, getCachedTextureInfo()); }

}  // namespace engine
