// The player's own profile window: figures, editable texts, the province and city lists and the head picture.
#include "social/SelfInformationLayer.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/FileUtil.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "social/ViewPhoto.h"

// Runs the player's profile window: shows the record held by the hub, lets the phone, signature,
// province and city be edited, and starts a change of head picture. On entering, edit boxes are
// laid over two labels, the record is written into labels and boxes, and the city list is looked
// up from the province label. The two drop-down lists share one fill routine and report a chosen
// row back through its tag. The static flag and the remembered old icon name outlive the window,
// because the platform's answer may come after it is gone. While the flag is set, the button
// handlers return at once.
bool SelfInformationLayer::s_bReplaceIcon = false;

namespace {

// The icon name before a replacement began; kept outside the window, which may be gone by the answer.
std::optional<std::string>& previousIcon() {
    // An empty optional means no replacement is waiting for its answer, which an empty string
    // could not tell apart from a player whose icon name was empty.
    static std::optional<std::string> name;
    return name;
}

// Both edit boxes take this light grey from boxOver.
const engine::Color3B kBoxTextColour(200, 200, 200);

// Makes an edit box centred on a label's position and hands it back without a parent, so the
// caller must add it. Returns null when the background or the box can't be made, and the callers
// then leave the plain label visible.
engine::EditBox* boxOver(engine::LabelTTF* label, const engine::Size& size, float raise) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("empty.png");
    engine::EditBox* box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!box) return nullptr;
    engine::Node* parent = label->getParent();
    // Label and box get different parents, so the position goes through world space. It fits as
    // long as the window that receives the box has its own origin at the world's origin.
    engine::Point at = parent ? parent->convertToWorldSpace(label->getPosition()) : label->getPosition();
    at.y += raise;
    box->setPosition(at);
    box->setFontColor(kBoxTextColour);
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setText("");
    return box;
}

}  // namespace

// The layout names must be registered here, before the loader offers nodes to
// onAssignCCBMemberVariable. Entering this window in the hub is what lets the static
// headPictureAnswered find it.
SelfInformationLayer::SelfInformationLayer() {
    Global::instance()->selfInformationLayer = this;
    // Held for the window's whole life, because m_cityList points into this dictionary without
    // owning anything.
    m_cities = engine::RefPtr<engine::Dictionary>(engine::readPlistDictionary("city.plist"));
    m_bindings.add("lab_Name", m_name)
        .add("lab_Sex", m_sex)
        .add("lab_Phone", m_phone)
        .add("lab_TodayByPraise", m_praise)
        .add("lab_Province", m_province)
        .add("lab_City", m_city)
        .add("lab_WinePurchase", m_winePurchase)
        .add("lab_Passanger", m_passenger)
        .add("lab_WineLast", m_wineLast)
        .add("lab_SelfSign", m_selfSign)
        .add("scr_ProvinceArea", m_provinceArea)
        .add("scr_CityArea", m_cityArea)
        .add("btn_CityCombo", m_cityCombo)
        .add("btn_ChangeHead", m_changeHead)
        .add("img_PlayerHeadPic", m_head)
        .add("img_VipTag", m_vipTag)
        .add("lay_Upload", m_upload);
}

// The hub's entry must not outlive the window, since headPictureAnswered follows that pointer
// whenever it is not null.
SelfInformationLayer::~SelfInformationLayer() { Global::clearEntry(Global::instance()->selfInformationLayer, this); }

SelfInformationLayer* SelfInformationLayer::create() { return engine::createAutoreleased<SelfInformationLayer>(); }

bool SelfInformationLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Both divisions round down and leftover seconds are dropped: 7384 seconds give 2 hours, then 184
// / 60 = 3 minutes, so "2小时3分". A stock under a minute reads as 0 hours and 0 minutes.
std::string SelfInformationLayer::wineLastText(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = (seconds - hours * 3600) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%lld小时%lld分", hours, minutes);
    return text;
}

// The order matters: showRecord writes into the boxes made just before it, and InitData reads the
// province label that showRecord has just set. The scheduled update is what notices
// refreshPending.
void SelfInformationLayer::onEnter() {
    engine::Layer::onEnter();
    makeEditBoxes();
    showRecord();
    InitData();
    scheduleUpdate();
}

void SelfInformationLayer::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

