// The spot-the-difference game the update window offers while the packs download.
#include "login/TipGame.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "login/AutoUpdateLayer.h"
#include "login/BlockObject.h"
#include "login/DrawSprite.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/RetinaTools.h"
#include "shell/util/EngineUtility.h"

namespace {

// The level's time is (30 - level) * 4, so each level gives 4 units less than the one before.
constexpr int kSecondsBase = 30;
constexpr int kTicksPerLevelStep = 4;
// Unscaled height of a level picture, used to turn heights listed from the top into heights from
// the bottom.
constexpr float kPictureHeight = 400;

float scaled(float x) { return RetinaTools::RetinaScaleForSize(x, 0.5f); }
float fontScaled(float x) { return RetinaTools::RetinaScaleForScale(x, 0.5f); }

// An unknown frame gives an empty sprite and a log line, not null, so callers can size, place and
// add the result unchecked.
engine::Sprite* frameSprite(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        engine::log(engine::LogLevel::Warn, "TipGame: no frame %s", frame);
        sprite = engine::Sprite::create();
    }
    return sprite;
}

engine::ControlButton* frameButton(const char* frame) {
    return engine::ControlButton::create(nullptr, engine::Scale9Sprite::createWithSpriteFrameName(frame));
}

// Level 1 gives "search_image_01" and level 12 "search_image_12". The same text is the level's key
// in the level file and, with ".png" added, the name of its picture.
std::string levelKey(int number) {
    char key[32];
    std::snprintf(key, sizeof key, "search_image_%.2d", number);
    return key;
}

engine::ActionInterval* growTo(float seconds, float scale) {
    return engine::EaseElasticInOut::create(engine::ScaleTo::create(seconds, scale));
}

}  // namespace

TipGame* TipGame::create() { return engine::createAutoreleased<TipGame>(); }

// Builds the whole board once, with the parts of later stages hidden or at scale 0. From there the
// board slides in, loadGameUI shows title and start button, onStartGame loads a level and starts
// the timer, and gameTimer ends it through gameWin or resetGameForWin. The later steps reuse these
// nodes and do not rebuild them.
bool TipGame::init() {
    if (!TipWin::init()) return false;
    // Must come before the first frameSprite call: the frames are looked up by name, and the
    // board's size, from which most positions are reckoned, comes from one of them.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(AutoUpdateLayer::kSheet);
    m_blocks = engine::Array::create();
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    m_board = frameSprite("zdgx_012.png");
    const engine::Size board = m_board->getContentSize();
    const float w = board.width, h = board.height;
    m_board->setTag(kBoardTag);
    // A full board height above the window's top edge, so the board starts out of sight and can
    // drop in.
    m_board->setPosition(engine::Point(window.width / 2, window.height + h));
    addChild(m_board);

    m_timeBar = engine::ProgressTimer::create(frameSprite("zdgx_013.png"));
    m_timeBar->setType(engine::ProgressTimerType::Bar);
    // The midpoint at the bottom and a change rate in height alone make the bar grow upwards at
    // full width.
    m_timeBar->setMidpoint(engine::Point(0.5f, 0));
    m_timeBar->setBarChangeRate(engine::Point(0, 1));
    m_timeBar->setPosition(engine::Point(w / 2, h * 0.556f));
    m_timeBar->setPercentage(0);
    m_board->addChild(m_timeBar);

    // The title and start button wait for the end of the two-second slide, as loadGameUI runs as
    // the second action.
    m_board->runAction(engine::Sequence::createWithTwoActions(
        engine::EaseElasticOut::create(engine::MoveTo::create(2, engine::Point(window.width / 2, window.height * 0.6f)),
                                       0.3f),
        engine::CallFunc::create([this] { loadGameUI(); })));

    engine::ControlButton* closeButton = frameButton("zdgx_022.png");
    closeButton->setPreferredSize(engine::Size(fontScaled(40), fontScaled(44)));
    closeButton->setPosition(engine::Point(w * 0.9f, h * 0.93f));
    closeButton->addTargetWithActionForControlEvents(this, cccontrol_selector(TipGame::onClose),
                                                     engine::kControlEventTouchUpInside);
    m_board->addChild(closeButton, 8);

    m_title = frameSprite("zdgx_015.png");
    m_title->setPosition(engine::Point(w * 0.5f, h * 0.6f));
    m_title->setVisible(false);
    m_board->addChild(m_title, 9);

    m_start = frameButton("zdgx_016.png");
    // Without the pressed frame the button keeps its normal look and size.
    if (engine::SpriteFrame* selected = engine::SpriteFrameCache::getInstance()->spriteFrameByName("zdgx_017.png")) {
        m_start->setBackgroundSpriteFrameForState(selected, engine::kControlStateSelected);
        m_start->setPreferredSize(selected->getOriginalSize());
    }
    m_start->setPosition(engine::Point(w * 0.5f, h * 0.35f));
    m_start->addTargetWithActionForControlEvents(this, cccontrol_selector(TipGame::onStartGame),
                                                 engine::kControlEventTouchUpInside);
    // Too small to be seen until loadGameUI lets it grow.
    m_start->setScale(0);
    m_board->addChild(m_start, 9);

    // Each cover lies at the same spot as its picture, one layer above it. Sweeping a cover from
    // 100 to 0 percent uncovers the level picture, and sweeping it back hides a change of level.
    m_leftCover = makeCover("zhaonimeitu1.png", engine::Point(scaled(112), scaled(70)));
    m_rightCover = makeCover("zhaonimeitu2.png", engine::Point(scaled(624), scaled(70)));
    m_leftPicture = makePicture("zhaonimeitu1.png", engine::Point(scaled(112), scaled(70)));
    m_rightPicture = makePicture("zhaonimeitu2.png", engine::Point(scaled(624), scaled(70)));

    for (int i = 0; i < kDifferences; ++i) {
        engine::Sprite* star = frameSprite("zdgx_014.png");
        star->setPosition(engine::Point(scaled(490 + 39.0f * i), scaled(42)));
        // The tags run on from kFirstStarTag, so touchPicture can reach the star of the latest
        // find by counting. Before scaling, the third star stands at 490 + 2 * 39 = 568.
        star->setTag(kFirstStarTag + i);
        star->setScale(0);
        m_board->addChild(star);
    }

    m_result = frameSprite("zdgx_030.png");
    m_result->setPosition(engine::Point(w / 2, h / 2));
    const engine::Size panel = m_result->getContentSize();
    engine::ControlButton* replay = frameButton("zdgx_032.png");
    replay->setPreferredSize(engine::Size(scaled(182), scaled(62)));
    replay->setPosition(engine::Point(panel.width / 2, panel.height * 0.33f));
    replay->addTargetWithActionForControlEvents(this, cccontrol_selector(TipGame::onResetGame),
                                                engine::kControlEventTouchUpInside);
    // As a child of the panel the button grows and vanishes with it, so it needs no scale of its
    // own.
    m_result->addChild(replay);
    m_result->setScale(0);
    m_board->addChild(m_result, 11);
    return true;
}

