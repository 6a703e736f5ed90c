// Microphone driver: each operation is one message to the Java side.
#include "shell/sound/CFRecorder.h"

#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"

// Sends recording commands to the Java side, with record() using whatever name was set last, so
// initRecorder or initRecorderPah must run before it.
void CFRecorder::initRecorder() { m_name = "record"; }

void CFRecorder::initRecorderPah(const std::string& name) { m_name = name; }

void CFRecorder::record() { sendPlatformMessage("micRecord", m_name); }

// Leaves the held name alone, so a later record() still uses the earlier one.
void CFRecorder::recordWithName(const std::string& name) { sendPlatformMessage("micRecord", name); }

void CFRecorder::stoprecord() { sendPlatformMessage("micStop"); }

void CFRecorder::stopspeech() { sendPlatformMessage("micStop"); }

std::string CFRecorder::playRecord() const { return Global::instance()->writablePath + "record1.amr"; }
