// Input driver: converts coordinates and hands events to the director's dispatchers.
#include "engine/ui/InputDriver.h"

#include <algorithm>

#include "engine/input/Accelerometer.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Feeds simulated or host input into the engine by turning each call into one immediate call on a
// dispatcher. Touches pass through a single helper that fills in both the frame and the design
// position of every finger, whichever space the caller used, and then picks the dispatcher call by
// phase. The conversions read the director's view, or the shared view when the director has none,
// at each call, so a changed resolution applies from the next touch. Text and keyboard notices go
// to the input-method dispatcher, while keys and accelerometer readings go to the director's own
// receivers.
const GLView* view() {
    const GLView* v = Director::getInstance()->getOpenGLView();
    return v ? v : GLView::shared();
}

// All four sizes must be positive before the view's scales are used; otherwise both conversions
// fall back to a plain y flip.
bool hasMapping(const GLView* v) {
    const Size& d = v->getDesignResolutionSize();
    const Size& f = v->getFrameSize();
    return d.width > 0 && d.height > 0 && f.width > 0 && f.height > 0;
}

// The height that y is mirrored in when there is no full mapping: the design height if set, else
// the frame height.
float flipHeight(const GLView* v) {
    const Size& d = v->getDesignResolutionSize();
    return d.height > 0 ? d.height : v->getFrameSize().height;
}

enum class Phase { Began, Moved, Ended, Cancelled };

// All fingers of a call go to the dispatcher as one list, so a pinch arrives as one event and not
// as several single touches.
void send(Phase phase, const std::vector<TouchInput>& touches, InputSpace space) {
    std::vector<TouchPoint> points;
    points.reserve(touches.size());
    for (const TouchInput& t : touches) {
        TouchPoint p;
        p.id = t.id;
        if (space == InputSpace::View) {
            p.inView = Point(t.x, t.y);
            p.inDesign = InputDriver::viewToDesign(p.inView);
        } else {
            p.inDesign = Point(t.x, t.y);
            p.inView = InputDriver::designToView(p.inDesign);
        }
        points.push_back(p);
    }
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    switch (phase) {
        case Phase::Began: d->touchesBegan(points); break;
        case Phase::Moved: d->touchesMoved(points); break;
        case Phase::Ended: d->touchesEnded(points); break;
        case Phase::Cancelled: d->touchesCancelled(points); break;
    }
}

}  // namespace

Point InputDriver::viewToDesign(const Point& inView) {
    const GLView* v = view();
    if (hasMapping(v)) return v->convertToDesign(inView);
    // With a height of 480, y 100 from the top becomes 380 from the bottom. The flip is its own
    // inverse, so designToView uses the same formula.
    return Point(inView.x, flipHeight(v) - inView.y);
}

Point InputDriver::designToView(const Point& inDesign) {
    const GLView* v = view();
    if (!hasMapping(v)) return Point(inDesign.x, flipHeight(v) - inDesign.y);
    // The inverse of GLView::convertToDesign: the design is centred on the frame.
    const Size& d = v->getDesignResolutionSize();
    const Size& f = v->getFrameSize();
    float sx = v->getScaleX(), sy = v->getScaleY();
    // Half of what the scaled design leaves over on each axis; negative when it overflows the
    // frame. A 480x320 design at scale 2 in a 1136x640 frame gives offsets 88 and 0, so design
    // (100, 50) maps to (288, 540).
    float offX = (f.width - d.width * sx) / 2, offY = (f.height - d.height * sy) / 2;
    return Point(inDesign.x * sx + offX, (d.height - inDesign.y) * sy + offY);
}

