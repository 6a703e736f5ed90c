// The older role info form: nickname, phone, birthday and home region.
#include "login/CreateRoleInfoLayer.h"

#include <vector>

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/NewLoginLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/BirthdayPicker.h"
#include "shell/widgets/CityPickerLayer.h"
#include "shell/widgets/FromPicker.h"

namespace {

// Runs a form whose values rest in labels and are lent to an edit box only while the player types.
// Once the layout is loaded, onNodeLoaded lays boxes and labels over the bound sprites and
// buttons. Opening a birthday or region picker first turns the form's inputs off, and each way of
// closing it removes the picker and turns them on again. The region is also kept in two strings,
// which payload reads together with the labels when onDone sends the form to PlayerLogic.
engine::Scale9Sprite* fieldFrame() {
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("rwcj_1.png")) return frame;
    return engine::Scale9Sprite::create("empty.png");
}

}  // namespace

// The city picker answers by notification rather than by calling its owner, so this form hears
// other windows' pickers too; the two handlers sort that out by looking for a picker of their own.
CreateRoleInfoLayer::CreateRoleInfoLayer() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(CreateRoleInfoLayer::onCityChosen), FromPicker::kChosenNotification,
                        nullptr);
    center->addObserver(this, callfuncO_selector(CreateRoleInfoLayer::onCityCancelled), FromPicker::kCancelNotification,
                        nullptr);
}

CreateRoleInfoLayer::~CreateRoleInfoLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

CreateRoleInfoLayer* CreateRoleInfoLayer::create() { return engine::createAutoreleased<CreateRoleInfoLayer>(); }

// The form is opened through its layout loader under a plain layer, since create alone would leave
// the bound sprites and buttons null.
engine::Scene* CreateRoleInfoLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    GlobalWindows::openSubUI(kLayoutFile, kClassName, CreateRoleInfoLayerLoader::loader(), layer);
    return scene;
}

bool CreateRoleInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    m_province.clear();
    m_city.clear();
    m_male = true;
    return true;
}

// Builds one edit box over its sprite, copying size, position and anchor. It does nothing when the
// sprite is not bound or a child already has the tag, so inputsOn can call it again without making
// a second box.
void CreateRoleInfoLayer::makeBox(int tag) {
    engine::Sprite* field = tag == kNicknameBox ? m_nickName.get() : m_tel.get();
    if (!field || getChildByTag(tag)) return;
    engine::Scale9Sprite* frame = fieldFrame();
    engine::EditBox* box = frame ? engine::EditBox::create(field->getContentSize(), frame) : nullptr;
    if (!box) return;
    box->setPosition(field->getPosition());
    box->setAnchorPoint(field->getAnchorPoint());
    if (tag == kPhoneBox) box->setInputMode(engine::EditBoxInputMode::PhoneNumber);
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setMaxLength(18);
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setDelegate(this);
    box->setTag(tag);
    addChild(box, 0);
}

// The boxes and labels are made here and not in init, because they take their places from members
// that the layout binds after init.
void CreateRoleInfoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    makeBox(kNicknameBox);
    makeBox(kPhoneBox);
    struct Field {
        engine::Node* field;
        const char* text;
        int tag;
    };
    for (const Field& f :
         {Field{m_nickName.get(), "呢称", kNicknameLabel}, Field{m_tel.get(), "电话", kPhoneLabel},
          Field{m_from.get(), "选择所在地", kRegionLabel}, Field{m_birthday.get(), "1985-1-1", kBirthdayLabel}}) {
        // A field the layout did not bind gets no label, and a label already there keeps its text.
        if (!f.field || getChildByTag(f.tag)) continue;
        engine::LabelTTF* label = engine::LabelTTF::create(f.text, "Helvetica", 24);
        label->setAnchorPoint(engine::Point(0, 0.5f));
        // The anchor is the middle of the left edge, so x is where the text starts: a field at x
        // 200 that is 300 wide puts it at 200 - 120 = 80.
        label->setPosition(
            engine::Point(f.field->getPositionX() - f.field->getContentSize().width * 0.4f, f.field->getPositionY()));
        label->setTag(f.tag);
        addChild(label);
    }
}

