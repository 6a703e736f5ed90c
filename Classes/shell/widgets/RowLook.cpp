// How a reusable row's parts looked when read from its layout.
#include "shell/widgets/RowLook.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Control.h"

// Keeps a snapshot of a row's parts and writes it back on later calls. The first restore() must
// come before the row is filled, since whatever the parts show then becomes the look to return to.
RowLook::RowLook() = default;
RowLook::~RowLook() = default;

void RowLook::restore(std::initializer_list<engine::Node*> parts) {
    if (!m_kept) {
        // Set even when the list holds only nulls; later calls ignore their argument and use the
        // parts recorded here.
        m_kept = true;
        for (engine::Node* node : parts) {
            if (!node) continue;
            Part part;
            part.node = node;
            part.visible = node->isVisible();
            part.scaleX = node->getScaleX();
            part.scaleY = node->getScaleY();
            // The label test comes first, so a label keeps its text and no frame. The control test
            // stands apart and applies to any node.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) part.text = label->getString();
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) part.frame = sprite->displayFrame();
            if (auto* control = dynamic_cast<engine::Control*>(node)) part.enabled = control->isEnabled();
            m_parts.push_back(std::move(part));
        }
        return;
    }
    for (const Part& part : m_parts) {
        engine::Node* node = part.node.get();
        node->setVisible(part.visible);
        node->setScaleX(part.scaleX);
        node->setScaleY(part.scaleY);
        // A sprite recorded without a frame keeps its present picture.
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(part.text);
        else if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && part.frame)
            sprite->setDisplayFrame(part.frame.get());
        if (auto* control = dynamic_cast<engine::Control*>(node)) control->setEnabled(part.enabled);
    }
}
