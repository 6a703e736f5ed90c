// Boxed numbers and flags used as notification objects and container values.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Boxed : public Ref {
public:
    explicit Boxed(T v) : m_value(v) {}
    static Boxed* create(T v) {
        auto* b = new Boxed(v);
        b->autorelease();
        return b;
    }
    T getValue() const { return m_value; }
    void setValue(T v) { m_value = v; }

private:
    T m_value;
};

using Integer = Boxed<int>;
using Float = Boxed<float>;
using Double = Boxed<double>;
using Bool = Boxed<bool>;

}  // namespace engine
