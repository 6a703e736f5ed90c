// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct PartyLegacyNotifications {
    static constexpr const char* kMusicButtonSelect = "MusicButtonSelect";
    static constexpr const char* kSlotmachine = "SLOTMACHINE";
};
