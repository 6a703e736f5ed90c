// Cursor text field: byte-limited typing, the cursor that follows the text, and the keyboard shift.
#include "shell/widgets/CursorTextField.h"

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"
#include "shell/hub/GlobalDrawing.h"

// Builds and runs a text field that acts as its own delegate, touch target and keyboard listener.
// A touch released inside the box goes through openIME, and one released outside through closeIME.
// Typed and deleted text arrives in the delegate callbacks, which change it through setString, so
// the label and m_inputText agree, and then move the cursor. m_keyboardOpen tells which field the
// keyboard notices concern, while m_sceneShifted outlives it so that the scene can still be put
// back. onEnter and onExit pair the touch registration.
CursorTextField* CursorTextField::textFieldWithPlaceHolder(const engine::Size& boxSize, std::string_view placeholder,
                                                           std::string_view fontName, float fontSize) {
    auto* field = new CursorTextField();
    if (!field->initWithPlaceHolder("", fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    if (!placeholder.empty()) {
        field->setPlaceHolder(placeholder);
        field->setFontSize(fontSize);
        field->setColorSpaceHolder(engine::Color3B(180, 170, 140));
    }
    field->initCursorSprite(static_cast<int>(fontSize));
    field->initSeletedBoxSize(boxSize);
    return field;
}

// The field is its own delegate, so the pointer is cleared before the base class is torn down.
CursorTextField::~CursorTextField() { setDelegate(nullptr); }

// Makes the cursor from a plain white texture 3 pixels wide. The window scale is applied here at
// once, whereas the font gets it in onEnter: size 24 at scale 1.5 gives height 36 and 3 * 36 * 4 =
// 432 bytes. With no height or no texture m_cursor stays null, which is why the other methods test
// it.
void CursorTextField::initCursorSprite(int fontSize) {
    const int height = static_cast<int>(static_cast<float>(fontSize) * GlobalDrawing::hScale);
    m_inputText.clear();
    if (height <= 0) return;
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(3 * height) * 4, 0xff);  // opaque white
    engine::Texture2D* texture = engine::Texture2D::createWithData(
        pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 3, static_cast<unsigned int>(height),
        engine::Size(3, static_cast<float>(height)));
    engine::Sprite* cursor = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!cursor) return;
    // Integer division: heights 36 and 37 both give y 18. placeCursorAtEnd later changes only x
    // and keeps this y.
    m_cursorPosition = engine::Point(0, static_cast<float>(height / 2));
    cursor->setPosition(m_cursorPosition);
    addChild(cursor);
    m_cursorAction = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds)));
    cursor->runAction(m_cursorAction.get());
    // The blink runs from the start, but the cursor stays hidden until openIME.
    cursor->setVisible(false);
    m_cursor = cursor;
}

// Label and copy change together here; the length limit and the cursor position both rely on
// m_inputText matching what is shown.
void CursorTextField::setString(std::string_view text) {
    engine::TextFieldTTF::setString(text);
    m_inputText = std::string(text);
}

void CursorTextField::placeCursorAtEnd() {
    if (!m_cursor) return;
    const float x = m_inputText.empty() ? 0 : getContentSize().width;  // an empty field shows its placeholder
    m_cursor->setPosition(engine::Point(x, m_cursorPosition.y));
}

void CursorTextField::openIME() {
    if (!attachWithIME()) return;  // another receiver kept the keyboard
    if (m_cursor) m_cursor->setVisible(true);
    m_keyboardOpen = true;
}

void CursorTextField::closeIME() {
    if (m_cursor) m_cursor->setVisible(false);
    detachWithIME();
    m_keyboardOpen = false;
}

// Clears the state without detaching, for when the keyboard has already gone. m_sceneShifted is
// left alone, as keyboardWillHide still needs it.
void CursorTextField::forgetKeyboard() {
    if (m_cursor) m_cursor->setVisible(false);
    m_keyboardOpen = false;
}

