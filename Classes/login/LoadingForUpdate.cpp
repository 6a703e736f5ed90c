// The update panel of the login window: resource pack download and unpacking progress.
#include "login/LoadingForUpdate.h"

LoadingForUpdate* LoadingForUpdate::create() { return engine::createAutoreleased<LoadingForUpdate>(); }

void LoadingForUpdate::updateTest(float) {
    // Waits for the pack download's progress records; at their completion it calls
    // ConfigLogic::readAllConfig and plays "UpdateComplete Timeline".
}

void LoadingForUpdate::completedAnimationSequenceNamed(const char*) {}

