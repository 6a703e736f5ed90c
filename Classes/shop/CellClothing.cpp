// One cell of the wardrobe: an outfit with its owned, VIP and chosen marks.
#include "shop/CellClothing.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/ClothingCellOwner.h"
#include "shop/ShopNotifications.h"

namespace {
constexpr int kArrowTag = 1000;
}

CellClothing* CellClothing::create() { return engine::createAutoreleased<CellClothing>(); }

bool CellClothing::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CellClothing::setInfo(ClothingCellOwner* window, FashionConfig* row) {
    m_window = window;
    m_row = row;
    if (!row) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(row->code);
    if (m_name) m_name->setString(lang ? lang->name : row->code);
    if (m_choose) m_choose->setVisible(false);
    setUnLock(!row->owned);
    if (row->code == GlobalPlayers::get()->ownPlayer.attire) {
        if (m_choose) m_choose->setVisible(true);
        if (window) window->wornCellFilled(this);
        m_chosen = true;
    }
    if (m_vip) m_vip->setVisible(row->vip >= 1);
    GlobalDrawing::changeSpriteWithPlist(row->icon + ".png", m_icon.get());
}

void CellClothing::setChoise(bool chosen) {
    if (m_choose) m_choose->setVisible(chosen);
    m_chosen = chosen;
}

void CellClothing::setUnLock(bool locked) {
    if (m_lockLayer) m_lockLayer->setVisible(locked);
}

void CellClothing::on_control_click(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    if ((m_choose && m_choose->isVisible()) || !m_window || !m_row) return;
    const bool hadArrow = getChildByTag(kArrowTag) != nullptr;
    if (hadArrow) GlobalWindows::removeArrow(this);
    engine::NotificationCenter::getInstance()->postNotification(ShopNotifications::kAddRemoveArrow,
                                                                engine::String::create(hadArrow ? "1" : "0"));
    m_window->cellTapped(this);
}

engine::SEL_CCControlHandler CellClothing::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ClothingCell", cccontrol_selector(CellClothing::on_control_click)}});
}

bool CellClothing::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_ClothingName", m_name)
                            .add("img_ClothingIcon", m_icon)
                            .add("img_ItemChoose", m_choose)
                            .add("img_Lock", m_lock)
                            .add("btn_ClothingCell", m_button)
                            .add("lay_ClothingLock", m_lockLayer)
                            .add("img_VIP", m_vip),
                        memberName, node);
}