// However the keyboard went (return key, another field took it), the cursor and the flag go with it.
void CursorTextField::didDetachWithIME() { forgetKeyboard(); }

// With anchor (0.5, 0.5) a box of 200 by 40 starts at (-100, -20). Touches must therefore be
// converted relative to the anchor before they are compared with it.
engine::Rect CursorTextField::getRect() const {
    const engine::Point& anchor = getAnchorPoint();
    return engine::Rect(-m_boxSize.width * anchor.x, -m_boxSize.height * anchor.y, m_boxSize.width, m_boxSize.height);
}

bool CursorTextField::isInTextField(const engine::Touch* touch) const {
    return touch && getRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool CursorTextField::onTextFieldAttachWithIME(engine::TextFieldTTF*) {
    placeCursorAtEnd();
    return false;
}

bool CursorTextField::onTextFieldDetachWithIME(engine::TextFieldTTF*) { return false; }

bool CursorTextField::onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int length) {
    if (!text || length <= 0) return true;
    const std::string_view typed(text, static_cast<std::size_t>(length));
    // Tested before the limit, so the return key still closes the keyboard when the field is full.
    if (typed == "\n") {  // the return key ends typing; a one-line field takes no line break
        closeIME();
        return true;
    }
    // The limit holds for the text as it would be after the insert.
    if (m_maxLength > 0 && m_inputText.size() + typed.size() > static_cast<std::size_t>(m_maxLength)) return true;
    setString(m_inputText + std::string(typed));
    placeCursorAtEnd();
    return true;  // the field's own insertion is always declined: the text is set here
}

// length counts bytes, so a three-byte character goes in one step. The cut is clamped to the text,
// as the unsigned subtraction would otherwise wrap. The cursor moves last because its x comes from
// the new content width.
bool CursorTextField::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int length) {
    const std::size_t cut = length > 0 ? static_cast<std::size_t>(length) : 0;
    setString(m_inputText.substr(0, m_inputText.size() - std::min(cut, m_inputText.size())));
    placeCursorAtEnd();
    return false;
}

// Lifts the running scene by just the part of the box that the keyboard covers: with the box
// bottom at 120 and the keyboard top at 300 the scene moves up 180. The offset is added to the
// scene's present position. A box already clear of the keyboard leaves the scene and the flag
// untouched.
void CursorTextField::keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) {
    if (!m_keyboardOpen) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    const float boxY = convertToWorldSpaceAR(getRect().origin).y;
    const float keyboardTop = info.end.origin.y + info.end.size.height;
    if (boxY >= keyboardTop) return;
    const engine::Point at = scene->getPosition();
    scene->runAction(engine::MoveTo::create(info.duration, engine::Point(at.x, at.y + (keyboardTop - boxY))));
    m_sceneShifted = true;
}

// The keyboard usually hides after the field let it go, so a field that shifted the scene puts it back then.
void CursorTextField::keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) {
    if (!m_keyboardOpen && !m_sceneShifted) return;
    m_sceneShifted = false;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->runAction(engine::MoveTo::create(info.duration, engine::Point(0, 0)));
}

void CursorTextField::onEnter() {
    engine::TextFieldTTF::onEnter();
    // Registered without swallowing, so other touch targets still get the touches this field
    // claims.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
    // A node can enter the stage more than once; without the flag size 24 at scale 1.5 would
    // become 36, then 54.
    if (!m_fontScaled) {
        setFontSize(getFontSize() * GlobalDrawing::hScale);
        m_fontScaled = true;
    }
    setDelegate(this);
}

void CursorTextField::onExit() {
    engine::TextFieldTTF::onExit();  // drops the keyboard without a word
    forgetKeyboard();
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

// Claims touches outside the box too, because only a claimed touch reaches ccTouchEnded, where a
// release outside closes the keyboard.
bool CursorTextField::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchStart = touch->getLocation();
    return true;
}

void CursorTextField::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isInTextField(touch)) openIME();
    else closeIME();
}
