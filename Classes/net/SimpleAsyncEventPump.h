// Queue of worker-thread events under a recursive mutex, drained one event at a time on the main thread.
#pragma once

#include <deque>

#include <pthread.h>

#include "net/SimpleEventObject.h"

class SimpleAsyncEventPump {
public:
    SimpleAsyncEventPump();
    virtual ~SimpleAsyncEventPump();
    SimpleAsyncEventPump(const SimpleAsyncEventPump&) = delete;
    SimpleAsyncEventPump& operator=(const SimpleAsyncEventPump&) = delete;

    // Main thread: hands every queued event to ProcessEventObject in push order, outside the lock,
    // and stops early only when a producer holds the lock at that moment.
    virtual void scheduleSelectorUpdate(float dt);
    virtual void ProcessEventObject(SimpleEventObject* event) = 0;

    // Any thread: queues a copy of the data. Returns 1, or 0 with a logged error when the data is
    // larger than SIMPLE_EVENT_OBJECT_DATA_LENGTH bytes, the size is negative or the data is missing.
    int PushEvent(int type, const void* data, int dataSize, int intValue, float floatValue);

    // Number of events waiting (any thread).
    int pendingCount();

private:
    std::deque<SimpleEventObject*> m_queue;
    pthread_mutex_t m_mutex;
    bool m_mutexReady = false;
};
