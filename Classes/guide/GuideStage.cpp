// What the guides do on screen, as a service the shell fills.
#include "guide/GuideStage.h"

namespace {
std::unique_ptr<GuideStage>& installed() {
    static std::unique_ptr<GuideStage> stage = std::make_unique<GuideStage>();
    return stage;
}
}  // namespace

GuideStage& GuideStage::get() { return *installed(); }

void GuideStage::install(std::unique_ptr<GuideStage> stage) {
    installed() = stage ? std::move(stage) : std::make_unique<GuideStage>();
}
