// Touch registration of the hub's frames, boxes and widgets as each enters the running scene: the priority
// and swallowing that decide which window below still gets touches.
#include <gtest/gtest.h>

#include <functional>

#include "FrameTest.h"
#include "engine/core/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/UIMessageBoxLayer.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/hub/Help.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/TemplateWin.h"
#include "shell/nav/MsgBoxAddMoney.h"
#include "shell/nav/MsgBoxDefend.h"
#include "shell/widgets/CursorTextField.h"
#include "shell/widgets/FromPicker.h"
#include "shell/widgets/MenuUnlockEffect.h"
#include "shell/widgets/PagedScrollLayer.h"
#include "shell/widgets/UIOptionLayer.h"

namespace {

// Adds each window to the running scene in turn and compares what the touch dispatcher then holds
// for it with a table row. A row gives a factory and the expected registration, priority and
// swallowing. The order matters: the window is created, entered, queried and removed, and the last
// query shows that leaving the scene ends the registration.
class ShellTouchRegistrationTest : public FrameTest {};

struct Registration {
    const char* window;
    std::function<engine::Node*()> create;
    // When this is false the row expects priority 0 and no swallowing, which is what the
    // dispatcher answers for a delegate it does not hold.
    bool registered;
    int priority;
    bool swallows;
};

TEST_F(ShellTouchRegistrationTest, EachWindowRegistersAtItsPriorityAndSwallowingOnEntering) {
    const Registration rows[] = {
        {"TemplateWin", [] { return TemplateWin::create(); }, false, 0, false},
        {"RootWin", [] { return RootWin::create(); }, true, 1, true},
        {"CommonTitleLayer", [] { return CommonTitleLayer::create(); }, true, 1, true},
        {"Help", [] { return Help::create(); }, true, 1, true},
        {"MsgBoxWin", [] { return MsgBoxWin::create(); }, true, -1, true},
        {"UIMessageBoxLayer", [] { return UIMessageBoxLayer::create(); }, true, -1, true},
        {"MenuUnlockEffect", [] { return MenuUnlockEffect::create(); }, true, -1, true},
        {"MsgBoxGoFriendHomeRewards", [] { return MsgBoxGoFriendHomeRewards::create(); }, true, -2147483646, true},
        {"MsgBoxAddMoney", [] { return MsgBoxAddMoney::create(); }, true, 1, true},
        {"MsgBoxDefend", [] { return MsgBoxDefend::create(); }, false, 0, false},
        {"MsgBoxForHelper", [] { return MsgBoxForHelper::create(); }, false, 0, false},
        {"FromPicker", [] { return FromPicker::create(); }, true, 1, true},
        {"UIOptionLayer", [] { return UIOptionLayer::create(); }, true, 1, true},
        {"PagedScrollLayer",
         [] {
             // The pager gets one page because an empty list makes it report an error box.
             engine::Array* pages = engine::Array::create();
             pages->addObject(engine::Layer::create());
             return PagedScrollLayer::nodeWithLayers(pages, 0);
         },
         true, 0, false},
        {"CursorTextField",
         [] { return CursorTextField::textFieldWithPlaceHolder(engine::Size(200, 40), "", "Arial", 20); }, true, 1,
         false},
    };
    for (const Registration& row : rows) {
        SCOPED_TRACE(row.window);
        // Keeps the window alive after its removal, since delegate points into the same object and
        // is used once more.
        engine::RefPtr<engine::Node> window(row.create());
        // A cast across from Node to the touch interface, which works only if the window's class
        // has both as bases.
        auto* delegate = dynamic_cast<engine::TouchDelegate*>(window.get());
        ASSERT_NE(delegate, nullptr);
        // Registration happens on entering, so the window has to join a scene that is already
        // running.
        club()->addChild(window.get());
        EXPECT_EQ(dispatcher()->isRegistered(delegate), row.registered);
        EXPECT_EQ(dispatcher()->getPriority(delegate), row.priority);
        EXPECT_EQ(dispatcher()->swallows(delegate), row.swallows);
        // Also clears the scene for the next row, so windows do not pile up.
        window->removeFromParentAndCleanup(true);
        EXPECT_FALSE(dispatcher()->isRegistered(delegate));
    }
}

}  // namespace
