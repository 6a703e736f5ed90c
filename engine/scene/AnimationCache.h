// The shared cache of named sprite-frame animations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation;
class Dictionary;

// Main thread only. Animations are retained while cached.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Replaces an animation of the same name.
    void addAnimation(Animation* animation, std::string_view name);
    Animation* animationByName(std::string_view name) const;
    void removeAnimationByName(std::string_view name);
    void removeAllAnimations();
    std::size_t count() const;
    std::vector<std::string> names() const;

private:
    AnimationCache();
    ~AnimationCache();
    Dictionary* m_animations;
};

}  // namespace engine
