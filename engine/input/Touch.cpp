// Touch state updates.
#include "engine/input/Touch.h"

namespace engine {

// Sets and advances one touch's positions in both coordinate systems: a start makes all three
// equal, so the first delta is zero, and each move turns the current position into the previous
// one.
void Touch::start(int id, const Point& inView, const Point& inDesign) {
    m_id = id;
    m_location = m_previousLocation = m_startLocation = inDesign;
    m_locationInView = m_previousLocationInView = m_startLocationInView = inView;
    m_active = true;
    m_stolen = false;
    m_seenByStandard = false;
}

void Touch::moveTo(const Point& inView, const Point& inDesign) {
    m_previousLocation = m_location;
    m_previousLocationInView = m_locationInView;
    m_location = inDesign;
    m_locationInView = inView;
}

}  // namespace engine
