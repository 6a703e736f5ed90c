// One entry of the older store's sub-menu list.
#include "shop/CellStoreMenuItemLayer.h"

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shop/StoreLayer.h"

// Shows one entry of a menu list and, when tapped, asks the current store to load the entry whose
// number is the cell's tag. The tag must therefore be set by whoever fills the list. The cell does
// not move its chosen mark on a tap; the mark changes through UpdateInfo.
CellStoreMenuItemLayer* CellStoreMenuItemLayer::create() {
    return engine::createAutoreleased<CellStoreMenuItemLayer>();
}

void CellStoreMenuItemLayer::UpdateInfo(const char* frameName, bool chosen) {
    if (frameName && m_button) {
        // A name the cache does not hold leaves the button's background as it was, and the chosen
        // mark is still updated.
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
            // Both states get the same frame, so pressing the button does not bring back the
            // layout's own picture.
            m_button->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
            m_button->setBackgroundSpriteFrameForState(frame, engine::kControlStateHighlighted);
        }
    }
    if (m_choose) m_choose->setVisible(chosen);
}

void CellStoreMenuItemLayer::on_btn_MenuItem(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // Without a living store the tap has no effect.
    if (StoreLayer* store = StoreLayer::curStoreLayer()) store->loadClassify(getTag());
}

engine::SEL_CCControlHandler CellStoreMenuItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_MenuItem", cccontrol_selector(CellStoreMenuItemLayer::on_btn_MenuItem)}});
}

bool CellStoreMenuItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("btn_MenuItem", m_button).add("img_MenuChoose", m_choose), memberName,
                        node);
}
