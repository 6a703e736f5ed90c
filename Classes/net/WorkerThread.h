// Starts the detached worker threads of downloads and unpacking; tests may make the start fail.
#pragma once

#include <functional>

class WorkerThread {
public:
    // Runs body on a new detached thread. False, with "create thread error" logged, when no thread
    // could be created; body is then not run.
    static bool startDetached(std::function<void()> body);
    // Bodies started and not yet returned (the desktop host holds its fast clock while any run).
    static int running();

    // Tests: when set, decides in place of the system whether a start succeeds (false refuses it).
    using StartGate = std::function<bool()>;
    static void setStartGateForTests(StartGate gate);
};
