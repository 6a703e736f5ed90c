// The platform's modal message box (text and title). Headless, each box is recorded for tests and the host.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ShownMessageBox {
    std::string text;
    std::string title;
};

void messageBox(const std::string& text, const std::string& title);
// The newest kRecentRecordLimit boxes shown (engine/core/RecentRecord.h), oldest first.
const std::vector<ShownMessageBox>& shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
