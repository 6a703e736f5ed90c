// The message-box request and the general boxes: modes, answers, objects, touch order and the newer box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "mail/SecretaryLogic.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/UIMessageBoxLayer.h"
#include "shell/hub/CommonMessage.h"
#include "shell/widgets/ColorTTF.h"
#include "support/HubTest.h"
#include "support/TouchCatcher.h"

using engine::Node;
using engine::RefPtr;

namespace {

// Opens message boxes through the Global hub, taps them and compares the posts they send with what
// the opener was given. SetUp lays a touch catcher under the boxes and watches the answer names,
// as posts() lists watched names only. openBox finds the last box in the scene, and settle must
// run before a button is tapped by its place. The one-entry dictionaries made here carry a text
// that tells which object came back. Later tests cover repeated presses, stacked boxes, the colour
// label, the enter and exit posts, and the newer box with its hub pointer.
engine::Dictionary* dictWith(const char* value) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(value), "key");
    return d;
}

class MessageBoxTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Its began count shows whether a touch got past the box: 0 while a box takes it, 1 once
        // the box is gone.
        below = testsupport::TouchCatcher::create(1);  // the screen below: an ordinary window
        scene()->addChild(below);
        for (const char* name : {"N0", "N1", "N2", "OK", "CANCEL", "A", "B"}) watch(name);
    }

    // Null means no box is open, which the tests also use to check that an answer closed it. With
    // several open, the last one in the list is given.
    MsgBoxWin* openBox() const {
        auto boxes = childrenOf<MsgBoxWin>(scene());
        return boxes.empty() ? nullptr : boxes.back();
    }
    // Lets the opening timeline finish, so buttons sit where the layout puts them.
    void settle() { step(0.1f, 4); }

    testsupport::TouchCatcher* below = nullptr;
};

}  // namespace

TEST_F(MessageBoxTest, RequestFillsMissingTextsAndHoldsWhatItIsGiven) {
    RefPtr<CommonMessage> empty(CommonMessage::create());
    ASSERT_NE(empty->getText(), nullptr);
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(empty->okName(), "");
    EXPECT_EQ(empty->getOkData(), nullptr);

    RefPtr<engine::Dictionary> data(dictWith("v"));
    // The pool and the RefPtr may both hold the dictionary already, so the checks compare with
    // this count, not with a fixed number.
    const unsigned held = data->retainCount();
    // Null text and null cancel name must come back as empty strings, while the data object is
    // retained once. Clearing it with setOkData has to give that one reference back.
    RefPtr<CommonMessage> m(
        CommonMessage::createWithMessage(nullptr, engine::String::create("OK"), nullptr, data.get()));
    EXPECT_EQ(m->text(), "");
    EXPECT_EQ(m->okName(), "OK");
    EXPECT_EQ(m->cancelName(), "");
    EXPECT_EQ(data->retainCount(), held + 1);
    m->setMsgOk(nullptr);  // cleared parts read as empty
    EXPECT_EQ(m->okName(), "");
    m->setOkData(nullptr);
    EXPECT_EQ(data->retainCount(), held);
}

