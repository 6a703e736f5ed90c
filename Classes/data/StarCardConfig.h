// One star card at one level: a "cardConfig" row completed by one of its "cardLvConfig" rows.
#pragma once

#include <string>

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

class StarCardConfig : public ConfigRecord {
public:
    StarCardConfig();

    // A new record from the card row, holding one reference for the caller; completeWithLevel adds
    // the level row's fields.
    static StarCardConfig* create(const ConfigRow& cardRow);
    void completeWithLevel(const ConfigRow& levelRow);

    std::string code;  // card "code"
    int lv = 0;        // level "lv": card level
    int sex = 0;       // card "sex"
    std::string name;  // card "name"
    std::string skin;  // card "skin" followed by ".png"
    std::string icon;  // level "icon" followed by ".png"
    int rank = 0;      // card "rank", replaced by the level row's "rank": quality rank
    // Level "attribute": integer attribute id ("attr" of each entry) to that entry's "num" text.
    engine::RefPtr<engine::Dictionary> attributes;
    engine::RefPtr<engine::Array> item;  // level "item" parsed, never null
    int starlight = 0;                   // level "starlight"
    std::string lang;                    // card "lang"

    // The value text of an attribute ("" without it); attribute 1 is the luxury a card adds.
    std::string attributeText(int attr) const;
};
