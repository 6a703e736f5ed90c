// Display-only layout window.
#include "shell/hub/CommonCCBI.h"

CommonCCBI* CommonCCBI::create() { return engine::createAutoreleased<CommonCCBI>(); }
