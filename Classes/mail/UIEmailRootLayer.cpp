// The newer mailbox.
#include "mail/UIEmailRootLayer.h"

UIEmailRootLayer* UIEmailRootLayer::create() { return engine::createAutoreleased<UIEmailRootLayer>(); }
