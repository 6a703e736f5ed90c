// Named animations.
#include "engine/scene/AnimationCache.h"

#include "engine/core/Dictionary.h"
#include "engine/scene/Animation.h"

namespace engine {
namespace {
// Keeps animations in one dictionary by name, behind an instance made on first use. Destroying the
// instance releases the dictionary, and the next getInstance starts with an empty one.
AnimationCache* s_cache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!s_cache) s_cache = new AnimationCache();
    return s_cache;
}

void AnimationCache::destroyInstance() {
    delete s_cache;
    s_cache = nullptr;
}

AnimationCache::AnimationCache() : m_animations(new Dictionary()) {}
AnimationCache::~AnimationCache() { m_animations->release(); }

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    // A null animation or an empty name is ignored without notice.
    if (animation && !name.empty()) m_animations->setObject(animation, name);
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    // The cast needs no type check because addAnimation is the only way in.
    return static_cast<Animation*>(m_animations->objectForKey(name));
}

void AnimationCache::removeAnimationByName(std::string_view name) { m_animations->removeObjectForKey(name); }
void AnimationCache::removeAllAnimations() { m_animations->removeAllObjects(); }
std::size_t AnimationCache::count() const { return m_animations->count(); }

// Returns copies, so the caller may remove animations while going through the list.
std::vector<std::string> AnimationCache::names() const {
    std::vector<std::string> out;
    for (const auto& e : *m_animations) out.push_back(e.getStrKey());
    return out;
}

}  // namespace engine