// Each box is made once; the null checks on the box pointers keep a second onEnter from stacking
// another over the first.
void SelfInformationLayer::makeEditBoxes() {
    if (m_phone && !m_phoneBox) {
        engine::Size size = m_phone->getDimensions();
        // A label without a fixed text area reports a zero side, and its content size is used
        // instead so that the box keeps an area to touch.
        if (size.width <= 0 || size.height <= 0) size = m_phone->getContentSize();
        if ((m_phoneBox = boxOver(m_phone.get(), size, 2))) {
            m_phoneBox->setInputMode(engine::EditBoxInputMode::Numeric);
            m_phoneBox->setMaxLength(kPhoneLength);
            m_phoneBox->setDelegate(this);
            addChild(m_phoneBox);
            // Hidden only once the box exists, so the label's text doesn't show through behind it.
            m_phone->setVisible(false);
        }
    }
    if (m_selfSign && !m_signBox) {
        if ((m_signBox = boxOver(m_selfSign.get(), m_selfSign->getContentSize(), 0))) {
            m_signBox->setDelegate(this);
            addChild(m_signBox);
            m_selfSign->setVisible(false);
        }
    }
}

// Copies the hub's player record into whatever the layout supplied; each node is checked because a
// missing binding leaves its pointer null.
void SelfInformationLayer::showRecord() {
    const Player& own = Global::instance()->ownPlayer;
    char text[64];
    if (m_name) m_name->setString(own.nickname);
    // Only gender 1 reads as male; every other value, 0 included, takes the female text.
    if (m_sex) m_sex->setString(own.gender == 1 ? "男" : "女");
    if (m_phoneBox) m_phoneBox->setText(own.phone);
    if (m_praise) {
        std::snprintf(text, sizeof text, "%d次", own.res.good);
        m_praise->setString(text);
    }
    if (m_province) m_province->setString(own.province);
    if (m_city) m_city->setString(own.city);
    if (m_winePurchase) {
        std::snprintf(text, sizeof text, "%d/小时", own.drinkIncome);
        m_winePurchase->setString(text);
    }
    if (m_passenger) {
        std::snprintf(text, sizeof text, "%d/小时", own.passenger);
        m_passenger->setString(text);
    }
    if (m_wineLast) m_wineLast->setString(wineLastText(own.drinkTime));
    if (m_signBox) m_signBox->setText(own.signText);
    if (m_head) Global::setHead(m_head.get(), own.icon, -1);
    if (m_vipTag) {
        // The frame name is built from the VIP level, so level 3 asks for "img_VIP_Normal_3.png".
        std::snprintf(text, sizeof text, "img_VIP_Normal_%d.png", own.vip);
        Global::changeSpriteWithPlist(text, m_vipTag.get());
    }
}

// ---- province and city lists ----

void SelfInformationLayer::InitData() {
    // Without a province there are no cities to offer, so the city button stays disabled until the
    // label has text.
    if (m_province && m_cityCombo) m_cityCombo->setEnabled(!m_province->getString().empty());
    if (!m_province || !m_cities) return;
    auto* cities = dynamic_cast<engine::Array*>(m_cities->objectForKey(m_province->getString()));
    if (!cities) return;
    // Borrowed from m_cities, so it must not be released here. An open city list is refilled at
    // once to match the new province.
    m_cityList = cities;
    if (m_cityArea && m_cityArea->isVisible()) InitScr2();
}

void SelfInformationLayer::InitScr1() {
    if (!m_cities) return;
    fillList(m_provinceArea.get(), m_cities->allKeys(), kProvinceRow);
}

// Shows the cities InitData last found; with none found yet, fillList returns and the list stays
// closed.
void SelfInformationLayer::InitScr2() { fillList(m_cityArea.get(), m_cityList, kCityRow); }

// Rebuilds a list from scratch and opens it. An empty or missing name array returns before
// anything changes, so the list is neither cleared nor shown.
void SelfInformationLayer::fillList(engine::ScrollView* list, engine::Array* names, int rowTag) {
    if (!list || !names || names->count() == 0) return;
    engine::Node* container = list->getContainer();
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    list->setVisible(true);
    // Raises the open list above its siblings, which would otherwise cover its rows.
    if (engine::Node* parent = list->getParent()) parent->reorderChild(list, 9999);
    const engine::Size view = list->getViewSize();
    // Four rows fill the view. The content is never lower than the view, so a short list still
    // starts at the top edge.
    const float row = view.height / 4;
    const float height = std::max(static_cast<float>(names->count()) * row, view.height);
    list->setContentSize(engine::Size(view.width, height));
    // The container's origin is at its bottom, so this offset brings the top into view. With a
    // view 200 high and 10 names, a row is 50, the content 500 and the offset -300.
    list->setContentOffset(engine::Point(0, -(height - view.height)));
    for (unsigned int i = 0; i < names->count(); ++i) {
        auto* name = dynamic_cast<engine::String*>(names->objectAtIndex(i));
        auto* cell = dynamic_cast<CellCitySelectLayer*>(Global::openSubUI(
            "cell_CitySelect.ccbi", "CellCitySelectLayer", CellCitySelectLayerLoader::loader(), container));
        if (!cell) continue;
        cell->setAnchorPoint(engine::Point(0, 0));
        // Rows run downward from the top: in that example the first lies at 500 - 5 - 50 = 445 and
        // the second at 395.
        cell->setPosition(-2, height - 5 - static_cast<float>(i + 1) * row);
        cell->setTag(rowTag);
        // Converted to CityRowChooser before it becomes an untyped pointer. With several base
        // classes the address can differ, so the reader must cast back to exactly this type.
        cell->setUserData(static_cast<CityRowChooser*>(this));
        cell->SetCityName(name ? name->getString() : std::string());
    }
}

