// The engine kinds in layouts: each kind's properties land, missing pictures fail the read, bad values are skipped.
#include <functional>

#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextFieldTTF.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;

namespace {

// Builds layouts in memory and reads them through the default loaders, with the log captured from
// the start so tests can count the complaints.
class LayoutLoadersTest : public SpriteTestBase {
protected:
    // The base class goes first. The frames r1.png to r4.png, each 32 x 32, must be cached before
    // a layout names them, as the loaders look them up there and fail otherwise.
    void SetUp() override {
        SpriteTestBase::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    }
    // Reads the layout with the default library; the reader is kept for its error.
    Node* read(const LayoutNode& root) {
        // Every read gets a new reader that replaces the last one, so an error from an earlier
        // layout cannot be taken for this one's.
        m_reader = adopt(new LayoutReader(NodeLoaderLibrary::newDefaultNodeLoaderLibrary()));
        return m_reader->readNodeGraphFromString(layoutText(root));
    }
    // Needs a read() first, since there is no reader until then. The reference belongs to that
    // reader, so use it before the next read.
    const std::string& error() const { return m_reader->getLastError(); }

    RefPtr<LayoutReader> m_reader;
    testsupport::LogCapture m_logs;
};

// Records a failure and returns null when the kind is wrong. It cannot use ASSERT_NE, because that
// returns from the function without a value.
template <class T>
T* as(Node* n) {
    auto* t = dynamic_cast<T*>(n);
    EXPECT_NE(t, nullptr) << "the node is of another kind";
    return t;
}

}  // namespace

