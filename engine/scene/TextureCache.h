// The shared texture cache: one texture per picture file, looked up by file name or full path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Texture2D.h"

namespace engine {

// Keys are full paths (FileUtils::fullPathForFilename of the name given); every lookup and removal first
// resolves the name the same way and falls back to the text as given, so "ck_001.png" and its full path
// name the same entry. Textures added under a key of the caller's choosing (addTexture) are found by that
// key only. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and restores the default format (tests).
    static void destroyInstance();

    // The cached texture for the picture, loading it on first use; null when the picture is missing or
    // unreadable (nothing is cached then).
    Texture2D* addImage(std::string_view fileName);
    // Caches a texture made elsewhere (raw pixels, downloaded data) under key, replacing an older one.
    void addTexture(Texture2D* texture, std::string_view key);
    Texture2D* textureForKey(std::string_view key) const;
    void removeTextureForKey(std::string_view key);
    void removeTexture(Texture2D* texture);
    // Drops the textures only the cache still holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Re-reads every picture's header, as after the graphics context was lost; counted in
    // getReloadAllCount.
    void reloadAllTextures();
    unsigned int getReloadAllCount() const { return m_reloadAll; }

    std::size_t count() const { return m_entries.size(); }
    // Keys in the order they were added.
    std::vector<std::string> keys() const;
    // One line per texture (key, size, format, references) and a total, for the log.
    std::string getCachedTextureInfo() const;
    void dumpCachedTextureInfo() const;

    // Format given to textures loaded from now on (RGBA8888 by default).
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

private:
    struct Entry {
        std::string key;
        Texture2D* texture;
    };
    TextureCache() = default;
    ~TextureCache();
    long find(std::string_view key) const;
    long findResolved(std::string_view name) const;

    std::vector<Entry> m_entries;
    unsigned int m_reloadAll = 0;
};

}  // namespace engine
