// What the older party hub offers the windows it holds, so they reach it without including the hub.
#pragma once

#include <string>

namespace engine {
class Array;
}

class LegacyPartyHub {
public:
    // The live hub, or null; the hub sets and clears it.
    static LegacyPartyHub* current() { return s_current; }
    static void setCurrent(LegacyPartyHub* hub) { s_current = hub; }

    virtual engine::Array* getPlayersAry() const = 0;
    virtual void sendMessage(const std::string& text, int uid) = 0;
    virtual void sendSpeech() = 0;
    virtual bool goHome() = 0;
    virtual bool goOther() = 0;
    virtual void closeGiveUI() = 0;
    virtual int getPartyId() const = 0;

protected:
    ~LegacyPartyHub() = default;

private:
    static inline LegacyPartyHub* s_current = nullptr;
};
