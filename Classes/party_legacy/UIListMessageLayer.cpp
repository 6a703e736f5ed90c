// The older party overlay's talk-line table.
#include "party_legacy/UIListMessageLayer.h"

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalDrawing.h"

// Shows lines of talk in a vertical table laid over a sibling node, which gives the table its
// place and size. Lines may be added before the table exists: they are stored, and the table built
// in onEnter reads them through the data source calls. The cell count must stay one above the
// number of lines, because cell 0 is a blank.
UIListMessageLayer* UIListMessageLayer::create() { return engine::createAutoreleased<UIListMessageLayer>(); }

// The table holds plain pointers back to this layer, so they are cleared in case something else
// still keeps the table alive.
UIListMessageLayer::~UIListMessageLayer() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool UIListMessageLayer::init() {
    if (!engine::Layer::init()) return false;
    m_lines.clear();
    m_count = 1;
    return true;
}

void UIListMessageLayer::onEnter() {
    engine::Layer::onEnter();
    // Entering the stage again keeps the table already built.
    if (m_table) return;
    // Looked up here because the parent is needed, and before the table is created because
    // cellSizeForTable reads its width. With no such sibling no table is made, and the next
    // onEnter tries again.
    m_anchor = getParent() ? getParent()->getChildByTag(kAnchorTag) : nullptr;
    if (!m_anchor) return;
    m_table = engine::TableView::create(this, m_anchor->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    addChild(m_table.get());
    m_table->reloadData();
    m_table->setContentOffset(engine::Point(0, 8), false);
    m_table->setPosition(m_anchor->getPosition());
}

engine::Size UIListMessageLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(m_anchor ? m_anchor->getContentSize().width : 0, 30 * GlobalDrawing::hScale);
}

engine::TableViewCell* UIListMessageLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    // With two lines there are three cells: 0 is blank, 1 shows m_lines[0] and 2 shows m_lines[1].
    // An index past the lines also gives a blank.
    const std::string text = idx == 0 || idx > m_lines.size() ? std::string() : m_lines[idx - 1];
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell already has its label, found by the tag set below, so only the text
        // changes.
        if (auto* label = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(kLabelTag))) label->setString(text);
        return cell;
    }
    cell = engine::TableViewCell::create();
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", 20 * GlobalDrawing::wScale);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(0, 0));
    cell->addChild(label, 0, kLabelTag);
    return cell;
}

void UIListMessageLayer::addTalkingString(const std::string& text) {
    m_lines.push_back(text);
    // Raised before the reload, since the table asks for the count again.
    ++m_count;
    if (m_table) m_table->reloadData();
}
