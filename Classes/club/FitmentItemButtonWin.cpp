// One category button of the decoration shop's and the storage window's category lists.
#include "club/FitmentItemButtonWin.h"

#include <algorithm>
#include <string>

#include "club/FitmentBuyWin.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Builds and runs the category buttons that the decoration shop and the storage window put in
// their lists. A window sizes its list with sizeList, adds buttons through openIn, then sets the
// mode before the pictures, since setSprite chooses its table by mode. Touches and press both go
// through onClicked, which disables the pressed button and then acts by mode. In the shop, the
// previously pressed button is enabled again and the shop's current filter is run for the new
// category; the storage window is told by a notification.
const char* const FitmentItemButtonWin::pNormalSprite1[kPictureCount] = {
    "btn_Wall.png", "btn_Door.png",  "btn_Floor.png",      "btn_Dance_Floor.png", "btn_Audio_Device.png",
    "btn_Bar.png",  "btn_Chair.png", "btn_Decoration.png", "btn_Menu_All.png"};
const char* const FitmentItemButtonWin::pSelectedSprite1[kPictureCount] = {
    "btn_Wall.png", "btn_Door.png",  "btn_Floor.png",      "btn_Dance_Floor.png", "btn_Audio_Device.png",
    "btn_Bar.png",  "btn_Chair.png", "btn_Decoration.png", "btn_Menu_All.png"};
const char* const FitmentItemButtonWin::dNormalSprite1[3] = {"sc_0116.png", "sc_0117.png", "sc_0120.png"};
const char* const FitmentItemButtonWin::dSelectedSprite1[3] = {"sc_0115.png", "sc_0118.png", "sc_0119.png"};

FitmentItemButtonWin* FitmentItemButtonWin::create() { return engine::createAutoreleased<FitmentItemButtonWin>(); }

// A view 500 high gives slots of 100. Eight buttons make the content 800 high with offset -300,
// while three keep it at 500 with offset 0.
float FitmentItemButtonWin::sizeList(engine::ScrollView* list, int count) {
    const engine::Size view = list->getViewSize();
    const float buttonHeight = view.height / 5;
    // The content is never lower than the view, so a short list still starts at the top and not at
    // the bottom.
    const float height = std::max(static_cast<float>(count) * buttonHeight, view.height);
    list->setContentSize(engine::Size(view.width, height));
    // Offsets are measured from the bottom left corner, so the top of the content meets the top of
    // the view at view height minus content height, which is zero or negative.
    list->setContentOffset(engine::Point(0, view.height - height));
    return buttonHeight;
}

FitmentItemButtonWin* FitmentItemButtonWin::openIn(engine::ScrollView* list) {
    return dynamic_cast<FitmentItemButtonWin*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, FitmentItemButtonWinLoader::loader(), list));
}

// Only the mark is reset here, not the button's enabled state, so a selection has to be shown
// after the button has entered the scene.
void FitmentItemButtonWin::onEnter() {
    engine::Layer::onEnter();
    if (m_choose) m_choose->setVisible(false);
}

void FitmentItemButtonWin::onExit() { engine::Layer::onExit(); }

void FitmentItemButtonWin::setSprite(int index) {
    m_index = index;
    const char* normal = nullptr;
    const char* selected = nullptr;
    if (m_mode == 2) {
        if (index >= 0 && index < 3) normal = dNormalSprite1[index], selected = dSelectedSprite1[index];
    } else if (index >= 0 && index < kPictureCount) {
        normal = pNormalSprite1[index];
        selected = pSelectedSprite1[index];
    }
    // An index outside the mode's table leaves the pictures as they were, though m_index has
    // already taken the new value.
    if (!normal) return;
    GlobalDrawing::changeButtonWithPlist(normal, m_button.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(selected, m_button.get(), engine::kControlStateHighlighted);
    // The pressed button is the disabled one, so the disabled state needs the selected picture
    // too.
    GlobalDrawing::changeButtonWithPlist(selected, m_button.get(), engine::kControlStateDisabled);
}

void FitmentItemButtonWin::setButtonEnable(bool enabled) {
    if (m_button) m_button->setEnabled(enabled);
    if (m_choose) m_choose->setVisible(!enabled);
}

void FitmentItemButtonWin::press() {
    onClicked(m_button.get(), engine::kControlEventTouchDown);
    onClicked(m_button.get(), engine::kControlEventTouchUpInside);
}

void FitmentItemButtonWin::onClicked(engine::Ref*, engine::ControlEvent event) {
    // The touch-down ends here; the rest runs only for the event that completes a tap.
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    engine::RefPtr<FitmentItemButtonWin> keep(this);  // a new category may rebuild what holds this button
    setButtonEnable(false);
    if (m_mode == 1) {
        // The button's tag is sent, not m_index, so the storage window has to tag its buttons with
        // the page it expects back.
        engine::NotificationCenter::getInstance()->postNotification(kOpenPage,
                                                                    engine::String::create(std::to_string(getTag())));
        return;
    }
    if (m_mode != 0) return;
    FitmentBuyWin* shop = GlobalRegistry::get()->fitmentBuyWin;
    if (!shop) return;
    // Pressing the current button again must not enable it, as it was disabled just above.
    if (FitmentItemButtonWin* previous = shop->getCurrentItemButtonNode(); previous && previous != this)
        previous->setButtonEnable(true);
    // Button and category are stored before the filter handler runs, so that it finds the new
    // category in the shop.
    shop->setCurrentItemButtonNode(this);
    shop->setCurrentIndex(m_index);
    // Running the handler of the filter already in force changes the category without changing the
    // filter.
    if (shop->getLuxuryType() == 0) shop->on_btn_NormalDecorate(nullptr, engine::kControlEventTouchUpInside);
    else shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
}

engine::SEL_CCControlHandler FitmentItemButtonWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_MenuItem", cccontrol_selector(FitmentItemButtonWin::onClicked)}});
}

bool FitmentItemButtonWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("btn_MenuItem", m_button).add("img_MenuChoose", m_choose), memberName,
                        node);
}
