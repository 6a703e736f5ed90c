// Home-town window: wheels over the shipped province list, and the answer posted by name.
#include "shell/widgets/FromPicker.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/CityPickerLayer.h"

namespace {
// Runs a window with two wheels, provinces and the cities of the chosen one, both read from the
// city file. Once the layout has bound its two sprites, onNodeLoaded sizes and places the wheels
// from them and fills both. A move-end notification from the province wheel reaches
// reloadPikerData, which refills the city wheel. onDone posts the chosen name and onBack posts a
// cancel; both then remove the window.
constexpr const char* kFirstProvince = "湖北省";

// The wheel shows the dictionary's keys in its iteration order; a missing file gives an empty
// wheel.
engine::Array* provinces(const engine::Dictionary* cities) {
    engine::Array* keys = engine::Array::create();
    if (cities)
        for (const auto& entry : *cities) keys->addObject(engine::String::create(entry.getStrKey()));
    return keys;
}

// The cities of a province; empty when the file, the province or its list is missing.
engine::Array* citiesOf(const engine::Dictionary* cities, const std::string& province) {
    // The cast also turns an entry that is not an array into null, which then counts as an empty
    // list.
    auto* list = cities ? dynamic_cast<engine::Array*>(cities->objectForKey(province)) : nullptr;
    return list ? list : engine::Array::create();
}
}  // namespace

FromPicker* FromPicker::create() {
    auto* picker = new FromPicker();
    if (!picker->init()) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

// Pairs the addObserver in init; the centre must not call back into a destroyed window.
FromPicker::~FromPicker() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool FromPicker::init() {
    if (!engine::Layer::init()) return false;
    // No sender is named, so move-end notices from any wheel arrive, and reloadPikerData has to
    // sort them out.
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(FromPicker::reloadPikerData),
                                                           PickerWheel::kMoveEndNotification, nullptr);
    setTouchEnabled(true);
    return true;
}

void FromPicker::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claiming the touch is what makes the swallowing registration take effect.
bool FromPicker::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::SEL_CCControlHandler FromPicker::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onDone", cccontrol_selector(FromPicker::onDone)}, {"onBack", cccontrol_selector(FromPicker::onBack)}});
}

bool FromPicker::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("glSprite", m_background).add("xzSprite", m_selection), name, node);
}

// Needs both sprites bound, since every size and position comes from them. The wheels split the
// background's width about the middle of the selection frame: with width 400, frame height 250 and
// the frame at (200, 300), each is 200 wide, a fifth of the frame is 50, and they start at (0,
// 175) and (200, 175).
void FromPicker::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_background || !m_selection) {
        engine::log(engine::LogLevel::Error, "FromPicker: the layout has no background or no selection frame");
        return;
    }
    const engine::Size g = m_background->getContentSize();
    const engine::Size x = m_selection->getContentSize();
    const engine::Point at = m_selection->getPosition();
    engine::Dictionary* cities = engine::readPlistDictionary(kCityFile);
    engine::Array* names = provinces(cities);
    // Only the initial filling of the city wheel uses the first key; the reload at the end
    // replaces it.
    std::string first = names->count() ? static_cast<engine::String*>(names->objectAtIndex(0))->getString() : "";

    CityPickerLayer* province = CityPickerLayer::createWithData(names, g.width / 2, x.height / 5);
    CityPickerLayer* city = CityPickerLayer::createWithData(citiesOf(cities, first), g.width / 2, x.height / 5);
    // Checked before either is added, so the window never shows one wheel alone.
    if (!province || !city) return;
    province->setScrollViewPosition(engine::Point(at.x - g.width / 2, at.y - x.height / 2));
    city->setScrollViewPosition(engine::Point(at.x, at.y - x.height / 2));
    addChild(province, 0, kProvinceTag);
    addChild(city, 0, kCityTag);
    province->setRow(kFirstProvince);
    // Called directly with the province wheel as sender, so the cities match the row just set
    // without waiting for a move-end notice.
    reloadPikerData(province);
}

CityPickerLayer* FromPicker::getWheel(int tag) const { return dynamic_cast<CityPickerLayer*>(getChildByTag(tag)); }

// Acts only for this window's own province wheel; a moved city wheel or one elsewhere changes
// nothing. The file is read again each time, as the window keeps no dictionary.
void FromPicker::reloadPikerData(engine::Ref* wheel) {
    CityPickerLayer* province = getWheel(kProvinceTag);
    CityPickerLayer* city = getWheel(kCityTag);
    if (!province || !city || wheel != province) return;
    city->setScrollData(citiesOf(engine::readPlistDictionary(kCityFile), province->getCurrentText()));
}

void FromPicker::onDone(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<FromPicker> self(this);  // an observer may close the window; it is removed after the post
    CityPickerLayer* province = getWheel(kProvinceTag);
    CityPickerLayer* city = getWheel(kCityTag);
    std::string answer = city ? city->loadRow() : std::string();
    // A province without cities leaves the city answer empty, so the province name is posted
    // instead. If that is empty too, an empty string goes out.
    if (answer.empty() && province) answer = province->loadRow();
    engine::NotificationCenter::getInstance()->postNotification(kChosenNotification, engine::String::create(answer));
    removeFromParentAndCleanup(true);
}

void FromPicker::onBack(engine::Ref*, engine::ControlEvent) {
    // Holds the window through the post, as in onDone, so that removing it afterwards still has a
    // live object.
    engine::RefPtr<FromPicker> self(this);
    engine::NotificationCenter::getInstance()->postNotification(kCancelNotification);
    removeFromParentAndCleanup(true);
}
