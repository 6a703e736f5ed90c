// Picture sizes from file headers, failures that give no texture, and the texture cache's keys and purges.
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;
using namespace testsupport;

using TextureTest = SpriteTestBase;

// Runs good and broken pictures through one table. A case writes its files, loads the picture
// through the cache and through a sprite, and then checks either the size or that nothing was
// made.
TEST_F(TextureTest, SizeComesFromThePictureHeaderAndBadPicturesGiveNoTexture) {
    std::string png = pngBytes(300, 7);
    std::string noSof = jpegBytes(10, 10);
    // The search is given the length 2, so exactly the two marker bytes are compared.
    noSof.erase(noSof.find("\xff\xc0", 0, 2), 19);                 // frame header gone: the scan comes first
    std::string truncatedSof = jpegBytes(640, 480).substr(0, 98);  // inside the frame header
    std::string zeroWide = pngBytes(1, 5);
    // A PNG has its width in bytes 16 to 19, after the 8-byte signature and the 4-byte length and
    // 4-byte type of the first chunk. The height in bytes 20 to 23 stays 5, so only the width is
    // zero. For the same reason the 20-byte cut in the table below keeps the width but loses the
    // height.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    struct Case {
        const char* name;
        std::string bytes;  // empty: not written
        // Text with width and height for a picture that needs its size from outside, written next
        // to it as name plus ".size"; null writes no such file.
        const char* sideFile;
        unsigned int w, h;  // 0: creation fails
    } cases[] = {
        {"role.png", "", nullptr, 128, 32},  // shipped test picture
        {"wide.png", png, nullptr, 300, 7},
        {"photo.jpg", jpegBytes(640, 480), nullptr, 640, 480},
        {"progressive.jpg", jpegBytes(33, 2000, true), nullptr, 33, 2000},
        {"sheet.pvr.ccz", pvrCczBytes(), "256 128\n", 256, 128},
        {"named-png.jpg", png, nullptr, 300, 7},  // the header decides, not the name
        {"nowhere.png", "", nullptr, 0, 0},
        {"short.png", png.substr(0, 20), nullptr, 0, 0},
        {"zero.png", zeroWide, nullptr, 0, 0},
        {"noframe.jpg", noSof, nullptr, 0, 0},
        {"cut.jpg", truncatedSof, nullptr, 0, 0},
        {"text.png", "just some text, no picture", nullptr, 0, 0},
        {"nosize.pvr.ccz", pvrCczBytes(), nullptr, 0, 0},
        {"badsize.pvr.ccz", pvrCczBytes(), "0 64", 0, 0},
        {"junk.pvr.ccz", "not compressed", "64 64", 0, 0},
    };
    // Set up before the loop so that it collects the errors of all cases.
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files go to the writable path before the load; a case without bytes relies on a shipped
        // picture or on there being none.
        if (!c.bytes.empty()) {
            ASSERT_TRUE(writeWritable(c.name, c.bytes));
        }
        if (c.sideFile) {
            ASSERT_TRUE(writeWritable(std::string(c.name) + ".size", c.sideFile));
        }
        Texture2D* t = TextureCache::getInstance()->addImage(c.name);
        Sprite* s = Sprite::create(c.name);
        if (c.w == 0) {
            EXPECT_EQ(t, nullptr);
            EXPECT_EQ(s, nullptr);
            // A failed load must leave no entry behind, or a later lookup would find a key without
            // a picture.
            EXPECT_EQ(TextureCache::getInstance()->textureForKey(c.name), nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getPixelsWide(), c.w);
        EXPECT_EQ(t->getPixelsHigh(), c.h);
        ASSERT_NE(s, nullptr);
        // The sprite must share the cached texture and not load the picture a second time.
        EXPECT_EQ(s->getTexture(), t);
        EXPECT_EQ(s->getContentSize(), Size(float(c.w), float(c.h)));
    }
    // Nine cases in the table have size 0, from nowhere.png to junk.pvr.ccz. They are loaded
    // twice, through the cache and the sprite, so there may be more than nine errors.
    EXPECT_GE(logs.count(LogLevel::Error), 9);  // each failure says why
}

