// Microphone driver: recording is done by the Java side, under a name this object holds.
#pragma once

#include <string>

class CFRecorder {
public:
    // Sets the name "record".
    void initRecorder();
    void initRecorderPah(const std::string& name);
    const std::string& name() const { return m_name; }

    // "micRecord" with the current name, or with the given one.
    void record();
    void recordWithName(const std::string& name);
    // "micStop".
    void stoprecord();
    void stopspeech();

    // No conversion on this platform: the path comes back unchanged.
    std::string amrToWav(const std::string& path) const { return path; }
    // Where a received voice message is kept: "<writable path>record1.amr".
    std::string playRecord() const;

private:
    std::string m_name;
};
