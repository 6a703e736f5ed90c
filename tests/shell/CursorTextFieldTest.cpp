// The cursor text field (byte limit, cursor, touch box, keyboard shift) and edit boxes laid over labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/IMEDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "shell/util/ExtUtil.h"
#include "shell/widgets/CursorTextField.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"

using namespace engine;

namespace {

// Drives a text field through simulated typing, taps, drags and keyboard notices, and checks its
// text, cursor, open state and the scene's position. Global::hScale scales the field's font and is
// shared by the process, so the fixture pins it to 1 and puts the old value back. The tests at the
// end use a second fixture with resource files, for edit boxes built over a label.
class CursorTextFieldTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        m_hScale = Global::hScale;
        Global::hScale = 1.0f;
    }
    void TearDown() override {
        Global::hScale = m_hScale;
        InputTest::TearDown();
    }
    // The party-name field: a 120 x 30 box centred on (240, 100), so from y 85 to 115.
    CursorTextField* field(int maxLength = 6) {
        // With the position below, the box spans x 180 to 300, which the touch tests rely on. The
        // scene holds the field once it is added; a test that removes it and goes on using it
        // needs its own reference.
        CursorTextField* f = CursorTextField::textFieldWithPlaceHolder(Size(120, 30), "派对名", "Helvetica", 20);
        f->setMaxLength(maxLength);
        f->setPosition(Point(240, 100));
        scene()->addChild(f);
        return f;
    }
    // Asks the dispatcher who receives typed text, which is separate from the field's own
    // getImeOpenState() flag.
    static bool attached(CursorTextField* f) { return IMEDispatcher::getInstance()->getAttachedDelegate() == f; }

    float m_hScale = 1.0f;
};

}  // namespace

// An insert is accepted or refused as a whole by the bytes it would lead to. With limit 6, "abcde"
// fits, "fg" would make 7 and is refused, and then "f" makes exactly 6.
TEST_F(CursorTextFieldTest, TheByteLimitCountsTheTextBeingInserted) {
    struct Case {
        int limit;
        std::vector<std::string> typed;
        std::string text;
    } cases[] = {
        {6, {"派", "对", "名"}, "派对"},  // two 3-byte characters fill 6 bytes; a third would make 9
        {6, {"abcde", "fg", "f"}, "abcdef"}, {6, {"派对名"}, ""},  // one insert past the limit is refused whole
        {7, {"派对", "名", "a"}, "派对a"},   {0, {"派对名", "派对名"}, "派对名派对名"},  // no limit set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        CursorTextField* f = field(c.limit);
        f->openIME();
        for (const auto& t : c.typed) InputDriver::typeText(t);
        EXPECT_EQ(f->getString(), c.text);
        // The qualified call reads the base class's string, to show that it stays in step with the
        // field's own.
        EXPECT_EQ(f->TextFieldTTF::getString(), c.text) << "the label shows the same text";
        // A limit of 0 means unlimited, so there is no bound to compare with.
        if (c.limit > 0) {
            EXPECT_LE(f->getString().size(), static_cast<std::size_t>(c.limit));
        }
        // Closed and removed so that the next case's field is the one that receives the typing.
        f->closeIME();
        f->removeFromParent();
    }
}

TEST_F(CursorTextFieldTest, CursorFollowsTheTextAndDeletingAllShowsThePlaceholder) {
    CursorTextField* f = field();
    Sprite* cursor = f->getCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getTexture()->getPixelsWide(), 3u);
    EXPECT_EQ(cursor->getTexture()->getPixelsHigh(), 20u);
    // The cursor is 20 high and stands at half that height, at the left edge while there is no
    // text.
    EXPECT_EQ(cursor->getPosition(), Point(0, 10));
    EXPECT_FALSE(cursor->isVisible());
    EXPECT_EQ(cursor->numberOfRunningActions(), 1u) << "the endless blink";
    EXPECT_EQ(f->getColorSpaceHolder(), Color3B(180, 170, 140));
    EXPECT_EQ(f->getDisplayedString(), "派对名");

    f->openIME();
    EXPECT_TRUE(cursor->isVisible());
    InputDriver::typeText("派");
    InputDriver::typeText("a");
    // The cursor stands at the right end of the text, so it must move with the content width after
    // an insert or a deletion.
    EXPECT_EQ(cursor->getPositionX(), f->getContentSize().width);
    EXPECT_GT(cursor->getPositionX(), 0);
    InputDriver::deleteBackward();
    EXPECT_EQ(f->getString(), "派");
    EXPECT_EQ(cursor->getPositionX(), f->getContentSize().width);
    InputDriver::deleteBackward();  // three bytes
    EXPECT_EQ(f->getString(), "");
    // Compared with 0 and not with the content width, because the displayed string is now the
    // placeholder and the cursor goes before it.
    EXPECT_EQ(cursor->getPositionX(), 0);
    EXPECT_TRUE(f->isShowingPlaceHolder());
    EXPECT_EQ(f->getDisplayedString(), "派对名");
    InputDriver::deleteBackward();  // nothing left to delete
    EXPECT_EQ(f->getString(), "");
    EXPECT_EQ(cursor->getPositionX(), 0);
}