TEST_F(MessageBoxTest, EveryOpenerAnswersWithItsNameAndTheVeryObjectItWasGiven) {
    enum class Answer { TapAnywhere, Ok, Cancel };
    struct Case {
        const char* name;
        // Takes both objects so that one loop can run all rows; openers that carry no object
        // ignore them.
        std::function<void(engine::Ref* okObject, engine::Ref* cancelObject)> open;
        Answer answer;
        int mode;
        int z;
        bool secretary;
        const char* posted;  // "" when nothing must be posted
        bool withOkObject;   // the post carries the OK object (else the cancel object, or none)
    };
    auto request = [](const char* cancelName, engine::Ref* ok, engine::Ref* cancel) {
        return CommonMessage::createWithMessage("question", "OK", cancelName, ok, cancel);
    };
    // Mode 0 closes on a tap anywhere, 1 is answered by OK, 2 by OK or Cancel, and 3 is the colour
    // box. The named notice lies at 1000000, the others at 100000. An empty cancel name still
    // closes the box but posts nothing.
    const Case cases[] = {
        {"notice with a name", [](auto, auto) { Global::showMsgBox("notice", "N0"); }, Answer::TapAnywhere, 0, 1000000,
         true, "N0", false},
        {"error notice", [](auto, auto) { Global::showMsgBoxError("error", "N1"); }, Answer::TapAnywhere, 0, 100000,
         false, "N1", false},
        {"plain notice", [](auto, auto) { Global::showNewMsgBox("plain"); }, Answer::TapAnywhere, 0, 100000, false, "",
         false},
        {"OK only", [](engine::Ref* ok, auto) { Global::showMsgForHelp("help", "N2", ok); }, Answer::Ok, 1, 100000,
         false, "N2", true},
        {"OK of OK/Cancel", [&](engine::Ref* ok, engine::Ref* c) { Global::showMessageBox(request("CANCEL", ok, c)); },
         Answer::Ok, 2, 100000, true, "OK", true},
        {"Cancel of OK/Cancel",
         [&](engine::Ref* ok, engine::Ref* c) { Global::showMessageBox(request("CANCEL", ok, c)); }, Answer::Cancel, 2,
         100000, true, "CANCEL", false},
        {"Cancel with an empty name",
         [&](engine::Ref* ok, engine::Ref* c) { Global::showMessageBox(request("", ok, c)); }, Answer::Cancel, 2,
         100000, true, "", false},
        {"OK without the secretary",
         [&](engine::Ref* ok, engine::Ref* c) { Global::showMessageBoxNotGuider(request("CANCEL", ok, c)); },
         Answer::Ok, 2, 100000, false, "OK", true},
        {"OK of the colour box",
         [&](engine::Ref* ok, engine::Ref* c) { Global::showColorMessageBox(request("CANCEL", ok, c)); }, Answer::Ok, 3,
         100000, true, "OK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last tap of the round before left the count at 1.
        below->began = 0;
        // Only the box keeps the objects: the poster's references go with the pool.
        engine::Dictionary* okObject = dictWith("ok");
        engine::Dictionary* cancelObject = dictWith("cancel");
        std::string seenInPost;
        // The text is read while the post is being delivered, because the object may be freed with
        // the box once the tap is over. A post without an object leaves seenInPost empty.
        engine::NotificationCenter::getInstance()->addObserver(nullptr, c.posted, [&](engine::Ref* o) {
            if (auto* d = dynamic_cast<engine::Dictionary*>(o)) seenInPost = d->valueForKey("key")->getString();
        });
        c.open(okObject, cancelObject);
        // This drops the references the pool holds, so a box that kept a bare pointer to its
        // object would be caught when it posts.
        engine::AutoreleasePool::getInstance()->clear();
        MsgBoxWin* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMode(), c.mode);
        EXPECT_EQ(box->getZOrder(), c.z);
        EXPECT_EQ(box->getSecretarySprite() != nullptr, c.secretary);
        settle();
        // Posts pile up over the rounds, so the answer is measured as growth from here: one more
        // for a named answer, none for an empty name.
        const std::size_t before = posts().size();

        switch (c.answer) {
            case Answer::TapAnywhere: engine::InputDriver::tap(3, 3); break;
            case Answer::Ok: tapNode(box->getOkButton()); break;
            case Answer::Cancel: tapNode(box->getCancelButton()); break;
        }
        EXPECT_EQ(below->began, 0);  // the box took the touch
        EXPECT_EQ(openBox(), nullptr);
        if (*c.posted) {
            ASSERT_EQ(posts().size(), before + 1);
            EXPECT_EQ(posts().back().name, c.posted);
            // A tap-anywhere row expects no object, "OK only" expects "ok", and "Cancel of
            // OK/Cancel" expects "cancel".
            EXPECT_EQ(seenInPost, c.answer == Answer::TapAnywhere ? "" : c.withOkObject ? "ok" : "cancel");
        } else {
            EXPECT_EQ(posts().size(), before);
        }
        // The observer refers to this round's seenInPost. Three rows post "OK", so one left behind
        // would write to a string that no longer exists.
        engine::NotificationCenter::getInstance()->removeObserver(nullptr, c.posted);

        engine::InputDriver::tap(3, 3);  // the screen below has its touches back
        EXPECT_EQ(below->began, 1);
        step(1.0f / 60);
    }
}

