// Sprite sheets in each frame format, frame lookups, removal by file and purges, and sheets that load nothing.
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;
using namespace testsupport;

using SpriteFrameCacheTest = SpriteTestBase;

namespace {

// Wraps ready-made key and value pairs into a complete property list. The text goes in unescaped,
// so callers pass valid XML fragments. With no metadata the whole section is left out, not written
// empty.
std::string sheet(const std::string& frames, const std::string& metadata = "") {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames + "</dict>" +
           (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") + "</dict></plist>";
}

// One frame entry in format 2. The rect string is passed through unchecked, which lets the
// bad-sheet cases supply malformed ones; the other fields are fixed and valid.
std::string format2Frame(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{10,10}</string></dict>";
}

// Generated sheets point at the same texture as role.plist, so they need no picture of their own.
const std::string kFormat2 = "<key>format</key><integer>2</integer><key>textureFileName</key><string>role.png</string>";

}  // namespace

TEST_F(SpriteFrameCacheTest, EveryFormatGivesTheSameFrame) {
    struct Case {
        const char* plist;
        const char* texture;  // given explicitly, or null for the sheet's own
        bool rotated;
    } cases[] = {
        {"format0.plist", "role.png", false},
        {"format1.plist", nullptr, false},  // format 1 has no rotation
        {"format2.plist", nullptr, true},
        {"format3.plist", nullptr, true},
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Loaded ahead of the sheets so that the pointer comparison below shows each format resolving
    // to this one cached texture.
    Texture2D* role = TextureCache::getInstance()->addImage("role.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // All the sheets define f.png. Without emptying the cache, a frame left by the previous
        // format could satisfy the lookup.
        cache->removeSpriteFrames();
        ASSERT_TRUE(c.texture ? cache->addSpriteFramesWithFile(c.plist, c.texture)
                              : cache->addSpriteFramesWithFile(c.plist));
        SpriteFrame* f = cache->spriteFrameByName("f.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getTexture(), role);
        EXPECT_EQ(f->getRect(), Rect(32, 0, 30, 28));
        EXPECT_EQ(f->getOffset(), Point(1, -2));
        EXPECT_EQ(f->getOriginalSize(), Size(34, 32));
        EXPECT_EQ(f->isRotated(), c.rotated);
        Sprite* s = Sprite::createWithSpriteFrameName("f.png");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), Size(34, 32));    // the untrimmed size
        EXPECT_EQ(s->getOffsetPosition(), Point(3, 0));  // (34-30)/2 + 1, (32-28)/2 - 2
    }
    // Format 3 names the real texture apart from the decorated one, and knows aliases.
    EXPECT_TRUE(cache->hasSpriteFrame("alias.png"));
    // This relies on format3.plist, the last case, still being loaded after the loop. An alias is
    // a second name for the same frame object, not a copy.
    EXPECT_EQ(cache->spriteFrameByName("alias.png"), cache->spriteFrameByName("f.png"));
}

TEST_F(SpriteFrameCacheTest, LookupsRemovalByFileAndPurges) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Its r2.png has the same name as a frame in role.plist but another rectangle, so the two can
    // be told apart after the replacement.
    ASSERT_TRUE(writeWritable(
        "other.plist",
        sheet(format2Frame("r2.png", "{{0,0},{10,10}}") + format2Frame("o.png", "{{10,0},{10,10}}"), kFormat2)));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("role.plist"));
    EXPECT_EQ(cache->frameNames(), (std::vector<std::string>{"r1.png", "r2.png", "r3.png", "r4.png"}));
    EXPECT_TRUE(cache->hasSpriteFrame("r3.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("R3.png"));  // names are case-sensitive
    EXPECT_EQ(cache->spriteFrameByName("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("r4.png")->getRect(), Rect(96, 0, 32, 32));

    // A later sheet replaces r2; removing the first sheet leaves r2 (no longer its own) alone.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("other.plist"));
    // A frame added by hand takes r1.png away from role.plist just as the later sheet took r2.png.
    SpriteFrame* mine = SpriteFrame::create("role.png", Rect(0, 0, 5, 5));
    cache->addSpriteFrame(mine, "r1.png");
    cache->removeSpriteFramesFromFile("role.plist");
    // Removal goes by which sheet a frame came from, so only r3.png and r4.png leave. The order
    // shows that a replaced name moves to the end: r2.png and o.png came with the second sheet,
    // then r1.png by hand.
    EXPECT_EQ(cache->frameNames(), (std::vector<std::string>{"r2.png", "o.png", "r1.png"}));
    EXPECT_EQ(cache->spriteFrameByName("r1.png"), mine);
    EXPECT_EQ(cache->spriteFrameByName("r2.png")->getRect(), Rect(0, 0, 10, 10));
    EXPECT_FALSE(cache->isSheetLoaded("role.plist"));

    // Loading the sheet again restores its frames, even after a partial purge.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("role.plist"));
    EXPECT_TRUE(cache->isSheetLoaded("role.plist"));
    // A sheet that has lost even one of its frames no longer counts as loaded, and adding it again
    // brings the missing frame back.
    cache->removeSpriteFrameByName("r3.png");
    EXPECT_FALSE(cache->isSheetLoaded("role.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("role.plist"));
    EXPECT_TRUE(cache->hasSpriteFrame("r3.png"));

    // Unused frames go; one an animation holds stays. A sprite holds its texture, not its frame.
    RefPtr<Animation> holder(Animation::createWithSpriteFrames({cache->spriteFrameByName("r4.png")}, 0.1f));
    RefPtr<Sprite> shown(Sprite::createWithSpriteFrameName("r3.png"));
    // References still waiting in the pool would make frames look used, so they are released
    // before the purge.
    AutoreleasePool::getInstance()->clear();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->frameNames(), (std::vector<std::string>{"r4.png"}));
    cache->removeSpriteFrames();
    holder.reset();
    TextureCache::getInstance()->removeUnusedTextures();
    // With the frames and the animation gone, the shown sprite alone still needs role.png, and
    // that is enough for the texture purge to spare it. The sprite also keeps its own copy of the
    // rectangle.
    EXPECT_NE(TextureCache::getInstance()->textureForKey("role.png"), nullptr);
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(shown->getTextureRect(), Rect(64, 0, 32, 32));

    // A downloaded sheet deleted from disk can still be unloaded by its name.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("other.plist"));
    ASSERT_TRUE(FileUtils::getInstance()->removeFile("other.plist"));
    // Unloading cannot read the list of names from the file any more, so the cache has to remember
    // which frames the sheet brought.
    cache->removeSpriteFramesFromFile("other.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("o.png"));
}

// A sheet is taken whole or not at all. In badrect.plist the valid a.png comes before the broken
// b.png, and it must not stay behind when the second frame fails.
TEST_F(SpriteFrameCacheTest, BadSheetsAddNothing) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"badrect.plist",
         sheet(format2Frame("a.png", "{{0,0},{10,10}}") + format2Frame("b.png", "{{0,0},{10}}"), kFormat2)},
        {"letters.plist", sheet(format2Frame("a.png", "{{0,0},{ten,10}}"), kFormat2)},
        {"negative.plist", sheet(format2Frame("a.png", "{{0,0},{-4,10}}"), kFormat2)},
        {"format7.plist",
         sheet(format2Frame("a.png", "{{0,0},{10,10}}"),
               "<key>format</key><integer>7</integer><key>textureFileName</key><string>role.png</string>")},
        {"notexture.plist",
         sheet(format2Frame("a.png", "{{0,0},{10,10}}"),
               "<key>format</key><integer>2</integer><key>textureFileName</key><string>gone.png</string>")},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frameisarray.plist", sheet("<key>a.png</key><array/>", kFormat2)},
        {"broken.plist", "<plist><dict><key>frames</key>"},
        {"missing.plist", ""},
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Four good frames are in place first, so a count of 4 after each failure shows that nothing
    // was added and nothing already loaded was lost.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("role.plist"));
    // Capturing starts after the good sheet, so only messages from the failing loads are counted.
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text means that no file is written, which makes missing.plist the case of a
        // sheet that does not exist.
        if (!c.text.empty()) {
            ASSERT_TRUE(writeWritable(c.name, c.text));
        }
        EXPECT_FALSE(cache->addSpriteFramesWithFile(c.name));
        EXPECT_EQ(cache->count(), 4u);
        EXPECT_FALSE(cache->hasSpriteFrame("a.png"));
    }
    // The total over the nine cases is compared, and a case may log more than one error. The cast
    // matches the signed count, since std::size is unsigned.
    EXPECT_GE(logs.count(LogLevel::Error), static_cast<int>(std::size(cases)));  // each says why
}
