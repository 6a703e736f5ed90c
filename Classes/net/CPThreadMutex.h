// Scoped lock over a POSIX mutex that releases on destruction only what it still holds.
#pragma once

#include <pthread.h>

class CPThreadMutex {
public:
    // With lockNow the mutex is locked at once.
    CPThreadMutex(pthread_mutex_t* mutex, bool lockNow);
    ~CPThreadMutex();
    CPThreadMutex(const CPThreadMutex&) = delete;
    CPThreadMutex& operator=(const CPThreadMutex&) = delete;

    void Lock();
    void Unlock();
    // True when the mutex was acquired, false when another thread holds it.
    bool try_lock();

private:
    pthread_mutex_t* m_mutex;
    bool m_locked = false;
};
