// The shape the seasonal activity panels share: a layer bound to its layout that claims its touches and shows tips.
#pragma once

#include <string>

#include "shell/hub/BaseWin.h"

namespace engine {
class Node;
}

class SeasonalPanel : public BaseWin {
public:
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The "desc" text of a code in the language table; "" for the empty code.
    static std::string tipOfCode(const std::string& code);
    // The current root node (the window frame created last), else the running scene.
    static engine::Node* currentRoot();
    // The window a node lies in: its ancestor that sits on the scene (the node itself when it does, or
    // when it hangs nowhere).
    static engine::Node* windowOf(engine::Node* node);
    // The one tip bubble with the text at the top of the button (taken in the button's parent), under the
    // parent given, else under the current root node; the label takes the font of
    // fontSource (a label) when there is one. Nothing for an empty text.
    static void showTip(engine::Node* button, const std::string& text, const engine::Node* fontSource,
                        engine::Node* parent = nullptr);
};
