// The head carousel's arithmetic: cell spacing, scale and shade by height, fling and settle steps.
#include "login/RoleCarousel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Turns heights and drags into what a vertical carousel shows: cell distance, scale, shade, place
// and final index. scaleAt's result feeds shadeFor. The functions keep no state, so the caller
// holds positions and index.
int RoleCarousel::spacingFor(float cellHeight) { return static_cast<int>(cellHeight * 0.6f); }

float RoleCarousel::scaleAt(float y, int centre, int lower, int upper) {
    if (y < lower || y > upper) return kEdgeScale;
    const int half = centre - lower;
    const int off = std::abs(static_cast<int>(static_cast<float>(centre) - y));
    // A band of no height holds only its centre.
    if (half <= 0) return off == 0 ? 1.0f : kEdgeScale;
    // With centre 300, lower 100 and y 200, half is 200 and off 100, giving 0.8; shadeFor turns
    // that into 127.
    return 1.0f - static_cast<float>(off) * kScaleSpan / static_cast<float>(half);
}

int RoleCarousel::levelAt(float y, int centre, int step) {
    int divisor = step - 20;
    if (divisor == 0) divisor = 1;
    return static_cast<int>((y - static_cast<float>(centre)) / static_cast<float>(divisor));
}

int RoleCarousel::shadeFor(float scale) { return static_cast<int>((scale - kEdgeScale) * 255.0f / kScaleSpan); }

int RoleCarousel::flingIndex(float downY, float upY, float dragDelta, int step, int index, int count) {
    if (count <= 0) return 0;
    int next = index;
    if (step != 0) {
        const float steps = ((upY - downY) + 5.0f * dragDelta) / static_cast<float>(step);
        // From 100 to 190 with a last move of 4 and step 80 gives 1.375; the 37 hundredths exceed
        // 19, so it moves 2 places.
        int whole = static_cast<int>(steps);
        const int hundredths = static_cast<int>(steps * 100.0f) % 100;
        if (hundredths > 19) ++whole;
        else if (hundredths < -19) --whole;
        next += whole;
    }
    return std::clamp(next, 0, count - 1);
}

RoleCarousel::Settle RoleCarousel::settleStep(float y, float target) {
    const float moved = y + (target - y) * 0.2f;
    // From 98 towards 100, 1.6 remains, truncated to 1, so the cell snaps.
    if (std::abs(static_cast<int>(target - moved)) < 2) return {target, true};
    return {moved, false};
}
