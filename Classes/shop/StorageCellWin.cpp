// One cell of the depot: an owned item or material; a tap opens its tip beside it.
#include "shop/StorageCellWin.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Screens.h"
#include "shell/util/TipUtil.h"
#include "shop/StorageItemTip.h"
#include "shop/StorageMaterialTip.h"

namespace {

// The child tag by which onClicked tells whether the arrow sits on this cell.
constexpr int kArrowTag = 1000;

// Tips go over the club, as the hub keeps it; a depot shown elsewhere puts them on the running scene.
engine::Node* tipParent() {
    if (engine::Node* club = Screens::get().clubScene()) return club;
    // With no scene running either, this is null and the callers open no tip.
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

StorageCellWin* StorageCellWin::create() { return engine::createAutoreleased<StorageCellWin>(); }

// Runs the plain layer's init rather than initWithTouches, as taps reach the cell through its
// button's handler.
bool StorageCellWin::init() { return engine::Layer::init(); }

// Clears the mark before anything else, so a cell filled again does not stay chosen. A null item
// is stored as well, which makes later taps open no tip, but the labels and icon keep what they
// showed.
void StorageCellWin::initInfo(int kind, ItemObj* item) {
    if (m_choose) m_choose->setVisible(false);
    m_kind = kind;
    m_item = item;
    if (!item) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
    // Without a language row the item's code stands in for its name.
    if (m_name) m_name->setString(lang ? lang->name : item->code);
    setCountLabel(item->num);
    GlobalDrawing::changeSpriteWithPlist(item->config.icon + ".png", m_icon.get());
}

// Changes the cell's own count and label, 3 giving "x3"; the item's num stays as it is.
void StorageCellWin::setCountLabel(int count) {
    m_count = count;
    if (m_countLabel) m_countLabel->setString("x" + std::to_string(count));
}

void StorageCellWin::setChosen(bool chosen) {
    if (m_choose) m_choose->setVisible(chosen);
}

void StorageCellWin::onClicked(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // Must be read before removeArrow, since the answer is passed on so the arrow can move to the
    // tip's use button.
    const bool hadArrow = getChildByTag(kArrowTag) != nullptr;
    if (hadArrow) GlobalWindows::removeArrow(this);
    setChosen(true);
    // Kinds 0 and 3 choose by the item's used value: 1 opens the function tip, 0 the material tip.
    // Any other value, and the -1 of a missing item, opens none. Kind 1 goes to the function tip
    // whatever the value is.
    if (m_kind == 0 || m_kind == 3) {
        const int used = m_item ? m_item->config.used : -1;
        if (used == 1) createItemTip(hadArrow);
        else if (used == 0) createMaterialTip();
    } else if (m_kind == 1) {
        createItemTip(hadArrow);
    }
}

void StorageCellWin::createItemTip(bool arrowToUse) {
    engine::Node* parent = tipParent();
    if (!parent || !m_item) return;
    auto* tip = dynamic_cast<StorageItemTip*>(
        GlobalWindows::openSubUI(kFunctionTipFile, kFunctionTipClass, StorageItemTipLoader::loader(), parent));
    if (!tip) return;
    // Passing the cell itself lets the tip hold it and clear its chosen mark on closing.
    tip->setIconInfo(m_item.get(), this);
    TipUtil::setTipPosition(tip, this, 0);
    if (arrowToUse) tip->addArrowAtUseButton();
}

// Takes no arrow flag, because this tip has no use button to point at.
void StorageCellWin::createMaterialTip() {
    engine::Node* parent = tipParent();
    if (!parent || !m_item) return;
    auto* tip = dynamic_cast<StorageMaterialTip*>(
        GlobalWindows::openSubUI(kMaterialTipFile, kMaterialTipClass, StorageMaterialTipLoader::loader(), parent));
    if (!tip) return;
    tip->setIconInfo(m_item.get(), this);
    TipUtil::setTipPosition(tip, this, 0);
}

engine::SEL_CCControlHandler StorageCellWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_DepotItem", cccontrol_selector(StorageCellWin::onClicked)}});
}

bool StorageCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_ItemName", m_name)
                            .add("img_ItemIcon", m_icon)
                            .add("lab_ItemCount", m_countLabel)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}
