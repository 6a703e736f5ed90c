// A TTF label the player types into through the input-method stand-in, showing a placeholder while empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/IMEDelegate.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

class TextFieldTTF;

// Each answer of true refuses what is asked. The text pointers are NUL-terminated copies valid for the
// call; lengths are in bytes.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* /*sender*/) { return false; }
    // Asked before typed text is appended; also asked with "\n" for the return key, where refusing keeps
    // the field attached.
    virtual bool onTextFieldInsertText(TextFieldTTF* /*sender*/, const char* /*text*/, int /*length*/) { return false; }
    // Asked with the last character before it is removed. A delegate may set the text itself and still
    // answer false: the field then shows the text as it was, less that last character.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* /*sender*/, const char* /*deletedText*/, int /*length*/) {
        return false;
    }
};

// The label shows the entered text, or the placeholder (in the placeholder colour, getDisplayedColor)
// while the text is empty. getString is the entered text; getDisplayedString what the label shows.
// Typed text is appended up to its first "\n"; the "\n" is the return key, which detaches the field unless
// the delegate refuses it; whatever follows it is dropped. attachWithIME and detachWithIME (IMEDelegate)
// ask the delegate first. A field leaving the scene is detached without a word to its delegate (the
// window holding it is going too).
class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(std::string_view placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, std::string_view fontName, float fontSize);
    bool initWithPlaceHolder(std::string_view placeholder, std::string_view fontName, float fontSize);
    bool initWithPlaceHolder(std::string_view placeholder, const Size& dimensions, TextHAlignment alignment,
                             std::string_view fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    // The entered text.
    void setString(std::string_view text) override;
    const std::string& getString() const { return m_inputText; }
    const std::string& getDisplayedString() const { return LabelTTF::getString(); }
    // Characters (code points) of the entered text.
    int getCharCount() const { return m_charCount; }

    void setPlaceHolder(std::string_view placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const Color3B& color) { m_placeholderColor = color; }
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    bool isShowingPlaceHolder() const { return m_inputText.empty(); }
    // The placeholder colour while the placeholder shows, else the label's colour.
    Color3B getDisplayedColor() const { return isShowingPlaceHolder() ? m_placeholderColor : getColor(); }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    std::string getContentText() const override { return m_inputText; }

    void onExit() override;

private:
    void show();

    TextFieldDelegate* m_delegate = nullptr;
    std::string m_inputText;
    std::string m_placeholder;
    Color3B m_placeholderColor{127, 127, 127};
    int m_charCount = 0;
};

}  // namespace engine
