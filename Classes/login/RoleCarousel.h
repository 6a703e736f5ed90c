// The head carousel's arithmetic: cell spacing, scale and shade by height, fling and settle steps.
#pragma once

// Pure functions, so that every rule can be checked on its own. None divides by zero: a band, step or
// list too small for its rule gives the resting value instead.
class RoleCarousel {
public:
    RoleCarousel() = delete;

    // Single-precision 1 - 0.6: the scale span between the band's edge and its centre.
    static constexpr float kScaleSpan = 0.39999998f;
    static constexpr float kEdgeScale = 0.6f;

    // Distance between cell centres when laid out (0.6 of the cell height) and when resting (10 less).
    static int spacingFor(float cellHeight);
    static int stepFor(int spacing) { return spacing - 10; }

    // The cell's scale at height y in the band lower..upper around centre; 0.6 outside the band.
    static float scaleAt(float y, int centre, int lower, int upper);
    // How many places from the centre the cell is drawn (0 at the centre).
    static int levelAt(float y, int centre, int step);
    // 0 at the band's edge, 255 at its centre.
    static int shadeFor(float scale);

    // The index the carousel settles on after a drag from downY to upY whose last move was dragDelta.
    static int flingIndex(float downY, float upY, float dragDelta, int step, int index, int count);

    // One settling pass of a cell: moves 0.2 of the way to target; arrived (and on the target) when less
    // than 2 whole points remain.
    struct Settle {
        float y;
        bool arrived;
    };
    static Settle settleStep(float y, float target);
};
