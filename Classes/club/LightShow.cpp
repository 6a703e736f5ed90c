// The dance-floor light show's state machine and patterns.
#include "club/LightShow.h"

#include <algorithm>
#include <cstdio>

namespace {

// Runs a looping animation as a state machine: a tick makes at most one state change, advances the
// pattern the new state uses, then lets the caller draw. The band and the wave each keep a
// position that outlives the state and names the next step to draw, so the way back starts where
// the way out stopped. The sequence methods turn a tile and its lower neighbours into a name made
// of 0 and 1 digits. The two lookups here answer 0 outside a pattern, so edge tiles need no
// special case.
int lit(const std::vector<int>& line, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < line.size() ? line[static_cast<std::size_t>(i)] : 0;
}

int lit(const std::vector<std::vector<int>>& cells, int x, int y) {
    return x >= 0 && static_cast<std::size_t>(x) < cells.size() ? lit(cells[static_cast<std::size_t>(x)], y) : 0;
}

}  // namespace

LightShow::LightShow(int bandWidth, int startState, int pauseTicks)
    : m_state(startState), m_pauseLength(pauseTicks), m_bandWidth(std::max(1, bandWidth)) {}

void LightShow::tick(const Grid& grid, const std::function<void()>& restart,
                     const std::function<void(const LightShow&)>& draw) {
    switchState(grid, restart);
    advancePatterns(grid);
    if (draw) draw(*this);
}

void LightShow::switchState(const Grid& grid, const std::function<void()>& restart) {
    const int before = m_state;
    switch (m_state) {
        case kPause:
            // Leaving the pause still runs the increment below, so the next pause begins at 1.
            // With a length of 100, both kinds give 100 ticks without a pattern: a show that
            // starts in the pause counts 0 to 99, and a later pause has its entry tick plus counts
            // 1 to 99.
            if (m_tickCounter == m_pauseLength) {
                m_tickCounter = 0;
                m_state = kBandForward;
            }
            ++m_tickCounter;
            break;
        case kBandForward:
            // Bounds, not equality: a grid that is empty (or shrank) past the turn still turns back.
            if (m_bandPosition >= grid.bandLength + m_bandWidth - 1) m_state = kBandBack;
            break;
        case kBandBack:
            if (m_bandPosition <= 0) m_state = kWaveGrowing;
            break;
        case kWaveGrowing:
            if (m_waveIndex >= grid.width + grid.height - 2) m_state = kWaveShrinking;
            break;
        case kWaveShrinking:
            // A one-tile grid turns the wave at index 0, whose shrinking step takes it to -1.
            if (m_waveIndex <= 0) m_state = kPause;
            break;
        default: break;
    }
    if (m_state != before && m_state != kBandForward && restart) restart();
}

void LightShow::advancePatterns(const Grid& grid) {
    if (m_state == kBandForward || m_state == kBandBack) advanceBand(grid);
    else if (m_state == kWaveGrowing || m_state == kWaveShrinking) advanceWave(grid);
}

void LightShow::advanceBand(const Grid& grid) {
    const int rows = std::max(0, grid.bandLength);
    // Brings a position left over from a longer grid back into range. With 5 rows and a width of 2
    // the positions are 0 to 6, and 6 lights no row.
    m_bandPosition %= rows + m_bandWidth;
    m_band.assign(static_cast<std::size_t>(rows), 0);
    for (int r = m_bandPosition; r > m_bandPosition - m_bandWidth; --r)
        if (r >= 0 && r < rows) m_band[static_cast<std::size_t>(r)] = 1;
    m_bandPosition += m_state == kBandBack ? -1 : 1;
}

void LightShow::fitCells(const Grid& grid) {
    const std::size_t w = static_cast<std::size_t>(std::max(0, grid.width));
    const std::size_t h = static_cast<std::size_t>(std::max(0, grid.height));
    // The first column speaks for all, because assign gives them the same height. Testing w first
    // keeps an empty grid from reading m_cells[0].
    if (m_cells.size() != w || (w && m_cells[0].size() != h)) m_cells.assign(w, std::vector<int>(h, 0));
}

void LightShow::advanceWave(const Grid& grid) {
    fitCells(grid);
    const std::size_t w = m_cells.size();
    const std::size_t h = w ? m_cells[0].size() : 0;
    // In C++ the remainder keeps the sign, so the second step lifts a negative index: -1 gives 4.
    const int shift = ((m_waveIndex % kWaveModulo) + kWaveModulo) % kWaveModulo;
    for (std::size_t x = 0; x < w; ++x)
        for (std::size_t y = 0; y < h; ++y) {
            const int sum = static_cast<int>(x + y);
            // Lights every fifth diagonal back from the front. Index 7 gives shift 2, so x + y of
            // 2 and 7 are lit; 12 has the same remainder but lies past the front.
            m_cells[x][y] = sum % kWaveModulo == shift && sum <= m_waveIndex ? 1 : 0;
        }
    m_waveIndex += m_state == kWaveShrinking ? -1 : 1;
}

std::string LightShow::bandSequence(const std::vector<int>& band, int x) {
    char name[8];
    std::snprintf(name, sizeof name, "%d%d", lit(band, x - 1), lit(band, x));
    return name;
}

std::string LightShow::waveSequence(const std::vector<std::vector<int>>& cells, int x, int y) {
    char name[8];
    std::snprintf(name, sizeof name, "%d%d%d%d", lit(cells, x - 1, y - 1), lit(cells, x - 1, y), lit(cells, x, y - 1),
                  lit(cells, x, y));
    return name;
}

std::string LightShow::sequenceAt(int x, int y) const {
    if (m_state == kBandForward || m_state == kBandBack) return bandSequence(m_band, x);
    if (m_state == kWaveGrowing || m_state == kWaveShrinking) return waveSequence(m_cells, x, y);
    return {};
}
