// Birthday window: the three wheels laid over the frame, the day list of each month, and the answer.
#include "shell/widgets/BirthdayPicker.h"

#include <cstdio>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/CityPickerLayer.h"

namespace {
// Builds a date window from three number wheels, for year, month and day, and hands the chosen
// date to its parent as text. Loading the layout places the wheels around the bar node; after
// that, a move-end notification from the year or month wheel refills the day wheel to match. Done
// and back go to the parent when it is a BirthdayPickerOwner, otherwise the window removes itself.
engine::Array* numberTexts(int first, int last) {
    engine::Array* texts = engine::Array::create();
    for (int i = first; i <= last; ++i) texts->addObject(engine::String::createWithFormat("%d", i));
    return texts;
}

int rowNumber(const CityPickerLayer* wheel) { return engine::String(wheel->loadRow()).intValue(); }
}  // namespace

BirthdayPicker* BirthdayPicker::create() {
    auto* picker = new BirthdayPicker();
    if (!picker->init()) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

// Pairs with addObserver in init; a registration left behind would let a later move-end post call
// a destroyed window.
BirthdayPicker::~BirthdayPicker() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool BirthdayPicker::init() {
    if (!engine::Layer::init()) return false;
    // No sender is named because the wheels do not exist yet; reloadPikerData compares the sender
    // it gets with its own wheels.
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(BirthdayPicker::reloadPikerData),
                                                           PickerWheel::kMoveEndNotification, nullptr);
    setTouchEnabled(true);
    return true;
}

engine::SEL_CCControlHandler BirthdayPicker::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(name, {{"onDone", cccontrol_selector(BirthdayPicker::onDone)},
                                                               {"onBack", cccontrol_selector(BirthdayPicker::onBack)}});
}

bool BirthdayPicker::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return true; }

void BirthdayPicker::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_frame = getChildByTag(kFrameTag);
    m_bar = getChildByTag(kBarTag);
    if (!m_frame || !m_bar) {
        engine::log(engine::LogLevel::Error, "BirthdayPicker: the layout has no frame node or no bar node");
        return;
    }
    reorderChild(m_bar, 1);  // above the wheels
    const float w = m_frame->getContentSize().width;
    const float h = m_frame->getContentSize().height;
    const engine::Point centre = m_bar->getPosition();
    // A wheel is five rows of h / 5, so a bottom edge h / 2 under the bar's position puts the
    // middle row on the bar. With h = 200 and the bar at 300, the wheels span 200 to 400 and the
    // middle row 280 to 320.
    const float y = centre.y - h / 2;

    CityPickerLayer* year = CityPickerLayer::createWithData(numberTexts(kFirstYear, kLastYear), w / 3, h / 5);
    CityPickerLayer* month = CityPickerLayer::createWithData(numberTexts(1, 12), w / 3, h / 5);
    CityPickerLayer* day = CityPickerLayer::createWithData(numberTexts(1, 31), w / 3, h / 5);
    // The wheels are autoreleased and not yet added, so leaving here leaks none of those that were
    // made.
    if (!year || !month || !day) return;
    year->setRow("1985");
    year->setScrollViewPosition(engine::Point(centre.x - w / 2, y));
    // The three left edges are w / 3 apart: with w = 300 and the centre at 400 they are 250, 350
    // and 450.
    month->setScrollViewPosition(engine::Point(centre.x - w / 2 + w / 3, y));
    day->setScrollViewPosition(engine::Point(centre.x + w / 2 - w / 3, y));
    addChild(year, 0, kYearTag);
    addChild(month, 0, kMonthTag);
    addChild(day, 0, kDayTag);
}

CityPickerLayer* BirthdayPicker::getWheel(int tag) const { return dynamic_cast<CityPickerLayer*>(getChildByTag(tag)); }

int BirthdayPicker::daysInMonth(int year, int month) {
    // The whole leap-year test decides between 29 and 28: 2012 passes by its first half, 2000 only
    // by the division by 400, and 2013 fails both.
    if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

void BirthdayPicker::reloadPikerData(engine::Ref* wheel) {
    CityPickerLayer* year = getWheel(kYearTag);
    CityPickerLayer* month = getWheel(kMonthTag);
    CityPickerLayer* day = getWheel(kDayTag);
    // The day wheel's own move-end is ignored, or it would be refilled each time it came to rest;
    // wheels of other windows are ignored too.
    if (!year || !month || !day || (wheel != year && wheel != month)) return;
    int days = daysInMonth(engine::String(year->getCurrentText()).intValue(),
                           engine::String(month->getCurrentText()).intValue());
    day->setScrollData(numberTexts(1, days));
}

std::string BirthdayPicker::getBirthdayText() const {
    CityPickerLayer* year = getWheel(kYearTag);
    CityPickerLayer* month = getWheel(kMonthTag);
    CityPickerLayer* day = getWheel(kDayTag);
    if (!year || !month || !day) return std::string();
    char text[48];
    // Numbers are not padded, as in 1985-3-7. Three ints of at most 11 characters, two dashes and
    // the terminator need 36 of the 48 bytes.
    std::snprintf(text, sizeof text, "%d-%d-%d", rowNumber(year), rowNumber(month), rowNumber(day));
    return text;
}

// The role form takes the answer and removes this window; without the form the window closes itself.
void BirthdayPicker::onDone(engine::Ref*, engine::ControlEvent) {
    // The parent or the removal may drop the last other reference while this handler is still
    // running.
    engine::RefPtr<BirthdayPicker> self(this);
    if (auto* form = dynamic_cast<BirthdayPickerOwner*>(getParent())) form->setBirthday(getBirthdayText(), this);
    else removeFromParentAndCleanup(true);
}

void BirthdayPicker::onBack(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<BirthdayPicker> self(this);
    if (auto* form = dynamic_cast<BirthdayPickerOwner*>(getParent())) form->closePicker(this);
    else removeFromParentAndCleanup(true);
}