// Closing also destroys the rows; fillList makes new ones at the next opening.
void SelfInformationLayer::hideList(engine::ScrollView* list) {
    if (!list) return;
    list->setVisible(false);
    if (engine::Node* container = list->getContainer()) container->removeAllChildrenWithCleanup(true);
}

// The tag fillList put on the row tells which list it came from; other tags are ignored.
void SelfInformationLayer::rowChosen(int rowTag, const std::string& name) {
    if (rowTag == kProvinceRow) UpdateScr1(name);
    else if (rowTag == kCityRow) UpdateScr2(name);
}

void SelfInformationLayer::UpdateScr1(const std::string& province) {
    if (!m_provinceArea || !m_province) return;
    // Read before the label changes, to tell a real change of province from choosing the same one
    // again.
    const std::string old = m_province->getString();
    hideList(m_provinceArea.get());
    m_province->setString(province);
    // Must run after the label is set and before m_cityList is read below, since it looks up the
    // list by the label's text.
    InitData();
    // A new province puts its first city in the label, so the old province's city isn't left
    // beside it. Choosing the same province again keeps the city.
    if (province != old && m_cityList && m_cityList->count() > 0 && m_city)
        if (auto* first = dynamic_cast<engine::String*>(m_cityList->objectAtIndex(0)))
            m_city->setString(first->getString());
    UpdateEnitBoxState();
}

void SelfInformationLayer::UpdateScr2(const std::string& city) {
    if (!m_cityArea || !m_city) return;
    hideList(m_cityArea.get());
    m_city->setString(city);
    UpdateEnitBoxState();
}

// Works as a toggle: an open list closes, a closed one is filled and opened. The signature box's
// mode is set afterwards because it depends on the outcome.
void SelfInformationLayer::on_btn_ProvinceCombo(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    if (m_provinceArea) {
        if (m_provinceArea->isVisible()) hideList(m_provinceArea.get());
        else InitScr1();
    }
    UpdateEnitBoxState();
}

void SelfInformationLayer::on_btn_CityCombo(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    if (m_cityArea) {
        if (m_cityArea->isVisible()) hideList(m_cityArea.get());
        else InitScr2();
    }
    UpdateEnitBoxState();
}

// Has to follow each opening or closing of a list, as the mode is worked out from the visibility
// of both lists at that moment.
void SelfInformationLayer::UpdateEnitBoxState() {
    if (s_bReplaceIcon || !m_signBox) return;
    const bool listOpen = (m_provinceArea && m_provinceArea->isVisible()) || (m_cityArea && m_cityArea->isVisible());
    m_signBox->setInputMode(static_cast<engine::EditBoxInputMode>(listOpen ? kSignModeListOpen : kSignModeIdle));
}

void SelfInformationLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// A touch outside a list closes it, and each list is tested separately, so a touch within one
// still closes the other. Returning true claims the touch, and the swallowing registration then
// keeps it from delegates behind.
bool SelfInformationLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point at = touch->getLocation();
    for (engine::ScrollView* list : {m_provinceArea.get(), m_cityArea.get()}) {
        if (!list || Global::touchInNode(list, at)) continue;
        hideList(list);
        UpdateEnitBoxState();
    }
    return true;
}

// ---- saving, closing and the album ----

void SelfInformationLayer::on_btn_Save(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    const std::string sign = m_signBox ? m_signBox->getText() : std::string();
    const std::string phone = m_phoneBox ? m_phoneBox->getText() : std::string();
    const std::string province = m_province ? m_province->getString() : std::string();
    const std::string city = m_city ? m_city->getString() : std::string();
    // All four arguments are strings, so the compiler won't notice a swap: the order is signature,
    // city, province, phone. The texts are copied out before the window is removed.
    PlayerLogic::create()->setSignText(sign, city, province, phone);
    removeFromParentAndCleanup(true);
}

void SelfInformationLayer::on_btn_Close(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    removeFromParentAndCleanup(true);
}

void SelfInformationLayer::on_btn_ViewPhotoAlbum(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    // Taken before the removal, after which getParent would give null, and held so that it stays
    // alive until the album is opened in it.
    engine::RefPtr<engine::Node> parent(getParent());
    removeFromParentAndCleanup(true);  // nothing of this window is touched after
    if (parent)
        Global::openSubUI("frm_SelfPhotoAlbum.ccbi", "SelfPhotoAlbumLayer", ViewPhotoLoader::loader(), parent.get());
}

