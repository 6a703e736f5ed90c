// A category button of the decoration buy bar and of the mall's goods pages.
#include "shop/UIItemButtonNode.h"

#include <iterator>

#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIItemRootLayer.h"

namespace {

// Draws a category button and makes it the chosen one of the bar or page that owns it. The mode
// and the category together select a pair of frames, one for the normal look and one for the
// chosen look. A click frees the owner's previous button, disables this one and has the owner
// create the cells of its category. Being disabled is what marks a button as chosen, so it cannot
// be clicked twice in a row.
struct Frames {
    const char* normal;
    const char* selected;
};

// Modes 0 and 1, by furniture type: wall, door, floor, dance, sound, bar, chair, ornament.
constexpr Frames kTypeFrames[] = {
    {"sc_0043.png", "sc_0042.png"}, {"sc_0053.png", "sc_0052.png"}, {"sc_0049.png", "sc_0048.png"},
    {"sc_0045.png", "sc_0044.png"}, {"sc_0047.png", "sc_0046.png"}, {"sc_0051.png", "sc_0050.png"},
    {"sc_0039.png", "sc_0056.png"}, {"sc_0041.png", "sc_0040.png"},
};
// Mode 2: the party-point page's three categories.
constexpr Frames kTamselFrames[] = {
    {"sc_0116.png", "sc_0115.png"}, {"sc_0117.png", "sc_0118.png"}, {"sc_0120.png", "sc_0119.png"}};

// Checks the category against the table of its mode, so an index outside it gives null instead of
// a read past the end. Category 3 has frames in the two decoration modes, which know 0 to 7, but
// none on the tamsel page, which knows 0 to 2.
const Frames* framesOf(int mode, int category) {
    if (category < 0) return nullptr;
    if ((mode == UIItemButtonNode::kDecorationShop || mode == UIItemButtonNode::kDecorationPage) &&
        category < static_cast<int>(std::size(kTypeFrames)))
        return &kTypeFrames[category];
    if (mode == UIItemButtonNode::kTamselPage && category < static_cast<int>(std::size(kTamselFrames)))
        return &kTamselFrames[category];
    return nullptr;
}

}  // namespace

// Null when the mode has no such category, so the result needs a test before use.
const char* UIItemButtonNode::normalFrame(int mode, int category) {
    const Frames* f = framesOf(mode, category);
    return f ? f->normal : nullptr;
}

const char* UIItemButtonNode::selectedFrame(int mode, int category) {
    const Frames* f = framesOf(mode, category);
    return f ? f->selected : nullptr;
}

UIItemButtonNode* UIItemButtonNode::create() { return engine::createAutoreleased<UIItemButtonNode>(); }

bool UIItemButtonNode::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIItemButtonNode::onEnter() {
    engine::Layer::onEnter();
    // The flag starts hidden and is shown only by a click.
    if (m_flag) m_flag->setVisible(false);
}

// Reads m_mode, so the mode must be set first. The category is stored even when no frames fit it,
// and a click still passes it to the owner.
void UIItemButtonNode::setSprite(int category) {
    m_category = category;
    const Frames* f = framesOf(m_mode, category);
    if (!f) return;
    GlobalDrawing::changeButtonWithPlist(f->normal, m_button.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(f->selected, m_button.get(), engine::kControlStateHighlighted);
    // The chosen button is a disabled one, so the disabled state carries the selected picture.
    GlobalDrawing::changeButtonWithPlist(f->selected, m_button.get(), engine::kControlStateDisabled);
}

void UIItemButtonNode::setButtonEnabled(bool enabled) {
    if (m_button) m_button->setEnabled(enabled);
}

void UIItemButtonNode::onClicked(engine::Ref*, engine::ControlEvent) {
    ItemButtonOwner* owner = nullptr;
    if (m_mode == kDecorationShop) {
        // The decoration buy bar holding this button in its column.
        for (engine::Node* n = getParent(); n && !owner; n = n->getParent()) owner = dynamic_cast<ItemButtonOwner*>(n);
    } else {
        // The mall's pages share one registered root layer, so no search through the parents is
        // needed.
        owner = GlobalRegistry::get()->shopItemRootLayer;
    }
    // Without an owner the click changes nothing, and the button stays enabled.
    if (!owner) return;
    // The previous button is freed before this one is disabled. If both are the same button, it
    // therefore still ends up disabled with its flag shown.
    if (UIItemButtonNode* current = owner->getCurrentItemButtonNode()) {
        current->setButtonEnabled(true);
        if (current->m_flag) current->m_flag->setVisible(false);
    }
    setButtonEnabled(false);
    if (m_flag) m_flag->setVisible(true);
    // Stored before the cells are made, so the owner already names this button as current while
    // createItemCell runs.
    owner->setCurrentItemButtonNode(this);
    owner->createItemCell(m_category);
}

engine::SEL_CCControlHandler UIItemButtonNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UIItemButtonNode::onClicked)}});
}

bool UIItemButtonNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pButton", m_button).add("m_pFlagPositionSprite", m_flag), memberName,
                        node);
}
