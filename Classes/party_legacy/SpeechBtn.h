// The play button of one received party voice message: the sender's name and a button that plays the file.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace engine {
class Dictionary;
}

// From {"text": sender's name, "speech": the voice file's base name}; plays "<writable>/<base>.amr",
// restarting the message when pressed again.
class SpeechBtn : public engine::Node {
public:
    static SpeechBtn* createWithDict(engine::Dictionary* message);
    bool initWithDict(engine::Dictionary* message);

    void onPlayer(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    const std::string& speechName() const { return m_speech; }
    unsigned int effectId() const { return m_effect; }

private:
    std::string m_speech;
    unsigned int m_effect = 0;
};
