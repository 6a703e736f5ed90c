// Reading a ranking line from a reply.
#include "social/Rank.h"

#include <string_view>

#include "net/ReplyValues.h"
#include "net/RowKeys.h"

namespace {

enum Field { kId, kNickName, kHead, kAttire, kNum, kNo, kNei };

const RowKeys& fields() {
    static const RowKeys keys{"id", "nickName", "head", "attire", "num", "no", "nei"};
    return keys;
}

// A whole number of at most 18 digits: its truncation is the number itself, read without strtod.
bool plainInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// One pass over the row, as a ranking list holds thousands of them.
Rank* Rank::create(const engine::Dictionary* dict) {
    auto* line = new Rank();
    const engine::Dictionary* nei = nullptr;
    fields().each(dict, [&](int field, engine::Ref* object) {
        const std::string& text = RowKeys::textOf(object);
        switch (field) {
            case kId: line->id = ReplyValues::integerOf(text); break;
            case kNickName: line->nickName = text; break;
            case kHead: line->head = text; break;
            case kAttire: line->attire = text; break;
            case kNum:
                line->num =
                    plainInteger(text) ? ReplyValues::integerOf(text) : ReplyValues::truncatedDecimal(dict, "num");
                break;
            case kNo: line->no = ReplyValues::integerOf(text); break;
            case kNei: nei = dynamic_cast<const engine::Dictionary*>(object); break;
            default: break;
        }
    });
    line->nei = engine::adopt(Neighbor::create(nei));
    return line;
}
