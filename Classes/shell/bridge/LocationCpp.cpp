// Position store behind the location callbacks; a mutex lets a report come from any thread.
#include "shell/bridge/LocationCpp.h"

#include "platform/PlatformChannel.h"

LocationCpp* LocationCpp::callIOSLocation() {
    // A function-local static: the first call may come from the Java side's thread as well.
    static LocationCpp* const instance = new LocationCpp();
    return instance;
}

bool LocationCpp::locationServicesEnabled() {
    sendPlatformMessage("location");
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_servicesAnswer;
}

void LocationCpp::setServicesAnswer(bool enabled) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_servicesAnswer = enabled;
}

LocationCoordinate LocationCpp::getLocation() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return LocationCoordinate{m_latitude, m_longitude};
}

int LocationCpp::getServiceState() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_serviceState;
}

void LocationCpp::setLocation(double longitude, double latitude) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_longitude = longitude;
    m_latitude = latitude;
}

void LocationCpp::setServiceState(int state) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serviceState = state;
}
