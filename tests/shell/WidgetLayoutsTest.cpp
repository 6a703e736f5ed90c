// The shipped layouts of the pickers and the options window hold every member and handler their classes bind.
#include <gtest/gtest.h>

#include "engine/ui/ControlButton.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"

using namespace engine;
using testsupport::layoutMember;

namespace {

// Compares each shipped layout with a table of the member names, node types and handler names its
// class expects. A name changed in a layout alone would otherwise surface only when the window is
// opened. The table is written by hand, so a change to a class's bindings has to be repeated here.
class WidgetLayoutsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The real resource folder is used because the shipped files themselves are under test.
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        FileUtils::getInstance()->addSearchPath("ccbi");
    }
    void TearDown() override {
        EngineTest::TearDown();  // the nodes read go first, then the caches they used
        testsupport::FreshCaches::drop();
    }
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
    testsupport::LogCapture m_logs;  // the check resolves no handler, which the reader logs
};

}  // namespace

TEST_F(WidgetLayoutsTest, EveryLayoutMatchesItsClass) {
    // Each row gives the file, the members with their expected node types, and the handler names;
    // the remaining two fields are unused here. Member types matter as well as names, since a
    // binding refuses a node of the wrong kind. Rows with no members or handlers, such as the help
    // page, still name a layout to be checked.
    const testsupport::LayoutExpectation layouts[] = {
        {"pickerbirthdayfull.ccbi", {}, {}, {"onDone", "onBack"}, nullptr},
        {"frompickerfull.ccbi",
         {layoutMember<Sprite>("glSprite", "Sprite"), layoutMember<Sprite>("xzSprite", "Sprite")},
         {},
         {"onDone", "onBack"},
         nullptr},
        {"shezhi.ccbi",
         {layoutMember<ControlButton>("settingsBtn", "ControlButton"), layoutMember<ControlButton>("helpBtn", "ControlButton"),
          layoutMember<ControlButton>("aboutBtn", "ControlButton"), layoutMember<ControlButton>("m_pCsBtn", "ControlButton"),
          layoutMember<ControlButton>("accountCenter", "ControlButton"), layoutMember<Sprite>("infoArea", "Sprite"),
          layoutMember<ScrollView>("scrollView", "ScrollView")},
         {},
         {"settingButton", "helpButton", "aboutButton", "onCsBtnClicked", "onCloseButton", "onAccountCenterClicked"},
         nullptr},
        {"helpLayer.ccbi", {}, {}, {}, nullptr},
        {"aboutLayer.ccbi", {}, {}, {}, nullptr},
        {"settings.ccbi",
         {layoutMember<ControlButton>("m_pCancelBtn", "ControlButton"), layoutMember<Sprite>("switchLayer", "Sprite")},
         {},
         {"onLogoutBtnClicked"},
         nullptr},
        {"kefu.ccbi",
         {layoutMember<LabelTTF>("m_pQQLabel", "LabelTTF"), layoutMember<LabelTTF>("m_pPhoneLabel", "LabelTTF"),
          layoutMember<LabelTTF>("m_pInternetLabel", "LabelTTF"), layoutMember<LabelTTF>("m_pEmailLabel", "LabelTTF")},
         {},
         {},
         nullptr},
    };
    // A failed expectation does not end the loop, so one run reports every layout that differs.
    for (const auto& layout : layouts) EXPECT_TRUE(testsupport::layoutMatches(layout));
}
