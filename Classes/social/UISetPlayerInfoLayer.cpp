// The older profile page: the own player's figures, the phone and introduction boxes and the home town.
#include "social/UISetPlayerInfoLayer.h"

#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/util/ExtUtil.h"
#include "shell/widgets/CityPickerLayer.h"
#include "shell/widgets/FromPicker.h"
#include "shop/UIVipInfoLayer.h"
#include "social/HeldTextInput.h"
#include "social/UISetPlayerInfoRootLayer.h"

namespace {

// Shows the own player's record and lets the phone, introduction and home town be changed.
// Entering the page builds the input boxes and bar timers and then fills everything from
// GlobalPlayers. A town chosen in the picker arrives by notification and stays in the page's own
// fields until the save button hands it to PlayerLogic with the two texts. While the picker is
// open the input boxes are parked off the screen.
float percent(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) * 100.0f / static_cast<float>(whole) : 0.0f;
}

// The timer becomes a sibling of the picture, one z step above it and with the same anchor, so a
// picture without a parent gets none and the result is null.
engine::ProgressTimer* timerOver(engine::Sprite* picture) {
    engine::Node* parent = picture ? picture->getParent() : nullptr;
    if (!parent) return nullptr;
    engine::ProgressTimer* timer = ExtUtil::createBarOver(picture);
    timer->setAnchorPoint(picture->getAnchorPoint());
    parent->addChild(timer, picture->getZOrder() + 1);
    return timer;
}

}  // namespace

UISetPlayerInfoLayer::UISetPlayerInfoLayer() {
    // The table is filled in the constructor because onAssignCCBMemberVariable looks names up in
    // it while the layout is read. The three bar pictures go into slots numbered by Bar, the same
    // numbers that setBar uses for the timers.
    m_bindings.add("m_pHeadSprite", m_head)
        .add("m_pNameLabel", m_name)
        .add("m_pLevelLabel", m_level)
        .add("m_pSexSprite", m_sex)
        .add("m_pAddressLabel", m_address)
        .add("m_pCoinsLabel", m_coins)
        .add("m_pCashLabel", m_cash)
        .add("m_pHotLabel", m_hot)
        .add("m_pExpLabel", m_exp)
        .add("m_pMpLabel", m_mp)
        .add("m_pHotBar", m_barPictures[kHotBar])
        .add("m_pExpBar", m_barPictures[kExpBar])
        .add("m_pMpBar", m_barPictures[kMpBar])
        .add("m_pPartyPointLabel", m_partyPoint)
        .add("m_pCharmLabel", m_charm)
        .add("m_pPopularityLabel", m_popularity)
        .add("m_pVipSprite", m_vip)
        .add("m_pPhoneLabel", m_phone)
        .add("m_pIntroLabel", m_intro);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // These posts reach every observer, whichever window opened the picker; both handlers
    // therefore look at m_picker first.
    center->addObserver(this, callfuncO_selector(UISetPlayerInfoLayer::onCityChosen), FromPicker::kChosenNotification,
                        nullptr);
    center->addObserver(this, callfuncO_selector(UISetPlayerInfoLayer::onCityCancelled),
                        FromPicker::kCancelNotification, nullptr);
}

// Without this a later picker post would call into a destroyed page.
UISetPlayerInfoLayer::~UISetPlayerInfoLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UISetPlayerInfoLayer* UISetPlayerInfoLayer::create() { return engine::createAutoreleased<UISetPlayerInfoLayer>(); }

bool UISetPlayerInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISetPlayerInfoLayer::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheets are loaded before showRecord asks for frames by name.
    frames->addSpriteFramesWithFile("ProfileUI.plist");
    frames->addSpriteFramesWithFile("vip.plist");
    makeBoxes();
    // A timer is made once for each slot and kept when the page enters again; a slot without a
    // picture stays null and setBar skips it.
    for (std::size_t n = 0; n < m_timers.size(); ++n)
        if (!m_timers[n] && m_barPictures[n])
            m_timers[n] = engine::RefPtr<engine::ProgressTimer>(timerOver(m_barPictures[n].get()));
    // Comes last, since it writes into the timers made above.
    showRecord();
}