TEST_F(LayoutLoadersTest, EveryKindTakesItsProperties) {
    struct Case {
        const char* what;
        LayoutNode layout;
        // Runs on the finished node. An ASSERT inside it leaves just this function, and the loop
        // goes on with the next case.
        std::function<void(Node*)> check;
    };
    Case cases[] = {
        {"Node",
         LayoutNode("Node")
             .prop("position", {10, 20})
             .prop("anchorPoint", {0.5, 1})
             .prop("scale", {-1, 2})
             .prop("rotation", 90)
             .prop("visible", false)
             .prop("tag", 444)
             .prop("zOrder", 99999999)
             .prop("opacity", 300)
             .prop("color", {1, 2, 3})
             .prop("ignoreAnchorPointForPosition", true),
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Point(10, 20));
             EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 1));
             // The negative scale is kept as a mirror on x.
             EXPECT_EQ(n->getScaleX(), -1);
             EXPECT_EQ(n->getScaleY(), 2);
             EXPECT_EQ(n->getRotation(), 90);
             EXPECT_FALSE(n->isVisible());
             EXPECT_EQ(n->getTag(), 444);
             EXPECT_EQ(n->getZOrder(), 99999999);
             EXPECT_EQ(n->getOpacity(), 255);  // clamped
             EXPECT_EQ(n->getColor(), Color3B(1, 2, 3));
             EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
         }},
        {"Layer",
         LayoutNode("Layer")
             .prop("touchEnabled", true)
             .prop("touchMode", "oneByOne")
             .prop("touchPriority", -129)
             .prop("touchSwallow", false)
             .prop("keypadEnabled", true)
             .prop("accelerometerEnabled", true),
         [](Node* n) {
             auto* l = as<Layer>(n);
             EXPECT_TRUE(l->isTouchEnabled());
             // Modes are given by name in the layout: "oneByOne" becomes the enumerator.
             EXPECT_EQ(l->getTouchMode(), TouchMode::OneByOne);
             EXPECT_EQ(l->getTouchPriority(), -129);
             EXPECT_FALSE(l->isTouchSwallow());
             EXPECT_TRUE(l->isKeypadEnabled());
             EXPECT_TRUE(l->isAccelerometerEnabled());
         }},
        {"LayerColor", LayoutNode("LayerColor").prop("color", {10, 20, 30, 40}).prop("contentSize", {480, 100}),
         [](Node* n) {
             auto* l = as<LayerColor>(n);
             // A four-number colour is split: the first three become the colour and the fourth the
             // opacity.
             EXPECT_EQ(l->getColor(), Color3B(10, 20, 30));
             EXPECT_EQ(l->getOpacity(), 40);
             EXPECT_EQ(l->getContentSize(), Size(480, 100));
         }},
        {"LayerGradient",
         LayoutNode("LayerGradient")
             .prop("startColor", {255, 0, 0})
             .prop("endColor", {0, 0, 255, 128})
             .prop("vector", {1, 0})
             .prop("compressedInterpolation", false),
         [](Node* n) {
             auto* l = as<LayerGradient>(n);
             // Without a fourth number a colour is still valid; the end colour below has one,
             // which lands in the end opacity.
             EXPECT_EQ(l->getStartColor(), Color3B(255, 0, 0));
             EXPECT_EQ(l->getEndColor(), Color3B(0, 0, 255));
             EXPECT_EQ(l->getEndOpacity(), 128);
             EXPECT_EQ(l->getVector(), Point(1, 0));
             EXPECT_FALSE(l->isCompressedInterpolation());
         }},
        {"Sprite from a frame", LayoutNode("Sprite").prop("flipX", true).prop("spriteFrame", "r2.png"),
         [](Node* s) {
             auto* sprite = as<Sprite>(s);
             EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r2.png")));
             // The size comes from the frame, as the layout gives none.
             EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
             // The flip was listed before the frame and survives its assignment.
             EXPECT_TRUE(sprite->isFlipX());
         }},
        {"Sprite from a file", LayoutNode("Sprite").prop("file", "button.png").prop("textureRect", {0, 0, 10, 20}),
         [](Node* s) {
             auto* sprite = as<Sprite>(s);
             // The sprite shares the cached texture, which is found under the name the layout
             // uses.
             EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->textureForKey("button.png"));
             // The rect cuts a part out of the 30 x 20 picture, and the content size follows the
             // rect.
             EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
         }},
        // The picture comes first whatever the order: it would otherwise undo the preferred size.
        {"Scale9Sprite",
         LayoutNode("Scale9Sprite")
             .prop("preferredSize", {100, 40})
             .prop("capInsets", {5, 5, 20, 10})
             .prop("file", "button.png"),
         [](Node* n) {
             auto* s9 = as<Scale9Sprite>(n);
             // The original size stays that of the picture while the content size is the stretched
             // one.
             EXPECT_EQ(s9->getOriginalSize(), Size(30, 20));
             EXPECT_EQ(s9->getContentSize(), Size(100, 40));
             EXPECT_EQ(s9->getPreferredSize(), Size(100, 40));
             EXPECT_EQ(s9->getCapInsets(), Rect(5, 5, 20, 10));
             // Derived from the picture and the insets: 30 - 5 - 20 = 5.
             EXPECT_EQ(s9->getInsetRight(), 5);
         }},
        {"LabelTTF",
         LayoutNode("LabelTTF")
             .prop("string", "Hi 你好")
             .prop("fontName", "Arial")
             .prop("fontSize", 20)
             .prop("dimensions", {200, 0})
             .prop("horizontalAlignment", "right")
             .prop("verticalAlignment", "bottom")
             .prop("fontColor", {0, 128, 0}),
         [](Node* n) {
             auto* l = as<LabelTTF>(n);
             EXPECT_EQ(l->getString(), "Hi 你好");
             EXPECT_EQ(l->getFontName(), "Arial");
             EXPECT_EQ(l->getFontSize(), 20);
             // A height of 0 is a valid value here and leaves the height to the text.
             EXPECT_EQ(l->getDimensions(), Size(200, 0));
             EXPECT_EQ(l->getHorizontalAlignment(), TextHAlignment::Right);
             EXPECT_EQ(l->getVerticalAlignment(), TextVAlignment::Bottom);
             EXPECT_EQ(l->getColor(), Color3B(0, 128, 0));
             // The box's width holds although the text is narrower: at size 20 "Hi 你好" measures 30
             // + 40 = 70.
             EXPECT_EQ(l->getContentSize().width, 200);
         }},
        // The text before the character map, and the glyph size after it, still make one label.
        {"LabelAtlas",
         LayoutNode("LabelAtlas")
             .prop("string", "1203")
             .prop("charMapFile", "digits.png")
             .prop("itemWidth", 16)
             .prop("itemHeight", 22)
             .prop("startChar", "0"),
         [](Node* n) {
             auto* l = as<LabelAtlas>(n);
             EXPECT_EQ(l->getString(), "1203");
             // Four glyphs of 16 x 22.
             EXPECT_EQ(l->getContentSize(), Size(64, 22));
             EXPECT_EQ(l->getItemsPerRow(), 10u);
             // The start character may be text, as here, or a code: the label inside a menu item
             // below gives 48 for the same character.
             EXPECT_EQ(l->getMapStartChar(), static_cast<unsigned>('0'));
             ASSERT_EQ(l->getGlyphs().size(), 4u);
             // '1' is one past the start character '0'.
             EXPECT_EQ(l->getGlyphs()[0].index, 1);
             EXPECT_EQ(l->getMissingGlyphCount(), 0u);
         }},
        {"LabelBMFont",
         LayoutNode("LabelBMFont").prop("string", "AV").prop("fntFile", "font.fnt").prop("alignment", "center"),
         [](Node* n) {
             auto* l = as<LabelBMFont>(n);
             EXPECT_EQ(l->getString(), "AV");
             EXPECT_EQ(l->getContentSize(), Size(27, 28));  // 15 + 14 - 2 kerning
             EXPECT_EQ(l->getAlignment(), TextHAlignment::Center);
         }},
        {"ProgressTimer",
         LayoutNode("ProgressTimer")
             .prop("type", "bar")
             .prop("spriteFrame", "r1.png")
             .prop("midpoint", {0, 0.5})
             .prop("barChangeRate", {1, 0})
             .prop("percentage", 25)
             .prop("color", {9, 9, 9}),
         [](Node* n) {
             auto* p = as<ProgressTimer>(n);
             ASSERT_NE(p->getSprite(), nullptr);
             // The timer takes its size from the frame it was given.
             EXPECT_EQ(p->getContentSize(), Size(32, 32));
             EXPECT_EQ(p->getType(), ProgressTimerType::Bar);
             // 25 percent of 32 is 8. The midpoint at x = 0 makes the bar grow from the left edge,
             // and the change rate {1, 0} leaves the height at the full 32.
             EXPECT_EQ(p->getBarRect(), Rect(0, 0, 8, 32));
             // The colour set on the timer is passed on to the sprite it draws.
             EXPECT_EQ(p->getSprite()->getColor(), Color3B(9, 9, 9));
         }},
        // The file's settings come first, so the layout's own ones stay.
        {"ParticleSystem",
         LayoutNode("ParticleSystem")
             .prop("positionType", "grouped")
             .prop("duration", -1)
             .prop("plistFile", "spark.plist"),
         [](Node* n) {
             auto* p = as<ParticleSystem>(n);
             // The particle count and the texture are not in the layout, so they show that the
             // file was loaded.
             EXPECT_EQ(p->getTotalParticles(), 20u);
             ASSERT_NE(p->getTexture(), nullptr);
             EXPECT_EQ(p->getPositionType(), ParticlePositionType::Grouped);
             // -1 is the value for a system without an end.
             EXPECT_EQ(p->getDuration(), ParticleSystem::kDurationInfinity);
         }},
        // The node's size is the view's; the first child is the container and later ones go into it.
        {"ScrollView",
         LayoutNode("ScrollView")
             .prop("contentSize", {200, 100})
             .prop("direction", "vertical")
             .prop("bounce", false)
             .add(LayoutNode("Layer")
                      .prop("contentSize", {200, 400})
                      .add(LayoutNode("Sprite").prop("file", "button.png")))
             .add(LayoutNode("Node").prop("tag", 3003)),
         [](Node* n) {
             auto* v = as<ScrollView>(n);
             // The layout's "contentSize" sets the visible window, while getContentSize() reports
             // the size of the container inside it.
             EXPECT_EQ(v->getViewSize(), Size(200, 100));
             EXPECT_EQ(v->getContentSize(), Size(200, 400));
             EXPECT_EQ(v->getDirection(), ScrollViewDirection::Vertical);
             EXPECT_FALSE(v->isBounceable());
             // The layout lists two children, but the view itself holds one, the container.
             ASSERT_EQ(v->getChildrenCount(), 1u);
             EXPECT_EQ(v->getChildren()[0], v->getContainer());
             // The second child of the layout has been moved into the container.
             EXPECT_NE(v->getContainer()->getChildByTag(3003), nullptr);
             // The lowest offset is view minus container: 200 - 200 = 0 across and 100 - 400 =
             // -300 down.
             EXPECT_EQ(v->minContainerOffset(), Point(0, -300));
         }},
        {"TableView", LayoutNode("TableView").prop("viewSize", {300, 200}).prop("fillOrder", "topDown"),
         [](Node* n) {
             auto* t = as<TableView>(n);
             EXPECT_EQ(t->getViewSize(), Size(300, 200));
             EXPECT_EQ(t->getVerticalFillOrder(), TableViewFillOrder::TopDown);
             // Not set in the layout: a table scrolls vertically by default, unlike a plain scroll
             // view, which starts with both directions.
             EXPECT_EQ(t->getDirection(), ScrollViewDirection::Vertical);
         }},
        {"DrawNode", LayoutNode("DrawNode").prop("position", {5, 5}),
         [](Node* n) {
             auto* d = as<DrawNode>(n);
             EXPECT_TRUE(d->getOperations().empty());
             EXPECT_EQ(d->getPosition(), Point(5, 5));
         }},
        // At its own position (not the window's centre), with its items as children.
        {"Menu",
         LayoutNode("Menu")
             .prop("handlerPriority", -130)
             .prop("enabled", false)
             .add(LayoutNode("MenuItemImage").prop("normalFile", "button.png")),
         [](Node* n) {
             auto* m = as<Menu>(n);
             // The layout sets no position, so the origin is expected.
             EXPECT_EQ(m->getPosition(), Point());
             EXPECT_EQ(m->getHandlerPriority(), -130);
             EXPECT_FALSE(m->isEnabled());
             // The item is read as a layout of its own and then added to the menu.
             EXPECT_EQ(m->getChildrenCount(), 1u);
         }},
        {"MenuItemImage",
         LayoutNode("MenuItemImage")
             .prop("enabled", false)
             .prop("normalSpriteFrame", "r1.png")
             .prop("selectedSpriteFrame", "r2.png")
             .prop("disabledFile", "button.png"),
         [](Node* n) {
             auto* item = as<MenuItemImage>(n);
             EXPECT_FALSE(item->isEnabled());
             // Frames and files can be mixed among the three pictures: two come from the cache and
             // the disabled one from a file.
             EXPECT_TRUE(as<Sprite>(item->getNormalImage())
                             ->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r1.png")));
             EXPECT_TRUE(as<Sprite>(item->getSelectedImage())
                             ->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r2.png")));
             EXPECT_EQ(item->getDisabledImage()->getContentSize(), Size(30, 20));
             EXPECT_TRUE(item->getDisabledImage()->isVisible());  // shown, being disabled
             // The item is sized by its normal picture, 32 x 32, even while the 30 x 20 disabled
             // one is showing.
             EXPECT_EQ(item->getContentSize(), Size(32, 32));
         }},
        {"MenuItemSprite", LayoutNode("MenuItemSprite").prop("normalSpriteFrame", "r3.png"),
         [](Node* n) { EXPECT_EQ(as<MenuItemSprite>(n)->getContentSize(), Size(32, 32)); }},
        {"MenuItemLabel from text",
         LayoutNode("MenuItemLabel").prop("string", "Go").prop("fontSize", 20).prop("disabledColor", {1, 1, 1}),
         [](Node* n) {
             auto* item = as<MenuItemLabel>(n);
             // Text properties make the item create a label of its own, of this kind; the next
             // case supplies one as a child instead.
             auto* label = as<LabelTTF>(item->getLabel());
             EXPECT_EQ(label->getString(), "Go");
             EXPECT_EQ(label->getFontSize(), 20);
             // The item's touch area is the size of its label.
             EXPECT_EQ(item->getContentSize(), label->getContentSize());
             EXPECT_EQ(item->getDisabledColor(), Color3B(1, 1, 1));
         }},
        {"MenuItemLabel from a child",
         LayoutNode("MenuItemLabel")
             .add(LayoutNode("LabelAtlas")
                      .prop("charMapFile", "digits.png")
                      .prop("itemWidth", 16)
                      .prop("itemHeight", 22)
                      .prop("startChar", 48)
                      .prop("string", "42")),
         [](Node* n) {
             auto* item = as<MenuItemLabel>(n);
             // The child becomes the item's label and keeps its own kind.
             EXPECT_NE(dynamic_cast<LabelAtlas*>(item->getLabel()), nullptr);
             // "42" is two glyphs of 16 x 22.
             EXPECT_EQ(item->getContentSize(), Size(32, 22));
         }},
        // The index given before the sub-items still selects one.
        {"MenuItemToggle",
         LayoutNode("MenuItemToggle")
             .prop("selectedIndex", 1)
             .add(LayoutNode("MenuItemImage").prop("normalSpriteFrame", "r1.png"))
             .add(LayoutNode("MenuItemImage").prop("normalFile", "button.png")),
         [](Node* n) {
             auto* t = as<MenuItemToggle>(n);
             EXPECT_EQ(t->getSubItems().size(), 2u);
             // The index is listed before any sub-item exists, so it has to be applied after the
             // children have been added.
             EXPECT_EQ(t->getSelectedIndex(), 1u);
             // The toggle takes the size of the selected sub-item, which shows the 30 x 20 file
             // and not the 32 x 32 frame.
             EXPECT_EQ(t->getContentSize(), Size(30, 20));
         }},
        {"ControlButton",
         LayoutNode("ControlButton")
             .prop("title", "OK")
             .prop("titleForState", {{"2", "OK!"}, {"4", "--"}})
             .prop("titleColorForState", {{"1", {255, 0, 0}}, {"8", {0, 255, 0}}})
             .prop("titleTTFSize", 24)
             .prop("backgroundSpriteFrameForState", {{"1", "r1.png"}, {"2", "r2.png"}})
             .prop("backgroundFileForState", {{"4", "button.png"}})
             .prop("preferredSize", {120, 50})
             .prop("zoomOnTouchDown", false)
             .prop("touchPriority", -1)
             .prop("selected", true)
             .prop("enabled", false),
         [](Node* n) {
             // The state keys are the numbers of the states as text: "1" normal, "2" highlighted,
             // "4" disabled, "8" selected.
             auto* b = as<ControlButton>(n);
             // The plain "title" fills the normal state, so it joins the table given by
             // "titleForState".
             EXPECT_EQ(b->getTitleForState(kControlStateNormal), "OK");
             EXPECT_EQ(b->getTitleForState(kControlStateHighlighted), "OK!");
             EXPECT_EQ(b->getTitleForState(kControlStateSelected), "OK");  // falls back to normal
             EXPECT_EQ(b->getCurrentTitle(), "--");                        // disabled
             EXPECT_EQ(b->getTitleColorForState(kControlStateNormal), Color3B(255, 0, 0));
             // A state with a value of its own does not fall back to the normal one.
             EXPECT_EQ(b->getTitleColorForState(kControlStateSelected), Color3B(0, 255, 0));
             EXPECT_EQ(b->getTitleTTFSizeForState(kControlStateNormal), 24);
             EXPECT_EQ(b->getBackgroundSpriteForState(kControlStateHighlighted)->getOriginalSize(), Size(32, 32));
             EXPECT_EQ(b->getBackgroundSprite()->getOriginalSize(), Size(30, 20));  // the disabled one shows
             // The preferred size stretches whichever background is showing; its original size
             // above is still the picture's.
             EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), Size(120, 50));
             EXPECT_EQ(b->getPreferredSize(), Size(120, 50));
             EXPECT_FALSE(b->getZoomOnTouchDown());
             EXPECT_EQ(b->getTouchPriority(), -1);
             // Selected and disabled hold together, and the disabled look wins, as the title and
             // the background above show.
             EXPECT_TRUE(b->isSelected());
             EXPECT_FALSE(b->isEnabled());
         }},
        {"EditBox",
         LayoutNode("EditBox")
             .prop("contentSize", {300, 44})
             .prop("backgroundSpriteFrame", "r4.png")
             .prop("placeholder", "Name")
             .prop("fontColor", {0, 0, 0})
             .prop("maxLength", 12)
             .prop("inputMode", 7)
             .prop("inputFlag", "password")
             .prop("returnType", "send")
             .prop("text", "ab"),
         [](Node* n) {
             auto* e = as<EditBox>(n);
             // An edit box has no separate property for this: "contentSize" sets the preferred
             // size and stretches the background to it.
             EXPECT_EQ(e->getPreferredSize(), Size(300, 44));
             EXPECT_EQ(e->getBackgroundSprite()->getOriginalSize(), Size(32, 32));
             EXPECT_EQ(e->getBackgroundSprite()->getContentSize(), Size(300, 44));
             EXPECT_EQ(e->getPlaceHolder(), "Name");
             EXPECT_EQ(e->getFontColor(), Color3B(0, 0, 0));
             EXPECT_EQ(e->getMaxLength(), 12);
             // The input mode is given as a number here, while the flag and the return type are
             // given by name.
             EXPECT_EQ(static_cast<int>(e->getInputMode()), 7);
             EXPECT_EQ(e->getInputFlag(), EditBoxInputFlag::Password);
             EXPECT_EQ(e->getReturnType(), KeyboardReturnType::Send);
             // The password flag masks the two characters of "ab" one for one.
             EXPECT_EQ(e->getDisplayedText(), "**");
         }},
        {"TextFieldTTF",
         LayoutNode("TextFieldTTF")
             .prop("placeholder", "Say...")
             .prop("placeholderColor", {9, 9, 9})
             .prop("fontSize", 18),
         [](Node* n) {
             auto* f = as<TextFieldTTF>(n);
             EXPECT_EQ(f->getPlaceHolder(), "Say...");
             // No text was set, so the placeholder stands in, and in its own colour.
             EXPECT_TRUE(f->isShowingPlaceHolder());
             EXPECT_EQ(f->getDisplayedString(), "Say...");
             EXPECT_EQ(f->getDisplayedColor(), Color3B(9, 9, 9));
             EXPECT_EQ(f->getFontSize(), 18);
         }},
    };
    // One test covers all kinds, and the trace names the case that failed. A read that returns
    // null stops the whole test, because there is no node to check.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = read(c.layout);
        ASSERT_NE(node, nullptr) << error();
        c.check(node);
    }
    // These layouts are all valid, so any captured line, from whichever case, counts as a failure.
    for (const auto& line : m_logs.lines()) ADD_FAILURE() << line.text;
}