// ---- the head picture ----

void SelfInformationLayer::on_btn_ChangeHead(engine::Ref*, engine::ControlEvent) {
    if (s_bReplaceIcon) return;
    if (m_changeHead) Global::removeArrow(m_changeHead.get());
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    const std::string old = own.icon;
    char name[64];
    // Player 42 at server time 1700000000 gets "head_42_1700000000.png"; the time gives each later
    // picture a new name.
    std::snprintf(name, sizeof name, "head_%d_%lld.png", own.id, static_cast<long long>(hub->serverTime));
    own.icon = name;
    if (!MangerCropperIconAndroid::replacePicture(MangerCropperIconAndroid::kHeadPicture, own.icon)) {
        // The platform did not start, so the record gets its old name back and the window stays
        // usable.
        own.icon = old;
        return;
    }
    // The old file stays until the platform reports the new picture: a cancel must not lose the head.
    previousIcon() = old;
    // Set only after a successful start, because only headPictureAnswered clears it.
    s_bReplaceIcon = true;
    showEditBoxes(false);
}

void SelfInformationLayer::headPictureAnswered(bool replaced) {
    s_bReplaceIcon = false;
    Global* hub = Global::instance();
    SelfInformationLayer* profile = hub->selfInformationLayer;
    std::optional<std::string> old = previousIcon();
    // Emptied at once, so a repeated answer finds no name and neither deletes a file nor restores
    // an icon.
    previousIcon().reset();
    if (replaced) {
        // If both names are equal, the file now holds the new picture and must stay.
        if (old && *old != hub->ownPlayer.icon) {
            // The old name came from the server: only a plain file name of the writable folder is deleted.
            const std::string path = FileUtil::pathInFolder(hub->writablePath, *old);
            // An empty path means the old name was not accepted as a file of the folder, and
            // nothing is deleted.
            if (!path.empty()) engine::FileUtils::getInstance()->removeFile(path);
        }
        // Only marks the window; its next update redraws the head and brings the edit boxes back.
        // Without a window the record already carries the new name.
        if (profile) profile->refreshPending = true;
        return;
    }
    // A cancelled or failed replacement returns to the old name, whose file was never removed.
    if (old) hub->ownPlayer.icon = *old;
    if (profile) profile->showEditBoxes(true);
}

void SelfInformationLayer::showEditBoxes(bool visible) {
    if (m_phoneBox) m_phoneBox->setVisible(visible);
    if (m_signBox) m_signBox->setVisible(visible);
}

// Costs one test per frame until headPictureAnswered sets the flag, which is cleared here so that
// the head is redrawn once per answer.
void SelfInformationLayer::update(float) {
    if (!refreshPending) return;
    showEditBoxes(true);
    if (m_head) Global::setHead(m_head.get(), Global::instance()->ownPlayer.icon, -1);
    refreshPending = false;
}

void SelfInformationLayer::uploadCallBack(bool visible) {
    if (m_upload) m_upload->setVisible(visible);
}

void SelfInformationLayer::addArrowAtQuickComplete() {
    if (!m_changeHead) return;
    Global::addArrow(m_changeHead.get());
    engine::Node* arrow = m_changeHead->getChildByTag(1000);
    if (!arrow) return;
    const engine::Size& size = m_changeHead->getContentSize();
    // Centres the arrow above the button with its lower edge on the button's top: for a button of
    // 100 by 40 and an arrow 30 high this is (50, 55), given a centred anchor.
    arrow->setPosition(size.width / 2, size.height + arrow->getContentSize().height / 2);
}

// ---- bindings ----

engine::SEL_CCControlHandler SelfInformationLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* selectorName) {
    // These strings must match the selector names in the layout, so a handler is renamed in both
    // places or in neither.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Close", cccontrol_selector(SelfInformationLayer::on_btn_Close)},
                       {"on_btn_ProvinceCombo", cccontrol_selector(SelfInformationLayer::on_btn_ProvinceCombo)},
                       {"on_btn_CityCombo", cccontrol_selector(SelfInformationLayer::on_btn_CityCombo)},
                       {"on_btn_Save", cccontrol_selector(SelfInformationLayer::on_btn_Save)},
                       {"on_btn_ChangeHead", cccontrol_selector(SelfInformationLayer::on_btn_ChangeHead)},
                       {"on_btn_ViewPhotoAlbum", cccontrol_selector(SelfInformationLayer::on_btn_ViewPhotoAlbum)}});
}

bool SelfInformationLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    return BIND_MEMBERS(m_bindings, memberName, node);
}
