// The desktop stand-in for the Android Java side: answers platform messages through the native callbacks.
#pragma once

#include "platform/ChannelPlatform.h"
#include "platform/JavaThread.h"
#include "platform/PlatformChannel.h"

class JavaSide {
public:
    // Called for every platform message (on the sender's thread); schedules the answer, if any. The channel
    // platform's messages go to the scripted channel platform.
    void onMessage(const platform::PlatformMessage& message);
    // Called by the frame loop with the host time: due answers are given on the Java threads before it returns.
    void pump(double now);

    platform::ChannelPlatform& channel() { return m_channel; }

private:
    platform::ChannelPlatform m_channel;
    platform::JavaThread m_thread;  // the device services' answers
};
