// The slot machine's three reels: started 0.4 s apart, given their targets by the server's answer, and flashing a win.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

class SlotMachineLayer;

class SlotMachineRootLayer : public engine::Node {
public:
    static constexpr int kTag = 230342;
    static constexpr int kReelTags[3] = {3421, 3422, 3423};
    static constexpr float kStep = 0.03f;
    static constexpr float kStartGap = 0.4f;
    static constexpr float kResetDelay = 0.6f;

    static SlotMachineRootLayer* createWithSize(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // Only when every reel stands still.
    void startRoll(int a, int b, int c);
    // A target outside 0 to 5 stops all three at 5.
    void stopAimRoll(int a, int b, int c);
    bool isStop() const;
    void playef() { m_flashing = true; }
    void stopef();
    void step(float dt);
    void addDug();

    SlotMachineLayer* reel(int index) const;
    int target(int index) const { return m_targets[index]; }

private:
    void resetCells(float dt = 0);

    bool m_flashing = false;
    int m_targets[3] = {0, 0, 0};
    engine::Size m_size;
    float m_width = 0;
};
