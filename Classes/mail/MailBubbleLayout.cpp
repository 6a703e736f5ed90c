// How both mailboxes fill a conversation bubble.
#include "mail/MailBubbleLayout.h"

#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/widgets/RowLook.h"
#include "social/Neighbor.h"

namespace {

// Passing null through lets lookups be chained when a layout lacks a bubble or holder.
engine::Node* child(engine::Node* parent, int tag) { return parent ? parent->getChildByTag(tag) : nullptr; }

// With kInBubble the label is a direct child of the bubble. Otherwise it sits one level deeper:
// the holder is found by holderTag first, then the label inside it by tag.
engine::Node* label(engine::Node* bubble, const MailBubbleLayout::Text& text) {
    if (!text.key) return nullptr;
    return child(text.holderTag == MailBubbleLayout::kInBubble ? bubble : child(bubble, text.holderTag), text.tag);
}

}  // namespace

void MailBubbleLayout::show(RowLook& look, engine::Node* own, engine::Node* other, const engine::Dictionary* message,
                            const Neighbor* person) const {
    // Both bubbles and their parts are restored, not just the one about to be shown, because a
    // reused row may have shown the other writer before. Without a message the row stays in this
    // state.
    look.restore({own, other, label(own, texts[0]), label(own, texts[1]), child(own, headTag), label(other, texts[0]),
                  label(other, texts[1]), child(other, headTag)});
    if (!message) return;
    const GlobalPlayers* hub = GlobalPlayers::get();
    // The writer decides the side: a sendID equal to the player's own id shows the own bubble, any
    // other id the friend's.
    const bool mine = ReplyValues::integer(message, "sendID") == hub->ownPlayer.id;
    if (own) own->setVisible(mine);
    if (other) other->setVisible(!mine);
    engine::Node* bubble = mine ? own : other;
    if (!bubble) return;
    // A text without a key yields no label and is skipped, so its null key is never looked up in
    // the message.
    for (const Text& text : texts)
        if (auto* shown = dynamic_cast<engine::LabelTTF*>(label(bubble, text)))
            shown->setString(ReplyValues::text(message, text.key));
    auto* head = dynamic_cast<engine::Sprite*>(bubble->getChildByTag(headTag));
    if (!head) return;
    // The player's head comes from the hub, the friend's from the person passed in. The scale for
    // a fitted head is read after the restore above. Without a person the friend's head picture is
    // not changed.
    if (mine) GlobalDrawing::changeSpriteWithPlist(hub->ownPlayer.icon, head);
    else if (person && friendHeadScaled) GlobalDrawing::setHead(head, person->icon, head->getScale());
    else if (person) GlobalDrawing::changeSpriteWithPlist(person->icon, head);
}
