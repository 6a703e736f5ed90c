// Particle systems as state.
#include "engine/scene/ParticleSystem.h"

#include <cmath>

#include "engine/core/Base64.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Inflate.h"
#include "engine/io/Plist.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// Loads an emitter's settings and picture from a plist, then models emission by counting down one
// remaining lifetime per live particle. Loading goes from create through initWithFile to
// initWithDictionary, which settles the particle limit and the picture before it changes any
// emitter setting. From then on update is the clock: it adds particles at the emission rate, ages
// them, stops at the end of the duration and finally removes a finished emitter from its parent.
// The texture is held by a retained pointer that setTexture and the destructor keep balanced. The
// constant caps an unpacked embedded picture at 16 MiB.
constexpr std::size_t kMaxEmbeddedPicture = 16u << 20;

// An empty value or a non-finite number gives the fallback, so the settings read through here stay
// finite. A written "0" counts as a value and does not give the fallback.
float numberOr(const Dictionary* d, const char* key, float fallback) {
    const String* s = d->valueForKey(key);
    if (s->empty()) return fallback;
    float v = s->floatValue();
    return std::isfinite(v) ? v : fallback;
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plistFile) {
    auto* p = new ParticleSystem();
    // A failed init is deleted directly because the object has not been handed to the autorelease
    // pool yet.
    if (!p->initWithFile(plistFile)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned int count) {
    auto* p = new ParticleSystem();
    if (!p->initWithTotalParticles(count)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
}

// Resets the run state and the modes but leaves emission rate, life and texture alone. A fresh
// system made in code therefore has rate 0 and emits nothing until setEmissionRate is called.
bool ParticleSystem::initWithTotalParticles(unsigned int count) {
    m_totalParticles = count;
    m_particles.clear();
    m_active = true;
    m_duration = kDurationInfinity;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_positionType = ParticlePositionType::Free;
    m_emitterMode = ParticleEmitterMode::Gravity;
    m_blendFunc = BlendFunc();
    m_autoRemove = false;
    scheduleUpdateWithPriority(1);
    return true;
}

bool ParticleSystem::initWithFile(std::string_view plistFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (full.empty()) {
        logText(LogLevel::Error, "particle file not found: " + std::string(plistFile));
        return false;
    }
    Dictionary* d = readPlistDictionary(full);
    if (!d) return false;
    // Set before the dictionary is read, because the error messages and the cache key of an
    // unnamed embedded picture are built from it.
    m_plistFile = full;
    return initWithDictionary(d, folderOf(full));
}

bool ParticleSystem::initWithDictionary(const Dictionary* d, const std::string& folder) {
    float maxParticles = numberOr(d, "maxParticles", 0);
    // Rejects anything below one particle, 0.5 included, and anything above a million, so the
    // later cast to unsigned is in range.
    if (!(maxParticles >= 1) || maxParticles > 1e6f) {
        logText(LogLevel::Error, "particle file without particles: " + m_plistFile);
        return false;
    }

    std::string textureName = d->valueForKey("textureFileName")->getString();
    Texture2D* texture = nullptr;
    if (!textureName.empty()) {
        // An absolute name is used as it stands; a relative one is tried beside the plist first,
        // so a local picture wins over one of the same name on the search paths.
        std::string beside = textureName.front() == '/' ? textureName : folder + textureName;
        if (FileUtils::getInstance()->isFileExist(beside)) texture = TextureCache::getInstance()->addImage(beside);
        else if (!FileUtils::getInstance()->fullPathForFilename(textureName).empty())
            texture = TextureCache::getInstance()->addImage(textureName);
        // Last try by name: the picture may already be cached without a file, for example an
        // embedded one added below under the same name by an earlier load.
        if (!texture) texture = TextureCache::getInstance()->textureForKey(textureName);
    }
    if (!texture) {
        const std::string& embedded = d->valueForKey("textureImageData")->getString();
        std::string packed, picture;
        if (!embedded.empty() && decodeBase64(embedded, packed) && inflateAll(packed, picture, kMaxEmbeddedPicture)) {
            // An unnamed picture is keyed by its plist's path, so pictures embedded in different
            // plists do not share a cache entry.
            std::string key = textureName.empty() ? m_plistFile + "#texture" : textureName;
            texture = Texture2D::createWithImageData(picture, key);
            if (texture) TextureCache::getInstance()->addTexture(texture, key);
        }
    }
    if (!texture) {
        logText(LogLevel::Error, "particle picture missing or unreadable: " + m_plistFile);
        return false;
    }

    // Has to run before the assignments below, since it resets duration, modes and blend function
    // to their defaults.
    initWithTotalParticles(static_cast<unsigned int>(maxParticles));
    setTexture(texture);
    m_duration = numberOr(d, "duration", kDurationInfinity);
    // Every negative duration becomes exactly kDurationInfinity, because update tests for that one
    // value.
    if (m_duration < 0) m_duration = kDurationInfinity;
    m_life = std::fmax(0.0f, numberOr(d, "particleLifespan", 1));
    m_lifeVar = numberOr(d, "particleLifespanVariance", 0);
    m_angle = numberOr(d, "angle", 90);
    m_angleVar = numberOr(d, "angleVariance", 0);
    m_speed = numberOr(d, "speed", 0);
    m_speedVar = numberOr(d, "speedVariance", 0);
    m_startSize = numberOr(d, "startParticleSize", 0);
    // Without a finish size the particles keep their start size.
    m_endSize = numberOr(d, "finishParticleSize", m_startSize);
    m_sourcePosition = Point(numberOr(d, "sourcePositionx", 0), numberOr(d, "sourcePositiony", 0));
    m_emitterMode = numberOr(d, "emitterType", 0) == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    int positionType = static_cast<int>(numberOr(d, "positionType", 0));
    m_positionType = positionType == 1   ? ParticlePositionType::Relative
                     : positionType == 2 ? ParticlePositionType::Grouped
                                         : ParticlePositionType::Free;
    m_blendFunc.src = static_cast<unsigned int>(numberOr(d, "blendFuncSource", float(kBlendOne)));
    m_blendFunc.dst = static_cast<unsigned int>(numberOr(d, "blendFuncDestination", float(kBlendOneMinusSrcAlpha)));
    // The default rate replaces particles as fast as they die: 100 particles living 2 seconds give
    // 50 per second. A life of 0 gives rate 0 instead of dividing by zero.
    setEmissionRate(numberOr(d, "emissionRate", m_life > 0 ? maxParticles / m_life : 0));
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // Retains the new texture before releasing the old one; null just drops the current texture.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

// Lowering the limit discards the newest particles first, as update appends at the back.
void ParticleSystem::setTotalParticles(unsigned int n) {
    m_totalParticles = n;
    while (m_particles.size() > n) m_particles.pop_back();
}

// Zero, negative and non-finite rates all become 0, which update takes as no emission.
void ParticleSystem::setEmissionRate(float perSecond) {
    m_emissionRate = std::isfinite(perSecond) && perSecond > 0 ? perSecond : 0;
}

void ParticleSystem::setLife(float seconds) { m_life = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

void ParticleSystem::update(float dt) {
    if (m_active) {
        if (m_emissionRate > 0) {
            float rate = 1.0f / m_emissionRate;
            // Time spent at the particle limit is not added to the counter, so it causes no burst
            // once places become free.
            if (m_particles.size() < m_totalParticles) m_emitCounter += dt;
            // Emits one particle per full interval and carries the rest over. At 10 per second the
            // interval is 0.1, so a dt of 0.25 emits two and leaves about 0.05 for the next
            // update.
            while (m_particles.size() < m_totalParticles && m_emitCounter > rate) {
                m_particles.push_back(m_life);
                m_emitCounter -= rate;
            }
        }
        m_elapsed += dt;
        if (m_duration != kDurationInfinity && m_duration < m_elapsed) stopSystem();
    }
    // Particles emitted just above are aged by the same dt, so one whose life is no longer than dt
    // is gone before this update returns. Erasing yields the next iterator, which keeps the walk
    // valid.
    for (auto it = m_particles.begin(); it != m_particles.end();) {
        *it -= dt;
        it = *it > 0 ? it + 1 : m_particles.erase(it);
    }
    // Reached on later updates too, so a stopped system first lets its remaining particles run
    // out. Without a parent there is nothing to leave and it stays scheduled.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) {
        unscheduleUpdate();
        retain();
        autorelease();  // alive until the frame ends, as the scheduler is still calling us
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
