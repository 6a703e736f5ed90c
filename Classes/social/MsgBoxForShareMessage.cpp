// The share box: the text to share and the share targets.
#include "social/MsgBoxForShareMessage.h"

MsgBoxForShareMessage* MsgBoxForShareMessage::create() { return engine::createAutoreleased<MsgBoxForShareMessage>(); }
