// A sprite-frame animation: frames, each shown for a number of delay units, played a number of loops.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Array;
class Dictionary;
class SpriteFrame;
class Texture2D;
struct Rect;

// One frame of an animation: the sprite frame and how many delay units it stays (retains both).
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, Dictionary* userInfo = nullptr);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float units) { m_delayUnits = units; }
    Dictionary* getUserInfo() const { return m_userInfo; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;
    SpriteFrame* m_frame = nullptr;
    float m_delayUnits = 1;
    Dictionary* m_userInfo = nullptr;
};

// Duration of one loop = total delay units x delay per unit. Null frames and negative or non-finite delays
// are skipped (a negative delay would run time backwards).
class Animation : public Ref {
public:
    static Animation* create();
    // One unit per frame; frames is an Array of SpriteFrame (other objects are skipped).
    static Animation* createWithSpriteFrames(const Array* frames, float delayPerUnit = 0, unsigned int loops = 1);
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned int loops = 1);
    // frames is an Array of AnimationFrame.
    static Animation* create(const Array* animationFrames, float delayPerUnit, unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture as a frame; false (nothing added) when the picture is missing.
    bool addSpriteFrameWithFileName(std::string_view fileName);
    bool addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    void addFrame(AnimationFrame* frame);

    const std::vector<AnimationFrame*>& getFrames() const { return m_frames; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return m_delayPerUnit; }
    // One loop.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    unsigned int getLoops() const { return m_loops; }
    // Whether Animate shows the sprite's earlier frame again when it stops.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    Animation* clone() const;

private:
    Animation() = default;
    std::vector<AnimationFrame*> m_frames;
    float m_totalDelayUnits = 0;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
