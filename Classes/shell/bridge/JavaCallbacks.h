// The game's handlers for the native callbacks of the shell: version, song end, position, replaced picture.
#pragma once

class JavaCallbacks {
public:
    // Registers the handlers with the platform's callback registry; the launch calls it once.
    static void install();
    static void uninstall();
};
