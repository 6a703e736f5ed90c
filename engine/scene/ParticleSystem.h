// A particle emitter keeping only its state: settings from a plist, emission and particle count over time.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/DrawTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;
class Texture2D;

// Free: particles stay where they were emitted in the world; Relative: they follow the emitter's parent;
// Grouped: they move with the emitter itself (effects that ride on an avatar).
enum class ParticlePositionType { Free, Relative, Grouped };
enum class ParticleEmitterMode { Gravity, Radius };

// No particle is drawn or moved: the system counts them. While active it emits emissionRate particles per
// second up to totalParticles; each lives exactly particleLifespan seconds (the variance is kept but not
// applied, so counts are deterministic). After duration seconds (kDurationInfinity: never) it stops
// emitting; once stopped and empty it removes itself from its parent when auto-remove is on. Time runs on
// the node's update while it is in a running scene.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    // Keys read: maxParticles, duration, particleLifespan(+Variance), emitterType, angle(+Variance),
    // speed(+Variance), startParticleSize, finishParticleSize, sourcePositionx/y, positionType (0 free,
    // 1 relative, 2 grouped), blendFuncSource/Destination, emissionRate (default maxParticles /
    // particleLifespan), textureFileName (looked up beside the plist, then through the file utilities) or
    // textureImageData (a gzipped, base64 PNG or JPEG). Null when the plist is missing or malformed, has no
    // particles, or its picture can be neither found nor decoded.
    static ParticleSystem* create(std::string_view plistFile);
    // An empty system (no texture) for code to configure.
    static ParticleSystem* createWithTotalParticles(unsigned int count);
    ~ParticleSystem() override;

    bool initWithFile(std::string_view plistFile);
    bool initWithTotalParticles(unsigned int count);

    bool isActive() const { return m_active; }
    // Stops emitting; live particles run out.
    void stopSystem();
    // Drops every particle and starts emitting again from time 0.
    void resetSystem();
    bool isFull() const { return m_particles.size() >= m_totalParticles; }
    unsigned int getParticleCount() const { return static_cast<unsigned int>(m_particles.size()); }

    void setPositionType(ParticlePositionType t) { m_positionType = t; }
    ParticlePositionType getPositionType() const { return m_positionType; }
    ParticleEmitterMode getEmitterMode() const { return m_emitterMode; }
    void setEmitterMode(ParticleEmitterMode m) { m_emitterMode = m; }
    void setTotalParticles(unsigned int n);
    unsigned int getTotalParticles() const { return m_totalParticles; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }
    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float seconds);
    float getLife() const { return m_life; }
    float getLifeVar() const { return m_lifeVar; }
    void setLifeVar(float v) { m_lifeVar = v; }
    float getAngle() const { return m_angle; }
    void setAngle(float a) { m_angle = a; }
    float getAngleVar() const { return m_angleVar; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float s) { m_speed = s; }
    float getSpeedVar() const { return m_speedVar; }
    float getStartSize() const { return m_startSize; }
    void setStartSize(float s) { m_startSize = s; }
    float getEndSize() const { return m_endSize; }
    void setEndSize(float s) { m_endSize = s; }
    const Point& getSourcePosition() const { return m_sourcePosition; }
    void setSourcePosition(const Point& p) { m_sourcePosition = p; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The plist's full path, empty for a system made in code.
    const std::string& getPlistFile() const { return m_plistFile; }

    void update(float dt) override;

private:
    bool initWithDictionary(const Dictionary* d, const std::string& folder);

    std::deque<float> m_particles;  // remaining life of each live particle
    unsigned int m_totalParticles = 0;
    bool m_active = true;
    float m_duration = kDurationInfinity;
    float m_elapsed = 0;
    float m_emitCounter = 0;
    float m_emissionRate = 0;
    float m_life = 1, m_lifeVar = 0;
    float m_angle = 90, m_angleVar = 0;
    float m_speed = 0, m_speedVar = 0;
    float m_startSize = 0, m_endSize = 0;
    Point m_sourcePosition;
    ParticlePositionType m_positionType = ParticlePositionType::Free;
    ParticleEmitterMode m_emitterMode = ParticleEmitterMode::Gravity;
    bool m_autoRemove = false;
    Texture2D* m_texture = nullptr;
    BlendFunc m_blendFunc;
    std::string m_plistFile;
};

}  // namespace engine
