// A text box control: tapped (or begun by code) it takes the typed text through the input-method stand-in.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/IMEDelegate.h"
#include "engine/ui/ControlButton.h"

namespace engine {

class EditBox;
class LabelTTF;

// The keyboard's layout. Values outside the list (7, 8 from older layouts) are kept as given and behave
// as single line.
enum class EditBoxInputMode : int {
    Any = 0,  // any text, line breaks included
    EmailAddress = 1,
    Numeric = 2,
    PhoneNumber = 3,
    Url = 4,
    Decimal = 5,
    SingleLine = 6,  // any text but line breaks
};

enum class EditBoxInputFlag : int {
    Password = 0,  // shown as one '*' a character
    Sensitive = 1,
    InitialCapsWord = 2,
    InitialCapsSentence = 3,
    InitialCapsAllCharacters = 4,
};

enum class KeyboardReturnType : int { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*editBox*/) {}
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*editBox*/) {}
};

// A control button (no title, zoom off) whose background is the nine-patch stretched to the box's size,
// showing its text (font colour) or, while empty, its placeholder (placeholder colour), left-aligned
// kPadding from the left edge and centred in height.
//
// Editing begins when a touch is released inside (touch-up-inside) or by beginEditing, and only while the
// box is enabled: the box attaches to the input-method stand-in and the delegate hears DidBegin. Typed
// text is appended up to the max length (characters; 0 means no limit; what does not fit is dropped) and
// each change is told as TextChanged with the whole text. The return key (InputDriver::pressReturn) ends
// editing: DidEnd, then Return. A line break typed in Any mode is part of the text; in every other mode it
// acts as the return key. endEditing, another receiver attaching or disabling the box end editing with
// DidEnd only; a box leaving the scene stops editing without a word to its delegate (the window holding
// it is going too). setText sets the text as given, without a TextChanged.
class EditBox : public ControlButton, public IMEDelegate {
public:
    static constexpr float kPadding = 5.0f;

    // Null when the background is null.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(std::string_view text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    // What the box shows: the text (masked in password mode) or the placeholder.
    std::string getDisplayedText() const;
    bool isShowingPlaceHolder() const { return m_text.empty(); }

    void setFont(std::string_view fontName, float fontSize);
    void setFontName(std::string_view fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFont(std::string_view fontName, float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return m_placeholderColor; }
    LabelTTF* getTextLabel() const { return m_textLabel; }
    LabelTTF* getPlaceholderLabel() const { return m_placeholderLabel; }

    // Characters; 0 or less means no limit.
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }

    // Programmatic begin and end; false when the box is disabled or another receiver refuses to let go.
    bool beginEditing();
    void endEditing();
    bool isEditing() const { return isAttachedWithIME(); }
    // The touch-up-inside handler; begins editing.
    void touchDownAction(Ref* sender, ControlEvent event);

    void setEnabled(bool enabled) override;
    void setContentSize(const Size& size) override;
    void onExit() override;

    bool canAttachWithIME() override { return isEnabled(); }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(std::string_view text) override;
    void insertReturn() override;
    void deleteBackward() override;
    std::string getContentText() const override { return m_text; }

private:
    void refreshLabels();
    void appendText(std::string_view text);

    EditBoxDelegate* m_delegate = nullptr;
    std::string m_text;
    std::string m_placeholder;
    LabelTTF* m_textLabel = nullptr;  // children
    LabelTTF* m_placeholderLabel = nullptr;
    Color3B m_fontColor = Color3B::white();
    Color3B m_placeholderColor{127, 127, 127};
    int m_maxLength = 0;
    EditBoxInputMode m_inputMode = EditBoxInputMode::SingleLine;
    EditBoxInputFlag m_inputFlag = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
};

}  // namespace engine
