// Text input through the input driver: text fields and their delegate, edit boxes with limits and
// return, and keyboard notices.
#include <string>
#include <vector>

#include "engine/input/IMEDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextFieldTTF.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// In these callbacks true means refuse and false lets the field go on. A call is logged before it
// is answered, so refused input shows up in the log as well.
struct FieldWatcher : TextFieldDelegate {
    Log log;
    bool refuseInsert = false;
    bool refuseReturn = false;
    bool refuseAttach = false;
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        log.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override {
        log.push_back("detach");
        return false;
    }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int length) override {
        log.push_back("insert " + std::string(text, length));
        // The return key arrives as an insertion of a line break, so it gets its own switch and
        // can be refused while ordinary text is accepted.
        return std::string(text) == "\n" ? refuseReturn : refuseInsert;
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, int length) override {
        // The length counts bytes: deleting 好 passes 3, and the whole character is logged.
        log.push_back("delete " + std::string(text, length));
        return false;
    }
};

// Keeps its own copy and always refuses the field's own insertion, as a cursor field with a byte limit does.
struct OwnCopy : TextFieldDelegate {
    std::string copy;
    // The field already shows the new text through setString, so true is returned to stop it from
    // adding the same text again. A line break is let through with false, which leaves the return
    // key to the field.
    bool onTextFieldInsertText(TextFieldTTF* field, const char* text, int length) override {
        if (std::string(text) == "\n") return false;
        copy.append(text, length);
        field->setString(copy);
        return true;
    }
    bool onTextFieldDeleteBackward(TextFieldTTF* field, const char*, int length) override {
        // The length is in bytes, so the copy loses one whole character: "派对x" goes from 7 bytes
        // to 6, then "派对" from 6 to 3.
        copy.resize(copy.size() - length);
        field->setString(copy);  // replaces the text the field is deleting from
        // False lets the field go on with its own deletion although its text has just been
        // replaced; the test checks that only one character disappears in all.
        return false;
    }
};

// Writes the notices into one log, so a test can compare their order as well as their content.
struct BoxWatcher : EditBoxDelegate {
    Log log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

// The tests only construct this watcher and make no call to register it. The notice comes in by
// reference and is copied, so it can be examined after the call.
struct KeyboardWatcher : IMEDelegate {
    std::vector<IMEKeyboardNotificationInfo> shows, hides;
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override { shows.push_back(info); }
    void keyboardWillHide(IMEKeyboardNotificationInfo& info) override { hides.push_back(info); }
};

}  // namespace

class TextInputTest : public UiTest {
protected:
    // Adds the field to the scene but does not attach it; a test has to call attachWithIME before
    // typed text reaches it.
    TextFieldTTF* makeField(TextFieldDelegate* delegate) {
        TextFieldTTF* f = TextFieldTTF::textFieldWithPlaceHolder("name", "Helvetica", 20);
        f->setDelegate(delegate);
        f->setColorSpaceHolder(Color3B(180, 170, 140));
        scene()->addChild(f);
        return f;
    }
    // A 200 x 40 box centred at (240, 160).
    EditBox* makeBox(BoxWatcher* watcher) {
        // Every box starts at the same place, so a test with two boxes has to move one of them
        // before it taps.
        EditBox* box = EditBox::create(Size(200, 40), Scale9Sprite::create("button.png"));
        box->setPosition(240, 160);
        box->setDelegate(watcher);
        scene()->addChild(box);
        return box;
    }
    static IMEDispatcher* ime() { return IMEDispatcher::getInstance(); }
};