TEST_F(LayoutLoadersTest, FitHeightShrinksAPanelTallerThanItsShareOfTheParentAndNeverGrowsOne) {
    // A 400 x 300 panel (mirrored on x, so the sign stays) in a 1024 x 460 layer.
    struct Case {
        double fraction;
        // Expected size of the scale on both axes; the sign of x is checked apart.
        float scale;
    };
    // 0.66 of 460 leaves room for 300, 0.65 does not.
    const Case cases[] = {{1.0, 1.0f}, {0.66, 1.0f}, {0.65, 299.0f / 300}, {0.5, 230.0f / 300}};
    // The limit is fraction x 460: 0.66 gives 303.6, so 300 fits and the scale stays 1; 0.65 gives
    // 299 and the scale 299/300; 0.5 gives 230 and 230/300. A fraction of 1 leaves 460, yet the
    // panel is not enlarged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        Node* root = read(LayoutNode("Layer")
                              .prop("contentSize", {1024, 460})
                              .add(LayoutNode("Node")
                                       .prop("contentSize", {400, 300})
                                       .prop("scale", {-1, 1})
                                       .prop("fitHeight", c.fraction)));
        ASSERT_NE(root, nullptr) << error();
        // The share is taken from the parent's content size, so the panel has to be read inside a
        // layer that has one.
        Node* panel = root->getChildren().front();
        EXPECT_FLOAT_EQ(panel->getScaleY(), c.scale);
        // Both axes shrink by the same factor, so the panel keeps its proportions, and the minus
        // keeps it mirrored.
        EXPECT_FLOAT_EQ(panel->getScaleX(), -c.scale);
    }
    // 0 is not an accepted share: the property is skipped and the node is still read.
    EXPECT_NE(read(LayoutNode("Node").prop("fitHeight", 0)), nullptr);
    // Exactly one line also proves that the four layouts above logged nothing.
    ASSERT_EQ(m_logs.lines().size(), 1u);
    EXPECT_NE(m_logs.lines()[0].text.find("\"fitHeight\""), std::string::npos) << m_logs.lines()[0].text;
}