void UISetPlayerInfoLayer::makeBoxes() {
    // The assignment inside the condition makes the box on the first entry only, and the body runs
    // only if a box came back. Its position is noted here as the place placeBoxes returns it to.
    if (m_phone && !m_phoneBox && (m_phoneBox = HeldTextInput::make(m_phone.get(), this, this))) {
        m_phoneBox->setInputMode(engine::EditBoxInputMode::PhoneNumber);
        m_phoneBox->setMaxLength(kPhoneLength);
        m_phoneAt = m_phoneBox->getPosition();
    }
    if (m_intro && !m_introBox && (m_introBox = HeldTextInput::make(m_intro.get(), this, this))) {
        m_introBox->setInputMode(engine::EditBoxInputMode::Any);
        m_introBox->setMaxLength(kIntroLength);
        m_introAt = m_introBox->getPosition();
    }
}

// Writes the figures and the fill of one bar: 30 of 120 gives "30/120" and 25 percent. A whole of
// 0 gives 0 percent instead of a division by zero. Values above the whole are not cut here, so 150
// of 120 passes 125 to the timer.
void UISetPlayerInfoLayer::setBar(Bar bar, int value, int whole) {
    engine::LabelTTF* label = bar == kHotBar ? m_hot.get() : bar == kExpBar ? m_exp.get() : m_mp.get();
    if (label) label->setString(std::to_string(value) + "/" + std::to_string(whole));
    if (m_timers[bar]) m_timers[bar]->setPercentage(percent(value, whole));
}

void UISetPlayerInfoLayer::showRecord() {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    // The page works on its own copy of the town, so the picker's choice leaves the player's
    // record alone. Entering the page again copies the record anew and drops a choice that did not
    // reach it.
    m_province = own.province;
    m_city = own.city;
    if (m_head) GlobalDrawing::setHead(m_head.get(), own.icon, -1);
    if (m_name) m_name->setString(own.nickname);
    if (m_level) m_level->setString("LV" + std::to_string(own.res.level));
    if (m_sex)
        GlobalDrawing::changeSpriteWithPlist(own.gender == 1 ? "img_Sex_Male.png" : "img_Sex_Female.png", m_sex.get());
    showAddress();
    const std::pair<engine::LabelTTF*, int> figures[] = {{m_coins.get(), own.res.coins},
                                                         {m_cash.get(), own.res.cash},
                                                         {m_partyPoint.get(), own.res.partyPoint},
                                                         {m_charm.get(), own.res.charm},
                                                         {m_popularity.get(), own.res.popularity}};
    for (const auto& [label, value] : figures)
        if (label) label->setString(std::to_string(value));
    // The hot bar takes its whole from res, the other two take theirs from config.
    setBar(kHotBar, own.res.hot, own.res.hotMax);
    setBar(kExpBar, own.res.xp, own.config.xp);
    setBar(kMpBar, own.res.hp, own.config.cp);
    if (m_vip) {
        // At 0 the badge is hidden and its frame left alone; a vip of 3 shows "vip_3.png".
        m_vip->setVisible(own.vip > 0);
        if (own.vip > 0) GlobalDrawing::changeSpriteWithPlist("vip_" + std::to_string(own.vip) + ".png", m_vip.get());
    }
    if (m_phone) m_phone->setString(own.phone);
    if (m_intro) m_intro->setString(own.signText);
}

void UISetPlayerInfoLayer::showAddress() {
    // The space is added only when there is a city, so a province alone has no trailing blank.
    if (m_address) m_address->setString(m_city.empty() ? m_province : m_province + " " + m_city);
}

// ---- the boxes ----

engine::LabelTTF* UISetPlayerInfoLayer::labelOf(engine::EditBox* box) const {
    // The edit callbacks bring only the box, so its label is found by comparing pointers. The
    // check for null keeps a null argument from matching a box that was not made.
    if (box && box == m_phoneBox) return m_phone.get();
    if (box && box == m_introBox) return m_intro.get();
    return nullptr;
}

void UISetPlayerInfoLayer::editBoxEditingDidBegin(engine::EditBox* box) { HeldTextInput::begin(box, labelOf(box)); }
void UISetPlayerInfoLayer::editBoxEditingDidEnd(engine::EditBox* box) { HeldTextInput::end(box, labelOf(box)); }

