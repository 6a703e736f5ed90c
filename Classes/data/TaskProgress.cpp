// The task progress port: one subscriber, called in the order the reports come.
#include "data/TaskProgress.h"

#include <utility>

namespace {

// Passes task reports and questions straight to a single stored subscriber, synchronously and
// without queueing. Each callback is optional and tested on its own, and a report made before
// subscribe is lost, not replayed later.
TaskProgress::Subscriber& subscriber() {
    static TaskProgress::Subscriber one;
    return one;
}

}  // namespace

// Assigns the whole set, so callbacks missing from s stop working even if an earlier subscriber
// had them.
void TaskProgress::subscribe(Subscriber s) { subscriber() = std::move(s); }

void TaskProgress::report(int kind, const engine::String* object, int count) {
    if (subscriber().progress) subscriber().progress(kind, object, count);
}

void TaskProgress::levelRose() {
    if (subscriber().levelRose) subscriber().levelRose();
}

void TaskProgress::dailyTasks(const engine::Dictionary* reply) {
    if (subscriber().dailyTasks) subscriber().dailyTasks(reply);
}

engine::Array* TaskProgress::running() { return subscriber().running ? subscriber().running() : nullptr; }

engine::Array* TaskProgress::daily() { return subscriber().daily ? subscriber().daily() : nullptr; }

bool TaskProgress::anyOpen() { return subscriber().anyOpen ? subscriber().anyOpen() : false; }