// A missing label reads as empty text, which payload treats like a field left blank.
std::string CreateRoleInfoLayer::labelText(int tag) const {
    auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(tag));
    return label ? label->getString() : std::string();
}

// Moves the text from the label into the box and empties the label, so it is not drawn twice while
// the player types. A box with another tag looks for label 0, which is none of the form's label
// tags.
void CreateRoleInfoLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box) return;
    const int labelTag = box->getTag() == kNicknameBox ? kNicknameLabel : box->getTag() == kPhoneBox ? kPhoneLabel : 0;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(labelTag))) {
        box->setText(label->getString());
        label->setString("");
    }
}

// The way back: the label takes the text and the box is emptied. Until this runs the label is
// blank, so payload would count the field as missing.
void CreateRoleInfoLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box) return;
    const int labelTag = box->getTag() == kNicknameBox ? kNicknameLabel : box->getTag() == kPhoneBox ? kPhoneLabel : 0;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(labelTag))) {
        label->setString(box->getText());
        box->setText("");
    }
}

// Called before a picker opens. Only direct children are touched, and edit boxes are passed over
// in the first loop because the second removes them altogether.
void CreateRoleInfoLayer::inputsOff() {
    for (engine::Node* child : std::vector<engine::Node*>(getChildren().begin(), getChildren().end()))
        if (auto* button = dynamic_cast<engine::ControlButton*>(child);
            button && !dynamic_cast<engine::EditBox*>(child))
            button->setEnabled(false);
    // Removing the boxes loses no input, since between edits their text is held by the labels.
    for (int tag : {kNicknameBox, kPhoneBox})
        if (engine::Node* box = getChildByTag(tag)) box->removeFromParentAndCleanup(true);
}

// The reverse of inputsOff: enables the buttons and builds the two boxes anew at their sprites.
// Callers take the picker away first, so the form is not usable beneath it.
void CreateRoleInfoLayer::inputsOn() {
    for (engine::Node* child : getChildren())
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) button->setEnabled(true);
    makeBox(kNicknameBox);
    makeBox(kPhoneBox);
}

// Finds the open picker among the direct children, or null. The same search keeps a second picker
// from opening and tells whether a city notification concerns this form.
engine::Node* CreateRoleInfoLayer::picker() const {
    for (engine::Node* child : getChildren())
        if (dynamic_cast<FromPicker*>(child) || dynamic_cast<BirthdayPicker*>(child)) return child;
    return nullptr;
}

void CreateRoleInfoLayer::setBirthday(const std::string& text, engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    if (auto* birthday = dynamic_cast<engine::LabelTTF*>(getChildByTag(kBirthdayLabel))) birthday->setString(text);
    inputsOn();
}

void CreateRoleInfoLayer::closePicker(engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    inputsOn();
}

// The two strings are what gets sent; the label only displays them, as province, space, city.
// Changing the label alone would not change the payload.
void CreateRoleInfoLayer::setFrom(const std::string& city, const std::string& province, engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    m_city = city;
    m_province = province;
    if (auto* region = dynamic_cast<engine::LabelTTF*>(getChildByTag(kRegionLabel)))
        region->setString(province + " " + city);
    inputsOn();
}

