// One item cell of the decoration shop's grid: icon, name, price, VIP mark and lock.
#include "club/FitmentBuyItemCellWin.h"

#include <cstdio>

#include "club/DecorationDesk.h"
#include "club/FitmentBuyTip.h"
#include "club/FitmentCellParts.h"
#include "club/ItemAnimationLayer.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "net/NetNotifications.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"

namespace {

// Fills a shop cell from a config row, works out whether the player's level and VIP rank allow the
// purchase, and opens the buy tip on a tap. The tip copies row, price, luxury and buy type from
// the cell, so setInfo has to run before a tap is useful. When the player buys, the tip calls back
// into isCreate, which checks the money and the covering in use.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void sayNo(const char* text) {
    CommonMessage* message = CommonMessage::create();
    message->setText(engine::String::create(text));
    GlobalWindows::showMessageBox(message);
}

}  // namespace

std::string FitmentBuyItemCellWin::priceText(int price) { return fitmentPriceText(price); }

const char* FitmentBuyItemCellWin::moneyPicture(int buyType) { return fitmentMoneyPicture(buyType); }

FitmentBuyItemCellWin::FitmentBuyItemCellWin()
    : FitmentShopCell({{"lab_ItemPrice", "img_ItemIcon", "img_MoneyType", "lab_LockLevel", "lab_ItemName"},
                       "on_btn_DecorateBuyItem"}) {}

FitmentBuyItemCellWin* FitmentBuyItemCellWin::create() { return engine::createAutoreleased<FitmentBuyItemCellWin>(); }

void FitmentBuyItemCellWin::setInfo(const BuildConfig* row) {
    show(m_choose.get(), false);
    // Without a row just the choose mark is hidden; the other contents stay.
    if (!row) return;
    // A copy, so that the later check in isCreate and the tip do not depend on the caller's row.
    m_row = *row;
    const Lang* lang = ConfigLogic::create()->getLangByCode(row->code);
    // A row without a language entry shows its code as the name.
    setText(m_face.name.get(), lang ? lang->name : row->code);
    // The price the row asks now (gold rows are halved while the discount runs).
    m_price = row->currentPrice();
    m_luxury = row->degree;
    m_buyType = row->buytype;
    m_face.showPrice(*row, m_price);
    show(m_vipMark.get(), row->vip >= 1);
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const bool levelShort = own.res.level < row->unlock;
    const bool vipShort = own.vip < row->vip;
    m_canBuy = !levelShort && !vipShort;
    show(m_lockShade.get(), !m_canBuy);
    char text[64] = "";
    if (levelShort) std::snprintf(text, sizeof text, "%d级解锁", row->unlock);
    // The VIP text overwrites the level text when both fall short: level 5 and VIP 0 against a row
    // asking level 10 and VIP 2 shows "vip2级解锁". With neither short the text stays empty and
    // clears the label.
    if (vipShort) std::snprintf(text, sizeof text, "vip%d级解锁", row->vip);
    setText(m_face.lock.get(), text);
}

bool FitmentBuyItemCellWin::isCreate() {
    GlobalRegistry* hub = GlobalRegistry::get();
    DecorationDesk* window = hub->decorationDesk;
    if (!window) return false;
    if (m_buyType == 0) {
        // A balance equal to the price is enough: 500 coins pay for a price of 500.
        if (window->availableCoins < m_price) {
            sayNo(kCoinsShort);
            return false;
        }
    } else if (window->availableGold < m_price) {
        // A shortage of gold is announced by notification, not by a message box from here.
        engine::NotificationCenter::getInstance()->postNotification(NetNotifications::kMsgCommandCashNotenough,
                                                                    nullptr);
        return false;
    }
    // Checked after the money, so a player who is short hears of that first.
    switch (coveringInUse(m_row)) {
        case CoveringInUse::Wall: sayNo(kWallInUse); return false;
        case CoveringInUse::Floor: sayNo(kFloorInUse); return false;
        case CoveringInUse::Door: sayNo(kDoorInUse); return false;
        case CoveringInUse::None: return true;
    }
    return true;
}

void FitmentBuyItemCellWin::showHand() {
    engine::Node* hand =
        GlobalWindows::openSubUI("shou.ccbi", "ItemAnimationLayer", ItemAnimationsLoader::loader(), nullptr);
    if (!hand) return;
    hand->ignoreAnchorPointForPosition(false);
    // The negative y puts the anchor below the hand's lower edge, which lifts the hand by 12% of
    // its height above the position.
    hand->setAnchorPoint(engine::Point(0.5f, -0.12f));
    hand->setPosition(getPosition());
    addChild(hand, 0, kHandTag);
    m_handShown = true;
}

void FitmentBuyItemCellWin::onBuyBtnClicked(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    show(m_choose.get(), true);
    if (engine::Node* hand = getChildByTag(kHandTag)) {
        hand->removeFromParentAndCleanup(true);
        m_handShown = false;
    }
    // The tip becomes a child of this cell, so the cell must be drawn above its neighbours or they
    // would cover the tip. The tip's closing puts it back to z 0.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kRaisedZ);
    auto* tip = dynamic_cast<FitmentBuyTip*>(GlobalWindows::openSubUI(
        FitmentBuyTip::kLayoutFile, FitmentBuyTip::kClassName, FitmentBuyTipLoader::loader(), this));
    if (!tip) return;
    // A locked row opens the tip as well, with the buy button disabled.
    tip->initInfo(this, m_canBuy);
    EngineUtility::placeBeside(tip, getContentSize(), tipToRight == 1);
}

void FitmentBuyItemCellWin::bindOwn(MemberBindings& table) {
    table.add("img_ItemChoose", m_choose).add("img_VIPIndetify", m_vipMark).add("lay_LockBlack", m_lockShade);
}
