// What both generations of the drinks window hold and do alike.
#include "drinks/DrinkTabs.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

// Binds the list and buttons shared by the drinks windows and switches between tabs. Tab numbers
// start at 1 and array slots at 0, so tab converts and checks the range for enableAllBut.
MemberBindings DrinkTabs::bind(const Names& names) {
    MemberBindings table;
    table.add(names.list, list).add(names.quickAdd, quickAdd);
    for (int i = 0; i < kTabs; ++i) table.add(names.tabs[i], tabs[i]);
    return table;
}

engine::ControlButton* DrinkTabs::tab(int number) const {
    return number >= 1 && number <= kTabs ? tabs[number - 1].get() : nullptr;
}

void DrinkTabs::enableAllBut(int shown) const {
    for (int i = 1; i <= kTabs; ++i)
        if (engine::ControlButton* button = tab(i)) button->setEnabled(i != shown);
}
