// The bartender figure behind a bar: post 2, "BARTENDER_BTN".
#include "club/BartenderNPC.h"

#include "engine/scene/LabelTTF.h"

// Builds the figure on its row's idle sequence, and places and turns its texts to suit the
// furniture it stands behind.
BartenderNPC* BartenderNPC::create(const std::string& layout) {
    return engine::createAutoreleased<BartenderNPC>(layout);
}

bool BartenderNPC::init(const std::string& layout) { return initFigure(layout, kRow.idleSequence); }

void BartenderNPC::setNameLabel(const std::string& text, int facing) {
    if (engine::Node* head = getHead(); head && m_nameLabel) m_nameLabel->setPosition(head->getPosition());
    showName(text);
    // Zero counts as 1, so buttonFacing yields only 1 or -1, whatever number is passed.
    m_facing = facing < 0 ? -1 : 1;
    mirrorTexts(static_cast<float>(m_facing), false);
}

std::string BartenderNPC::getNameLabel() const { return m_nameLabel ? m_nameLabel->getString() : std::string(); }