// Pictures are looked up by name once: a picture missing at first and saved later is used by the next read, every
// read of the missing one logs it as before, and the search-path order still picks between two of one name.
TEST_F(LayoutLoadersTest, PictureLookupsFollowSavedFilesAndTheSearchPathOrder) {
    const LayoutNode root = LayoutNode("Sprite").prop("file", "late.png");
    // Reads the same layout afresh on every call. A failed read gives -1 x -1, a size no picture
    // has, so it cannot be mistaken for one.
    auto size = [&]() {
        auto* sprite = dynamic_cast<Sprite*>(read(root));
        return sprite ? sprite->getContentSize() : Size(-1, -1);
    };
    EXPECT_EQ(size(), Size(-1, -1));
    EXPECT_EQ(size(), Size(-1, -1));
    int logged = 0;
    // The comparison adds 1 for a matching line and 0 for others, so further error lines do not
    // disturb the count.
    for (const auto& line : m_logs.lines()) logged += line.text == "picture not found: late.png";
    // One line for each of the two reads: remembering that a picture is missing must not silence
    // the second report.
    EXPECT_EQ(logged, 2);

    // Saving the file has to undo the remembered miss, or the next read would still fail.
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically("late.png", testsupport::pngBytes(30, 10)));
    EXPECT_EQ(size(), Size(30, 10));
    // Cleared away so that the copies in the two folders are the ones left to find.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile("late.png"));

    // The trailing slashes matter, because the file name is appended directly to these strings
    // below.
    const std::string wide = m_files.folder() / "wide/", tall = m_files.folder() / "tall/";
    ASSERT_TRUE(FileUtils::getInstance()->createDirectories(wide));
    ASSERT_TRUE(FileUtils::getInstance()->createDirectories(tall));
    // The two pictures share a name but differ in shape, so the size alone tells which was found.
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(wide + "late.png", testsupport::pngBytes(30, 10)));
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(tall + "late.png", testsupport::pngBytes(10, 30)));
    FileUtils::getInstance()->addSearchPath(wide);
    FileUtils::getInstance()->addSearchPath(tall);
    // Both folders hold the name; the path added first is searched first.
    EXPECT_EQ(size(), Size(30, 10));
    // The same two paths in the other order: the answer remembered for the old order must not be
    // used again.
    FileUtils::getInstance()->setSearchPaths({tall, wide});
    EXPECT_EQ(size(), Size(10, 30));
}

