// The party drink record made from a party configuration row.
#include "party/PartyDrink.h"

#include <cstdlib>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "party/PartyConfig.h"

PartyDrink* PartyDrink::create(const PartyConfig* row) {
    auto* drink = new PartyDrink();
    if (!row) return drink;
    drink->id = static_cast<int>(std::strtol(row->code.c_str(), nullptr, 10));
    drink->icon = row->icon;
    // A pay text that is no array, or an empty one, leaves the code empty and the price 0.
    if (!row->pay.empty()) {
        engine::RefPtr<engine::String> text(engine::String::create(row->pay));
        engine::Array* pay = JsonDictCodec::deserializeAsStrForArray(text.get());
        auto* first = pay && pay->count() > 0 ? dynamic_cast<engine::Dictionary*>(pay->objectAtIndex(0)) : nullptr;
        if (first) {
            drink->code = ReplyValues::text(first, "code");
            drink->price = ReplyValues::integer(first, "num");
        }
    }
    return drink;
}
