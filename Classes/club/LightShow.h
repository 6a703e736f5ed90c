// The dance-floor light show shared by the club and both party rooms: a pause, a band of lit rows sweeping
// forward and back, then a diagonal wave growing from the top corner and shrinking again.
#pragma once

#include <functional>
#include <string>
#include <vector>

class LightShow {
public:
    enum State { kPause = 0, kBandForward = 1, kBandBack = 2, kWaveGrowing = 3, kWaveShrinking = 4 };

    // What the show sweeps: the band's row count and the wave's grid in tiles. Read on every tick, so a
    // grid that grows (an enlarged club) is followed.
    struct Grid {
        int bandLength = 0;
        int width = 0;
        int height = 0;
    };

    static constexpr int kPauseTicks = 100;
    static constexpr int kWaveModulo = 5;

    explicit LightShow(int bandWidth, int startState = kPause, int pauseTicks = kPauseTicks);

    // One tick: the state change (restart runs on every change into the band back, the wave or the pause,
    // for the pieces to replay their idle effect), the patterns of the new state, then draw.
    void tick(const Grid& grid, const std::function<void()>& restart,
              const std::function<void(const LightShow&)>& draw);

    // Sizes the wave's cells to the grid (zeros) when they differ; the wave also does it each tick.
    void fitCells(const Grid& grid);
    void switchState(const Grid& grid, const std::function<void()>& restart);
    void advancePatterns(const Grid& grid);
    void advanceBand(const Grid& grid);
    void advanceWave(const Grid& grid);

    // The sequence a floor piece on tile (x, y) runs in the current state: "%d%d" of the band at x - 1 and
    // x, "%d%d%d%d" of the wave at (x-1, y-1), (x-1, y), (x, y-1), (x, y); empty in the pause. A cell
    // outside the patterns is unlit.
    std::string sequenceAt(int x, int y) const;
    static std::string bandSequence(const std::vector<int>& band, int x);
    static std::string waveSequence(const std::vector<std::vector<int>>& cells, int x, int y);

    int state() const { return m_state; }
    int bandWidth() const { return m_bandWidth; }
    int bandPosition() const { return m_bandPosition; }
    int waveIndex() const { return m_waveIndex; }
    int pauseTicks() const { return m_tickCounter; }
    const std::vector<int>& band() const { return m_band; }
    const std::vector<std::vector<int>>& cells() const { return m_cells; }  // [x][y]

private:
    int m_state;
    int m_tickCounter = 0;
    int m_pauseLength;
    int m_bandWidth;
    int m_bandPosition = 0;
    int m_waveIndex = 0;
    std::vector<int> m_band;
    std::vector<std::vector<int>> m_cells;
};
