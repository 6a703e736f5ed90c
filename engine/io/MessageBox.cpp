// Recorded platform message boxes; the text is logged as an argument, never as a format.
#include "engine/io/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"

namespace engine {
namespace {
std::vector<ShownMessageBox>& boxes() {
    static std::vector<ShownMessageBox> b;
    return b;
}
}  // namespace

void messageBox(const std::string& text, const std::string& title) {
    appendRecent(boxes(), ShownMessageBox{text, title});
    log(LogLevel::Warn, "message box [%s] %s", title.c_str(), text.c_str());
}

const std::vector<ShownMessageBox>& shownMessageBoxes() { return boxes(); }

void clearShownMessageBoxes() { boxes().clear(); }

}  // namespace engine