TEST_F(TextInputTest, TypingIntoAFieldGoesThroughItsDelegate) {
    FieldWatcher watcher;
    TextFieldTTF* field = makeField(&watcher);
    EXPECT_FALSE(InputDriver::typeText("x"));  // nothing attached
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(field->getDisplayedString(), "name");
    EXPECT_EQ(field->getDisplayedColor(), Color3B(180, 170, 140));

    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(ime()->isKeyboardOpen());
    EXPECT_TRUE(InputDriver::typeText("ab"));
    InputDriver::typeText("你好");
    EXPECT_EQ(field->getString(), "ab你好");
    // Characters are counted, not bytes: "ab你好" has 4 characters in 8 bytes.
    EXPECT_EQ(field->getCharCount(), 4);
    EXPECT_EQ(field->getDisplayedString(), "ab你好");
    EXPECT_EQ(field->getDisplayedColor(), field->getColor());
    // Removes the whole of 好, all three bytes of it, not just the last byte.
    InputDriver::deleteBackward();
    EXPECT_EQ(field->getString(), "ab你");

    watcher.refuseInsert = true;
    InputDriver::typeText("zz");
    EXPECT_EQ(field->getString(), "ab你");
    watcher.refuseInsert = false;

    // Return: refused, the field stays attached; accepted, it detaches.
    watcher.refuseReturn = true;
    InputDriver::pressReturn();
    EXPECT_TRUE(field->isAttachedWithIME());
    watcher.refuseReturn = false;
    InputDriver::pressReturn();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_FALSE(ime()->isKeyboardOpen());
    // The text typed before attaching left no entry. The two line breaks are the refused and the
    // accepted return, and only the accepted one is followed by a detach.
    EXPECT_EQ(watcher.log, (Log{"attach", "insert ab", "insert 你好", "delete 好", "insert zz", "insert \n",
                                "insert \n", "detach"}));

    // Deleting everything shows the placeholder again.
    field->setString("q");
    // The accepted return detached the field, so it has to be attached again before the deletions
    // can reach it.
    field->attachWithIME();
    InputDriver::deleteBackward();
    InputDriver::deleteBackward();  // nothing left: not even asked
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getDisplayedString(), "name");

    // A refused attach leaves nothing attached; a field leaving the scene detaches.
    field->detachWithIME();
    watcher.refuseAttach = true;
    // The attach result is false and the dispatcher must not keep the field as its receiver, or
    // later typing would still go to it.
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    watcher.refuseAttach = false;
    field->attachWithIME();
    // The field is attached at this point and nothing calls detachWithIME, so leaving the scene
    // has to do it.
    field->removeFromParent();
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST_F(TextInputTest, ADelegateKeepingItsOwnCopyDeletesOneCharacter) {
    OwnCopy own;
    TextFieldTTF* field = makeField(&own);
    field->attachWithIME();
    // Two characters of three bytes each, followed by a one-byte character, so the deletions below
    // cover both sizes.
    InputDriver::typeText("派对");
    InputDriver::typeText("x");
    EXPECT_EQ(field->getString(), "派对x");
    InputDriver::deleteBackward();
    EXPECT_EQ(field->getString(), "派对");
    EXPECT_EQ(own.copy, "派对");
    InputDriver::deleteBackward();
    // Had the field deleted again from the text its delegate had already shortened, two characters
    // would be gone here.
    EXPECT_EQ(field->getString(), "派");
}

