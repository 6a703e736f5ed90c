// The installed screen service, with one that reaches no window until the shell installs its own.
#include "shell/hub/Screens.h"

namespace {
std::unique_ptr<Screens>& installed() {
    static std::unique_ptr<Screens> screens = std::make_unique<Screens>();
    return screens;
}
}  // namespace

Screens& Screens::get() { return *installed(); }

void Screens::install(std::unique_ptr<Screens> screens) {
    installed() = screens ? std::move(screens) : std::make_unique<Screens>();
}
