// The account windows' shared boxes, timelines and credentials.
#include "login/AccountForm.h"

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "login/LoginLayout.h"

// Gives account windows a common name and password form. The labels from labels() must be bound
// before createBoxes lays the edit boxes over them; showBoxes and boxNamed then work on those
// boxes. hook makes a window the delegate of its animation manager, first leaving the old manager
// if the window is still its delegate, so a null manager simply unhooks.
void AccountForm::hook(engine::AnimationManager* manager, engine::AnimationManagerDelegate* window) {
    if (m_manager && m_manager->getDelegate() == window) m_manager->setDelegate(nullptr);
    m_manager = manager;
    if (manager) manager->setDelegate(window);
}

void AccountForm::quit() const {
    if (m_manager) m_manager->runAnimationsForSequenceNamed("Quit Timeline");
}

void AccountForm::createBoxes(engine::EditBoxDelegate* delegate, engine::Node* parent) {
    // The name box marks the form as built, so a repeated call adds no second pair.
    if (account) return;
    account = LoginLayout::editBoxOver(m_nameLabel.get(), "请输入用户名", false, delegate, parent);
    password = LoginLayout::editBoxOver(m_passwordLabel.get(), "请输入密码", true, delegate, parent);
}

void AccountForm::showBoxes(bool shown) const {
    for (engine::EditBox* box : {account.get(), password.get()}) {
        if (!box) continue;
        // Hidden boxes are disabled as well, so they take no input while out of sight.
        box->setVisible(shown);
        box->setEnabled(shown);
    }
}

engine::EditBox* AccountForm::boxNamed(std::string_view labelName) const {
    // Boxes go by the names of the labels they cover, the same ones labels() binds.
    if (labelName == "lab_NameInput") return account.get();
    if (labelName == "lab_PasswordInput") return password.get();
    return nullptr;
}

MemberBindings AccountForm::labels() {
    MemberBindings table;
    table.add("lab_NameInput", m_nameLabel).add("lab_PasswordInput", m_passwordLabel);
    return table;
}

engine::Dictionary* AccountForm::credentials(const std::string& account, const std::string& password) {
    engine::Dictionary* params = engine::Dictionary::create();
    // The account name travels under "code". The parameters hide the members of the same name, so
    // the text sent is what the caller passed.
    params->setObject(engine::String::create(account), "code");
    params->setObject(engine::String::create(password), "password");
    return params;
}
