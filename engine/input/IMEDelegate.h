// What the input-method stand-in asks of a text receiver: attach and detach, typed text, keyboard notices.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// A keyboard notice: where the keyboard is before and after the move (design units, origin bottom-left)
// and how long the move takes (seconds).
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

// Every IMEDelegate is registered with the dispatcher from construction to destruction (so all of them
// hear the keyboard notices); at most one is attached at a time and receives the typed text.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // Asks the dispatcher to make this the attached receiver; false when refused.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // Asked by the dispatcher before attaching this (and before detaching it); answer false to refuse.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    // Typed text, UTF-8; "\n" is the return key.
    virtual void insertText(std::string_view /*text*/) {}
    // The return key; the default types "\n".
    virtual void insertReturn() { insertText("\n"); }
    virtual void deleteBackward() {}
    virtual std::string getContentText() const { return {}; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& /*info*/) {}

protected:
    IMEDelegate();
};

}  // namespace engine
