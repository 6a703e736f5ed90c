// What both generations of the party creation form hold alike.
#include "party/PartyCreateWin.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/util/ExtUtil.h"

// Runs the parts of a party creation form that do not depend on its layout. The form hands in its
// layout names, and bindForm pairs them with the shared members. Binding has to come first,
// because addFields and showCost pass over a label or button that is still null.
PartyCreateWin::PartyCreateWin(const Names& names, int people) : m_people(people), m_names(names) {}

engine::EditBox* PartyCreateWin::field(int tag) const { return dynamic_cast<engine::EditBox*>(getChildByTag(tag)); }

MemberBindings PartyCreateWin::bindForm() {
    MemberBindings table;
    table.add(m_names.nameLabel, m_nameLabel)
        .add(m_names.passwordLabel, m_passwordLabel)
        .add(m_names.cost, m_costLabel)
        .add(m_names.start, m_start);
    return table;
}

void PartyCreateWin::addFields(int nameLength, int passwordLength) {
    addField(m_nameLabel.get(), kNameTag, nameLength);
    addField(m_passwordLabel.get(), kPasswordTag, passwordLength);
}

void PartyCreateWin::addField(engine::LabelTTF* label, int tag, int maxLength) {
    // The tag check lets a repeated call add just what is missing, so text typed into an existing
    // box stays.
    if (!label || getChildByTag(tag)) return;
    engine::EditBox* box =
        ExtUtil::createEditBox(label, engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done);
    if (!box) return;
    box->setTag(tag);
    if (maxLength > 0) box->setMaxLength(maxLength);
    if (tag == kPasswordTag) box->setInputFlag(engine::EditBoxInputFlag::Password);
    box->setDelegate(this);
    // The box arrives placed in world space, but a child's position counts in this window's space.
    box->setPosition(convertToNodeSpace(box->getPosition()));
    addChild(box);
}

void PartyCreateWin::showCost(int cost, engine::Color3B affordable, engine::Color3B tooDear) {
    m_cost = cost;
    // Coins equal to the cost are enough: 500 coins cover a cost of 500 but not 501.
    const bool covered = m_cost <= Global::instance()->ownPlayer.res.coins;
    if (m_costLabel) {
        m_costLabel->setString(std::to_string(m_cost));
        m_costLabel->setColor(covered ? affordable : tooDear);
    }
    if (m_start) m_start->setEnabled(covered);
}
