// The shipped layouts of the arrow, effects and animation players read as their classes, with their timelines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/AnimationManager.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/io/MessageBox.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"
#include "shell/widgets/ActionCell.h"
#include "shell/widgets/AnimationNodeCCBILayer.h"
#include "shell/widgets/EffectCCBLayer.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Loads layout files by bare name and checks that the root node has the expected C++ type. Each
// read gets its own library of default loaders plus the one for the class under test, and a
// LayoutReader that builds the node graph. The table test also looks for named timelines in the
// reader's animation manager and expects no message box. The last test compares the files with
// lists of members instead of building nodes itself. All of them rely on SetUp to point FileUtils
// at the resources.
struct ShippedLayout {
    const char* file;
    const char* className;
    std::function<NodeLoader*()> loader;
    std::function<bool(Node*)> isClass;
    // Names that must be among the file's sequences. Others may be there too, and an empty list
    // checks nothing.
    std::vector<std::string> timelines;
};

// A null node gives false, since dynamic_cast of null is null.
template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

class ShellLayoutsTest : public EngineTest {
protected:
    // The base set-up runs first, then the root and the "ccbi" search path let the tests use plain
    // file names. Clearing the boxes makes the final check in the table test count only its own.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        FileUtils::getInstance()->addSearchPath("ccbi");
        clearShownMessageBoxes();
    }
    testsupport::FreshFiles m_files;
};

}  // namespace

TEST_F(ShellLayoutsTest, EachLayoutReadsAsItsClassWithItsTimelines) {
    auto particles = [] { return static_cast<NodeLoader*>(ParticleEffectsCCBILayerLoader::loader()); };
    auto animation = [] { return static_cast<NodeLoader*>(AnimationNodeCCBILayerLoader::loader()); };
    // The check for hint_Item.ccbi also wants the icon to be bound. Its static_cast is reached
    // only after is<ActionCell> has passed.
    const ShippedLayout layouts[] = {
        {"hint_Arrow.ccbi", HintArrow::kClassName, [] { return static_cast<NodeLoader*>(HintArrowLoader::loader()); },
         is<HintArrow>, {}},
        {"fireworks1.ccbi", ParticleEffectsCCBILayer::kClassName, particles, is<ParticleEffectsCCBILayer>, {"texiao1"}},
        {"fireworks2.ccbi", ParticleEffectsCCBILayer::kClassName, particles, is<ParticleEffectsCCBILayer>, {"texiao1"}},
        {"fireworks3.ccbi", ParticleEffectsCCBILayer::kClassName, particles, is<ParticleEffectsCCBILayer>, {"texiao1"}},
        {"xin.ccbi", AnimationNodeCCBILayer::kClassName, animation, is<AnimationNodeCCBILayer>, {"texiao"}},
        {"dideng.ccbi", AnimationNodeCCBILayer::kClassName, animation, is<AnimationNodeCCBILayer>, {"texiao"}},
        {"hint_Item.ccbi", ActionCell::kClassName, [] { return static_cast<NodeLoader*>(ActionCellLoader::loader()); },
         [](Node* n) { return is<ActionCell>(n) && static_cast<ActionCell*>(n)->getIcon() != nullptr; }, {}},
    };
    for (const ShippedLayout& layout : layouts) {
        // A new library for each row keeps a loader registered for one layout from helping the
        // next.
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(layout.className, layout.loader());
        RefPtr<LayoutReader> reader(new LayoutReader(library));
        // The RefPtr has taken its own reference, so this drops the one from new and the reader is
        // freed at the end of the pass.
        reader->release();
        Node* root = reader->readNodeGraphFromFile(layout.file);
        // A failed read ends the whole test, so the layouts after it are not tried.
        ASSERT_NE(root, nullptr) << layout.file << ": " << reader->getLastError();
        EXPECT_TRUE(layout.isClass(root)) << layout.file;
        for (const std::string& name : layout.timelines) {
            bool found = false;
            // A single match among the sequences is enough; later ones cannot turn found back to
            // false.
            for (const auto& sequence : reader->getAnimationManager()->getSequences()) found |= sequence.name == name;
            EXPECT_TRUE(found) << layout.file << " lacks " << name;
        }
    }
    // Boxes add up over the whole loop, so one raised by any layout fails here without naming it.
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(ShellLayoutsTest, EffectLayoutsReadAsEffectLayers) {
    for (int n = 1; n <= 5; ++n) {
        std::string file = "star_" + std::to_string(n) + ".ccbi";
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(EffectCCBLayer::kClassName, EffectCCBLayerLoader::loader());
        RefPtr<LayoutReader> reader(new LayoutReader(library));
        reader->release();
        Node* root = reader->readNodeGraphFromFile(file);
        ASSERT_NE(root, nullptr) << file << ": " << reader->getLastError();
        EXPECT_NE(dynamic_cast<EffectCCBLayer*>(root), nullptr) << file;
    }
}

TEST_F(ShellLayoutsTest, LayoutsHoldEveryMemberTheirClassesBind) {
    testsupport::LogCapture quiet;  // the check resolves no handler
    // Fills in only the file and the members; the other fields of the expectation keep their
    // defaults.
    auto expect = [](const char* file, std::vector<testsupport::LayoutMember> members) {
        testsupport::LayoutExpectation e;
        e.file = file;
        e.members = std::move(members);
        return e;
    };
    EXPECT_TRUE(testsupport::layoutMatches(
        expect("hint_Item.ccbi", {testsupport::layoutMember<Sprite>("img_Icon", "Sprite")})));
    // These files are checked with an empty list, so no member is asked for by name.
    for (const char* file : {"hint_Arrow.ccbi", "fireworks1.ccbi", "fireworks2.ccbi", "fireworks3.ccbi", "xin.ccbi",
                             "dideng.ccbi", "star_1.ccbi", "star_2.ccbi", "star_3.ccbi", "star_4.ccbi", "star_5.ccbi"})
        EXPECT_TRUE(testsupport::layoutMatches(expect(file, {})));
}