TEST_F(TextureTest, ContentSizeIsInPointsUnderDoubleDensity) {
    // Set before the load; at factor 2 the 128 x 32 pixels become 64 x 16 points.
    director()->setContentScaleFactor(2);
    Texture2D* t = TextureCache::getInstance()->addImage("role.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(64, 16));
    EXPECT_EQ(t->getContentSizeInPixels(), Size(128, 32));
}

TEST_F(TextureTest, CacheKeysLookupsAndPurges) {
    TextureCache* cache = TextureCache::getInstance();
    ASSERT_TRUE(writeWritable("ck_001.png", pngBytes(10, 10)));
    ASSERT_TRUE(writeWritable("zb.pvr.ccz", pvrCczBytes()));
    ASSERT_TRUE(writeWritable("zb.pvr.ccz.size", "64 32"));
    Texture2D* ck = cache->addImage("ck_001.png");
    Texture2D* zb = cache->addImage("zb.pvr.ccz");
    Texture2D* role = cache->addImage("role.png");
    ASSERT_TRUE(ck && zb && role);
    // A second load under the same name returns the texture already held.
    EXPECT_EQ(cache->addImage("ck_001.png"), ck);
    std::string full = FileUtils::getInstance()->fullPathForFilename("ck_001.png");
    // The short name and the full path lead to the same entry, because the full path is the key.
    EXPECT_EQ(cache->textureForKey(full), ck);
    EXPECT_EQ(cache->addImage(full), ck);
    // The keys come back in the order of loading, not sorted: zb is listed before role.
    EXPECT_EQ(cache->keys(),
              (std::vector<std::string>{full, FileUtils::getInstance()->fullPathForFilename("zb.pvr.ccz"),
                                        FileUtils::getInstance()->fullPathForFilename("role.png")}));

    char key[32];
    // The key is put together in a local buffer, so the entry has to be found by its text and not
    // by the address of the string.
    std::snprintf(key, sizeof key, "%s.pvr.ccz", "zb");
    cache->removeTextureForKey(key);
    EXPECT_EQ(cache->textureForKey("zb.pvr.ccz"), nullptr);
    cache->removeTextureForKey("never-added.png");  // harmless
    // Three textures less zb; the unknown key changed nothing.
    EXPECT_EQ(cache->count(), 2u);

    // A sprite keeps its texture through a purge of unused ones.
    RefPtr<Sprite> holder(Sprite::create("role.png"));
    // Releases what the pool still holds, so that temporary references do not make a texture look
    // used. The sprite survives because holder keeps it.
    AutoreleasePool::getInstance()->clear();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("ck_001.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("role.png"), role);
    EXPECT_EQ(holder->getTexture(), role);

    // A texture dropped by the cache lives on in its sprite; a new addImage loads a new one.
    cache->removeAllTextures();
    EXPECT_EQ(cache->count(), 0u);
    // The sprite's reference alone keeps the texture alive once the cache is empty.
    EXPECT_EQ(holder->getTexture()->getPixelsWide(), 128u);
    EXPECT_NE(cache->addImage("role.png"), nullptr);
    EXPECT_EQ(cache->count(), 1u);
}

TEST_F(TextureTest, ReloadRereadsHeadersAndDefaultFormatAppliesToNewTextures) {
    TextureCache* cache = TextureCache::getInstance();
    ASSERT_TRUE(writeWritable("bg.png", pngBytes(20, 10)));
    Texture2D* bg = cache->addImage("bg.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getPixelFormat(), PixelFormat::RGBA8888);

    // The same name now has another picture; the cached texture knows nothing of it until it is
    // reloaded.
    ASSERT_TRUE(writeWritable("bg.png", pngBytes(40, 30)));
    cache->reloadAllTextures();
    EXPECT_EQ(cache->getReloadAllCount(), 1u);
    EXPECT_EQ(bg->getReloadCount(), 1u);
    // The reload changes the texture in place, so pointers handed out earlier, such as bg, see the
    // new size.
    EXPECT_EQ(bg->getPixelsWide(), 40u);

    // A picture gone since keeps its last size.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile("bg.png"));
    // Started after the first reload, so the one warning counted belongs to the missing file.
    LogCapture logs;
    cache->reloadAllTextures();
    EXPECT_EQ(bg->getPixelsWide(), 40u);
    EXPECT_EQ(logs.count(LogLevel::Warn), 1);

    TextureCache::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    Texture2D* later = cache->addImage("role.png");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getPixelFormat(), PixelFormat::RGBA4444);
    // The new default touches only textures made after it; bg keeps the format it was created
    // with.
    EXPECT_EQ(bg->getPixelFormat(), PixelFormat::RGBA8888);
}

TEST_F(TextureTest, RawPixelsMustCoverTheirSize) {
    // 32 bytes are exactly enough for 4 x 4 pixels at 2 bytes each. RGBA8888 takes 4 bytes a pixel
    // and would need 64, so the same data is refused for it below.
    std::string pixels(4 * 4 * 2, '\0');
    Texture2D* t = Texture2D::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA4444, 4, 4, Size(4, 4));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getSource(), Texture2D::Source::RawPixels);
    EXPECT_EQ(Texture2D::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA8888, 4, 4, Size(4, 4)),
              nullptr);
    EXPECT_EQ(Texture2D::createWithData(nullptr, 0, PixelFormat::A8, 1, 1, Size(1, 1)), nullptr);
}
