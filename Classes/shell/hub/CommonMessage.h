// A message-box request: the text, the notifications posted on OK and on cancel, and an object for each.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/String.h"

// Holds one reference on each part. After create or createWithMessage the three strings are never
// missing (a string not given becomes an empty one); a setter given null clears its part, which the
// hub then reads as empty. The objects may be missing.
class CommonMessage : public engine::Ref {
public:
    static CommonMessage* create();
    static CommonMessage* createWithMessage(engine::String* text, engine::String* okName, engine::String* cancelName,
                                            engine::Ref* okData = nullptr, engine::Ref* cancelData = nullptr);
    // The same from plain texts.
    static CommonMessage* createWithMessage(std::string_view text, std::string_view okName, std::string_view cancelName,
                                            engine::Ref* okData = nullptr, engine::Ref* cancelData = nullptr);

    bool init() { return initWithMessage(nullptr, nullptr, nullptr, nullptr, nullptr); }
    bool initWithMessage(engine::String* text, engine::String* okName, engine::String* cancelName, engine::Ref* okData,
                         engine::Ref* cancelData);

    void setText(engine::String* text) { m_text = text; }
    void setMsgOk(engine::String* name) { m_okName = name; }
    void setMsgCancel(engine::String* name) { m_cancelName = name; }
    void setOkData(engine::Ref* data) { m_okData = data; }
    void setCancelData(engine::Ref* data) { m_cancelData = data; }

    engine::String* getText() const { return m_text.get(); }
    engine::String* getMsgOk() const { return m_okName.get(); }
    engine::String* getMsgCancel() const { return m_cancelName.get(); }
    engine::Ref* getOkData() const { return m_okData.get(); }
    engine::Ref* getCancelData() const { return m_cancelData.get(); }

    // The parts as texts; a cleared part reads as "".
    const std::string& text() const { return textOf(m_text); }
    const std::string& okName() const { return textOf(m_okName); }
    const std::string& cancelName() const { return textOf(m_cancelName); }

private:
    static const std::string& textOf(const engine::RefPtr<engine::String>& s);

    engine::RefPtr<engine::String> m_text;
    engine::RefPtr<engine::String> m_okName;
    engine::RefPtr<engine::String> m_cancelName;
    engine::RefPtr<engine::Ref> m_okData;
    engine::RefPtr<engine::Ref> m_cancelData;
};
