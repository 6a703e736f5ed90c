// The port every feature reports task progress to; the quest book subscribes to it at start-up.
#pragma once

#include <functional>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// A feature reports here and never includes the quest book; with none subscribed a report does nothing.
class TaskProgress {
public:
    struct Subscriber {
        // A rise of progress: goal kind, goal code (null matches any), count; kind -1 checks every task.
        std::function<void(int kind, const engine::String* object, int count)> progress;
        // The player's level rose: the main tasks that became eligible join.
        std::function<void()> levelRose;
        // A daily-task list arrived outside the task requests ("p" a list of {"code", "num"}).
        std::function<void(const engine::Dictionary* reply)> dailyTasks;
        // The running main tasks and the daily tasks (autoreleased arrays of Task).
        std::function<engine::Array*()> running;
        std::function<engine::Array*()> daily;
        // A running main task or a daily task is not completed yet.
        std::function<bool()> anyOpen;
    };

    // Replaces the one subscriber (an empty one unsubscribes).
    static void subscribe(Subscriber subscriber);

    static void report(int kind, const engine::String* object, int count);
    static void levelRose();
    static void dailyTasks(const engine::Dictionary* reply);
    // Null with none subscribed.
    static engine::Array* running();
    static engine::Array* daily();
    // False with none subscribed.
    static bool anyOpen();
};
