// The DJ figure at a DJ desk: post 1, "DJ_BTN".
#include "club/DjRole.h"

#include "engine/scene/LabelTTF.h"

// Builds the figure from its fixed row and layout; naming it moves the label to the head before
// the texts are turned.
DjRole* DjRole::create(const std::string& layout) { return engine::createAutoreleased<DjRole>(layout); }

bool DjRole::init(const std::string& layout) { return initFigure(layout, kRow.idleSequence); }

void DjRole::setNameLabel(const std::string& text, int facing) {
    if (engine::Node* head = getHead(); head && m_nameLabel) m_nameLabel->setPosition(head->getPosition());
    showName(text);
    // Zero and positive values count as unmirrored.
    m_facing = facing < 0 ? -1 : 1;
    mirrorTexts(static_cast<float>(m_facing), false);
}
