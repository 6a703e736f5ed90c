// Where every reply goes: each logic installs the handlers of the requests it sends.
#pragma once

class ReplyRoutes {
public:
    // Run once at start-up, before any request is sent (ShellNavigator::install does).
    static void install();
};