engine::ProgressTimer* TipGame::makeCover(const char* image, const engine::Point& at) {
    engine::ProgressTimer* cover = engine::ProgressTimer::create(engine::Sprite::create(image));
    // An empty cover keeps the later actions on it valid when the image is missing.
    if (!cover) cover = engine::ProgressTimer::create(engine::Sprite::create());
    cover->setType(engine::ProgressTimerType::Radial);
    cover->setAnchorPoint(engine::Point(0, 0));
    cover->setPosition(at);
    cover->setPercentage(100);
    m_board->addChild(cover, 7);
    return cover;
}

engine::Sprite* TipGame::makePicture(const char* image, const engine::Point& at) {
    engine::Sprite* picture = engine::Sprite::create(image);
    if (!picture) picture = engine::Sprite::create();
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(at);
    m_board->addChild(picture, 6);
    return picture;
}

void TipGame::onEnter() { engine::Layer::onEnter(); }

void TipGame::onExit() { engine::Layer::onExit(); }

// ---- panels ----

void TipGame::loadGameUI() {
    m_title->setVisible(true);
    // Set back to 0 because this also runs after a replay, when the title must grow anew.
    m_title->setScale(0);
    m_title->runAction(growTo(1, 1));
    // The one-second wait lets the title finish growing before the button appears.
    m_start->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(1), growTo(1, 1)));
    m_timeBar->runAction(engine::ProgressTo::create(1, 100));
}

void TipGame::onStartGame(engine::Ref*, engine::ControlEvent) {
    // The start button takes a second to shrink away and can be pressed again meanwhile; that
    // press must not load the level twice.
    if (m_playing) return;
    // Needed before playableFrom, which searches the list filled here.
    readLevels();
    // A level that cannot be won is passed over; the next keeps its own picture.
    if (const int level = playableFrom(m_level)) m_level = level;
    // A failed load returns before m_playing is set, so the start button stays and can be pressed
    // again.
    if (!loadLevel()) return;
    m_playing = true;
    m_title->runAction(engine::ScaleTo::create(1, 0));
    m_start->runAction(engine::ScaleTo::create(1, 0));
    m_leftCover->runAction(engine::ProgressFromTo::create(2, 100, 0));
    m_rightCover->runAction(engine::ProgressFromTo::create(2, 100, 0));
    gameStart();
}

