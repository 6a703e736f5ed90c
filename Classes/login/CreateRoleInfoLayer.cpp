// The older role info form: nickname, phone, birthday and home region.
#include "login/CreateRoleInfoLayer.h"

CreateRoleInfoLayer* CreateRoleInfoLayer::create() { return engine::createAutoreleased<CreateRoleInfoLayer>(); }

void CreateRoleInfoLayer::setBirthday(const std::string&, engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    // Writing the text into the birthday label (tag 402) and enabling the edit boxes wait for the
    // engine's labels and edit boxes.
}

void CreateRoleInfoLayer::closePicker(engine::Node* picker) {
    if (picker) picker->removeFromParentAndCleanup(true);
    // Enabling the edit boxes again waits for the engine's edit boxes.
}

engine::SEL_MenuHandler CreateRoleInfoLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler CreateRoleInfoLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool CreateRoleInfoLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void CreateRoleInfoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

CreateRoleInfoLayerLoader* CreateRoleInfoLayerLoader::loader() {
    auto* l = new CreateRoleInfoLayerLoader();
    l->autorelease();
    return l;
}
