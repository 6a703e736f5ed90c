// The flash sale panel: the day marker, today's packs and their purchase.
#include "events/UIFlashSaleLayer.h"

#include <string>

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/Event3Config.h"
#include "data/ItemConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "events/EventLogic.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

namespace {

// The day marker of day 1 to 7 (the child tagged 111 x day of the holder): "hd_092.png" to "hd_098.png".
void markDay(engine::Node* holder, int day) {
    // The guard keeps the built name to one digit and the tag to 111 up to 777. Day 1 takes tag
    // 111 and "hd_092.png", day 7 takes tag 777 and "hd_098.png". A panel without the holder is
    // left as it is.
    if (!holder || day < 1 || day > 7) return;
    auto* marker = dynamic_cast<engine::Sprite*>(holder->getChildByTag(111 * day));
    GlobalDrawing::changeSpriteWithPlist("hd_09" + std::to_string(day + 1) + ".png", marker);
}

// The picture of an item (type 2) or furniture (type 3) entry; "" for any other kind or a missing row.
std::string pictureOf(const engine::Dictionary* entry) {
    ConfigLogic* config = ConfigLogic::create();
    const std::string& code = ReplyValues::text(entry, "code");
    // The type decides which table the code is looked up in. A code without a row breaks out to
    // the shared empty return, so the caller handles it just like an unknown type.
    switch (ReplyValues::integer(entry, "type")) {
        case 2:
            if (const ItemConfig* row = config->getItemConfig(code)) return row->icon + ".png";
            break;
        case 3:
            if (const BuildConfig* row = config->getBuildConfigByCode(code)) return row->icon + ".png";
            break;
        default: break;
    }
    return std::string();
}

}  // namespace

UIFlashSaleLayer* UIFlashSaleLayer::create() { return engine::createAutoreleased<UIFlashSaleLayer>(); }

// Touch is enabled only after the layer's own init has succeeded; on failure the method returns
// before changing anything.
bool UIFlashSaleLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Null has two meanings here: the position is outside 0 to 5, or the layout bound no sprite to
// that slot.
engine::Sprite* UIFlashSaleLayer::getSlotPicture(int position) const {
    return position >= 0 && position < kSlots ? m_pictures[position].get() : nullptr;
}

engine::LabelTTF* UIFlashSaleLayer::getSlotCount(int position) const {
    return position >= 0 && position < kSlots ? m_counts[position].get() : nullptr;
}

engine::LabelTTF* UIFlashSaleLayer::getCaption(int pack) const {
    return pack >= 0 && pack < 3 ? m_captions[pack].get() : nullptr;
}

// Works on the members bound by onAssignCCBMemberVariable, so the layout must have been read
// before the panel enters the scene. The day marker is set before the row is looked up and so does
// not depend on a sale row. The row is fetched again on every entry and kept for buy.
void UIFlashSaleLayer::onEnter() {
    engine::Layer::onEnter();
    ConfigLogic* config = ConfigLogic::create();
    markDay(getChildByTag(kDayHolderTag), config->getEvent3CurDay());
    m_row = config->getEvent3Config();
    // Without a row the captions and slots keep what the layout gave them, and buy returns early
    // because m_row is null.
    if (!m_row) return;
    const int values[] = {m_row->cash1, m_row->cash2, m_row->cash3};
    for (int pack = 0; pack < 3; ++pack)
        if (m_captions[pack]) m_captions[pack]->setString("价值" + std::to_string(values[pack]) + "金币限时抢购");
    // Counts the entries read, not the pictures shown, and ends the loop once the six slots are
    // used up.
    int position = 0;
    for (engine::Ref* object : *m_row->rewards) {
        if (position >= kSlots) break;
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        // The slot is taken before the entry is checked, so an entry that is no dictionary still
        // uses up its place. If the second of three entries is unusable, slot 1 stays untouched
        // and the third entry goes to slot 2.
        const int slot = position++;
        if (!entry) continue;
        const std::string picture = pictureOf(entry);
        if (picture.empty()) continue;  // the slot keeps its place, so later entries stay in theirs
        GlobalDrawing::changeSpriteWithPlist(picture, m_pictures[slot].get());
        if (m_counts[slot]) m_counts[slot]->setString("x" + std::to_string(ReplyValues::integer(entry, "num")));
    }
}

// The request names the pack by its gold value, not by its index. The index is not range checked,
// so callers must pass 0, 1 or 2, as the three button handlers do.
void UIFlashSaleLayer::buy(int pack) {
    if (!m_row) return;
    // Same order as the values in onEnter; both must change together, or a button would buy at
    // another pack's caption price.
    const int values[] = {m_row->cash1, m_row->cash2, m_row->cash3};
    EventLogic::create()->buyEvent3(values[pack]);
}

void UIFlashSaleLayer::onABuyBtnClicked(engine::Ref*, engine::ControlEvent) { buy(0); }
void UIFlashSaleLayer::onBBuyBtnClicked(engine::Ref*, engine::ControlEvent) { buy(1); }
void UIFlashSaleLayer::onCBuyBtnClicked(engine::Ref*, engine::ControlEvent) { buy(2); }

// Handlers are matched by name alone, whatever the target, so these strings must equal the
// selector names in the layout.
engine::SEL_CCControlHandler UIFlashSaleLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onABuyBtnClicked", cccontrol_selector(UIFlashSaleLayer::onABuyBtnClicked)},
                       {"onBBuyBtnClicked", cccontrol_selector(UIFlashSaleLayer::onBBuyBtnClicked)},
                       {"onCBuyBtnClicked", cccontrol_selector(UIFlashSaleLayer::onCBuyBtnClicked)}});
}

bool UIFlashSaleLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Array order is reward order: A is slot 0, B slots 1 and 2, C slots 3 to 5. Pictures and
    // counts must use the same index for a slot, since onEnter fills both with one number.
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pItemASprite", m_pictures[0])
                            .add("m_pItemBSprite", m_pictures[1])
                            .add("m_pItemB1Sprite", m_pictures[2])
                            .add("m_pItemCSprite", m_pictures[3])
                            .add("m_pItemC1Sprite", m_pictures[4])
                            .add("m_pItemC2Sprite", m_pictures[5])
                            .add("m_pTextALabel", m_captions[0])
                            .add("m_pTextBLabel", m_captions[1])
                            .add("m_pTextCLabel", m_captions[2])
                            .add("m_pItemANumLabel", m_counts[0])
                            .add("m_pItemBNumLabel", m_counts[1])
                            .add("m_pItemB1NumLabel", m_counts[2])
                            .add("m_pItemCNumLabel", m_counts[3])
                            .add("m_pItemC1NumLabel", m_counts[4])
                            .add("m_pItemC2NumLabel", m_counts[5]),
                        memberName, node);
}