// Lists for each level whether it can be won. The number of keys in the file is taken as the
// number of levels, so the keys have to run from 01 without a gap: with 01, 02 and 04 the count is
// 3, 03 is looked up and found unplayable, and 04 is not looked at. A file that cannot be read
// gives no levels.
void TipGame::readLevels() {
    m_playable.clear();
    engine::Dictionary* file = engine::readPlistDictionary(kLevelFile);
    const unsigned int keys = file ? file->count() : 0;
    for (unsigned int n = 1; n <= keys; ++n) {
        auto* candidates = dynamic_cast<engine::Array*>(file->objectForKey(levelKey(static_cast<int>(n))));
        unsigned int usable = 0;
        for (unsigned int i = 0; candidates && i < candidates->count(); ++i)
            if (dynamic_cast<engine::Dictionary*>(candidates->objectAtIndex(i))) ++usable;
        // A level with fewer candidates could place fewer than five differences and never be won.
        m_playable.push_back(usable >= kMinCandidates);
    }
    m_levelCount = static_cast<int>(keys);
}

// The first playable level from the given one on, or 0, which is free to mean none because levels
// count from 1. With levels 1 and 3 playable, 2 gives 3 and 4 gives 0. A level below 1 is searched
// from 1.
int TipGame::playableFrom(int level) const {
    for (int n = std::max(level, 1); n <= static_cast<int>(m_playable.size()); ++n)
        if (m_playable[static_cast<std::size_t>(n - 1)]) return n;
    return 0;
}

bool TipGame::loadLevel() {
    // Dropped before the checks, so a load that fails leaves no regions of the earlier level to be
    // touched.
    m_blocks->removeAllObjects();
    readLevels();
    // This range check also protects the index into m_playable below.
    if (m_level < 1 || m_level > m_levelCount) {
        engine::log(engine::LogLevel::Warn, "TipGame: no level %d", m_level);
        return false;
    }
    const std::string key = levelKey(m_level);
    if (!m_playable[static_cast<std::size_t>(m_level - 1)]) {
        engine::log(engine::LogLevel::Warn, "TipGame: level %s lists too few differences", key.c_str());
        return false;
    }
    // Both sides get the same picture; the differences are laid over the right one later. If the
    // texture is missing, the sprites keep what they showed.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(key + ".png")) {
        for (engine::Sprite* picture : {m_leftPicture, m_rightPicture}) {
            picture->setTexture(texture);
            // Changing the texture does not change the part of it that is shown, so the rectangle
            // is set to the new picture's full size.
            picture->setTextureRect(
                engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
        }
    }
    engine::Dictionary* file = engine::readPlistDictionary(kLevelFile);
    auto* listed = file ? dynamic_cast<engine::Array*>(file->objectForKey(key)) : nullptr;
    // A separate list, so that picks can be taken out without touching the file's own array. It
    // holds dictionaries alone, which is what the static cast in the loop relies on.
    engine::RefPtr<engine::Array> candidates(engine::Array::create());
    for (unsigned int i = 0; listed && i < listed->count(); ++i)
        if (dynamic_cast<engine::Dictionary*>(listed->objectAtIndex(i)))
            candidates->addObject(listed->objectAtIndex(i));
    // Stops at a full set or with fewer than 4 candidates left. For five differences eight
    // candidates are just enough: picks are made with 8, 7, 6, 5 and 4 left. Seven would give
    // four.
    while (static_cast<int>(m_blocks->count()) < kDifferences && candidates->count() >= 4) {
        const auto pick = static_cast<unsigned int>(engine::Random::nextIndex(candidates->count()));
        auto* candidate = static_cast<engine::Dictionary*>(candidates->objectAtIndex(pick));
        const engine::Point point =
            EngineUtility::objectToPoint(dynamic_cast<engine::Dictionary*>(candidate->objectForKey("p")));
        // The file measures down from the picture's top, the engine up from the bottom: without
        // scaling, a listed height of 150 becomes 400 - 150 = 250.
        const engine::Point place(scaled(point.x), fontScaled(kPictureHeight) - scaled(point.y));
        engine::Sprite* difference = engine::Sprite::create(candidate->valueForKey("n")->getString());
        if (!difference) difference = engine::Sprite::create();
        // The listed point is the piece's top left corner. Anchor and position must be set before
        // the bounding box is taken below.
        difference->setAnchorPoint(engine::Point(0, 1));
        difference->setPosition(place);
        m_rightPicture->addChild(difference);
        // Taken out so that the same difference cannot be drawn twice in one level.
        candidates->removeObjectAtIndex(pick);
        // The region is kept in the picture's own coordinates, so it serves both pictures;
        // touchPicture adds the corner of the one touched.
        m_blocks->addObject(BlockObject::createWithRect(difference->boundingBox()));
    }
    return true;
}

