// Reading of a star card from its card row and one of its level rows.
#include "data/StarCardConfig.h"

#include "engine/core/String.h"

namespace {

engine::RefPtr<engine::Dictionary> newDictionary() { return engine::adopt(new engine::Dictionary()); }

}  // namespace

StarCardConfig::StarCardConfig() : attributes(newDictionary()), item(newList()) {}

StarCardConfig* StarCardConfig::create(const ConfigRow& cardRow) {
    auto* r = new StarCardConfig();
    r->code = textOf(cardRow, "code");
    r->sex = intOf(cardRow, "sex");
    r->name = textOf(cardRow, "name");
    r->skin = textOf(cardRow, "skin") + ".png";
    r->rank = intOf(cardRow, "rank");
    r->lang = textOf(cardRow, "lang");
    return r;
}

void StarCardConfig::completeWithLevel(const ConfigRow& levelRow) {
    lv = intOf(levelRow, "lv");
    icon = textOf(levelRow, "icon") + ".png";
    rank = intOf(levelRow, "rank");
    // Many levels hold the same texts: within a read each is parsed once, and the records share what
    // was built from it (they only read it).
    const engine::RefPtr<engine::Ref> built = sharedFromList(
        levelRow, "attribute", "attribute", [](const engine::Array& entries) -> engine::RefPtr<engine::Ref> {
            auto fresh = newDictionary();
            for (engine::Ref* entry : entries) {
                const auto* attribute = dynamic_cast<const engine::Dictionary*>(entry);
                if (!attribute) continue;
                auto* num = new engine::String(textOf(attribute, "num"));
                fresh->setObject(num, static_cast<std::intptr_t>(intOf(attribute, "attr")));
                num->release();
            }
            return engine::RefPtr<engine::Ref>(fresh.get());
        });
    attributes = engine::RefPtr<engine::Dictionary>(static_cast<engine::Dictionary*>(built.get()));
    item = sharedListOf(levelRow, "item");
    starlight = intOf(levelRow, "starlight");
}

std::string StarCardConfig::attributeText(int attr) const {
    const auto* text =
        attributes ? dynamic_cast<const engine::String*>(attributes->objectForKey(static_cast<std::intptr_t>(attr)))
                   : nullptr;
    return text ? text->getString() : std::string();
}
