// A row of item icons flying one by one from the window's centre to its lower right corner.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "shell/hub/TemplateNode.h"

namespace engine {
class FiniteTimeAction;
}

class GetItemAction : public TemplateNode {
public:
    static GetItemAction* create();

    // Starts a cell every interval (1 s) for each icon name (string objects); an empty list shows nothing.
    // The seconds are accepted for the callers' sake; the interval and flight time stay as set.
    void doActionByIntervalFlutter(engine::Array* iconNames, float seconds);
    void intervalUpdate(float dt);
    // To (window width, 0) while scaling to 0.5, both over the flight time.
    engine::FiniteTimeAction* createFlutterAction();

    int getNextIndex() const { return m_next; }

private:
    engine::RefPtr<engine::Array> m_iconNames;
    int m_next = 0;
    engine::Point m_start;
    float m_flightTime = 5.0f;
    float m_interval = 1.0f;
};
