// How both decorate bars end a decorating session.
#include "club/DecorationSession.h"

#include "club/ItemObjectManager.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalRegistry.h"

// Has the change tracker, when there is one, save or undo the session, then sets the club mode in
// either case, even without a tracker.
void endDecorationSession(bool save, int clubMode) {
    if (ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager) {
        if (save) tracker->changeItemObjectLogic();
        else tracker->cancelItemObjectLogic();
    }
    GlobalClubState::get()->clubMode = clubMode;
}
