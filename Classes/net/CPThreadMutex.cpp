// Scoped lock over a POSIX mutex that releases on destruction only what it still holds.
#include "net/CPThreadMutex.h"

CPThreadMutex::CPThreadMutex(pthread_mutex_t* mutex, bool lockNow) : m_mutex(mutex) {
    if (lockNow) Lock();
}

CPThreadMutex::~CPThreadMutex() {
    if (m_locked) Unlock();
}

void CPThreadMutex::Lock() {
    if (m_locked || !m_mutex) return;
    m_locked = pthread_mutex_lock(m_mutex) == 0;
}

void CPThreadMutex::Unlock() {
    if (!m_locked) return;
    pthread_mutex_unlock(m_mutex);
    m_locked = false;
}

bool CPThreadMutex::try_lock() {
    if (m_locked) return true;
    if (!m_mutex) return false;
    m_locked = pthread_mutex_trylock(m_mutex) == 0;
    return m_locked;
}
