// The shared sprite-frame cache: frames by name, loaded from sprite-sheet property lists or added by hand.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

// A sheet is a property list with a "frames" dictionary (frame name -> frame dictionary) and an optional
// "metadata" dictionary whose "format" selects the frame keys:
//   0  x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   1  frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}"
//   2  as 1, plus rotated (true/false)
//   3  textureRect "{{x,y},{w,h}}" (its size is replaced by spriteSize), spriteOffset, spriteSourceSize,
//      textureRotated, and aliases (other names of the frame)
// All numbers are pixels. The texture is the one given, else metadata "realTextureFileName" or
// "textureFileName" (looked up beside the sheet first, then through the file utilities), else the sheet's
// name with ".plist" replaced by ".png". A sheet that cannot be read, names an unknown format, has a frame
// with a missing or malformed key, or whose texture is missing, adds nothing and returns false.
//
// Names are case-sensitive. A frame name loaded again (from any sheet) replaces the older frame. Sheets are
// known by their full path; loading a sheet whose frames are all still cached does nothing.
// Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    bool addSpriteFramesWithFile(std::string_view plist);
    bool addSpriteFramesWithFile(std::string_view plist, std::string_view textureFileName);
    bool addSpriteFramesWithFile(std::string_view plist, Texture2D* texture);
    // A frame added by hand belongs to no sheet.
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);

    // Null when neither a frame nor an alias has that name.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    bool hasSpriteFrame(std::string_view name) const { return spriteFrameByName(name) != nullptr; }
    bool isSheetLoaded(std::string_view plist) const;

    void removeSpriteFrameByName(std::string_view name);
    // Removes the frames this sheet added that no later sheet or call replaced (also once its file is gone).
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops the frames only the cache still holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    std::size_t count() const;
    // Frame names in the order they were added.
    std::vector<std::string> frameNames() const;

private:
    SpriteFrameCache();
    ~SpriteFrameCache();
    bool loadSheet(const std::string& fullPath, Texture2D* texture, std::string_view textureFileName);
    void eraseName(const std::string& name);
    std::string fullPathOf(std::string_view plist) const;
    // The full path a sheet was loaded under, also when its file has gone since.
    std::string sheetKey(std::string_view plist) const;

    Dictionary* m_frames;
    std::unordered_map<std::string, std::string> m_aliases;    // alias -> frame name
    std::unordered_map<std::string, std::string> m_source;     // frame name -> sheet full path ("" by hand)
    std::map<std::string, std::vector<std::string>> m_sheets;  // sheet full path -> names it added
};

}  // namespace engine
