// Flying item icons.
#include "shell/widgets/GetItemAction.h"

#include "engine/actions/Actions.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/widgets/ActionCell.h"

// Starts icon cells one by one on a timer. doActionByIntervalFlutter keeps the name list and start
// point, and each intervalUpdate opens a cell layout, gives it the next name and a flight from
// createFlutterAction, and stops the timer after the last name.
GetItemAction* GetItemAction::create() { return engine::createAutoreleased<GetItemAction>(); }

void GetItemAction::doActionByIntervalFlutter(engine::Array* iconNames, float) {
    // The list is held by reference count because the timer reads it long after this call returns.
    m_iconNames = engine::RefPtr<engine::Array>(iconNames);
    // Starting again replaces the list and begins from its first name.
    m_next = 0;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    m_start = engine::Point(win.width / 2, win.height / 2);
    if (!iconNames || iconNames->count() == 0) {
        m_iconNames.reset();
        return;
    }
    schedule(schedule_selector(GetItemAction::intervalUpdate), m_interval);
}

void GetItemAction::intervalUpdate(float) {
    if (!m_iconNames || m_next >= static_cast<int>(m_iconNames->count())) {
        unschedule(schedule_selector(GetItemAction::intervalUpdate));
        m_iconNames.reset();
        return;
    }
    auto* name = dynamic_cast<engine::String*>(m_iconNames->objectAtIndex(static_cast<unsigned int>(m_next)));
    // A layout that cannot be read, or an entry that is no name, shows nothing for that item.
    engine::Node* root =
        GlobalWindows::openSubUI(ActionCell::kLayoutFile, ActionCell::kClassName, ActionCellLoader::loader(), nullptr);
    if (auto* cell = dynamic_cast<ActionCell*>(root); cell && name) {
        // The layout's animation manager is carried as the cell's user object; it may be absent,
        // so it is tested before use.
        auto* manager = dynamic_cast<engine::AnimationManager*>(cell->getUserObject());
        if (manager) manager->setDelegate(cell);
        cell->setPosition(m_start);
        addChild(cell);
        cell->setAnimationManager(manager);
        cell->setIconInfo(name->getString(), createFlutterAction());
    }
    // Counts an entry that showed nothing as well, so one bad name cannot hold up the rest.
    ++m_next;
    // Stops in the same call that handled the last name: with three names the third call makes
    // m_next 3 and releases the list.
    if (m_next >= static_cast<int>(m_iconNames->count())) {
        unschedule(schedule_selector(GetItemAction::intervalUpdate));
        m_iconNames.reset();
    }
}

// Spawn runs both parts together, so in a window 960 wide the icon reaches (960, 0) just as it
// reaches half size.
engine::FiniteTimeAction* GetItemAction::createFlutterAction() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Spawn::create(engine::MoveTo::create(m_flightTime, engine::Point(win.width, 0)),
                                 engine::ScaleTo::create(m_flightTime, 0.5f));
}