TEST_F(CursorTextFieldTest, TouchesEndingInsideOpenAndOutsideCloseTheKeyboard) {
    CursorTextField* f = field();
    // Near the upper right corner but inside the box: 290 is below 300 and 110 is below 115.
    InputDriver::tap(290, 110);
    EXPECT_TRUE(f->getImeOpenState());
    EXPECT_TRUE(attached(f));
    EXPECT_EQ(f->getTouchStart(), Point(290, 110));
    // The end point decides: y 200 is above the box's top at 115, so the field closes although the
    // touch began inside.
    InputDriver::drag(Point(240, 100), Point(240, 200), 4);  // began inside, ended outside
    EXPECT_FALSE(f->getImeOpenState());
    EXPECT_FALSE(attached(f));
    EXPECT_FALSE(f->getCursor()->isVisible());
    InputDriver::tap(240, 100);
    InputDriver::typeText("ab\n");  // the return key closes, adding no line break
    EXPECT_EQ(f->getString(), "ab");
    EXPECT_FALSE(f->getImeOpenState());
    EXPECT_FALSE(f->getCursor()->isVisible());
    // With no field attached, typing is refused.
    EXPECT_FALSE(InputDriver::typeText("c"));
}

TEST_F(CursorTextFieldTest, TheSceneRisesAboveTheKeyboardAndComesBackDown) {
    CursorTextField* f = field();
    InputDriver::showKeyboard(Rect(0, 0, 480, 150), 0.25f);
    step(0.3f);
    EXPECT_EQ(scene()->getPosition(), Point(0, 0)) << "closed fields do not move the scene";

    f->openIME();
    InputDriver::showKeyboard(Rect(0, 0, 480, 150), 0.25f);
    // Only 0.1 s of the 0.25 s movement has passed, so the scene must be strictly between its
    // start and its goal.
    step(0.1f);
    EXPECT_GT(scene()->getPositionY(), 0);
    EXPECT_LT(scene()->getPositionY(), 65);
    step(0.2f);
    EXPECT_FLOAT_EQ(scene()->getPositionY(), 65);  // box bottom 85 to keyboard top 150
    f->closeIME();
    // The field is already detached when the keyboard hides, yet it still has to bring the scene
    // back to 0.
    InputDriver::hideKeyboard(0.25f);  // the keyboard goes after the field let it go
    step(0.3f);
    EXPECT_EQ(scene()->getPosition(), Point(0, 0));

    f->openIME();
    // The keyboard's top at 80 is under the box's bottom at 85, so nothing needs to move.
    InputDriver::showKeyboard(Rect(0, 0, 480, 80), 0.25f);  // the box stays above it
    step(0.3f);
    EXPECT_EQ(scene()->getPosition(), Point(0, 0));
}

TEST_F(CursorTextFieldTest, FontIsScaledOnceByTheWindowHeight) {
    Global::hScale = 0.5f;
    CursorTextField* f = CursorTextField::textFieldWithPlaceHolder(Size(120, 30), "", "Helvetica", 20);
    // Font size 20 times 0.5 gives 10, and the cursor is already that high before the field enters
    // the scene.
    EXPECT_EQ(f->getCursor()->getTexture()->getPixelsHigh(), 10u);
    EXPECT_EQ(f->getDisplayedString(), "");
    scene()->addChild(f);
    EXPECT_EQ(f->getFontSize(), 10);
    // Keeps the field alive between its removal from the scene and its return.
    RefPtr<CursorTextField> keep(f);
    f->removeFromParent();
    scene()->addChild(f);
    // Scaling again on the second entry would give 5.
    EXPECT_EQ(f->getFontSize(), 10);
    // Touch registration follows the scene: present after the field is added again, gone once it
    // is removed.
    EXPECT_TRUE(dispatcher()->isRegistered(f));
    f->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(f));
}

namespace {

// Gives the edit box tests a resource root and their own files and caches. The caches are dropped
// again after the base teardown, so what was loaded from this root does not stay for later tests.
class EditBoxOverLabelTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    }
    void TearDown() override {
        InputTest::TearDown();
        testsupport::FreshCaches::drop();
    }
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

}  // namespace

TEST_F(EditBoxOverLabelTest, TheBoxTakesTheLabelsSizeAndWorldPosition) {
    Node* window = Node::create();
    window->setPosition(Point(100, 40));
    scene()->addChild(window);
    LabelTTF* label = LabelTTF::create("", "Helvetica", 20, Size(160, 28), TextHAlignment::Left);
    label->setPosition(Point(50, 60));
    window->addChild(label);
    EditBox* box = ExtUtil::createEditBox(label, EditBoxInputMode::SingleLine, KeyboardReturnType::Done);
    ASSERT_NE(box, nullptr);
    // The box comes back without a parent, so the caller has to add it.
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(box->getContentSize(), Size(160, 28));
    // The window's (100, 40) plus the label's (50, 60). The position is in world coordinates, so
    // it fits a parent whose origin is the world's, as the scene's is here.
    EXPECT_EQ(box->getPosition(), Point(150, 100));
    EXPECT_EQ(box->getAnchorPoint(), label->getAnchorPoint());
    EXPECT_EQ(box->getFontColor(), Color3B(200, 200, 200));
    EXPECT_EQ(box->getInputMode(), EditBoxInputMode::SingleLine);
    EXPECT_EQ(box->getReturnType(), KeyboardReturnType::Done);
    EXPECT_EQ(box->getText(), "");
    scene()->addChild(box);
    ASSERT_TRUE(box->beginEditing());
    InputDriver::typeText("12345678901234567890");
    // Twenty characters are typed and the first 16 stay: this box cuts the input at its limit,
    // where CursorTextField refuses the whole insert.
    EXPECT_EQ(box->getText(), "1234567890123456");

    EXPECT_EQ(ExtUtil::createEditBox(nullptr, EditBoxInputMode::Any, KeyboardReturnType::Send), nullptr);
    FileUtils::getInstance()->setResourceRoot("");
    // Changing the root is not enough, since resources loaded for the first box could still be
    // served from the caches. With both gone, createEditBox() returns null even for a valid label.
    testsupport::FreshCaches::drop();
    EXPECT_EQ(ExtUtil::createEditBox(label, EditBoxInputMode::Any, KeyboardReturnType::Send), nullptr);
}
