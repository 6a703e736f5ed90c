// The new-player guide's logic; for now only its close, which leads into role creation.
#include "guide/NewGuideLogic.h"

#include "club/BuildLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "shell/hub/Navigator.h"

NewGuideLogic* NewGuideLogic::create() { return instance(); }

void NewGuideLogic::closeGuide() {
    SaveUserInfo::saveGuideIndex(100);
    PlayerLogic::create()->loginPending = false;
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    Navigator::get().toRoleCreationScene();
}
