// The game's handlers for the native callbacks: version, song end, position, picture, device id, channel platform.
#pragma once

class JavaCallbacks {
public:
    // Registers the handlers with the platform's callback registry; the launch calls it once.
    static void install();
    static void uninstall();
};
