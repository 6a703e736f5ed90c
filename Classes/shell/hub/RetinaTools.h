// Static scale operations for small and double-density screens, used by windows that place nodes by hand.
#pragma once

#include "engine/core/Selectors.h"

namespace engine {
class Node;
}

class RetinaTools {
public:
    // x * 0.5 when the content scale is 2 or the reference height is 320 or less, else x.
    static float RetinaScale(float x);
    static float RetinaScaleForScale(float x, float f);
    // x * f only when the content scale is 2 and the reference height is 320 or less.
    static float RetinaScaleForSize(float x, float f);
    static float ResolutionScale(float x);
    // x * 0.5 on a double-density or small frame, else x * 0.8.
    static float newRetinaScale(float x);
    static bool isRetinaForIpad() { return true; }
    static bool isRetinaForI5();
    static const char* RetinaName(const char* name) { return name; }
    static void performSelectorWithObjectAndAfterDelay(engine::SEL_CallFuncN selector, engine::Node* node, float delay);
    static void performSelectorWithObjectAndAfterDelayForTag(engine::SEL_CallFuncN selector, engine::Node* node,
                                                             float delay, int tag);

private:
    // The frame height, except on Android, where it is the design height chosen at launch.
    static float referenceHeight();
    static bool smallOrDoubleDensity(float height);
};
