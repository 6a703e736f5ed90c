// Base of layout nodes that are not windows.
#pragma once

#include "engine/Node.h"

class TemplateNode : public engine::Node {
public:
    ~TemplateNode() override = default;
};
