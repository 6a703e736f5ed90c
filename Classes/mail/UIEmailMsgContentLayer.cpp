// One message bubble of the newer mailbox's conversation: the player's own or the friend's.
#include "mail/UIEmailMsgContentLayer.h"

namespace {

const MailBubbleLayout kBubbles{"m_pOwnerNode",
                                "m_pOtherNode",
                                UIEmailMsgContentLayer::kHeadTag,
                                {{{UIEmailMsgContentLayer::kTextsTag, UIEmailMsgContentLayer::kTimeTag, "timeStr"},
                                  {UIEmailMsgContentLayer::kTextsTag, UIEmailMsgContentLayer::kMessageTag, "msg"}}},
                                false};

}  // namespace

UIEmailMsgContentLayer::UIEmailMsgContentLayer() : MailBubbleRow(kBubbles) {}

UIEmailMsgContentLayer* UIEmailMsgContentLayer::create() {
    return engine::createAutoreleased<UIEmailMsgContentLayer>();
}
