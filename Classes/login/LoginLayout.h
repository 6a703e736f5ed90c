// Opening a login-road window from its layout: the window hears its own timelines and gets the manager.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/GlobalWindows.h"

namespace engine {
class EditBox;
class EditBoxDelegate;
class LabelTTF;
}  // namespace engine

class LoginLayout {
public:
    LoginLayout() = delete;

    // The animation manager the reader stored on a layout's root, or null.
    static engine::AnimationManager* managerOf(engine::Node* root) {
        return root ? dynamic_cast<engine::AnimationManager*>(root->getUserObject()) : nullptr;
    }

    // Reads the file with the loader of W under the class name, hooks the layout's animation manager and
    // adds the window to the parent (the running scene when none is given). Null when it cannot be read.
    template <class W, class L>
    static W* open(const char* file, const char* className, engine::Node* parent = nullptr) {
        if (!parent) parent = engine::Director::getInstance()->getRunningScene();
        engine::Node* root = GlobalWindows::openSubUI(file, className, L::loader(), nullptr);
        auto* win = dynamic_cast<W*>(root);
        if (!win) return nullptr;
        if (engine::AnimationManager* manager = managerOf(win)) win->setAnimationManager(manager);
        if (parent) parent->addChild(win);
        return win;
    }

    // The account windows' text entry: the label gives size and place (then hides), the box of at most
    // 12 characters takes the prompt as placeholder and is added to the parent. Null without a label.
    static engine::EditBox* editBoxOver(engine::LabelTTF* label, const char* prompt, bool password,
                                        engine::EditBoxDelegate* delegate, engine::Node* parent);

    // The older account windows' text entry: a box of the label's size (height times 1.2) on "empty.png",
    // holding the label's text, at the label's place, added to the parent; the label hides. Null
    // without a label.
    static engine::EditBox* olderBoxOver(engine::LabelTTF* label, bool password, engine::EditBoxDelegate* delegate,
                                         engine::Node* parent);
};
