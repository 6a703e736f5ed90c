// The add cell of the older friends window's grid.
#include "social/AddFriendListItem.h"

#include "engine/core/Ref.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "social/AddFriendsWin.h"

// Opens the add-friends window in the shared frame when the cell is tapped. isFromTask sets a flag
// beforehand; the tap hands it to the new window and clears it, so a second tap no longer carries
// it. If the frame or the new window is missing, the flag stays set for a later tap.
AddFriendListItem* AddFriendListItem::create() { return engine::createAutoreleased<AddFriendListItem>(); }

bool AddFriendListItem::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    return true;
}

void AddFriendListItem::on_btn_AddFriendCell(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    RootWin* frame = GlobalRegistry::get()->rootWin;
    if (!frame) return;
    auto* add = dynamic_cast<AddFriendsWin*>(GlobalWindows::openSubUI(
        AddFriendsWin::kLayoutFile, AddFriendsWin::kClassName, AddFriendsWinLoader::loader(), nullptr));
    if (!add) return;
    // Copied to a local because changeContent may destroy this cell, after which m_fromTask could
    // not be read; the last line uses locals only.
    const bool fromTask = m_fromTask;
    m_fromTask = false;
    frame->changeContent(add);  // may drop the friends window and this cell with it
    if (fromTask) add->setTask(true);
}

engine::SEL_CCControlHandler AddFriendListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_AddFriendCell", cccontrol_selector(AddFriendListItem::on_btn_AddFriendCell)}});
}
