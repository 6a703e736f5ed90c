// The secretary picture hook.
#include "shell/hub/SecretaryLook.h"

namespace {
// Null until install runs; key() then answers 1 instead of calling it.
SecretaryLook::Source g_source = nullptr;
}

void SecretaryLook::install(Source source) { g_source = source; }

int SecretaryLook::key() { return g_source ? g_source() : 1; }
