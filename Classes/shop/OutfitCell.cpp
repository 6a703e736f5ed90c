// What both generations of the outfit cell are alike.
#include "shop/OutfitCell.h"

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"

// Keeps the layout names a derived cell passes in and fills the shared members by them, then lets
// that cell add its own through addOwnMembers. showOutfit and setChosenShown act on those members,
// so they belong after binding: a label or mark still null is skipped, not filled in later.
OutfitCell::OutfitCell(const FaceNames& names) : m_names(names) {}
OutfitCell::~OutfitCell() = default;

bool OutfitCell::init() { return initWithTouches(); }

// A node meant for another target gets false. The table is built afresh on each call and asked for
// one name.
bool OutfitCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add(m_names.name, m_name)
        .add(m_names.icon, m_icon)
        .add(m_names.chosen, m_chosenMark)
        .add(m_names.lock, m_lock)
        .add(m_names.button, m_button);
    addOwnMembers(table);
    return BIND_MEMBERS(table, memberName, node);
}

void OutfitCell::addOwnMembers(MemberBindings&) {}

// An icon "hat" asks for "hat.png". m_row is not set here; the derived cell keeps the row itself.
void OutfitCell::showOutfit(const FashionConfig& outfit) const {
    if (m_name) m_name->setString(ConfigLogic::create()->getLangByCode(outfit.code)->name);
    GlobalDrawing::changeSpriteWithPlist(outfit.icon + ".png", m_icon.get());
}

void OutfitCell::setChosenShown(bool shown) const {
    if (m_chosenMark) m_chosenMark->setVisible(shown);
}