TEST_F(LayoutLoadersTest, MissingPicturesFramesFilesAndMisplacedChildrenFailTheReadNamingTheNode) {
    struct Case {
        LayoutNode node;
        // A part of the message, not all of it, since the reader also adds where in the layout the
        // node stands.
        const char* error;
    } cases[] = {
        {LayoutNode("Sprite").prop("spriteFrame", "nope.png"),
         "sprite frame \"nope.png\" is not in the sprite-frame cache"},
        {LayoutNode("Sprite").prop("file", "nope.png"), "picture \"nope.png\" is missing or unreadable"},
        {LayoutNode("Scale9Sprite").prop("spriteFrame", "nope.png"), "sprite frame \"nope.png\""},
        {LayoutNode("ProgressTimer").prop("file", "nope.png"), "picture \"nope.png\""},
        {LayoutNode("LabelAtlas").prop("charMapFile", "nope.png").prop("itemWidth", 16).prop("itemHeight", 22),
         "character map \"nope.png\" is missing"},
        {LayoutNode("LabelAtlas").prop("charMapFile", "digits.png"), "needs \"itemWidth\" and \"itemHeight\""},
        {LayoutNode("LabelBMFont").prop("fntFile", "nope.fnt"), "bitmap font \"nope.fnt\" is missing"},
        {LayoutNode("ParticleSystem").prop("plistFile", "nope.plist"), "particle file \"nope.plist\" is missing"},
        {LayoutNode("MenuItemImage").prop("normalSpriteFrame", "nope.png"), "sprite frame \"nope.png\""},
        {LayoutNode("ControlButton").prop("backgroundSpriteFrameForState", {{"1", "r1.png"}, {"2", "nope.png"}}),
         "sprite frame \"nope.png\""},
        {LayoutNode("EditBox").prop("backgroundFile", "nope.png"), "picture \"nope.png\""},
        {LayoutNode("MenuItemToggle").add(LayoutNode("Sprite")), "a sub-item of a toggle is not a menu item"},
    };
    // The loop variable is not const, because the member name is added to the case's own node.
    for (Case& c : cases) {
        // Deep in the tree, after a sibling that read fine.
        c.node.member("spr_Icon");
        // The failing node sits two levels down, behind a sibling that has already been built. The
        // read must give up as a whole and return null, not a tree with a gap in it.
        LayoutNode root("Layer");
        root.add(LayoutNode("Sprite").prop("spriteFrame", "r1.png")).add(LayoutNode("Node").add(c.node));
        EXPECT_EQ(read(root), nullptr) << c.error;
        // The whole message is printed on a mismatch, since the search alone would just report
        // that nothing was found.
        EXPECT_NE(error().find(c.error), std::string::npos) << error();
        // The member name lets someone find the node in a large layout, so it has to be in the
        // error for every kind.
        EXPECT_NE(error().find("(member \"spr_Icon\")"), std::string::npos) << error();
    }
    AutoreleasePool::getInstance()->clear();  // the half-read trees go without a trace
}

