// The action button of a letter row: which answer it offers and the pictures of each answer.
#include "mail/LetterButtonState.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "net/ReplyValues.h"
#include "social/NeighborRequest.h"

// Types 0 and 3 count as having no item even if the letter carries some. For the others only the
// first item decides, and an entry that is not a dictionary counts as none.
int LetterButtonState::itemKindOf(const NeighborRequest& letter) {
    if (letter.type == 0 || letter.type == 3) return kNoItem;
    if (!letter.items || letter.items->count() == 0) return kNoItem;
    const auto* entry = dynamic_cast<const engine::Dictionary*>(letter.items->objectAtIndex(0));
    return entry ? ReplyValues::integer(entry, "type") : kNoItem;
}

// Example: type 1 with item kind 0 gives kReceive for giftReturn 0 and kSendBack for any other
// value. With item kind 1 only giftReturn 1 gives kSendBack, so a 2 there keeps the previous
// state. On a fresh row that previous state is kNone.
int LetterButtonState::of(int letterType, int itemKind, int giftReturn, int previous) {
    switch (letterType) {
        case 0: return itemKind == kNoItem ? kAgree : previous;
        case 1:
            if (itemKind == 0) return giftReturn == 0 ? kReceive : kSendBack;
            if (itemKind == 1) {
                if (giftReturn == 0) return kReceive;
                if (giftReturn == 1) return kSendBack;
            }
            return previous;
        case 2: return itemKind == 0 || itemKind == 1 ? kGive : previous;
        case 3: return itemKind == kNoItem ? kReceive : previous;
        default: return previous;
    }
}

std::array<std::string, 3> LetterButtonState::olderLook(int state) {
    // Indexed by state, so the order must follow the constants from kViewMessage to kAgree. State
    // 3 gives "btn_Send_Back_1.png", then "btn_Send_Back_2.png" twice. The range check below turns
    // kNone into three empty names.
    static const char* const kNames[] = {"btn_ViewMessage", "btn_Get_From_Friend", "btn_Give_To_Friend",
                                         "btn_Send_Back", "btn_Common_Agree"};
    if (state < 0 || state > kAgree) return {};
    const std::string name = kNames[state];
    return {name + "_1.png", name + "_2.png", name + "_2.png"};
}

std::array<std::string, 3> LetterButtonState::newerLook(int state) {
    // One entry for each state in the order of the constants, each holding the normal, highlighted
    // and disabled picture.
    static const std::array<std::string, 3> kLooks[] = {{"yj_0026.png", "yj_0045.png", "yj_0052.png"},
                                                        {"yj_0025.png", "yj_0044.png", "yj_0050.png"},
                                                        {"yj_0024.png", "yj_0043.png", "yj_0049.png"},
                                                        {"yj_0023.png", "yj_0042.png", "yj_0048.png"},
                                                        {"yj_0051.png", "yj_0055.png", "yj_0054.png"}};
    if (state < 0 || state > kAgree) return {};
    return kLooks[state];
}
