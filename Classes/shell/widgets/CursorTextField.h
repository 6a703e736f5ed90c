// A one-line text field with a blinking cursor, a touch box that opens and closes the keyboard, a byte
// limit and a scene shift that keeps the field above the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextFieldTTF.h"

class CursorTextField : public engine::TextFieldTTF,
                        public engine::TextFieldDelegate,
                        public engine::TargetedTouchDelegate {
public:
    static constexpr float kBlinkSeconds = 0.25f;

    // Empty text in that font and size; the placeholder (when given) in (180, 170, 140). Null when the
    // label cannot be made.
    static CursorTextField* textFieldWithPlaceHolder(const engine::Size& boxSize, std::string_view placeholder,
                                                     std::string_view fontName, float fontSize);
    ~CursorTextField() override;

    // Bytes of UTF-8; an insert that would take the text past it is refused whole. 0 means no limit.
    void setMaxLength(int bytes) { m_maxLength = bytes; }
    int getMaxLength() const { return m_maxLength; }
    // The field's own copy of the entered text.
    const std::string& getString() const { return m_inputText; }
    void setString(std::string_view text) override;

    // Shows the cursor and attaches the field to the keyboard; closeIME undoes both.
    void openIME();
    void closeIME();
    bool getImeOpenState() const { return m_keyboardOpen; }

    // The touch box, relative to the anchor point, in the field's own coordinates.
    engine::Rect getRect() const;
    bool isInTextField(const engine::Touch* touch) const;
    engine::Sprite* getCursor() const { return m_cursor.get(); }
    const engine::Point& getTouchStart() const { return m_touchStart; }

    void initCursorSprite(int fontSize);
    void initSeletedBoxSize(const engine::Size& size) { m_boxSize = size; }

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, int length) override;
    void didDetachWithIME() override;

    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    CursorTextField() = default;
    void placeCursorAtEnd();
    void forgetKeyboard();

    engine::Point m_touchStart;
    engine::RefPtr<engine::Sprite> m_cursor;
    engine::RefPtr<engine::Action> m_cursorAction;
    engine::Point m_cursorPosition;
    std::string m_inputText;
    engine::Size m_boxSize;
    bool m_keyboardOpen = false;
    int m_maxLength = 0;
    bool m_sceneShifted = false;  // this field moved the scene up for the keyboard
    bool m_fontScaled = false;    // the window scale is applied on the first entry only
};
