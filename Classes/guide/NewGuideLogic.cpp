// The new-player guide's logic; for now only its close, which leads into role creation.
#include "guide/NewGuideLogic.h"

#include "club/BuildLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/Navigator.h"

NewGuideLogic* NewGuideLogic::create() { return instance(); }

void NewGuideLogic::closeGuide() {
    SaveUserInfo::saveGuideIndex(100);
    PlayerLogic::create()->loginPending = false;
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    Navigator::get().toRoleCreationScene();
}

namespace {
template <class T>
T* firstOf(engine::Node* node) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* deeper = firstOf<T>(child)) return deeper;
    }
    return nullptr;
}
}  // namespace

void NewGuideLogic::loadPartyListOk() {
    // The main game layer is the club scene, which runs while the party window is open.
    engine::Node* stage = engine::Director::getInstance()->getRunningScene();
    engine::Node* window = stage ? stage->getChildByTag(999) : nullptr;
    engine::Node* list = window ? window->getChildByTag(100) : nullptr;
    auto* rows = firstOf<engine::ScrollView>(list);
    engine::Node* first = rows ? rows->getContainer()->getChildByTag(100) : nullptr;
    if (auto* join = firstOf<engine::ControlButton>(first)) Global::addArrow(join);
}
