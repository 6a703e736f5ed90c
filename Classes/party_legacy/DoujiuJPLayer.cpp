// The dice game's bid picker: building the two pickers, the turn, the bid and the open.
#include "party_legacy/DoujiuJPLayer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party_legacy/DoujiuDelegate.h"
#include "party_legacy/LegacyPartyHub.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/widgets/CFPickerLayer.h"

namespace {

// Builds two wheels for a bid and sends the player's move to the hub. The wheels are made in
// onNodeLoaded, which needs the frame and area already bound. setActionSend then switches between
// the player's turn and waiting. A bid reads both wheels, goes out as op 2 and ends the turn; an
// open goes out as op 3, once per picker.
engine::Array* rows(const char* format, int last) {
    engine::Array* items = engine::Array::create();
    for (int i = 1; i <= last; ++i) {
        char text[32];
        // The count format pads to two digits, so 3 becomes "03个", the same text that the count
        // wheel starts on.
        std::snprintf(text, sizeof text, format, i);
        items->addObject(engine::String::create(text));
    }
    return items;
}

engine::Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

}  // namespace

DoujiuJPLayer* DoujiuJPLayer::create() { return engine::createAutoreleased<DoujiuJPLayer>(); }

bool DoujiuJPLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    // The layer accepts touches but lets them pass on, so delegates that come after it can still
    // receive them.
    setTouchSwallow(false);
    setTouchEnabled(true);
    return true;
}

engine::SEL_CCControlHandler DoujiuJPLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(name,
                                                        {{"onSend", cccontrol_selector(DoujiuJPLayer::onPass)},
                                                         {"onOpen", cccontrol_selector(DoujiuJPLayer::onOverGame)}});
}

bool DoujiuJPLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("kuangSprite", m_frame)
                            .add("bgNode", m_area)
                            .add("sendButton", m_send)
                            .add("waitSprite", m_wait),
                        name, node);
}

void DoujiuJPLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Without both nodes no wheels are built, and a bid would then carry 0 for count and face.
    if (!m_frame || !m_area) return;
    const engine::Rect area = m_area->boundingBox();
    const engine::Rect frame = m_frame->boundingBox();
    const engine::Size size = m_frame->getContentSize();
    // The frame's box is relative to its parent, so the area's corner is added to reach this
    // layer's space. With corners (40, 60) and (10, 20) and a frame height of 200, the wheels
    // start at (50, 85), the last 5 being the 2.5% lift.
    const engine::Point at(area.getMinX() + frame.getMinX(), (area.getMinY() + frame.getMinY()) + 0.025f * size.height);
    const float font = RetinaTools::RetinaScaleForScale(22, 0.5f);
    struct Wheel {
        engine::Array* items;
        const char* start;
        int tag;
        float dx;
    };
    // Each wheel takes half the frame's width: in a frame 300 wide the count covers 0 to 150 and
    // the face starts at 150.
    const Wheel wheels[] = {{rows("%.2d个", 12), "03个", kCountTag, 0},
                            {rows("%d点", 6), "3点", kPointsTag, size.width / 2}};
    for (const Wheel& w : wheels) {
        CFPickerLayer* wheel =
            CFPickerLayer::createWithDataAndFontPoint(w.items, size.width / 2, size.height / 3, font);
        if (!wheel) continue;
        wheel->setRow(w.start);
        wheel->setScrollViewPosition(engine::Point(at.x + w.dx, at.y));
        addChild(wheel, 0, w.tag);
    }
    if (engine::Node* top = m_frame->getChildByTag(101)) top->setZOrder(3);
    if (m_wait && m_wait->getParent()) {
        // The label takes the marker's position and parent, so both stand in the same place and
        // setActionSend shows one or the other. The parent owns it; m_status is a plain pointer.
        m_status = engine::LabelTTF::create("", "", RetinaTools::RetinaScaleForScale(24, 0.5f));
        m_status->setPosition(m_wait->getPosition());
        m_status->setTag(kStatusTag);
        m_status->setVisible(false);
        m_wait->getParent()->addChild(m_status);
    }
}

// A missing child and a child of another type both give null, which onPass tests for.
CFPickerLayer* DoujiuJPLayer::countPicker() const { return dynamic_cast<CFPickerLayer*>(getChildByTag(kCountTag)); }
CFPickerLayer* DoujiuJPLayer::pointsPicker() const { return dynamic_cast<CFPickerLayer*>(getChildByTag(kPointsTag)); }

void DoujiuJPLayer::setActionSend(bool mayAct) {
    // onOverGame checks this flag itself, because only the send button is disabled here.
    m_mayAct = mayAct;
    if (m_send) m_send->setEnabled(mayAct);
    if (m_wait) m_wait->setVisible(mayAct);
    if (m_status) m_status->setVisible(!mayAct);
}

void DoujiuJPLayer::onPass(engine::Ref*, engine::ControlEvent) {
    if (m_window) m_window->clearTalk();
    // atoi stops at the first character that is not a digit, so "03个" gives 3 and "5点" gives 5.
    const int count = countPicker() ? std::atoi(countPicker()->getCurrentText().c_str()) : 0;
    const int points = pointsPicker() ? std::atoi(pointsPicker()->getCurrentText().c_str()) : 0;
    if (LegacyPartyHub* hub = LegacyPartyHub::current())
        hub->sendSendDice(texts({{"op", "2"}, {"num", std::to_string(count)}, {"po", std::to_string(points)}}));
    // The turn ends at once, without waiting for a reply; a later setActionSend(true) starts the
    // next one.
    setActionSend(false);
}

void DoujiuJPLayer::onOverGame(engine::Ref*, engine::ControlEvent) {
    if (!m_mayAct || m_openSent) return;
    // Nothing resets this flag, so a second tap sends nothing, and another open needs a new
    // picker.
    m_openSent = true;
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->sendOverDice(texts({{"op", "3"}}));
}
