// Queue of worker-thread events under a recursive mutex, drained one event at a time on the main thread.
#include "net/SimpleAsyncEventPump.h"

#include <memory>

#include "engine/core/Log.h"
#include "net/CPThreadMutex.h"

SimpleAsyncEventPump::SimpleAsyncEventPump() {
    pthread_mutexattr_t attributes;
    bool ok = pthread_mutexattr_init(&attributes) == 0;
    ok = ok && pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) == 0;
    ok = ok && pthread_mutex_init(&m_mutex, &attributes) == 0;
    pthread_mutexattr_destroy(&attributes);
    m_mutexReady = ok;
    // Without a mutex the pump refuses events rather than touching the queue unguarded.
    if (!ok) engine::log(engine::LogLevel::Error, "SimpleAsyncEventPump::SimpleAsyncEventPump init mutex faield");
}

SimpleAsyncEventPump::~SimpleAsyncEventPump() {
    if (!m_mutexReady) return;
    {
        CPThreadMutex lock(&m_mutex, true);
        for (SimpleEventObject* event : m_queue) delete event;
        m_queue.clear();
    }
    pthread_mutex_destroy(&m_mutex);
}

int SimpleAsyncEventPump::PushEvent(int type, const void* data, int dataSize, int intValue, float floatValue) {
    if (dataSize < 0 || dataSize > SIMPLE_EVENT_OBJECT_DATA_LENGTH || (dataSize > 0 && !data)) {
        engine::log(engine::LogLevel::Error,
                    "SimpleAsyncEventPump::PushEvent refused event type %d: %d data bytes (0 to %d)", type, dataSize,
                    SIMPLE_EVENT_OBJECT_DATA_LENGTH);
        return 0;
    }
    if (!m_mutexReady) return 0;
    // Built outside the lock so producers hold it only for the append.
    auto event = std::make_unique<SimpleEventObject>(type, data, dataSize, intValue, floatValue);
    CPThreadMutex lock(&m_mutex, true);
    m_queue.push_back(event.release());
    return 1;
}

int SimpleAsyncEventPump::pendingCount() {
    if (!m_mutexReady) return 0;
    CPThreadMutex lock(&m_mutex, true);
    return static_cast<int>(m_queue.size());
}

void SimpleAsyncEventPump::scheduleSelectorUpdate(float) {
    if (!m_mutexReady) return;
    for (;;) {
        std::unique_ptr<SimpleEventObject> event;
        {
            CPThreadMutex lock(&m_mutex, false);
            if (!lock.try_lock()) return;  // a producer is appending: the rest waits for the next tick
            if (m_queue.empty()) return;
            event.reset(m_queue.front());
            m_queue.pop_front();
        }
        // The handler runs without the lock, so it may push events itself.
        try {
            ProcessEventObject(event.get());
        } catch (...) {
            engine::log(engine::LogLevel::Error, "SimpleAsyncEventPump::scheduleSelectorUpdate crashed");
        }
    }
}