TEST_F(TextInputTest, AnEditBoxTakesTypedTextUpToItsLimitAndEndsOnReturn) {
    BoxWatcher watcher;
    EditBox* box = makeBox(&watcher);
    box->setPlaceHolder("请输入用户名");
    // The limit is in characters: "ab你好世" fills it with 5, although it takes 11 bytes.
    box->setMaxLength(5);
    box->setFontColor(Color3B(200, 200, 200));
    EXPECT_EQ(box->getContentSize(), Size(200, 40));
    EXPECT_EQ(box->getDisplayedText(), "请输入用户名");

    InputDriver::tap(240, 160);
    EXPECT_TRUE(box->isEditing());
    InputDriver::typeText("ab");
    // Text that is partly too long is cut, not refused as a whole: "ab" leaves room for three
    // characters, so only 界 is lost.
    InputDriver::typeText("你好世界");  // five characters in all fit; the rest is dropped
    InputDriver::typeText("z");         // full: no change, no notice
    EXPECT_EQ(box->getText(), "ab你好世");
    EXPECT_EQ(box->getTextLabel()->getString(), "ab你好世");
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B(200, 200, 200));
    InputDriver::deleteBackward();
    InputDriver::pressReturn();
    EXPECT_FALSE(box->isEditing());
    // Editing has ended, so nothing is attached to take the text.
    EXPECT_FALSE(InputDriver::typeText("q"));
    // The full box gives no notice for "z", the cut text gives a single one, and the end of
    // editing is told before the return.
    EXPECT_EQ(watcher.log, (Log{"begin", "changed ab", "changed ab你好世", "changed ab你好", "end", "return"}));

    // Programmatic begin and end: no return. A line break ends a single-line box like the return key.
    watcher.log.clear();
    ASSERT_TRUE(box->beginEditing());
    box->endEditing();
    // Zero does not mean that no text fits: the typing below still adds a character.
    box->setMaxLength(0);
    box->beginEditing();
    InputDriver::typeText("1\n2");
    // The text before the break is kept, the break ends editing, and the "2" after it is lost.
    EXPECT_EQ(box->getText(), "ab你好1");
    EXPECT_EQ(watcher.log, (Log{"begin", "end", "begin", "changed ab你好1", "end", "return"}));

    // In any-text mode the line break is text; password boxes show one star per character.
    box->setInputMode(EditBoxInputMode::Any);
    box->setText("");
    box->beginEditing();
    InputDriver::typeText("a\nb");
    EXPECT_EQ(box->getText(), "a\nb");
    EXPECT_TRUE(box->isEditing());
    box->setInputFlag(EditBoxInputFlag::Password);
    box->setText("密码12");
    // The stars count characters, not bytes: "密码12" has 8 bytes but shows 4 stars.
    EXPECT_EQ(box->getDisplayedText(), "****");
    // A mode given as a bare number is stored as it is and reads back unchanged.
    box->setInputMode(static_cast<EditBoxInputMode>(7));
    EXPECT_EQ(static_cast<int>(box->getInputMode()), 7);
}

TEST_F(TextInputTest, DisabledOrHiddenBoxesDoNotBeginAndAnotherBoxEndsTheFirst) {
    BoxWatcher first, second;
    EditBox* a = makeBox(&first);
    EditBox* b = makeBox(&second);
    // Moves the second box out of the way, so that a tap at (240, 160) can only reach the first.
    b->setPosition(240, 60);

    a->setEnabled(false);
    // A disabled box must ignore both ways to begin, the tap and the direct call. The empty log
    // further down covers this tap and the one on the hidden box.
    InputDriver::tap(240, 160);
    EXPECT_FALSE(a->beginEditing());
    a->setEnabled(true);
    a->setVisible(false);
    InputDriver::tap(240, 160);
    EXPECT_TRUE(first.log.empty());
    a->setVisible(true);

    a->beginEditing();
    // Only one receiver can be attached at a time, so starting the second box ends the first,
    // without a return notice.
    InputDriver::tap(240, 60);
    EXPECT_TRUE(b->isEditing());
    InputDriver::typeText("x");
    EXPECT_EQ(first.log, (Log{"begin", "end"}));
    EXPECT_EQ(second.log, (Log{"begin", "changed x"}));
    b->setEnabled(false);  // disabling ends editing
    EXPECT_EQ(second.log.back(), "end");
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST_F(TextInputTest, KeyboardNoticesReachEveryReceiver) {
    KeyboardWatcher one, two;
    InputDriver::showKeyboard(Rect(0, 0, 480, 120), 0.3f);
    ASSERT_EQ(one.shows.size(), 1u);
    ASSERT_EQ(two.shows.size(), 1u);
    EXPECT_EQ(one.shows[0].end, Rect(0, 0, 480, 120));
    // The keyboard slides in from just below the screen: the same rectangle, lowered by its height
    // of 120.
    EXPECT_EQ(one.shows[0].begin, Rect(0, -120, 480, 120));
    EXPECT_FLOAT_EQ(one.shows[0].duration, 0.3f);
    {
        // Its scope ends before the keyboard hides, so the hide notice must not go to the
        // destroyed object.
        KeyboardWatcher gone;  // destroyed before the hide: not told
    }
    InputDriver::hideKeyboard(0.2f);
    ASSERT_EQ(two.hides.size(), 1u);
    // The hide starts from the rectangle that the show ended at.
    EXPECT_EQ(two.hides[0].begin, Rect(0, 0, 480, 120));
    EXPECT_FLOAT_EQ(two.hides[0].duration, 0.2f);
}