TEST_F(MessageBoxTest, ABoxAnswersOnceEvenWhenPressedTwice) {
    Global::showMessageBox(CommonMessage::createWithMessage("q", "OK", "CANCEL"));
    // The first press takes the box out of the scene; this reference keeps it alive for the two
    // calls after it.
    RefPtr<MsgBoxWin> box(openBox());
    box->on_ok_click(nullptr, 0);  // the guide presses for the player...
    box->on_ok_click(nullptr, 0);  // ...and the player too
    box->on_back_click(nullptr, 0);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "OK");
}

TEST_F(MessageBoxTest, TheLatestBoxAnswersFirstAndTheNoticeBoxLiesAbove) {
    Global::showMessageBox(CommonMessage::createWithMessage("first", "A", ""));
    MsgBoxWin* first = openBox();
    Global::showMessageBox(CommonMessage::createWithMessage("second", "B", ""));
    settle();
    // Both boxes put their OK button in the same place, so one point serves for both. The first
    // tap there reaches the second box and, once that is gone, the next tap reaches the first.
    engine::Point ok = first->getOkButton()->convertToWorldSpace(engine::Point(10, 10));
    engine::InputDriver::tap(ok.x, ok.y);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "B");
    engine::InputDriver::tap(ok.x, ok.y);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1].name, "A");

    Global::showMessageBox(CommonMessage::createWithMessage("question", "OK", ""));
    Global::showMsgBox("notice");
    auto boxes = childrenOf<MsgBoxWin>(scene());
    ASSERT_EQ(boxes.size(), 2u);
    // Sorting puts the children in z order, so the last one lies on top. The notice was also added
    // last, so the z comparison below is what proves it would win in either order.
    scene()->sortAllChildren();
    EXPECT_EQ(scene()->getChildren().back(), boxes[1]);
    EXPECT_GT(boxes[1]->getZOrder(), boxes[0]->getZOrder());
}

TEST_F(MessageBoxTest, ColourBoxShowsTheMarkupWhereThePlainLabelWas) {
    Global::showColorMessageBox(CommonMessage::createWithMessage("<o>0,255,0</o>啤酒<reset>购买成功", "OK", ""));
    MsgBoxWin* box = openBox();
    engine::LabelTTF* plain = box->getMessageLabel();
    auto* colour = dynamic_cast<ColorTTF*>(box->getColorLabel());
    ASSERT_NE(colour, nullptr);
    // The plain label is hidden, not removed: the colour label takes its parent, position and font
    // size from it.
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(colour->getParent(), plain->getParent());
    EXPECT_EQ(colour->getPosition(), plain->getPosition());
    EXPECT_EQ(colour->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // With the anchor at 0.5, 0.5 and not ignored, the position means the middle of the label.
    // Ignoring it would set the lower left corner there instead.
    EXPECT_FALSE(colour->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(colour->getFontSize(), plain->getFontSize());
}

TEST_F(MessageBoxTest, SecretaryFigureShowsTheCurrentPictureSet) {
    engine::Texture2D* texture = engine::Texture2D::createBlank(engine::Size(8, 8), engine::PixelFormat::RGBA8888);
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8));
    // The frame has to be in the cache under this name before the box opens and looks for its
    // picture.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "img_Secretary_1.png");
    Global::showMsgBox("hello");
    MsgBoxWin* box = openBox();
    ASSERT_NE(box->getSecretarySprite(), nullptr);
    EXPECT_TRUE(box->getSecretarySprite()->isFrameDisplayed(frame));
}

