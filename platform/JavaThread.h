// The Java side's own thread: answers given at a due time of the owner's clock, one after another.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The owner's frame loop calls pump() with its time; answers due by then run on this thread in the order
// they were asked for. An answer normally calls a native callback, which only queues work for the main thread.
class JavaThread {
public:
    JavaThread();
    ~JavaThread();  // stops the thread; answers not yet given are dropped
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    // Runs the answer once the clock reaches now + delay (any thread). A tag lets withdraw() take it back.
    void later(double delay, std::function<void()> answer, std::string tag = {});
    void withdraw(const std::string& tag);
    // Sets the clock, hands the due answers to the thread and returns once it has given them, so a fast run
    // sees the answers at the same frames as a real-time one.
    void pump(double now);
    double now() const;
    // Answers waiting for their time.
    std::size_t pending() const;

private:
    struct Pending {
        double due;
        std::string tag;
        std::function<void()> answer;
    };
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_busy = false;
    double m_now = 0;
    std::vector<Pending> m_pending;
    std::deque<std::function<void()>> m_ready;
    bool m_stopping = false;
    std::thread m_thread;  // last: started once the members above exist
};

}  // namespace platform
