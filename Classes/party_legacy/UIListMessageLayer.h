// The older party overlay's talk-line table: one column of lines over the overlay's node tagged 11.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

// Cell 0 is an empty line; cell i shows line i - 1. Made afresh each time the overlay enters the stage.
class UIListMessageLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kAnchorTag = 11;
    static constexpr int kLabelTag = 123;

    static UIListMessageLayer* create();
    ~UIListMessageLayer() override;
    bool init() override;
    void onEnter() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return static_cast<unsigned int>(m_count); }

    void addTalkingString(const std::string& text);
    engine::TableView* table() const { return m_table.get(); }

private:
    engine::RefPtr<engine::TableView> m_table;
    std::vector<std::string> m_lines;
    engine::Node* m_anchor = nullptr;  // a sibling
    int m_count = 1;
};
