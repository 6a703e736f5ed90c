// The older role info form: nickname, phone, birthday and home region.
#include "login/CreateRoleInfoLayer.h"

#include "engine/ui/EditBox.h"
#include "engine/scene/LabelTTF.h"

CreateRoleInfoLayer* CreateRoleInfoLayer::create() { return engine::createAutoreleased<CreateRoleInfoLayer>(); }

namespace {

// Children the form makes for itself: the nickname and phone edit boxes and the birthday label.
constexpr int kNicknameBox = 201;
constexpr int kPhoneBox = 202;
constexpr int kBirthdayLabel = 402;

}  // namespace

void CreateRoleInfoLayer::setBirthday(const std::string& text, engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    if (auto* birthday = dynamic_cast<engine::LabelTTF*>(getChildByTag(kBirthdayLabel))) birthday->setString(text);
    enableInputs();
}

void CreateRoleInfoLayer::closePicker(engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    enableInputs();
}

void CreateRoleInfoLayer::enableInputs() {
    for (int tag : {kNicknameBox, kPhoneBox})
        if (auto* box = dynamic_cast<engine::EditBox*>(getChildByTag(tag))) box->setEnabled(true);
}

engine::SEL_MenuHandler CreateRoleInfoLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler CreateRoleInfoLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool CreateRoleInfoLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void CreateRoleInfoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

