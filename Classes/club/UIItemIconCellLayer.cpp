// One cell of the second-generation decoration shop.
#include "club/UIItemIconCellLayer.h"

#include <cstdio>
#include <string>

#include "club/Building.h"
#include "club/DecorationBar.h"
#include "club/Door.h"
#include "club/FitmentCellParts.h"
#include "club/GameMap.h"
#include "club/ItemAnimationLayer.h"
#include "club/ItemObject.h"
#include "club/UIFitmentBuyLayer.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/NetNotifications.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Shows one decoration for sale and handles its purchase. setInfo comes first: it keeps the row,
// copies price, luxury and currency into the cell and draws the lock and VIP state. A press on the
// buy button then runs isCreate as the gate, previews the piece in the club and books the amounts
// into the decoration bar as temporary changes. The shop is closed last. The row and the copied
// figures link the steps, so a cell without a row buys nothing.
UIItemIconCellLayer::UIItemIconCellLayer()
    : FitmentShopCell(
          {{"m_priceLabel", "m_iconSprite", "m_priceSprite", "m_lockLabel", "m_pNameLabel"}, "onBuyBtnClicked"}) {}

UIItemIconCellLayer* UIItemIconCellLayer::create() { return engine::createAutoreleased<UIItemIconCellLayer>(); }

bool UIItemIconCellLayer::init() { return engine::Layer::init(); }

// A null row leaves the cell as it was. The price, luxury and buyType copied here are what
// isCreate and onBuyBtnClicked use later, so they hold the figures shown to the player even if the
// row changes meanwhile.
void UIItemIconCellLayer::setInfo(BuildConfig* row) {
    if (!row) return;
    m_config = row;
    if (const Lang* lang = ConfigLogic::create()->getLangByCode(row->code)) {
        if (m_face.name) m_face.name->setString(lang->name);
        if (m_text) m_text->setString(lang->desc);
    }
    price = row->currentPrice();
    luxury = row->degree;
    buyType = row->buytype;
    m_face.showPrice(*row, price);

    Global* hub = Global::instance();
    const int level = hub->ownPlayer.res.level;
    const int vip = hub->ownPlayer.vip;
    const bool levelShort = row->unlock > level;
    const bool vipShort = row->vip > vip;
    if (levelShort || vipShort) {
        if (m_lockBg) m_lockBg->setVisible(true);
        if (m_buyButton) m_buyButton->setEnabled(false);
        char text[32];
        if (levelShort && m_face.lock) {
            std::snprintf(text, sizeof text, "%d", row->unlock);
            m_face.lock->setString(text);
        }
        // Runs after the level text and overwrites it, so the VIP need wins when both are short:
        // with level 12 and VIP 2 missing, the label ends as "vip2", not "12".
        if (vipShort && m_face.lock) {
            std::snprintf(text, sizeof text, "vip%d", row->vip);
            m_face.lock->setString(text);
        }
    } else {
        if (m_lockBg) m_lockBg->setVisible(false);
        if (m_face.lock) m_face.lock->setString("");
        if (m_buyButton) m_buyButton->setEnabled(true);
    }
    // For a VIP player and a gold price, the ordinary price and its coin picture move to the two
    // marker nodes, which makes room for the VIP price beside them.
    if (vip != 0 && buyType == 1) {
        if (m_face.money && m_position1) m_face.money->setPosition(m_position1->getPosition());
        if (m_face.price && m_position2) m_face.price->setPosition(m_position2->getPosition());
        if (m_vipSprite) m_vipSprite->setVisible(true);
        if (m_vipPrice) {
            m_vipPrice->setVisible(true);
            char text[16];
            // The cast drops the fraction: 100 shows 80, and 99 gives 79.2 and shows 79. This
            // figure is for display; price itself stays whole.
            std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<double>(price) * 0.8));
            m_vipPrice->setString(text);
        }
    }
    if (buyType == 1 && hub->shopDiscountOn && m_sale) m_sale->setVisible(true);
    if (row->vip > 0 && m_vipIcon) m_vipIcon->setVisible(true);
}

