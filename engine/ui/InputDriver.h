// The one way input enters the engine, for tests and the host alike: touches, device keys and readings,
// each dispatched at once (the director's step does not own input).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// One finger of an event, in the space the call names.
struct TouchInput {
    int id = 0;
    float x = 0, y = 0;
};

enum class InputSpace {
    Design,  // design units, origin bottom-left, y up (what nodes and tests use)
    View,    // frame pixels, origin top-left, y down (what the platform reports)
};

class InputDriver {
public:
    // Single fingers in design units.
    static void touchBegan(int id, float x, float y);
    static void touchMoved(int id, float x, float y);
    static void touchEnded(int id, float x, float y);
    static void touchCancelled(int id, float x, float y);
    // Single fingers in frame pixels.
    static void touchBeganInView(int id, float x, float y);
    static void touchMovedInView(int id, float x, float y);
    static void touchEndedInView(int id, float x, float y);
    static void touchCancelledInView(int id, float x, float y);
    // Several fingers in one event (pinch, two-finger pan).
    static void touchesBegan(const std::vector<TouchInput>& touches, InputSpace space = InputSpace::Design);
    static void touchesMoved(const std::vector<TouchInput>& touches, InputSpace space = InputSpace::Design);
    static void touchesEnded(const std::vector<TouchInput>& touches, InputSpace space = InputSpace::Design);
    static void touchesCancelled(const std::vector<TouchInput>& touches, InputSpace space = InputSpace::Design);

    // Down and up at one design point.
    static void tap(float x, float y, int id = 0);
    // Down at from, steps moves evenly to to, up at to (design units). With stepDt > 0 the director is
    // stepped by stepDt after each move, so frames pass while the finger travels.
    static void drag(const Point& from, const Point& to, int steps, float stepDt = 0.0f, int id = 0);

    // Text entry through the input-method stand-in (engine/input/IMEDispatcher.h), to the attached text field or
    // edit box; each returns false when nothing is attached. typeText takes UTF-8 ("\n" is the return key).
    static bool typeText(std::string_view utf8);
    static bool pressReturn();
    static bool deleteBackward();
    // Soft-keyboard notices to every text receiver: will show then did show with the keyboard's final
    // rectangle (design units), will hide then did hide; duration is the animation time in seconds.
    static void showKeyboard(const Rect& endRect, float duration = 0.25f);
    static void hideKeyboard(float duration = 0.25f);

    static void backKey();
    static void menuKey();
    // One accelerometer reading in g, stamped with the director's time.
    static void accelerate(double x, double y, double z);

    // The mapping between the two spaces through the director's view (the shared view when none is set).
    // Without a design resolution, design units are frame pixels with y flipped.
    static Point viewToDesign(const Point& inView);
    static Point designToView(const Point& inDesign);
};

}  // namespace engine
