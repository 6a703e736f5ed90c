// The installed navigator, with one that goes nowhere until the shell installs its own.
#include "shell/hub/Navigator.h"

namespace {
std::unique_ptr<Navigator>& installed() {
    static std::unique_ptr<Navigator> navigator = std::make_unique<Navigator>();
    return navigator;
}
}  // namespace

Navigator& Navigator::get() { return *installed(); }

void Navigator::install(std::unique_ptr<Navigator> navigator) {
    installed() = navigator ? std::move(navigator) : std::make_unique<Navigator>();
}
