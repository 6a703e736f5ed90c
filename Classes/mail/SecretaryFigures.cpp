// The secretary's figures both panels show.
#include "mail/SecretaryFigures.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "mail/Secretary.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalFormat.h"

// Turns a secretary record into label texts and builds the experience bar, keeping no state
// between calls. The level rows, the profile plist and the work rows are read in turn, and each
// value goes with its tag to the setter the caller passes, so the caller decides which node shows
// it. A missing level or work row gives empty text, which clears what an earlier record left
// there.
std::string secretaryPercent(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", value);
    return text;
}

std::string secretaryNoticeText(engine::Ref* object) {
    const auto* text = dynamic_cast<const engine::String*>(object);
    return text ? text->getString() : std::string();
}

SecWorkConfig* secretaryWorkRow(const Secretary* sec, int index) {
    // The bound is the number of rows found, since updateSecretaryCache skips a code without a row
    // and the list can be shorter than four.
    if (!sec || !sec->workRows || index < 0 || index >= static_cast<int>(sec->workRows->count())) return nullptr;
    return static_cast<SecWorkConfig*>(sec->workRows->objectAtIndex(static_cast<std::size_t>(index)));
}

void showSecretaryFigures(const Secretary& sec, const SecretaryLabelTags& tags, int works,
                          const std::function<void(int tag, const std::string& text)>& setLabel) {
    const SecretaryConfig* now = sec.levelRow;
    const SecretaryConfig* next = sec.nextLevelRow;
    const float SecretaryConfig::*bonuses[] = {&SecretaryConfig::degree, &SecretaryConfig::secAdd,
                                               &SecretaryConfig::secFlow};
    for (int i = 0; i < 3; ++i) {
        setLabel(tags.now[i], now ? secretaryPercent(now->*bonuses[i]) : "");
        setLabel(tags.next[i], next ? secretaryPercent(next->*bonuses[i]) : "");
    }
    const engine::Dictionary* profile = ReplyValues::dictAt(engine::readPlistDictionary("secInfo.plist"), "sec1");
    const char* const fields[] = {"name", "age", "height"};
    for (int i = 0; i < 3; ++i) setLabel(tags.profile[i], ReplyValues::text(profile, fields[i]));
    for (int i = 0; i < works; ++i) {
        const SecWorkConfig* row = secretaryWorkRow(&sec, i);
        // With coins at 10 and step 5, the third work (i = 2) lands on tag 20.
        setLabel(tags.coins + tags.step * i, row ? std::to_string(row->coins) : "");
        // 60LL widens the product before the clamp: 40,000,000 * 60 is 2,400,000,000, past
        // INT_MAX, and becomes 2,147,483,647 instead of overflowing.
        setLabel(tags.time + tags.step * i,
                 row ? GlobalFormat::timeFormat(static_cast<int>(std::min<long long>(row->time * 60LL, INT_MAX))) : "");
    }
}

engine::ProgressTimer* secretaryBarInPlaceOf(engine::Sprite* picture, engine::Node* parent) {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    // The position is relative to the picture's own parent, so the bar only lands in the same
    // place when that node is passed as parent.
    bar->setPosition(picture->getPosition());
    picture->removeFromParentAndCleanup(true);
    parent->addChild(bar);
    return bar;
}
