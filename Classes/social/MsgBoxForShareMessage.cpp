// The share box: the text to share and the share targets.
#include "social/MsgBoxForShareMessage.h"

MsgBoxForShareMessage* MsgBoxForShareMessage::create() { return engine::createAutoreleased<MsgBoxForShareMessage>(); }

engine::SEL_MenuHandler MsgBoxForShareMessage::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler MsgBoxForShareMessage::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool MsgBoxForShareMessage::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void MsgBoxForShareMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

