// Window kind for layouts that only show something (effects, arrows): binds nothing, keeps no state.
#pragma once

#include "shell/hub/TemplateWin.h"

class CommonCCBI : public TemplateWin {
public:
    static CommonCCBI* create();
};

class CommonCCBILoader : public engine::ClassLoader<CommonCCBILoader, CommonCCBI, engine::LayerLoader> {};