// The single-finger calls wrap their finger in a one-element list, so they take the same path as
// the multi-finger ones.
void InputDriver::touchBegan(int id, float x, float y) { send(Phase::Began, {{id, x, y}}, InputSpace::Design); }
void InputDriver::touchMoved(int id, float x, float y) { send(Phase::Moved, {{id, x, y}}, InputSpace::Design); }
void InputDriver::touchEnded(int id, float x, float y) { send(Phase::Ended, {{id, x, y}}, InputSpace::Design); }
void InputDriver::touchCancelled(int id, float x, float y) { send(Phase::Cancelled, {{id, x, y}}, InputSpace::Design); }
void InputDriver::touchBeganInView(int id, float x, float y) { send(Phase::Began, {{id, x, y}}, InputSpace::View); }
void InputDriver::touchMovedInView(int id, float x, float y) { send(Phase::Moved, {{id, x, y}}, InputSpace::View); }
void InputDriver::touchEndedInView(int id, float x, float y) { send(Phase::Ended, {{id, x, y}}, InputSpace::View); }
void InputDriver::touchCancelledInView(int id, float x, float y) {
    send(Phase::Cancelled, {{id, x, y}}, InputSpace::View);
}

void InputDriver::touchesBegan(const std::vector<TouchInput>& touches, InputSpace space) {
    send(Phase::Began, touches, space);
}
void InputDriver::touchesMoved(const std::vector<TouchInput>& touches, InputSpace space) {
    send(Phase::Moved, touches, space);
}
void InputDriver::touchesEnded(const std::vector<TouchInput>& touches, InputSpace space) {
    send(Phase::Ended, touches, space);
}
void InputDriver::touchesCancelled(const std::vector<TouchInput>& touches, InputSpace space) {
    send(Phase::Cancelled, touches, space);
}

// No move is sent and the director is not stepped between down and up, so both are handled before
// the next frame.
void InputDriver::tap(float x, float y, int id) {
    touchBegan(id, x, y);
    touchEnded(id, x, y);
}

void InputDriver::drag(const Point& from, const Point& to, int steps, float stepDt, int id) {
    // At least one move is sent, which also keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    touchBegan(id, from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start instead of adding up increments, so rounding
        // does not build up. From (0, 0) to (100, 0) in 4 steps the moves are at x 25, 50, 75 and
        // 100; the last one is already at the release point.
        Point p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        touchMoved(id, p.x, p.y);
        // The step runs while the finger is still down, so scheduled work sees the drag in
        // progress.
        if (stepDt > 0) Director::getInstance()->step(stepDt);
    }
    touchEnded(id, to.x, to.y);
}

// Line breaks are not split off here; the receiver decides, as EditBox::insertText does by its
// input mode.
bool InputDriver::typeText(std::string_view utf8) { return IMEDispatcher::getInstance()->dispatchInsertText(utf8); }

bool InputDriver::pressReturn() { return IMEDispatcher::getInstance()->dispatchReturn(); }

bool InputDriver::deleteBackward() { return IMEDispatcher::getInstance()->dispatchDeleteBackward(); }

// Both notices go out back to back without waiting for duration, which is just passed on to the
// receivers. For a keyboard 200 high resting at y 0, the starting rectangle has y -200.
void InputDriver::showKeyboard(const Rect& endRect, float duration) {
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    IMEKeyboardNotificationInfo info;
    // It slides up from just below where it comes to rest.
    info.begin =
        Rect(endRect.origin.x, endRect.origin.y - endRect.size.height, endRect.size.width, endRect.size.height);
    info.end = endRect;
    info.duration = duration;
    ime->dispatchKeyboardWillShow(info);
    ime->dispatchKeyboardDidShow(info);
}

void InputDriver::hideKeyboard(float duration) {
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    IMEKeyboardNotificationInfo info;
    // The rectangle is read before any hide notice is sent, and the end position is derived from
    // it: one keyboard height lower, the reverse of showKeyboard.
    info.begin = ime->getKeyboardRect();
    info.end = Rect(info.begin.origin.x, info.begin.origin.y - info.begin.size.height, info.begin.size.width,
                    info.begin.size.height);
    info.duration = duration;
    ime->dispatchKeyboardWillHide(info);
    ime->dispatchKeyboardDidHide(info);
}

// One message stands for the whole key press; there is no separate release.
void InputDriver::backKey() { Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(KeypadKey::Back); }

void InputDriver::menuKey() { Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(KeypadKey::Menu); }

// The axes are passed on as given, with no turning for screen orientation.
void InputDriver::accelerate(double x, double y, double z) {
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = Director::getInstance()->getTotalTime();
    Director::getInstance()->getAccelerometer()->didAccelerate(a);
}

}  // namespace engine
