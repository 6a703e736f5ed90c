// The slot machine's reels: building them, the staggered start, the result targets and the flash of a win.
#include "party_legacy/SlotMachineRootLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/LayerColor.h"
#include "party_legacy/SlotMachineLayer.h"
#include "shell/hub/Global.h"

// Places three reels side by side and drives them as one machine. A spin begins with startRoll,
// which sets the reels off one after another on provisional targets; stopAimRoll later replaces
// the targets and shortens the run. m_targets is shared by both, so a reel that starts late picks
// up whatever is current. After the owner sees isStop, playef and stopef switch the win flash,
// which step passes on to the reels.
SlotMachineRootLayer* SlotMachineRootLayer::createWithSize(const engine::Size& size) {
    auto* machine = new SlotMachineRootLayer();
    if (!machine->initWithSize(size)) {
        delete machine;
        return nullptr;
    }
    machine->autorelease();
    return machine;
}

bool SlotMachineRootLayer::initWithSize(const engine::Size& size) {
    if (!engine::Node::init()) return false;
    m_size = size;
    const int mode = Global::instance()->displayMode;
    const float factor = (mode == 2 || mode == 1) ? 0.5f : 1.0f;
    m_width = 350 * factor;
    setContentSize(engine::Size(m_width, 171));
    setTag(kTag);
    // Reel 0 stands in the middle, reel 1 on the left and reel 2 on the right, so targets a, b and
    // c follow this order and not the one seen from left to right.
    const float xs[3] = {size.width / 2, size.width * 0.33f, size.width * 0.67f};
    for (int i = 0; i < 3; ++i) {
        SlotMachineLayer* reel = SlotMachineLayer::createWithHeight(static_cast<int>(size.height));
        if (!reel) return false;
        reel->setMaxSpeed(23);
        reel->setTag(kReelTags[i]);
        reel->setPosition(engine::Point(xs[i], 0));
        addChild(reel);
    }
    schedule(schedule_selector(SlotMachineRootLayer::step), kStep);
    return true;
}

SlotMachineLayer* SlotMachineRootLayer::reel(int index) const {
    return dynamic_cast<SlotMachineLayer*>(getChildByTag(kReelTags[index]));
}

bool SlotMachineRootLayer::isStop() const {
    for (int i = 0; i < 3; ++i) {
        SlotMachineLayer* one = reel(i);
        // A missing reel ends the search as stopped, so a machine without reels does not keep its
        // owner waiting.
        if (!one) return true;
        if (!one->getstop()) return false;
    }
    return true;
}

void SlotMachineRootLayer::startRoll(int a, int b, int c) {
    for (int i = 0; i < 3; ++i)
        if (SlotMachineLayer* one = reel(i)) one->setQuickStop(false);
    // A second start during a spin is refused here, before it can overwrite the targets in use.
    if (!isStop()) return;
    if (SlotMachineLayer* first = reel(0)) first->startRoll_aout_stop(a);
    m_targets[0] = a;
    m_targets[1] = b;
    m_targets[2] = c;
    // The later reels start on the targets held when they start: an answer that came sooner has set them.
    auto startReel = [this](int index) {
        return engine::CallFunc::create([this, index] {
            if (SlotMachineLayer* one = reel(index)) one->startRoll_aout_stop(m_targets[index]);
        });
    };
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStartGap), startReel(1), engine::DelayTime::create(kStartGap), startReel(2)}));
}

void SlotMachineRootLayer::stopAimRoll(int a, int b, int c) {
    int targets[3] = {a, b, c};
    // One bad value replaces the whole set, so a partly valid result is not shown: 4, 7, 1 becomes
    // 5, 5, 5.
    for (int value : targets)
        if (value < 0 || value > 5) targets[0] = targets[1] = targets[2] = 5;
    for (int i = 0; i < 3; ++i) {
        m_targets[i] = targets[i];
        if (SlotMachineLayer* one = reel(i)) {
            // Restarts at phase 0 from the current speed; quick stop then holds full speed for 3.5
            // s instead of 10.5 s.
            one->startRoll_aout_stop(targets[i]);
            one->setQuickStop(true);
        }
    }
}

void SlotMachineRootLayer::stopef() {
    // Cleared before the delayed reset, otherwise step could light the cells again after
    // resetCells has put the plain ones back.
    m_flashing = false;
    scheduleOnce(schedule_selector(SlotMachineRootLayer::resetCells), kResetDelay);
}

void SlotMachineRootLayer::resetCells(float) {
    for (int i = 0; i < 3; ++i)
        if (SlotMachineLayer* one = reel(i)) one->daStop();
}

void SlotMachineRootLayer::step(float) {
    if (!m_flashing) return;
    for (int i = 0; i < 3; ++i)
        if (SlotMachineLayer* one = reel(i)) one->_flash(false);
}

// Black bars directly below and above the reel area, each 100 high, cover the cells that stick out
// of it.
void SlotMachineRootLayer::addDug() {
    const engine::Color4B black(0, 0, 0, 255);
    engine::LayerColor* below = engine::LayerColor::create(black, 480, 100);
    below->setPosition(engine::Point(0, -100));
    addChild(below);
    engine::LayerColor* above = engine::LayerColor::create(black, 480, 100);
    above->setPosition(engine::Point(0, m_size.height));
    addChild(above);
}