TEST_F(MessageBoxTest, EnteringAndLeavingAreAnnounced) {
    // Watched before the box opens, because entering posts at once, within showMsgBox. SetUp
    // leaves both names out, so the other tests count answers alone.
    watch("TipOnEnter");
    watch("TipOnExit");
    Global::showMsgBox("hello");
    MsgBoxWin* box = openBox();
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "TipOnEnter");
    // The enter post carries the box itself, while the exit post carries no object.
    EXPECT_EQ(posts()[0].object, box);
    engine::InputDriver::tap(3, 3);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1].name, "TipOnExit");
    EXPECT_EQ(posts()[1].object, nullptr);
}

TEST_F(MessageBoxTest, NewerBoxIsTheHubsCurrentBoxAndAnswersOnce) {
    RefPtr<engine::Dictionary> data(dictWith("ok"));
    RefPtr<CommonMessage> request(CommonMessage::createWithMessage("newer", "OK", "CANCEL", data.get()));
    {
        // The reference keeps the box alive for the second press after the tap has closed it. It
        // ends with the block, so the check that the hub's pointer is null runs once the box is
        // gone.
        RefPtr<UIMessageBoxLayer> box(dynamic_cast<UIMessageBoxLayer*>(
            Global::openSubUI(UIMessageBoxLayer::kLayoutFile, UIMessageBoxLayer::kClassName,
                              UIMessageBoxLayerLoader::loader(), scene())));
        ASSERT_NE(box.get(), nullptr);
        ASSERT_TRUE(box->init(request.get()));
        EXPECT_EQ(Global::instance()->messageBoxLayer, box.get());
        EXPECT_EQ(box->getMessageLabel()->getString(), "newer");
        settle();
        tapNode(box->getOkButton());
        EXPECT_EQ(below->began, 0);
        box->onCCControlOkClicked(nullptr, 0);  // the guide pressing after the player: nothing more
    }
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].name, "OK");
    // The very same object must arrive, not a copy; the RefPtr above keeps it valid for the
    // comparison.
    EXPECT_EQ(posts()[0].object, data.get());
    EXPECT_EQ(Global::instance()->messageBoxLayer, nullptr);  // the box is gone

    // The close button, tapped over the box that claims every touch, answers as cancel.
    auto* box = dynamic_cast<UIMessageBoxLayer*>(Global::openSubUI(
        UIMessageBoxLayer::kLayoutFile, UIMessageBoxLayer::kClassName, UIMessageBoxLayerLoader::loader(), scene()));
    box->init(request.get());
    // Asks the box for its handler by name, to have something to recognise the close button by in
    // the tree.
    engine::SEL_CCControlHandler close = box->onResolveCCBCCControlSelector(box, "onCCControlCloseClicked");
    ASSERT_NE(close, nullptr);
    // Searches depth first and stops at the first match. It is a std::function because the lambda
    // has to call itself by name.
    std::function<engine::ControlButton*(engine::Node*)> find = [&](engine::Node* node) -> engine::ControlButton* {
        // The cancel button calls the same handler; the close button is the other one.
        if (auto* b = dynamic_cast<engine::ControlButton*>(node);
            b && b != box->getCancelButton() && b->hasTargetWithAction(box, close, engine::kControlEventTouchUpInside))
            return b;
        for (engine::Node* child : node->getChildren())
            if (engine::ControlButton* found = find(child)) return found;
        return nullptr;
    };
    engine::ControlButton* closeButton = find(box);
    ASSERT_NE(closeButton, nullptr);
    settle();
    tapNode(closeButton);
    // The count goes on from the first box's "OK", so the close button adds exactly one post.
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1].name, "CANCEL");
}
