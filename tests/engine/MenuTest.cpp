// Menus and menu items: select and activate by where the finger is, swallowing, priority, item kinds.
#include <string>
#include <vector>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemToggle.h"
#include "support/TouchCatcher.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

struct Window : Ref {
    std::vector<Ref*> senders;
    void onItem(Ref* sender) { senders.push_back(sender); }
};

}  // namespace

// A menu at the window's centre (240, 160) with two 40 x 20 items: "a" at (-50, 0) -> x 170..210 and
// "b" at (50, 0) -> x 270..310, both y 150..170.
class MenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        a = MenuItem::create([this](Ref*) { log.push_back("a"); });
        b = MenuItem::create(window.get(), menu_selector(Window::onItem));
        for (MenuItem* item : {a, b}) item->setContentSize(Size(40, 20));
        a->setPosition(-50, 0);
        b->setPosition(50, 0);
        menu = Menu::create(a, b, nullptr);
        scene()->addChild(menu);
    }
    RefPtr<Window> window = adopt(new Window());
    MenuItem* a = nullptr;
    MenuItem* b = nullptr;
    Menu* menu = nullptr;
    std::vector<std::string> log;
};

TEST_F(MenuTest, AnItemActivatesOnlyWhenReleasedOnIt) {
    EXPECT_EQ(dispatcher()->getPriority(menu), kMenuHandlerPriority);
    InputDriver::tap(190, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    InputDriver::tap(290, 160);
    EXPECT_EQ(window->senders, (std::vector<Ref*>{b}));

    // Down on a, selected while the finger stays; moving off unselects; released off: nothing.
    log.clear();
    InputDriver::touchBegan(0, 190, 160);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), a);
    InputDriver::touchMoved(0, 240, 160);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    InputDriver::touchEnded(0, 240, 160);
    EXPECT_TRUE(log.empty());
    // The release point decides even without a move before it.
    InputDriver::touchBegan(0, 190, 160);
    InputDriver::touchEnded(0, 240, 160);
    EXPECT_TRUE(log.empty());

    // Sliding from a onto b and releasing there activates b only.
    InputDriver::touchBegan(0, 190, 160);
    InputDriver::touchMoved(0, 290, 160);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    InputDriver::touchEnded(0, 290, 160);
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(window->senders.size(), 2u);

    // A cancel only unselects; a disabled item takes no touch; nor does a disabled menu.
    InputDriver::touchBegan(0, 190, 160);
    InputDriver::touchCancelled(0, 190, 160);
    EXPECT_FALSE(a->isSelected());
    a->setEnabled(false);
    InputDriver::tap(190, 160);
    a->setEnabled(true);
    menu->setEnabled(false);
    InputDriver::tap(190, 160);
    EXPECT_TRUE(log.empty());
    menu->setEnabled(true);

    // An item scaled up is hit over its scaled box.
    a->setScale(2);  // 80 x 40: x 150..230
    InputDriver::tap(225, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(MenuTest, ASwallowingMenuHidesItsTouchesFromLayersBelow) {
    auto* below = testsupport::TouchCatcher::create(0);
    scene()->addChild(below);
    InputDriver::tap(190, 160);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(below->began, 0);
    InputDriver::tap(20, 20);  // on no item: the menu claims nothing
    EXPECT_EQ(below->began, 1);
    a->setEnabled(false);  // nor on a disabled item
    InputDriver::tap(190, 160);
    EXPECT_EQ(below->began, 2);
    a->setEnabled(true);
    below->began = 1;

    // Given a later priority than the layer, the menu hears nothing.
    menu->setHandlerPriority(1);
    EXPECT_EQ(dispatcher()->getPriority(menu), 1);
    InputDriver::tap(190, 160);
    EXPECT_EQ(below->began, 2);
    EXPECT_EQ(log.size(), 1u);

    // Hidden with a parent: no claim either.
    menu->setHandlerPriority(kMenuHandlerPriority);
    Node* holder = Node::create();
    scene()->addChild(holder);
    RefPtr<Menu> keep(menu);
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    holder->setVisible(false);
    InputDriver::tap(190, 160);
    EXPECT_EQ(below->began, 3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(MenuTest, ItemKindsShowTheirPicturesAndToggle) {
    // Image item: normal picture while idle, selected while touched, disabled when disabled.
    MenuItemImage* image = MenuItemImage::create("button.png", "role.png", "digits.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(30, 20));
    auto shown = [&] {
        for (Node* n : {image->getNormalImage(), image->getSelectedImage(), image->getDisabledImage()})
            if (n->isVisible()) return n;
        return static_cast<Node*>(nullptr);
    };
    EXPECT_EQ(shown(), image->getNormalImage());
    image->selected();
    EXPECT_EQ(shown(), image->getSelectedImage());
    image->unselected();
    image->setEnabled(false);
    EXPECT_EQ(shown(), image->getDisabledImage());
    EXPECT_EQ(MenuItemImage::create("button.png", "missing.png"), nullptr);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    MenuItemImage* framed = MenuItemImage::createWithSpriteFrameNames("r1.png", "r2.png", "", nullptr, nullptr);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(32, 32));
    EXPECT_EQ(framed->getDisabledImage(), nullptr);
    EXPECT_FALSE(framed->setDisabledSpriteFrame(nullptr));
    framed->setEnabled(false);
    EXPECT_TRUE(framed->getNormalImage()->isVisible());  // no disabled picture: the normal one stays

    // Label item: grows while selected and returns to its own scale; greyed when disabled.
    LabelTTF* text = LabelTTF::create("Start", "Helvetica", 20);
    text->setColor(Color3B(10, 20, 30));
    MenuItemLabel* label = MenuItemLabel::create(text);
    EXPECT_EQ(label->getContentSize(), Size(50, 24));
    label->setScale(0.5f);
    label->selected();
    EXPECT_FLOAT_EQ(label->getScale(), 0.6f);
    label->activate();
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    label->setEnabled(false);
    EXPECT_EQ(text->getColor(), label->getDisabledColor());
    label->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B(10, 20, 30));

    // Toggle: each activation moves to the next sub-item before the handler runs.
    MenuItem* off = MenuItem::create();
    off->setContentSize(Size(40, 20));
    MenuItem* on = MenuItem::create();
    on->setContentSize(Size(60, 30));
    std::vector<unsigned int> seen;
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback([&](Ref*) { seen.push_back(toggle->getSelectedIndex()); }, {off, on});
    EXPECT_EQ(toggle->selectedItem(), off);
    EXPECT_EQ(toggle->getContentSize(), Size(40, 20));
    toggle->activate();
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(toggle->getContentSize(), Size(60, 30));
    EXPECT_EQ(on->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr);
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<unsigned int>{1, 0}));
    toggle->setSelectedIndex(7);  // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->setEnabled(false);
    toggle->activate();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(on->isEnabled());
    MenuItemToggle::create()->activate();  // no sub-items: nothing to cycle

    // Alignment stacks scaled boxes around the menu's origin with the padding between them.
    MenuItem* small = MenuItem::create();
    small->setContentSize(Size(40, 20));
    MenuItem* big = MenuItem::create();
    big->setContentSize(Size(60, 30));
    big->setScale(2);  // 120 x 60
    Menu* column = Menu::create(small, big, nullptr);
    column->alignItemsVerticallyWithPadding(10);  // 20 + 10 + 60 = 90 tall
    EXPECT_EQ(small->getPosition(), Point(0, 35));
    EXPECT_EQ(big->getPosition(), Point(0, -15));
    column->alignItemsHorizontally();  // 40 + 5 + 120 = 165 wide
    EXPECT_EQ(small->getPosition(), Point(-62.5f, 0));
    EXPECT_EQ(big->getPosition(), Point(22.5f, 0));
}

TEST_F(MenuTest, AnItemRemovedWhileTouchedIsNotActivated) {
    InputDriver::touchBegan(0, 190, 160);
    a->removeFromParent();
    InputDriver::touchEnded(0, 190, 160);
    EXPECT_TRUE(log.empty());

    // A handler closing the window of the menu.
    step(1.0f / 60);
    b->setCallback([this](Ref*) { menu->removeFromParent(); });
    InputDriver::tap(290, 160);
    EXPECT_EQ(window->senders.size(), 1u);  // the selector still ran after the function
}