TEST_F(LayoutLoadersTest, MalformedValuesAreLoggedAndSkippedAndTheRestApplies) {
    struct Case {
        // Also the name expected in the log, as the warning identifies the node by its class.
        const char* className;
        const char* prop;
        // JSON, so that a case can hold a wrong type as easily as a wrong number: a list that is
        // too short, a fraction for a whole number, or text for a flag.
        nlohmann::ordered_json value;
        // Checks that the property still has its default. For the unknown "sparkle" there is
        // nothing to look at, so its check is empty.
        std::function<void(Node*)> unchanged;
    } cases[] = {
        {"Node", "position", {1}, [](Node* n) { EXPECT_EQ(n->getPosition(), Point()); }},
        {"Node", "tag", 1.5, [](Node* n) { EXPECT_EQ(n->getTag(), Node::kInvalidTag); }},
        {"Node", "color", {1, "x", 3}, [](Node* n) { EXPECT_EQ(n->getColor(), Color3B::white()); }},
        {"Layer", "touchMode", "sideways",
         [](Node* n) { EXPECT_EQ(as<Layer>(n)->getTouchMode(), TouchMode::AllAtOnce); }},
        {"Sprite", "flipX", "yes", [](Node* n) { EXPECT_FALSE(as<Sprite>(n)->isFlipX()); }},
        {"Sprite", "spriteFrame", 5, [](Node* n) { EXPECT_EQ(as<Sprite>(n)->getTexture(), nullptr); }},
        {"Scale9Sprite",
         "capInsets",
         {1, 2, 3},
         [](Node* n) { EXPECT_EQ(as<Scale9Sprite>(n)->getCapInsets(), Rect()); }},
        {"LabelTTF", "fontSize", "big", [](Node* n) { EXPECT_EQ(as<LabelTTF>(n)->getFontSize(), 12); }},
        {"LabelTTF", "dimensions", {-5, 10}, [](Node* n) { EXPECT_EQ(as<LabelTTF>(n)->getDimensions(), Size()); }},
        {"ScrollView", "direction", 3,
         [](Node* n) { EXPECT_EQ(as<ScrollView>(n)->getDirection(), ScrollViewDirection::Both); }},
        {"ProgressTimer", "type", "pie",
         [](Node* n) { EXPECT_EQ(as<ProgressTimer>(n)->getType(), ProgressTimerType::Radial); }},
        {"ControlButton",
         "titleForState",
         {{"3", "x"}},
         [](Node* n) { EXPECT_EQ(as<ControlButton>(n)->getTitleForState(3), ""); }},
        {"EditBox", "inputMode", "shouting",
         [](Node* n) { EXPECT_EQ(as<EditBox>(n)->getInputMode(), EditBoxInputMode::SingleLine); }},
        {"Node", "sparkle", true, [](Node*) {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.prop);
        // The capture runs for the whole test, so it is emptied to count the warnings of this case
        // alone.
        m_logs.clear();
        // A valid property follows the bad one, to show that the reader carries on after skipping.
        Node* node = read(LayoutNode(c.className).prop(c.prop, c.value).prop("visible", false));
        ASSERT_NE(node, nullptr) << error();
        // For the button, the key "3" would be states 1 and 2 together; the table takes single
        // states, so the title for 3 stays empty.
        c.unchanged(node);
        EXPECT_FALSE(node->isVisible());  // the next property still applied
        // One warning per bad value, and the node is still returned: a malformed value is milder
        // than a missing picture, which fails the read. The check also guards the access to the
        // first line below.
        ASSERT_EQ(m_logs.count(LogLevel::Warn), 1);
        std::string line = m_logs.lines()[0].text;
        // The warning must name the property and, in the next check, the node, so that the layout
        // can be corrected from the log.
        EXPECT_NE(line.find(std::string("property \"") + c.prop), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("of node \"") + c.className + "\""), std::string::npos) << line;
        // The two reasons are worded differently: a property the kind does not have is reported as
        // unknown, a known one with a bad value by what it expects.
        EXPECT_NE(line.find(std::string(c.prop) == "sparkle" ? "is unknown, ignored" : "ignored: expects"),
                  std::string::npos)
            << line;
    }
}
