// The one tip bubble: a text wrapped at ten characters' width over a nine-slice background.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

class TipsCCNode : public engine::Node {
public:
    // The bubble that exists, wherever it hangs; otherwise a new one added to the parent. A bubble that was
    // destroyed, or whose parent let it go, is forgotten and never returned.
    static TipsCCNode* create(engine::Node* parent);
    // Removes the bubble from its parent with cleanup and forgets it; nothing when there is none.
    static void clear();
    // The bubble kept now, or null.
    static TipsCCNode* current() { return s_TipsCCNode; }

    ~TipsCCNode() override;

    // Takes the label's font, size and text and sizes the bubble around them.
    void setContentAndSize(const engine::LabelTTF* label);

    int getLineWidth() const { return m_lineWidth; }
    engine::Scale9Sprite* getBackground() const { return m_background; }
    engine::LabelTTF* getContentLabel() const { return m_label; }

private:
    void createC9Sprite();
    void createContentLabel();

    static TipsCCNode* s_TipsCCNode;

    int m_lineWidth = 1;
    engine::Scale9Sprite* m_background = nullptr;  // child of the bubble
    engine::LabelTTF* m_label = nullptr;           // child of the background
};
