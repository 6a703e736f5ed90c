// The dance-floor light show: its pause, the band forward and back, the wave, the restarts and the
// sequence names the floor pieces run, on a small grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/LightShow.h"

namespace {

std::string bandText(const LightShow& show) {
    std::string s;
    for (int v : show.band()) s += static_cast<char>('0' + v);
    return s;
}

// The wave's cells row by row ("x0 x1 x2" per y), rows split by '/'.
std::string waveText(const LightShow& show) {
    std::string s;
    const auto& cells = show.cells();
    const std::size_t h = cells.empty() ? 0 : cells[0].size();
    for (std::size_t y = 0; y < h; ++y) {
        if (y) s += '/';
        for (const auto& column : cells) s += static_cast<char>('0' + column[y]);
    }
    return s;
}

}  // namespace

TEST(LightShowTest, ASmallFloorPausesSweepsTheBandForwardAndBackThenGrowsAndShrinksTheWave) {
    const LightShow::Grid grid{3, 3, 2};
    LightShow show(4);
    int restarts = 0;
    std::vector<std::string> frames;
    auto tick = [&] {
        show.tick(
            grid, [&] { ++restarts; },
            [&](const LightShow& s) {
                if (s.state() == LightShow::kBandForward || s.state() == LightShow::kBandBack)
                    frames.push_back(std::to_string(s.state()) + ":" + bandText(s));
                else if (s.state() != LightShow::kPause)
                    frames.push_back(std::to_string(s.state()) + ":" + waveText(s));
            });
    };
    for (int i = 0; i < 100; ++i) tick();
    EXPECT_EQ(show.state(), LightShow::kPause);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(restarts, 0);
    while (frames.size() < 18) tick();
    const std::vector<std::string> expected = {
        "1:100",     "1:110",     "1:111",     "1:111",     "1:011", "1:001",  // row 0 first; off the floor at row 6
        "2:000",     "2:001",     "2:011",     "2:111",     "2:111", "2:110",  // and back to row 0
        "3:100/000", "3:010/100", "3:001/010", "4:000/001",                    // diagonals 0..3 of a 3 x 2 floor
        "4:001/010", "4:010/100"};
    EXPECT_EQ(frames, expected);
    tick();
    EXPECT_EQ(frames.size(), 18u);
    EXPECT_EQ(show.state(), LightShow::kPause);
    EXPECT_EQ(restarts, 4);  // into the band back, the wave, its shrinking and the pause; not into the band
}

TEST(LightShowTest, TheWaveLightsEveryFifthDiagonalUpToItsIndexShiftedByTheIndex) {
    LightShow show(4, LightShow::kWaveGrowing);
    const LightShow::Grid grid{6, 6, 6};
    for (int i = 0; i < 8; ++i) show.advanceWave(grid);  // the last pass drew index 7
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(show.cells()[x][y], x + y == 2 || x + y == 7 ? 1 : 0) << x << "," << y;
}

TEST(LightShowTest, PiecesAtTheFloorsEdgeOrOutsideThePatternsReadUnlitCells) {
    const std::vector<int> band = {1, 0, 1};
    const std::vector<std::vector<int>> cells = {{1, 0}, {0, 1}};
    struct Case {
        int x, y;
        const char* band;
        const char* wave;
    };
    for (const Case& c : {Case{0, 0, "01", "0001"}, Case{1, 1, "10", "1001"}, Case{2, 0, "01", "0000"},
                          Case{3, 2, "10", "0000"}, Case{9, 9, "00", "0000"}, Case{-1, -1, "00", "0000"}}) {
        EXPECT_EQ(LightShow::bandSequence(band, c.x), c.band) << c.x;
        EXPECT_EQ(LightShow::waveSequence(cells, c.x, c.y), c.wave) << c.x << "," << c.y;
    }
    LightShow paused(4);
    EXPECT_EQ(paused.sequenceAt(1, 1), "");
}

TEST(LightShowTest, TheBandWidthIsAParameter) {
    LightShow show(3, LightShow::kBandForward);
    const LightShow::Grid grid{5, 5, 5};
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        show.advanceBand(grid);
        seen.push_back(bandText(show));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"10000", "11000", "11100", "01110"}));
}

TEST(LightShowTest, TheSmallestFloorsStillComeBackToThePause) {
    // A one-tile wave (width + height 2) turns at index 0; an empty band turns at its first position.
    struct Case {
        LightShow::Grid grid;
        int bandWidth;
    };
    for (const Case& c : {Case{{1, 1, 1}, 3}, Case{{0, 1, 1}, 1}, Case{{3, 1, 1}, 3}, Case{{0, 0, 0}, 1}}) {
        LightShow show(c.bandWidth, LightShow::kPause, 2);
        std::vector<int> states;
        for (int i = 0; i < 60 && (states.empty() || states.back() != LightShow::kPause || states.size() < 4); ++i) {
            show.tick(c.grid, nullptr, nullptr);
            if (states.empty() || states.back() != show.state()) states.push_back(show.state());
        }
        EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4, 0}))
            << c.grid.bandLength << "x" << c.grid.width << "x" << c.grid.height;
    }
}
