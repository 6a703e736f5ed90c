// The list of live singletons, in the order they were made.
#include "shell/hub/Singleton.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

std::vector<Singletons::Drop>& live() {
    static std::vector<Singletons::Drop> drops;
    return drops;
}

// Far more than the game's singletons: past it, two instances keep making each other while they go.
constexpr int kMostDrops = 1000;

}  // namespace

void Singletons::joined(Drop drop) { live().push_back(drop); }

void Singletons::left(Drop drop) {
    auto& drops = live();
    auto found = std::find(drops.rbegin(), drops.rend(), drop);
    if (found != drops.rend()) drops.erase(std::next(found).base());
}

void Singletons::resetAll() {
    // Each drop takes its own entry out (and may add entries for instances it makes again).
    for (int done = 0; !live().empty(); ++done) {
        if (done == kMostDrops) {
            engine::log(engine::LogLevel::Error, "Singletons::resetAll: instances keep coming back; %zu left live",
                        live().size());
            return;
        }
        live().back()();
    }
}

std::size_t Singletons::liveCount() { return live().size(); }

void Singletons::releaseInstance(engine::Ref* object) {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(object);
    object->release();
}
