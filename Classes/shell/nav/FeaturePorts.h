// The wiring of the ports through which one feature's logic reaches another's without including it.
#pragma once

class FeaturePorts {
public:
    // Subscribes each feature to the ports declared low for it (the quest book to TaskProgress, the readers of
    // the player load to PlayerLoad). Run once at start-up, by ShellNavigator::install.
    static void install();
};
