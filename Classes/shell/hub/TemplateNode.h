// Base of layout nodes that are not windows.
#pragma once

#include "engine/scene/Node.h"

class TemplateNode : public engine::Node {
public:
    ~TemplateNode() override = default;
};
