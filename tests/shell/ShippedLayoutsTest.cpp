// Every shipped layout against the class that reads it: the registry lists each file, each reads cleanly
// into its class with the timelines the class plays, and each holds every member and handler the class's
// own binding tables list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/MessageBox.h"
#include "engine/layout/AnimationManager.h"
#include "support/HubTest.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"

namespace {

class ShippedLayoutsTest : public HubTest {
protected:
    // A window of the layout's class read from its file, or null (the failure says why).
    static engine::Node* readAsItsClass(const testsupport::RegisteredLayout& layout) {
        return Global::openSubUI(layout.file.c_str(), layout.rootClass.c_str(), layout.loader(), nullptr);
    }
    static std::string traceOf(const testsupport::RegisteredLayout& layout) {
        return layout.file + " as " + layout.className;
    }
};

}  // namespace

TEST_F(ShippedLayoutsTest, EveryShippedFileIsRegistered) {
    std::vector<std::string> registered;
    for (const auto& layout : testsupport::shippedLayouts()) registered.push_back(layout.file);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LUMIVANE_RESOURCES) + "/ccbi")) {
        if (entry.path().extension() != ".ccbi") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(testsupport::detail::contains(registered, name)) << name << " is shipped but not registered";
    }
    EXPECT_GT(files, 0u);
    // And nothing registered is missing from the shipped files.
    for (const std::string& name : registered)
        EXPECT_TRUE(std::filesystem::exists(std::string(LUMIVANE_RESOURCES) + "/ccbi/" + name)) << name;
}

TEST_F(ShippedLayoutsTest, EachLayoutReadsCleanlyIntoItsClassWithItsTimelines) {
    for (const auto& layout : testsupport::shippedLayouts()) {
        SCOPED_TRACE(traceOf(layout));
        engine::clearShownMessageBoxes();
        engine::RefPtr<engine::Node> root(readAsItsClass(layout));
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(layout.isClass(root.get()));
        EXPECT_TRUE(engine::shownMessageBoxes().empty());
        if (layout.readsWhole) {
            EXPECT_TRUE(layout.readsWhole(root.get()));
        }
        auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
        for (const std::string& name : layout.timelines) {
            ASSERT_NE(manager, nullptr);
            bool found = false;
            for (const auto& sequence : manager->getSequences()) found |= sequence.name == name;
            EXPECT_TRUE(found) << name;
        }
    }
}

TEST_F(ShippedLayoutsTest, EachLayoutHoldsWhatItsClassBinds) {
    testsupport::LogCapture quiet;  // the check resolves no handler, which the reader logs
    for (const auto& layout : testsupport::shippedLayouts()) {
        SCOPED_TRACE(traceOf(layout));
        engine::RefPtr<engine::Node> window(readAsItsClass(layout));
        ASSERT_NE(window, nullptr);
        const testsupport::LayoutExpectation expectation = testsupport::expectationOf(layout, window.get());
        EXPECT_TRUE(testsupport::layoutMatches(expectation));
    }
}
