// The process-wide instance of a hub class, built on first use from the main thread.
#pragma once

template <class T>
class Singleton {
public:
    // Builds the instance on the first call; there is no lock, so the first call must come from the
    // main thread. The pointer is set once the constructor has returned, so code reached from T's
    // constructor must not call instance(). Set-up that needs the instance (observers that reach
    // back into it) goes into a public T::onInstanceReady(), run right after the pointer is set.
    static T* instance() {
        if (!_instance) {
            _instance = new T();
            if constexpr (requires(T& t) { t.onInstanceReady(); }) _instance->onInstanceReady();
        }
        return _instance;
    }

    // The game never releases the instance; tests and an orderly shutdown may.
    static void destroyInstance() {
        delete _instance;
        _instance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

    static inline T* _instance = nullptr;
};