// Answers whether the purchase may go ahead, and tells the player when money is short. The money
// tests come before the covering test, so a poor player gets the message first. A buyType other
// than 0 or 1 passes both money tests.
bool UIItemIconCellLayer::isCreate() {
    Global* hub = Global::instance();
    DecorationBar* bar = hub->decorationBar;
    if (!bar) return false;  // nowhere to book the purchase
    if (buyType == 0 && bar->availableCoins < price) {
        Global::showMessageBox(CommonMessage::createWithMessage(kNoCoinsText, "", ""));
        return false;
    }
    // The full price is compared, also for VIP players.
    if (buyType == 1 && bar->availableGold < price) {
        engine::NotificationCenter::getInstance()->postNotification(NetNotifications::kMsgCommandCashNotenough);
        return false;
    }
    if (!m_config) return false;
    return coveringInUse(*m_config) == CoveringInUse::None;
}

void UIItemIconCellLayer::onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!m_config) return;
    engine::RefPtr<UIItemIconCellLayer> keep(this);  // closing the shop may take the list down
    Global* hub = Global::instance();
    const bool guide = hub->isInGuide();
    if (!guide) {
        engine::Node* parent = getParent();
        // The cell sits in the scroll view's container, so the view is two parents up. A press on
        // a button scrolled out of the visible range is dropped; with no sender or no such view
        // the test is skipped.
        auto* view = dynamic_cast<engine::ScrollView*>(parent ? parent->getParent() : nullptr);
        auto* button = dynamic_cast<engine::Node*>(sender);
        if (view && button && !Global::inScrollRange(view, button)) return;
    }
    // isCreate is asked during the guide too, so its message can appear, but its answer is then
    // ignored. That is why bar may be null below and is tested before each use.
    if (!isCreate() && !guide) return;
    DecorationBar* bar = hub->decorationBar;
    const std::string& type = m_config->type;
    if (type == BuildConfig::TYPE_WALL || type == BuildConfig::TYPE_FLOOR || type == BuildConfig::TYPE_DOOR) {
        engine::RefPtr<Building> record = engine::adopt(new Building());
        record->code = m_config->code;
        // The record gets its own copy of the row, so the preview does not depend on the cell's
        // row.
        record->config = *m_config;
        // The map books the luxury change of a preview itself.
        if (type == BuildConfig::TYPE_WALL) {
            if (hub->gameMap) hub->gameMap->replaceWall(record.get(), true);
        } else if (type == BuildConfig::TYPE_FLOOR) {
            if (hub->gameMap) hub->gameMap->replaceFloor(record.get(), true);
        } else if (hub->door) {
            hub->door->replace(record.get(), true);
        }
    } else {
        ItemObject* node = ItemObject::create();
        node->initialize(*m_config, false);
        if (bar) bar->setTempCostlyDegree(luxury);
    }
    if (bar) {
        // Costs are booked as negative changes: a price of 300 coins becomes setTempMoney(-300).
        if (buyType == 0) bar->setTempMoney(-price);
        else if (buyType == 1) bar->setTempGold(-price);
    }
    if (m_handShown) {
        m_handShown = false;
        if (getChildByTag(kHandTag)) removeChildByTag(kHandTag, true);
    }
    if (UIFitmentBuyLayer* shop = hub->fitmentBuyLayer)
        shop->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
}

void UIItemIconCellLayer::showHand() {
    m_handShown = true;
    engine::Node* hand = Global::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), this);
    if (!hand) return;
    // An anchor below the picture lifts it above the button's position: at a height of 100 its
    // lower edge sits 12 units higher.
    hand->setAnchorPoint(engine::Point(0.5f, -0.12f));
    if (m_buyButton) hand->setPosition(m_buyButton->getPosition());
    hand->setTag(kHandTag);
}

void UIItemIconCellLayer::bindOwn(MemberBindings& table) {
    table.add("m_pTextLabel", m_text)
        .add("m_buyButton", m_buyButton)
        .add("m_lockBgSprite", m_lockBg)
        .add("m_pPosition1", m_position1)
        .add("m_pPosition2", m_position2)
        .add("m_pVipSprite", m_vipSprite)
        .add("m_pVipPriceLabel", m_vipPrice)
        .add("sale", m_sale)
        .add("vipIcon", m_vipIcon);
}
