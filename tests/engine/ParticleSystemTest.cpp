// Particle systems from plists: settings, emission and duration stepped by the director, auto-removal,
// embedded pictures and files that give no system.
#include <zlib.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;
using namespace testsupport;

namespace {

using ParticleSystemTest = SpriteTestBase;

// Runs particle systems built from plists through loading, emission, stopping and removal, with
// time advanced by fixed steps so that particle counts can be worked out. The helpers before the
// tests build input for the embedded picture case: PNG bytes are gzipped, turned into base64 and
// placed in a small emitter plist. That plist is written to the writable folder and loaded by
// name. A system that cannot be built must come back as null with an error logged.
std::string gzip(const std::string& in) {
    z_stream z{};
    // Window bits 31 are 15, the largest window, plus 16, which tells zlib to write a gzip header
    // and trailer instead of its own.
    deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // Sized to the worst case plus some room, so one deflate call with Z_FINISH can write the
    // whole stream; the string is then cut to the bytes really written.
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Packs three bytes into 24 bits and emits them as four groups of six. Missing bytes count as zero
// and their characters become '='. The single byte "M" (77) gives 19 and 16, so "TQ==". Empty
// input gives an empty string.
std::string base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // The cast to unsigned char matters: a negative char would spread its sign bits over the
        // other bytes.
        unsigned int v = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        out += k[(v >> 18) & 63];
        out += k[(v >> 12) & 63];
        out += i + 1 < in.size() ? k[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? k[v & 63] : '=';
    }
    return out;
}

// A minimal emitter of 10 particles living 1 s. The extra text is pasted in unescaped, so it must
// be complete key and value pairs.
std::string emitter(const std::string& extra) {
    return "<plist><dict><key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>" +
           extra + "</dict></plist>";
}

}  // namespace

TEST_F(ParticleSystemTest, SettingsComeFromThePlist) {
    ParticleSystem* p = ParticleSystem::create("spark.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 20u);
    EXPECT_FLOAT_EQ(p->getDuration(), 1);
    EXPECT_FLOAT_EQ(p->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 40);  // 20 particles over a 0.5 s life
    EXPECT_EQ(p->getSourcePosition(), Point(10, 20));
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::additive());
    EXPECT_EQ(p->getTexture(), TextureCache::getInstance()->textureForKey("spark.png"));
    EXPECT_EQ(p->getPositionType(), ParticlePositionType::Free);
    p->setPositionType(ParticlePositionType::Grouped);
    EXPECT_EQ(p->getPositionType(), ParticlePositionType::Grouped);
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleSystemTest, EmitsUntilItsDurationThenRunsOutAndRemovesItself) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    step(0);
    ParticleSystem* p = ParticleSystem::create("spark.plist");
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    // Keeps the system alive after it leaves the scene, since the checks and the reset below still
    // use it.
    RefPtr<ParticleSystem> watch(p);

    step(0.1f, 3);
    // 0.3 s at 40 per second is 12 particles, none of them old enough to die; the lower bound
    // allows for a slightly late start.
    EXPECT_GE(p->getParticleCount(), 10u);
    EXPECT_LE(p->getParticleCount(), 12u);
    step(0.1f, 5);
    EXPECT_LE(p->getParticleCount(), 20u);  // never more than the total
    EXPECT_TRUE(p->isActive());
    // Now at 1.1 s: emission has ended, but the last particles live for 0.5 s more, so the system
    // is inactive and still in the scene.
    step(0.1f, 3);  // past 1 s
    EXPECT_FALSE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), scene);
    // At 1.8 s even a particle born at 1 s is gone. Removal waits for the last particle, not for
    // the end of emission.
    step(0.1f, 7);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), nullptr);

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_FLOAT_EQ(p->getElapsed(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnce) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    ParticleSystem* p = ParticleSystem::create("spark.plist");
    ASSERT_NE(p, nullptr);
    // Overrides the 1 s of the plist, so the system is still active after the 2 s stepped below.
    p->setDuration(ParticleSystem::kDurationInfinity);
    scene->addChild(p);
    step(0.1f, 20);
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    // 0.6 s outlasts the 0.5 s life, so whatever was in the air when emission stopped has died.
    step(0.1f, 6);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), scene);  // auto-removal is off by default
}

TEST_F(ParticleSystemTest, EmbeddedPictureAndFilesThatGiveNoSystem) {
    std::string embedded = base64(gzip(pngBytes(16, 12)));
    ASSERT_TRUE(writeWritable("embedded.plist", emitter("<key>textureFileName</key><string>smoke.png</string>"
                                                        "<key>textureImageData</key><string>" +
                                                        embedded + "</string>")));
    ParticleSystem* p = ParticleSystem::create("embedded.plist");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 16u);
    // The decoded picture is cached under the name given in textureFileName, so a lookup by that
    // name gives the same texture.
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("smoke.png"), p->getTexture());

    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"nopicture.plist", emitter("<key>textureFileName</key><string>gone.png</string>")},
        {"badbase64.plist", emitter("<key>textureFileName</key><string>gone.png</string>"
                                    "<key>textureImageData</key><string>!!notbase64</string>")},
        {"cutdata.plist",
         emitter("<key>textureImageData</key><string>" + embedded.substr(0, embedded.size() / 2) + "</string>")},
        {"empty.plist",
         "<plist><dict><key>maxParticles</key><integer>0</integer>"
         "<key>textureFileName</key><string>spark.png</string></dict></plist>"},
        {"broken.plist", "<plist><dict>"},
        {"missing.plist", ""},
    };
    // Opened after the good load, so it counts only what the failing cases log.
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text means that no file is written, which makes the last case a lookup of a
        // missing file.
        if (!c.text.empty()) {
            ASSERT_TRUE(writeWritable(c.name, c.text));
        }
        EXPECT_EQ(ParticleSystem::create(c.name), nullptr);
    }
    // A lower bound over all cases together, since one failure may log more than one error.
    EXPECT_GE(logs.count(LogLevel::Error), static_cast<int>(std::size(cases)));
}
