// One goods cell of the older store's grid: name, price with its money type, icon, VIP and owned marks.
#include "shop/CellStoreItemLayer.h"

#include <cstdio>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/StoreLayer.h"
#include "shop/TipsStoreItemLayer.h"

namespace {

// Shows one item for sale and, on a tap, marks it and opens a tip beside it. The cell tapped last
// is kept in one pointer shared by all cells, so that the next tap can take its mark away. The tip
// is a child of the tapped cell and receives copies of its public fields, which therefore must be
// filled before a tap. Which tip layout opens depends on the current store's tab.
CellStoreItemLayer* s_lastCellStoreItemLayer = nullptr;
constexpr int kArrowTag = 1000;

struct MoneyLook {
    const char* frame;
    engine::Color3B tint;
};
// The index is the money type, so the order of the rows and the 0 to 2 range test in
// applyMoneyType must change together.
constexpr MoneyLook kMoneyLooks[] = {
    {"img_Common_Cash.png", {255, 255, 255}},
    {"img_Common_Coins.png", {252, 254, 145}},
    {"img_Common_Integral.png", {255, 190, 255}},
};

}  // namespace

CellStoreItemLayer::~CellStoreItemLayer() {
    // Any cell going drops the choice (the grid is rebuilt as a whole).
    s_lastCellStoreItemLayer = nullptr;
}

CellStoreItemLayer* CellStoreItemLayer::create() { return engine::createAutoreleased<CellStoreItemLayer>(); }

CellStoreItemLayer* CellStoreItemLayer::curCellStoreItemLayer() { return s_lastCellStoreItemLayer; }

void CellStoreItemLayer::applyMoneyType(engine::Sprite* icon, int type) {
    if (!icon || type < 0 || type > 2) return;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName(kMoneyLooks[type].frame))
        icon->setDisplayFrame(frame);
    // The tint is set even when the cache has no such frame; the sprite then keeps its old picture
    // in the new colour.
    icon->setColor(kMoneyLooks[type].tint);
}

void CellStoreItemLayer::UpdateInfo(const std::string& shownName, const std::string& frame,
                                    const std::string& priceText, bool vip) {
    if (m_choose) m_choose->setVisible(false);
    if (m_face.name) m_face.name->setString(shownName);
    if (m_priceLabel) m_priceLabel->setString(priceText);
    // An empty or unknown frame name leaves the icon's present picture in place.
    if (m_face.icon && !frame.empty())
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            m_face.icon->setDisplayFrame(f);
    if (m_face.money) {
        applyMoneyType(m_face.money.get(), moneyType);
        // The bracketed undiscounted price makes the text wider.
        if (priceText.find("原价") != std::string::npos) {
            // The shift is relative to where the sprite stands now: from x = 50 it goes to x = 40.
            const engine::Point at = m_face.money->getPosition();
            m_face.money->setPosition(engine::Point(at.x - 10, at.y));
        }
    }
    if (m_face.vipMark) m_face.vipMark->setVisible(vip);
}

void CellStoreItemLayer::setHasAlreadyImgVisible(bool visible) {
    if (m_face.owned) m_face.owned->setVisible(visible);
}

void CellStoreItemLayer::on_btn_StoreItem(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    if (m_choose) {
        // The previous cell loses its mark before this one gets it, so one mark shows at a time. A
        // second tap on the same cell keeps its mark.
        if (s_lastCellStoreItemLayer && s_lastCellStoreItemLayer != this && s_lastCellStoreItemLayer->m_choose)
            s_lastCellStoreItemLayer->m_choose->setVisible(false);
        m_choose->setVisible(true);
        s_lastCellStoreItemLayer = this;
    }
    // With no store alive the cell stays marked, but no tip opens.
    StoreLayer* store = StoreLayer::curStoreLayer();
    if (!store) return;
    const bool clothing = store->getCurrentTab() == StoreLayer::kTabClothing;
    auto* tip = dynamic_cast<TipsStoreItemLayer*>(
        GlobalWindows::openSubUI(clothing ? TipsStoreItemLayer::kClothingLayoutFile : TipsStoreItemLayer::kLayoutFile,
                                 clothing ? TipsStoreItemLayer::kClothingClassName : TipsStoreItemLayer::kClassName,
                                 TipsStoreItemLayerLoader::loader(), this));
    if (!tip) return;
    tip->ownerCell = this;
    // The tip is drawn as part of this cell, so the cell is raised above its neighbours to keep
    // them from covering the tip.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, kRaisedZ);
    // A layer ignores its anchor point when positioned by default, and the placing below depends
    // on the anchor.
    tip->ignoreAnchorPointForPosition(false);
    // The tag is the list index and a row has four cells. Index 5 gives 1, so the tip opens from
    // the cell's right edge; index 7 gives 3, so the tip ends at the cell's left edge. This turns
    // the tip towards the middle of the row.
    if (getTag() % 4 < 2) {
        tip->setAnchorPoint(engine::Point(0, 0));
        tip->setPosition(engine::Point(getContentSize().width, 0));
    } else {
        tip->setAnchorPoint(engine::Point(1, 0));
        tip->setPosition(engine::Point(0, 0));
    }
    tip->setUserObject(getUserObject());
    // A 32-bit int needs at most 11 characters and the terminator, so 32 bytes are enough.
    char priceText[32];
    std::snprintf(priceText, sizeof priceText, "%d", price);
    // The tip shows the label's text when there is a label, while tip->name below gets the cell's
    // own name field.
    tip->UpdateInfo(m_face.name ? m_face.name->getString() : name, description, moneyType, priceText);
    tip->SetSexForBuy();
    tip->moneyType = moneyType;
    tip->name = name;
    tip->iconFrame = iconFrame;
    tip->description = description;
    // A task's arrow moves on to the button the player must press next.
    if (getChildByTag(kArrowTag)) {
        GlobalWindows::removeArrow(this);
        if (engine::ControlButton* buy = tip->getBuyItemButton()) {
            GlobalWindows::addArrow(buy);
            if (engine::Node* arrow = buy->getChildByTag(kArrowTag)) {
                const engine::Size size = buy->getContentSize();
                // Centres the arrow over the button, half the arrow's width above its top edge: a
                // button of 120 by 40 and an arrow 30 wide give (60, 55).
                arrow->setPosition(engine::Point(size.width / 2, size.height + arrow->getContentSize().width / 2));
            }
        }
    }
}

engine::SEL_CCControlHandler CellStoreItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_StoreItem", cccontrol_selector(CellStoreItemLayer::on_btn_StoreItem)}});
}

bool CellStoreItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        m_face.bindings({"lab_ItemName", "img_ItemIcon", "img_MoneyType", "img_VIPIndetify", "img_HasAlready"})
            .add("img_ItemChoose", m_choose)
            .add("lab_ItemPrice", m_priceLabel),
        memberName, node);
}
