// The secretary's figures as both secretary panels show them; each panel keeps its own label tags.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace engine

class SecWorkConfig;
class Secretary;

// Where a panel shows each figure, by its labels' tags.
struct SecretaryLabelTags {
    int now[3];      // the level's luxury, add and flow bonus
    int next[3];     // the same of the next level; empty at the highest level
    int profile[3];  // name, age and height from "secInfo.plist"
    int coins;       // the first work's coins; the next works follow by step
    int time;        // the first work's time
    int step;
};

// "%.2f%%" of a bonus.
std::string secretaryPercent(float value);
// A notification's text payload; empty for any other payload.
std::string secretaryNoticeText(engine::Ref* object);
// The work row at the index; null outside the rows.
SecWorkConfig* secretaryWorkRow(const Secretary* sec, int index);
// Bonuses, profile and the first works' coins and times through the panel's label setter.
void showSecretaryFigures(const Secretary& sec, const SecretaryLabelTags& tags, int works,
                          const std::function<void(int tag, const std::string& text)>& setLabel);
// A bar in the picture's place under the parent, growing from its left edge; the picture goes.
engine::ProgressTimer* secretaryBarInPlaceOf(engine::Sprite* picture, engine::Node* parent);
