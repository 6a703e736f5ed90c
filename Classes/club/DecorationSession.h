// How both decorate bars end a decorating session once they have gone.
#pragma once

// The tracker keeps (save) or undoes the session's changes, and the club returns to the mode given.
void endDecorationSession(bool save, int clubMode);
