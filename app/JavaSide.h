// The desktop stand-in for the Android Java side: answers platform messages through the native callbacks.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformChannel.h"

class JavaSide {
public:
    JavaSide();
    ~JavaSide();  // stops the thread; answers not yet given are dropped

    // Called for every platform message (on the sender's thread); schedules the answer, if any.
    void onMessage(const platform::PlatformMessage& message);
    // Called by the frame loop with the host time: due answers go to the Java thread, and it returns once
    // that thread has given them (each only queues a callback for the main thread).
    void pump(double now);

private:
    struct Pending {
        double due;
        std::string tag;  // lets "netMusicStop" withdraw the end of a streamed song
        std::function<void()> answer;
    };
    void answerLater(double delay, std::string tag, std::function<void()> answer);
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_busy = false;
    double m_now = 0;
    std::vector<Pending> m_pending;            // waiting for their time
    std::deque<std::function<void()>> m_ready; // for the Java thread
    bool m_stopping = false;
    std::thread m_thread;                      // last: started once the members above exist
};
