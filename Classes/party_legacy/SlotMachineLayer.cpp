// One slot machine reel: building the strip, the per-frame move, the speed phases and the win flash.
#include "party_legacy/SlotMachineLayer.h"

#include <cmath>
#include <cstdio>

#include "engine/io/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/RetinaTools.h"

// Builds a strip of symbol cells and rolls it by moving the whole node, with the cells fixed
// inside it. Once per frame step asks updat_Speed for the speed, adds it to displacementY, wraps
// the strip and shows just the cells near the window. startRoll_aout_stop supplies the target and
// clears stop; from then on the phases run on their own until updat_Speed finds the target and
// sets stop again. The flash works on the settled reel by swapping the cell that the target points
// at.
SlotMachineLayer* SlotMachineLayer::createWithHeight(int height) {
    auto* reel = new SlotMachineLayer();
    // init derives the cell positions from the height, so it has to be set before init runs.
    reel->m_height = height;
    if (!reel->init()) {
        delete reel;
        return nullptr;
    }
    reel->autorelease();
    return reel;
}

engine::Node* SlotMachineLayer::symbolCell(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s0%d.png", "lhj_", number);
    // A missing picture still leaves a cell to move, so the reel keeps its geometry.
    if (engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name))
        return engine::Sprite::createWithSpriteFrameName(name);
    engine::Sprite* blank = engine::Sprite::create();
    const float side = RetinaTools::RetinaScaleForScale(58, 0.5f);
    blank->setContentSize(engine::Size(side, side));
    return blank;
}

bool SlotMachineLayer::init() {
    if (!engine::Node::init()) return false;
    m_flashCount = 0;
    m_flashLit = false;
    m_soundTime = 0;
    m_quickStop = false;
    m_rollTime = 0;
    m_perH = static_cast<int>(RetinaTools::RetinaScaleForScale(58, 0.5f));
    const engine::Size symbol = symbolCell(15)->getContentSize();
    setContentSize(engine::Size(static_cast<int>(symbol.width), static_cast<int>(symbol.height * kCellCount)));
    // Puts cell 1 at half the height while displacementY is 0. With height 174 and cells of 58 the
    // base is 87 - 116 = -29, and cell 1 lies at -29 + 2 * 58 = 87. Moving down by n cells
    // therefore centres cell n + 1.
    const int baseLine = m_height / 2 - 2 * m_perH;
    // Symbol 20 is also what cell 5 shows, so below cell 0 the strip looks the same as it does
    // half a strip further on, just before a wrap.
    engine::Node* extra = symbolCell(20);
    extra->setPosition(engine::Point(0, baseLine));
    addChild(extra, 0, kExtraCellTag);
    for (int i = 0; i < kCellCount; ++i) {
        // The six symbols appear twice in the same order, which is why a jump of six cells cannot
        // be seen.
        engine::Node* cell = symbolCell(i % 6 + 15);
        cell->setPosition(engine::Point(0, baseLine + (i + 1) * m_perH));
        addChild(cell, 0, kFirstCellTag + i);
    }
    set_start_cp(engine::Point(0, 0));
    displacementY = 0;
    starIndex = 0;
    m_speed = kStartSpeed;
    stop = true;
    // Once a frame: this engine would fire a 0.0003 s timer many times in one frame.
    schedule(schedule_selector(SlotMachineLayer::step));
    atIndex(starIndex);
    return true;
}

void SlotMachineLayer::set_start_cp(const engine::Point& base) {
    start_cp = base;
    setPosition(engine::Point(base.x, displacementY + base.y));
}

// The speed is not reset: a reel that is already rolling accelerates from the speed it has.
void SlotMachineLayer::startRoll_aout_stop(int target) {
    stop = false;
    m_phase = 0;
    m_target = target;
}

void SlotMachineLayer::atIndex(int index) {
    int k = index % 6;
    if (is_up) {
        k = 6 - k;
        displacementY = -getContentSize().height + k * m_perH;
    } else {
        displacementY -= k * m_perH;
    }
    updateVisible(k);
}

void SlotMachineLayer::step(float dt) {
    if (stop) return;
    // The speed comes first because a reel that settles in this frame still makes one last move,
    // by the amount left in m_speed, before stop holds it.
    updat_Speed(dt);
    if (is_up) setPosition(engine::Point(start_cp.x, displacementY + start_cp.y));
    displacementY += is_up ? m_speed : -m_speed;
    const float cycle = static_cast<float>(m_perH * kCellCount);
    int k = static_cast<int>(myABS(displacementY) / m_perH);
    if (myABS(displacementY - m_lastDisplacement) > 10 && m_phase != 3) playSound(dt);
    m_lastDisplacement = displacementY;
    // Half a strip, 6 * 58 = 348, is one full round of symbols. Going back to exactly 0 also drops
    // the fractions left by speed steps of 2.1; the exact comparisons in updat_Speed need whole
    // numbers, which the slow speeds then preserve.
    if (!is_up && myABS(displacementY) - cycle / 2 >= 0) displacementY = 0;
    if (is_up && displacementY >= 0) displacementY = -cycle / 2;
    if (!is_up && k == 6) k = 0;
    updateVisible(k);
    if (!is_up) setPosition(engine::Point(getPositionX() + start_cp.x, displacementY + start_cp.y));
}