// Only x changes when the boxes are parked; the way back uses the positions noted in makeBoxes, so
// repeated calls do not add up.
void UISetPlayerInfoLayer::placeBoxes(bool onScreen) {
    if (m_phoneBox) m_phoneBox->setPosition(onScreen ? m_phoneAt : engine::Point(kOffScreenX, m_phoneAt.y));
    if (m_introBox) m_introBox->setPosition(onScreen ? m_introAt : engine::Point(kOffScreenX, m_introAt.y));
}

// ---- the city picker ----

void UISetPlayerInfoLayer::onCityBtnClicked(engine::Ref*, engine::ControlEvent) {
    // One picker at a time: a second click while one is held does nothing.
    if (m_picker) return;
    placeBoxes(false);
    m_picker = engine::RefPtr<FromPicker>(dynamic_cast<FromPicker*>(
        GlobalWindows::openSubUI("frompickerfull.ccbi", "FromPicker", FromPickerLoader::loader(), this)));
    // No picker means no post that would lead to closePicker, so the boxes are brought back here.
    if (!m_picker) placeBoxes(true);
}

void UISetPlayerInfoLayer::closePicker() {
    // The picker removes itself after its post; it is only let go here.
    m_picker = nullptr;
    placeBoxes(true);
}

void UISetPlayerInfoLayer::onCityChosen(engine::Ref* object) {
    if (!m_picker) return;  // another window's picker
    // The post carries only the city; the province is read from the picker's wheel, which has to
    // happen before closePicker lets the picker go.
    CityPickerLayer* wheel = m_picker->getWheel(FromPicker::kProvinceTag);
    const std::string province = wheel ? wheel->getCurrentText() : std::string();
    const auto* answer = dynamic_cast<const engine::String*>(object);
    std::string city = answer ? answer->getString() : std::string();
    // The picker answers with the province when the province has no cities.
    if (city == province) city.clear();
    // Without a province the old town stays as it was, yet the picker is still let go and the
    // boxes return.
    if (!province.empty()) {
        m_province = province;
        m_city = city;
        showAddress();
    }
    closePicker();
}

void UISetPlayerInfoLayer::onCityCancelled(engine::Ref*) {
    if (m_picker) closePicker();
}

// ---- the buttons ----

void UISetPlayerInfoLayer::onSaveBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Sends all four values, changed or not. The texts are read from the labels, the town from the
    // two fields, because the address label holds both joined. Mind the order: the city goes
    // before the province.
    PlayerLogic::create()->setSignText(HeldTextInput::text(m_intro.get()), m_city, m_province,
                                       HeldTextInput::text(m_phone.get()));
}

void UISetPlayerInfoLayer::onReplaceIconBtnClicked(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::showMsgBox(kNotOpenText);
}
void UISetPlayerInfoLayer::onUploadPictureBtnClicked(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::showMsgBox(kNotOpenText);
}
void UISetPlayerInfoLayer::onSetPhotoBtnClicked(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::showMsgBox(kNotOpenText);
}

void UISetPlayerInfoLayer::onVipBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The frame this page lies in; a page shown alone closes itself.
    engine::Node* frame = dynamic_cast<UISetPlayerInfoRootLayer*>(getParent());
    if (!frame) frame = this;
    // The parent is taken and held while the frame still hangs on it, as the vip window needs it
    // and a removed frame has none. Without a parent nothing opens and the page stays.
    engine::RefPtr<engine::Node> parent(frame->getParent());
    if (!parent) return;
    GlobalWindows::openSubUI(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName, UIVipInfoLayerLoader::loader(),
                             parent.get());
    frame->removeFromParentAndCleanup(true);  // takes this page with it; nothing is touched after
}

engine::SEL_CCControlHandler UISetPlayerInfoLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* selectorName) {
    // The target is not compared; the selector name alone decides which handler is returned.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName,
        {{"onCityBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onCityBtnClicked)},
         {"onSaveBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onSaveBtnClicked)},
         {"onReplaceIconBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onReplaceIconBtnClicked)},
         {"onUploadPictureBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onUploadPictureBtnClicked)},
         {"onSetPhotoBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onSetPhotoBtnClicked)},
         {"onVipBtnClicked", cccontrol_selector(UISetPlayerInfoLayer::onVipBtnClicked)}});
}

bool UISetPlayerInfoLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    return BIND_MEMBERS(m_bindings, memberName, node);
}
