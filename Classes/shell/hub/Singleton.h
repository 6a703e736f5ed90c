// The process-wide instances of the hub and the logic classes, and the one list that drops them all.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

// Every instance built through Singleton<T> joins this list when it is made and leaves it when it goes.
// Main thread only.
class Singletons {
public:
    // Drops every live instance, newest first: one still in use by an older one while that goes is
    // still there (the hub's observers, made after it, go before it). An instance made again while the
    // others go is dropped too, so the game starts afresh from the next call on (tests).
    static void resetAll();
    // How many instances are live.
    static std::size_t liveCount();

    // The list's side of Singleton<T>.
    using Drop = void (*)();
    static void joined(Drop drop);
    static void left(Drop drop);
    // Stops every tick the scheduler holds for the object, then gives up the instance's reference.
    static void releaseInstance(engine::Ref* object);
};

// A class derives from Singleton<Itself> (beside engine::Ref or its other bases), names Singleton<Itself>
// a friend when its constructor is private, and keeps the operation name its callers use as a one-liner
// over instance(), e.g. `static DrinkLogic* create() { return instance(); }`.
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
            Singletons::joined(&Singleton::destroyInstance);
            if constexpr (requires(T & t) { t.onInstanceReady(); }) _instance->onInstanceReady();
        }
        return _instance;
    }

    // The instance when there is one; never builds it.
    static T* existing() { return _instance; }
    static bool exists() { return _instance != nullptr; }

    // Drops the instance: instance() is null (the next call builds a new one) before it goes, so its
    // destructor sees no half-gone instance. An engine object has its ticks stopped and its reference
    // released; any other (or one with two engine bases, which counts from one twice) is deleted.
    // The game never drops its instances; tests and an orderly shutdown do.
    static void destroyInstance() {
        T* dying = std::exchange(_instance, nullptr);
        if (!dying) return;
        Singletons::left(&Singleton::destroyInstance);
        if constexpr (std::is_convertible_v<T*, engine::Ref*>) Singletons::releaseInstance(dying);
        else delete dying;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

    static inline T* _instance = nullptr;
};
