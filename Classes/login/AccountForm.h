// What the login and registration windows share: the account and password boxes over the layout's two
// labels, the layout's animation manager, and the credentials both send.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class Dictionary;
}

class AccountForm {
public:
    // The window hears the manager's timelines; a manager held before forgets the window.
    void hook(engine::AnimationManager* manager, engine::AnimationManagerDelegate* window);
    // Runs "Quit Timeline", whose end closes the window.
    void quit() const;
    // True for the end of "Quit Timeline".
    static bool isQuit(std::string_view timeline) { return timeline == "Quit Timeline"; }

    // Makes the two boxes once, over the labels; typing goes to the delegate.
    void createBoxes(engine::EditBoxDelegate* delegate, engine::Node* parent);
    void showBoxes(bool shown) const;
    // "lab_NameInput" or "lab_PasswordInput".
    engine::EditBox* boxNamed(std::string_view labelName) const;
    // The two labels' bindings.
    MemberBindings labels();

    // The request fields "code" and "password".
    static engine::Dictionary* credentials(const std::string& account, const std::string& password);

    engine::RefPtr<engine::EditBox> account;
    engine::RefPtr<engine::EditBox> password;

private:
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::RefPtr<engine::LabelTTF> m_nameLabel;      // "lab_NameInput"
    engine::RefPtr<engine::LabelTTF> m_passwordLabel;  // "lab_PasswordInput"
};