void CreateRoleInfoLayer::onCityChosen(engine::Ref* object) {
    auto* from = dynamic_cast<FromPicker*>(picker());
    if (!from) return;  // another window's city picker
    auto* answer = dynamic_cast<engine::String*>(object);
    // The answer carries only one text, so the province is read from its wheel. This has to happen
    // before setFrom or closePicker removes the picker.
    CityPickerLayer* provinceWheel = from->getWheel(FromPicker::kProvinceTag);
    const std::string province = provinceWheel ? provinceWheel->getCurrentText() : std::string();
    std::string city = answer ? answer->getString() : std::string();
    // The picker answers with the province when the province has no cities.
    if (city == province) city.clear();
    // Without a province the answer counts as a cancel: the picker closes and the region chosen
    // earlier stays.
    if (province.empty()) return closePicker(from);
    setFrom(city, province, from);
}

void CreateRoleInfoLayer::onCityCancelled(engine::Ref*) {
    if (auto* from = dynamic_cast<FromPicker*>(picker())) closePicker(from);
}

void CreateRoleInfoLayer::setSex(bool male) {
    m_male = male;
    if (!male && m_sex) GlobalDrawing::changeSpriteWithPlist("nv.png", m_sex.get());
}

void CreateRoleInfoLayer::onSelectBirthday(engine::Ref*, engine::ControlEvent) {
    // A second tap while either picker is open is ignored, so at most one is on the form. The
    // inputs go off before the window opens.
    if (picker()) return;
    inputsOff();
    GlobalWindows::openSubUI("pickerbirthdayfull.ccbi", "BirthdayPicker", BirthdayPickerLoader::loader(), this);
}

void CreateRoleInfoLayer::onSelectFrom(engine::Ref*, engine::ControlEvent) {
    if (picker()) return;
    inputsOff();
    GlobalWindows::openSubUI("frompickerfull.ccbi", "FromPicker", FromPickerLoader::loader(), this);
}

void CreateRoleInfoLayer::onBack(engine::Ref*, engine::ControlEvent) {
    engine::Director::getInstance()->replaceScene(NewLoginLayer::scene());
}

engine::Dictionary* CreateRoleInfoLayer::payload() const {
    const std::string nickname = labelText(kNicknameLabel);
    const std::string phone = labelText(kPhoneLabel);
    const std::string birthday = labelText(kBirthdayLabel);
    // The city is not among the required values. The region is tested through m_province because
    // its label starts with a prompt and so is not empty before a choice.
    if (nickname.empty() || phone.empty() || birthday.empty() || m_province.empty()) return nullptr;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_province), "province");
    // The receiver gets a city in every case: a province "A" with no city chosen is sent as
    // province "A" and city "A".
    params->setObject(engine::String::create(m_city.empty() ? m_province : m_city), "city");
    params->setObject(engine::String::create(nickname), "nickname");
    params->setObject(engine::String::create(phone), "phone");
    params->setObject(engine::String::create(birthday), "birthday");
    params->setObject(engine::String::create(m_male ? "1" : "0"), "gender");
    return params;
}

void CreateRoleInfoLayer::onDone(engine::Ref*, engine::ControlEvent) {
    // The box below appears only when payload returned null; nothing is sent then and the form
    // stays as it was.
    if (engine::Dictionary* params = payload()) return PlayerLogic::create()->setInfo(params);
    engine::messageBox("资料填写错误", "系统提示");
}

engine::SEL_CCControlHandler CreateRoleInfoLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    // The texts are the action names used in the layout file, so renaming a method here needs no
    // layout change but renaming a text does.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onDone", cccontrol_selector(CreateRoleInfoLayer::onDone)},
                       {"onSelectFrom", cccontrol_selector(CreateRoleInfoLayer::onSelectFrom)},
                       {"onSelectBirthday", cccontrol_selector(CreateRoleInfoLayer::onSelectBirthday)},
                       {"onBack", cccontrol_selector(CreateRoleInfoLayer::onBack)}});
}

bool CreateRoleInfoLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another target are refused, so that they are not bound to this form.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("Sex", m_sex)
                            .add("nickName", m_nickName)
                            .add("Tel", m_tel)
                            .add("fromButton", m_from)
                            .add("birthdayButton", m_birthday),
                        memberName, node);
}
