// The free refreshes of the daily tasks both task windows show: what the VIP level allows less what was used.
#pragma once

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Writes the refreshes left through the format (one "%d") into the label; the button goes off without VIP
// or with none left.
void showFreeRefreshes(engine::ControlButton* refresh, engine::LabelTTF* label, const char* format);
