// One finger on the screen: where it is, where it was and where it started, in view and design coordinates.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// Passed along with every touch callback; carries nothing headless, kept so handlers keep their usual shape.
class Event {};

class Touch : public Ref {
public:
    int getID() const { return m_id; }
    // Design coordinates: origin bottom-left, y up (what nodes use).
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previousLocation; }
    Point getStartLocation() const { return m_startLocation; }
    // Movement since the previous event, in design units.
    Point getDelta() const { return m_location - m_previousLocation; }
    // View coordinates: frame pixels, origin top-left, y down (what the platform reports).
    Point getLocationInView() const { return m_locationInView; }
    Point getPreviousLocationInView() const { return m_previousLocationInView; }
    Point getStartLocationInView() const { return m_startLocationInView; }

    // False once the touch ended or was cancelled; later events for its id are not its.
    bool isActive() const { return m_active; }

private:
    friend class TouchDispatcher;
    Touch() = default;
    void start(int id, const Point& inView, const Point& inDesign);
    void moveTo(const Point& inView, const Point& inDesign);

    int m_id = 0;
    Point m_location, m_previousLocation, m_startLocation;
    Point m_locationInView, m_previousLocationInView, m_startLocationInView;
    bool m_active = false;
    bool m_stolen = false;          // one handler owns it; standard handlers no longer see it
    bool m_seenByStandard = false;  // standard handlers were given its began
};

}  // namespace engine
