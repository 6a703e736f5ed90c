// The spot-the-difference game offered while the packs download; opened from the update window's game button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class ProgressTimer;
class Sprite;
}  // namespace engine

class TipGame : public TipWin {
public:
    static constexpr const char* kLevelFile = "tipgamepoint.plist";
    static constexpr int kBoardTag = 1111;
    static constexpr int kWinTag = 1112;
    static constexpr int kFirstStarTag = 201;
    static constexpr int kDifferences = 5;
    // Candidates a level must list so that five differences can always be placed.
    static constexpr unsigned int kMinCandidates = 8;
    static constexpr int kMissCost = 10;

    static TipGame* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    void loadGameUI();
    void onStartGame(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);
    void onResetGame(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);
    void onClose(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);
    // Places the level's differences; false when the level file offers no such level or the level lists
    // too few candidates to be won.
    bool loadLevel();
    void gameStart();
    void gameTimer(float dt);
    void gameWin();
    void nextLevel();
    void resetData();
    void resetGameForWin(bool won);
    void deleteWinSprite();

    int getLevel() const { return m_level; }
    int getLevelCount() const { return m_levelCount; }
    bool isPlaying() const { return m_playing; }
    int getTimeLeft() const { return m_timeLeft; }
    int getTimeGiven() const { return m_timeGiven; }
    int getFound() const { return m_found; }
    engine::Array* getBlocks() const { return m_blocks.get(); }
    engine::Sprite* getBoard() const { return m_board; }
    engine::Sprite* getLeftPicture() const { return m_leftPicture; }
    engine::Sprite* getRightPicture() const { return m_rightPicture; }
    engine::Sprite* getResultPanel() const { return m_result; }

protected:
    // The board slides up out of the window, then the game goes.
    void leave() override;

private:
    // Level N is "search_image_N" whatever the others hold; marks which levels list enough candidates.
    void readLevels();
    // The first level from this one on that can be won; 0 when none is left.
    int playableFrom(int level) const;
    engine::ProgressTimer* makeCover(const char* image, const engine::Point& at);
    engine::Sprite* makePicture(const char* image, const engine::Point& at);
    void touchPicture(const engine::Point& touch, engine::Sprite* picture);
    void setFrame(engine::Sprite* sprite, const char* frame);

    engine::ProgressTimer* m_timeBar = nullptr;  // the board's children below
    engine::ProgressTimer* m_leftCover = nullptr;
    engine::ProgressTimer* m_rightCover = nullptr;
    engine::Sprite* m_leftPicture = nullptr;
    engine::Sprite* m_rightPicture = nullptr;
    engine::Sprite* m_title = nullptr;
    engine::ControlButton* m_start = nullptr;
    int m_level = 1;
    bool m_playing = false;
    int m_timeLeft = 0;
    int m_timeGiven = 0;
    engine::RefPtr<engine::Array> m_blocks;
    int m_found = 0;
    engine::Sprite* m_result = nullptr;
    int m_levelCount = 0;
    engine::Sprite* m_board = nullptr;
    std::vector<bool> m_playable;  // by level number - 1
};