// ---- timer ----

void TipGame::gameStart() {
    // Level 1 gets (30 - 1) * 4 = 116 units and level 2 gets 112. The timer takes one unit a
    // second, so without misses these are seconds.
    m_timeGiven = m_timeLeft = (kSecondsBase - m_level) * kTicksPerLevelStep;
    schedule(schedule_selector(TipGame::gameTimer), 1.0f);
}

void TipGame::gameTimer(float) {
    // Drawn before the unit is taken off: 87 left of 116 shows 75 percent. The cast keeps the
    // division from being cut to a whole number.
    m_timeBar->setPercentage(m_timeGiven > 0 ? static_cast<float>(m_timeLeft) / m_timeGiven * 100 : 0);
    if (m_timeLeft > 0) {
        // A win is noticed here and not at the touch, so it shows at the next tick. It needs time
        // left at that tick: if misses have used it up, the level counts as lost.
        if (m_found >= kDifferences) {
            unschedule(schedule_selector(TipGame::gameTimer));
            gameWin();
            return;
        }
        --m_timeLeft;
    }
    // Tested after the subtraction, so the tick that takes the last unit also ends the game.
    // Misses can push the value below zero, hence not a test for exactly 0.
    if (m_timeLeft <= 0) {
        engine::log(engine::LogLevel::Info, "Game Over");
        resetGameForWin(false);
        unschedule(schedule_selector(TipGame::gameTimer));
    }
}

// ---- touches ----

bool TipGame::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Outside a running game the touch is still claimed but has no effect.
    if (!m_playing || !touch) return true;
    const engine::Point at = touch->getLocation();
    for (engine::Sprite* picture : {m_leftPicture, m_rightPicture}) {
        // The pictures are placed on the board, so the board turns their corner into the window
        // coordinates the touch is given in.
        const engine::Point corner = m_board->convertToWorldSpace(picture->boundingBox().origin);
        const engine::Size& size = picture->getContentSize();
        if (engine::Rect(corner.x, corner.y, size.width, size.height).containsPoint(at)) {
            touchPicture(at, picture);
            // A touch is judged against one picture at most, so it cannot count as two finds or
            // cost two misses.
            break;
        }
    }
    return true;
}

void TipGame::touchPicture(const engine::Point& touch, engine::Sprite* picture) {
    const engine::Point corner = m_board->convertToWorldSpace(picture->boundingBox().origin);
    for (unsigned int i = 0; i < m_blocks->count(); ++i) {
        auto* block = static_cast<BlockObject*>(m_blocks->objectAtIndex(i));
        engine::Rect region = block->getRect();
        // A region at (50, 60) in a picture whose corner is at (200, 100) is tested at (250, 160).
        region.origin = engine::Point(region.origin.x + corner.x, region.origin.y + corner.y);
        // A region already found is passed over, so touching it again ends as a miss unless
        // another region lies there.
        if (block->isFound() || !region.containsPoint(touch)) continue;
        block->setCheckState(true);
        ++m_found;
        // The find is framed on both sides, whichever was touched. The frames are children of the
        // pictures, so they take the region without the corner added.
        for (engine::Sprite* framed : {m_leftPicture, m_rightPicture}) {
            DrawSprite* frame = DrawSprite::create();
            frame->setSize(block->getRect().size);
            frame->setPosition(block->getRect().origin);
            framed->addChild(frame);
        }
        // m_found has already gone up, so the first find reaches kFirstStarTag itself.
        if (engine::Node* star = m_board->getChildByTag(kFirstStarTag - 1 + m_found))
            star->runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(0.5f, 1)));
        return;
    }
    // Reached when no open region was hit. The bar shows the loss at the next tick.
    m_timeLeft -= kMissCost;
}

// ---- levels and results ----

