// The older party room's member list.
#include "party_legacy/UIMemberLayer.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/UIDelegate.h"
#include "party_legacy/UIMemberItemLayer.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Fills a scroll view with one row per guest and passes a press of the close button on to the
// opener. The scroll view must be bound from the layout before setMemberList is called, as the
// rows live in its container; without it the call does nothing. Each call throws the old rows away
// and builds new ones.
constexpr int kRowsInView = 4;
constexpr float kListWidth = 220;
}  // namespace

UIMemberLayer* UIMemberLayer::create() { return engine::createAutoreleased<UIMemberLayer>(); }

UIMemberLayer::UIMemberLayer() {
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(false);
    setTouchEnabled(true);
}

engine::SEL_CCControlHandler UIMemberLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onClosedBtnClicked", cccontrol_selector(UIMemberLayer::onCloseButtonClicked)}});
}

bool UIMemberLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scrollView", m_scroll).add("backGround", m_back), name, node);
}

// Null until the layout has bound the scroll view.
engine::Node* UIMemberLayer::rows() const { return m_scroll ? m_scroll->getContainer() : nullptr; }

void UIMemberLayer::setMemberList(engine::Array* players) {
    engine::Node* container = rows();
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    const float viewHeight = m_scroll->getViewSize().height;
    const float rowHeight = viewHeight / kRowsInView;
    const int count = players ? static_cast<int>(players->count()) : 0;
    // Padding to four rows keeps a short list at the top: two guests in a 400 high view get y 300
    // and 200, not 100 and 0.
    const int rowCount = std::max(count, kRowsInView);
    m_scroll->setContentSize(engine::Size(kListWidth, rowCount * rowHeight));
    // The container's origin is at its bottom, so it is shifted down to show the top first. Six
    // guests in a 400 high view make 600 of content and an offset of -200.
    m_scroll->setContentOffset(engine::Point(0, -(rowCount * rowHeight - viewHeight)), false);
    for (int i = 0; i < count; ++i) {
        auto* player = dynamic_cast<PartyPlayerObject*>(players->objectAtIndex(i));
        auto* row = dynamic_cast<UIMemberItemLayer*>(
            GlobalWindows::openSubUI(UIMemberItemLayer::kLayoutFile, UIMemberItemLayer::kClassName,
                                     UIMemberItemLayerLoader::loader(), container));
        // Positions come from i, so a row that fails to open leaves its slot empty and the others
        // stay in place.
        if (!row) continue;
        row->setMember(player);
        // Counted from the bottom: with six rows of 100, the first guest sits at 500 and the last
        // at 0.
        row->setPosition(engine::Point(0, (rowCount - i - 1) * rowHeight));
    }
}

void UIMemberLayer::onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    // The window does not remove itself; the opener decides. The delegate is a plain pointer, so
    // it must outlive this window or be reset to null.
    if (m_delegate) m_delegate->onCloseButton(this, sender);
}
