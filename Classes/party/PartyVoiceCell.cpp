// The recording animation of the party HUD.
#include "party/PartyVoiceCell.h"

#include "shell/hub/GlobalWindows.h"

// Opens the recording animation's layout under the given parent; a root that is not a
// PartyVoiceCell comes back as null.
PartyVoiceCell* PartyVoiceCell::create() { return engine::createAutoreleased<PartyVoiceCell>(); }

PartyVoiceCell* PartyVoiceCell::show(engine::Node* parent) {
    return dynamic_cast<PartyVoiceCell*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyVoiceCellLoader::loader(), parent));
}
