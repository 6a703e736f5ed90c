// Reading of a star card from its card row and one of its level rows.
#include "data/StarCardConfig.h"

#include "engine/core/String.h"

namespace {

engine::RefPtr<engine::Dictionary> newDictionary() {
    return engine::adopt(new engine::Dictionary());
}

}  // namespace

StarCardConfig::StarCardConfig() : attributes(newDictionary()), item(newList()) {}

StarCardConfig* StarCardConfig::create(const engine::Dictionary* cardRow) {
    auto* r = new StarCardConfig();
    r->code = textOf(cardRow, "code");
    r->sex = intOf(cardRow, "sex");
    r->name = textOf(cardRow, "name");
    r->skin = textOf(cardRow, "skin") + ".png";
    r->rank = intOf(cardRow, "rank");
    r->lang = textOf(cardRow, "lang");
    return r;
}

void StarCardConfig::completeWithLevel(const engine::Dictionary* levelRow) {
    lv = intOf(levelRow, "lv");
    icon = textOf(levelRow, "icon") + ".png";
    rank = intOf(levelRow, "rank");
    auto fresh = newDictionary();
    engine::RefPtr<engine::Array> entries = listOf(levelRow, "attribute");
    for (engine::Ref* entry : *entries) {
        const auto* attribute = dynamic_cast<const engine::Dictionary*>(entry);
        if (!attribute) continue;
        auto* num = new engine::String(textOf(attribute, "num"));
        fresh->setObject(num, static_cast<std::intptr_t>(intOf(attribute, "attr")));
        num->release();
    }
    attributes = fresh;
    item = listOf(levelRow, "item");
    starlight = intOf(levelRow, "starlight");
}
