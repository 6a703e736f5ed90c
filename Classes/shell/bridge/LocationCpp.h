// The last position and service state the Java side reported; asked for with "location".
#pragma once

#include <mutex>

#include "engine/core/Ref.h"
#include "shell/bridge/LocationCoordinate.h"

namespace engine {
class Array;
}

class LocationCpp : public engine::Ref {
public:
    // The one instance, made on the first call (from any thread) and kept for the rest of the run.
    static LocationCpp* callIOSLocation();

    // Sends "location"; the position and the state come back later through the native callbacks. The
    // answer is yes unless a host or a test has set it (this platform's service never says no).
    bool locationServicesEnabled();
    void setServicesAnswer(bool enabled);
    // The last reported position; latitude and longitude 0 before any report.
    LocationCoordinate getLocation() const;
    int getServiceState() const;
    // The address book; none on this platform.
    engine::Array* loadPhone() { return nullptr; }

    // Stored by the native callbacks; safe from any thread.
    void setLocation(double longitude, double latitude);
    void setServiceState(int state);

private:
    LocationCpp() = default;

    mutable std::mutex m_mutex;
    double m_longitude = 0;
    double m_latitude = 0;
    int m_serviceState = 0;
    bool m_servicesAnswer = true;
};
