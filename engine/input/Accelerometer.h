// Accelerometer readings (in g) delivered to the registered delegates; readings are injected.
#pragma once

#include <memory>
#include <vector>

namespace engine {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;  // seconds of director time
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) = 0;
};

class Accelerometer {
public:
    Accelerometer() = default;
    ~Accelerometer();
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;

    // A delegate that is an engine Ref is retained while registered; adding it twice keeps one entry.
    void addDelegate(AccelerometerDelegate* delegate);
    void removeDelegate(AccelerometerDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const AccelerometerDelegate* delegate) const;

    // The rate the host should sample at; kept for it, not used headless.
    void setAccelerometerInterval(float seconds) { m_interval = seconds; }
    float getAccelerometerInterval() const { return m_interval; }

    // Hands one reading to every delegate in registration order.
    void didAccelerate(const Acceleration& acceleration);

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> m_entries;
    float m_interval = 1.0f / 60.0f;
};

}  // namespace engine
