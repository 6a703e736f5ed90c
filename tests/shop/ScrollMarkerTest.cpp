// A list's more-below marker: it shows and the list scrolls only past the entries that fit, and it follows
// the list's offset within 5 points of the bottom.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shop/ScrollMarker.h"
#include "support/EngineTest.h"

namespace {

class ScrollMarkerTest : public EngineTest {
protected:
    ScrollMarker marked() {
        ScrollMarker m;
        m.list = engine::RefPtr<engine::ScrollView>(engine::ScrollView::create(engine::Size(100, 100)));
        m.list->setContentSize(engine::Size(100, 300));
        m.marker = engine::RefPtr<engine::Sprite>(engine::Sprite::create());
        return m;
    }
};

TEST_F(ScrollMarkerTest, OnlyMoreEntriesThanFitScrollAndShowTheMarker) {
    for (const auto& [entries, scrolls] : {std::pair{8u, false}, std::pair{9u, true}}) {
        ScrollMarker m = marked();
        m.list->setTouchEnabled(!scrolls);
        m.marker->setVisible(!scrolls);
        for (unsigned int i = 0; i < entries; ++i) m.list->getContainer()->addChild(engine::Node::create());
        m.fitTo(8);
        EXPECT_EQ(m.list->isTouchEnabled(), scrolls) << entries;
        EXPECT_EQ(m.marker->isVisible(), scrolls) << entries;
    }
    // Without a list nothing happens; without a marker the list still follows its entries.
    ScrollMarker bare;
    bare.fitTo(0);
    ScrollMarker listOnly = marked();
    listOnly.marker = nullptr;
    listOnly.list->getContainer()->addChild(engine::Node::create());
    listOnly.fitTo(0);
    EXPECT_TRUE(listOnly.list->isTouchEnabled());
}

TEST_F(ScrollMarkerTest, TheMarkerShowsUntilTheListIsWithinFivePointsOfItsBottom) {
    for (const auto& [offset, shown] :
         {std::pair{-200.0f, true}, std::pair{-6.0f, true}, std::pair{-5.0f, false}, std::pair{0.0f, false}}) {
        ScrollMarker m = marked();
        m.list->setContentOffset(engine::Point(0, offset));
        ASSERT_FLOAT_EQ(m.list->getContentOffset().y, offset);
        m.marker->setVisible(!shown);
        m.follow();
        EXPECT_EQ(m.marker->isVisible(), shown) << offset;
    }
}

}  // namespace