void TipGame::gameWin() {
    // With no playable level left the whole game is won: that is recorded in the club state and
    // the result panel closes the round.
    if (playableFrom(m_level + 1) == 0) {
        GlobalClubState::get()->tipGameWon = true;
        resetGameForWin(true);
        return;
    }
    auto* win = dynamic_cast<engine::Sprite*>(m_board->getChildByTag(kWinTag));
    if (!win) {
        win = frameSprite("zdgx_029.png");
        win->setTag(kWinTag);
        m_board->addChild(win, 10);
    }
    setFrame(win, "zdgx_029.png");
    win->setPosition(engine::Point(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2));
    win->setScale(0);
    win->runAction(engine::EaseBackInOut::create(engine::ScaleTo::create(2, 1)));
    m_timeBar->runAction(engine::ProgressTo::create(2, 100));
    // The covers wait three seconds and close in one, so they are shut when nextLevel swaps the
    // pictures after four.
    for (engine::ProgressTimer* cover : {m_leftCover, m_rightCover})
        cover->runAction(
            engine::Sequence::createWithTwoActions(engine::DelayTime::create(3), engine::ProgressTo::create(1, 100)));
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(4),
                                                     engine::CallFunc::create([this] { nextLevel(); })));
}

void TipGame::setFrame(engine::Sprite* sprite, const char* frame) {
    // An unknown frame leaves the sprite as it was.
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        sprite->setDisplayFrame(f);
}

void TipGame::nextLevel() {
    // Must come before loadLevel, which hangs the new differences on the right picture; clearing
    // afterwards would remove them.
    resetData();
    // Not 0 on the way from gameWin, which goes on to here only after finding a further playable
    // level.
    m_level = playableFrom(m_level + 1);
    loadLevel();
    // The three seconds match the count-down below, so the pictures are fully open when the timer
    // starts.
    m_leftCover->runAction(engine::ProgressFromTo::create(3, 100, 0));
    m_rightCover->runAction(engine::ProgressFromTo::create(3, 100, 0));
    auto* win = dynamic_cast<engine::Sprite*>(m_board->getChildByTag(kWinTag));
    if (!win) {
        win = frameSprite("zdgx_029.png");
        win->setTag(kWinTag);
        win->setPosition(engine::Point(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2));
        m_board->addChild(win, 10);
    }
    // The count-down 3, 2, 1, then the level runs.
    win->runAction(engine::Sequence::create(
        {engine::CallFunc::create([this, win] { setFrame(win, "zdgx_026.png"); }), engine::DelayTime::create(1),
         engine::CallFunc::create([this, win] { setFrame(win, "zdgx_027.png"); }), engine::DelayTime::create(1),
         engine::CallFunc::create([this, win] { setFrame(win, "zdgx_028.png"); }), engine::DelayTime::create(1),
         engine::CallFunc::create([this] {
             // The picture goes before the clock starts; the next win makes a new one.
             deleteWinSprite();
             gameStart();
         })}));
}

void TipGame::deleteWinSprite() { m_board->removeChildByTag(kWinTag, true); }

// Clears what a level left on the board: the count, the stars, the frames on both pictures and the
// pieces on the right one. The regions stay until loadLevel empties them.
void TipGame::resetData() {
    m_found = 0;
    for (int i = 0; i < kDifferences; ++i)
        if (engine::Node* star = m_board->getChildByTag(kFirstStarTag + i)) star->setScale(0);
    m_leftPicture->removeAllChildrenWithCleanup(true);
    m_rightPicture->removeAllChildrenWithCleanup(true);
}

void TipGame::resetGameForWin(bool won) {
    // From here touches cost nothing, and the start button is accepted again.
    m_playing = false;
    setFrame(m_result, won ? "zdgx_031.png" : "zdgx_030.png");
    m_result->runAction(engine::EaseBackInOut::create(engine::ScaleTo::create(2, 1)));
    m_leftCover->runAction(engine::ProgressFromTo::create(2, 0, 100));
    m_rightCover->runAction(engine::ProgressFromTo::create(2, 0, 100));
}

void TipGame::onResetGame(engine::Ref*, engine::ControlEvent) {
    m_result->setScale(0);
    resetData();
    // Play restarts from the first level, but the timer waits: loadGameUI brings back the start
    // button, and pressing it loads the level.
    m_level = 1;
    loadGameUI();
}

void TipGame::onClose(engine::Ref*, engine::ControlEvent) { close(); }

void TipGame::leave() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Slides the board back to the height it came from and removes the layer after the two
    // seconds, since removing it at once would cut the slide off.
    m_board->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(2, engine::Point(window.width / 2, window.height + m_board->getContentSize().height)),
        engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