void SlotMachineLayer::updat_Speed(float dt) {
    m_phaseTime += dt;
    m_rollTime += dt;
    const auto settled = [this](int move) {
        m_phaseTime = 0;
        m_rollTime = 0;
        stop = true;
        m_speed = static_cast<float>(move);
        engine::AudioEngine::getInstance()->playEffect("lhj_roll_stop.mp3");
    };
    // Past this time the phases are bypassed and the reel creeps by 1 per frame, so a run ends
    // even if no answer arrives.
    if (m_rollTime > kCrawlAfter) {
        m_speed = 1;
        if (myABS(displacementY + 1) / m_perH == m_target) settled(1);
        return;
    }
    switch (m_phase) {
        case 0:
            m_phaseTime = 0;
            // From 6 to a maximum of 23 takes nine frames: eight steps give 22.8, and the ninth is
            // cut back to 23.
            m_speed += kSpeedChange;
            if (m_speed >= m_maxSpeed) {
                m_speed = m_maxSpeed;
                m_phase = 1;
            }
            return;
        case 1:
            if (m_phaseTime > (m_quickStop ? kQuickFullSpeed : kFullSpeed)) {
                m_phase = 2;
                m_phaseTime = 0;
            }
            return;
        case 2:
            m_phaseTime = 0;
            m_speed -= kSpeedChange;
            if (m_speed <= kStartSpeed) {
                m_speed = kStartSpeed;
                m_phase = 3;
            }
            return;
        default: {
            const float t = m_phaseTime;
            if (t < 3) m_speed = 6;
            else if (t < 6) m_speed = 5;
            else if (t < 10) m_speed = 4;
            else if (t < 16) m_speed = 3;
            // Looks ahead over one frame's distance, since a plain comparison would step over the
            // target. At 58 per cell, speed 6 and target 2, a reel at -120 matches with k = 4: 116
            // / 58 = 2.
            for (int k = 0; k < m_speed; ++k) {
                if (myABS(displacementY + k) / m_perH == m_target) {
                    settled(k);
                    return;
                }
            }
            return;
        }
    }
}

// Time adds up just in the fast frames step reports, so the sound repeats after 0.4 s of fast
// rolling.
void SlotMachineLayer::playSound(float dt) {
    m_soundTime += dt;
    if (m_soundTime < 0.4f) return;
    m_soundTime = 0;
    engine::AudioEngine::getInstance()->playEffect("lhj_roll.mp3");
}

void SlotMachineLayer::updateVisible(int index) {
    // The centred cell is index + 1, so this keeps two cells on either side of it. The highest
    // index, 5, needs cells 4 to 8, which is where the second set of symbols is used.
    for (int i = 0; i < kCellCount; ++i) setIndexVisible(i, i >= index - 1 && i <= index + 3);
    if (engine::Node* extra = getChildByTag(kExtraCellTag)) extra->setVisible(index == 0);
}

void SlotMachineLayer::setIndexVisible(int index, bool visible) {
    engine::Node* cell = getChildByTag(kFirstCellTag + index);
    if (cell && cell->isVisible() != visible) cell->setVisible(visible);
}

void SlotMachineLayer::_flash(bool reset) {
    const int tag = kFirstCellTag + 1 + m_target;
    ++m_flashCount;
    if (reset) m_flashCount = 0;
    // Five calls out of six end here; a reset zeroes the counter first and so passes at once,
    // putting the unlit picture back.
    if (m_flashCount % 6 != 0) return;
    m_flashLit = !m_flashLit;
    if (reset) m_flashLit = false;
    engine::Node* old = getChildByTag(tag);
    if (!old) return;
    // Matches the symbol init gave cell m_target + 1. Target 2 means cell 3, with picture 18 unlit
    // and 27 lit; target 5 means cell 6, with 15 and 24.
    const int symbol = (m_target + 1) % 6;
    old->setVisible(false);
    engine::Node* cell = symbolCell((m_flashLit ? 24 : 15) + symbol);
    // The position is read before the old cell is removed, as removal may free it. The new cell
    // takes over the tag so the next change finds it.
    cell->setPosition(old->getPosition());
    old->removeFromParentAndCleanup(true);
    addChild(cell, 0, tag);
}
