// The server choice window: the gate's servers as a grid; the chosen one serves the next login.
#include "login/LoginSelectServersWin.h"

#include <string_view>

#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "login/LoginNotifications.h"
#include "login/LoginSelectServersCell.h"
#include "login/ServerInfo.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Turns the server list into a grid, lets the player mark one cell and hands the choice to Global
// and SaveUserInfo. The selection lives in the cells themselves, which on_btn_OK searches when it
// is tapped. The buttons that close the window only start the quit timeline; its end notifies the
// main window and removes this one. m_pending keeps a second tap on the same button from repeating
// the step.
LoginSelectServersWin* LoginSelectServersWin::create() { return engine::createAutoreleased<LoginSelectServersWin>(); }

void LoginSelectServersWin::setAnimationManager(engine::AnimationManager* manager) { m_parts.hook(manager, this); }

void LoginSelectServersWin::registerWithTouchDispatcher() { registerAsModal(1); }

void LoginSelectServersWin::onExit() {
    TemplateWin::onExit();
    setAnimationManager(nullptr);
}

std::vector<LoginSelectServersCell*> LoginSelectServersWin::cells() const {
    return m_parts.cells<LoginSelectServersCell>();
}

void LoginSelectServersWin::initSelectServersInfo(engine::Array* servers) {
    m_servers = servers;
    const std::string name = SaveUserInfo::loadServerName();
    if (m_parts.serverButton) {
        m_parts.serverButton->setTitleForState(name, engine::kControlStateNormal);
        m_parts.serverButton->setTitleForState(name, engine::kControlStateHighlighted);
    }
    if (!m_parts.area) return;
    const int rememberedId = SaveUserInfo::loadServerID();
    // Cells are opened without a parent because their size is needed before they can be placed;
    // these references keep them alive until addChild.
    std::vector<engine::RefPtr<LoginSelectServersCell>> built;
    for (unsigned int i = 0; servers && i < servers->count(); ++i) {
        auto* info = dynamic_cast<ServerInfo*>(servers->objectAtIndex(i));
        // Skipped entries leave no gap in the grid, since positions follow the built cells and not
        // the list index.
        if (!info) continue;
        auto* cell = dynamic_cast<LoginSelectServersCell*>(
            Global::openSubUI(LoginSelectServersCell::kLayoutFile, LoginSelectServersCell::kClassName,
                              LoginSelectServersCellLoader::loader(), nullptr));
        if (!cell) continue;
        cell->setServerInfo(info);
        cell->setSelected(info->id == rememberedId);
        // With a centred anchor the positions below are cell centres, hence the added w / 2 and h
        // / 2.
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        cell->ignoreAnchorPointForPosition(false);
        built.emplace_back(cell);
    }
    const engine::Size view = m_parts.area->getViewSize();
    const int n = static_cast<int>(built.size());
    // An empty list leaves an empty grid of the view's size; no cell gives no measures to divide by.
    float content = view.height;
    if (n > 0) {
        const engine::Size cellSize = built.front()->getContentSize();
        const float w = cellSize.width, h = cellSize.height;
        // For cells 200 wide the limit is 608: a view of 640 gets three columns, one of 608 gets
        // two.
        const int columns = view.width > 3 * w + 8 ? 3 : 2;
        // The free width is split into equal gaps, one more than there are columns: (640 - 600) /
        // 4 = 10.
        const float gapX = (view.width - columns * w) / (columns + 1);
        // The row gap is chosen so that four rows and five gaps fill the view: height 400 and
        // cells 80 high give (400 - 320) / 5 = 16.
        const float gapY = (view.height - 4 * h) / 5;
        // Rounds up, so 7 cells in three columns take 3 rows.
        const int rows = (n + columns - 1) / columns;
        // With 15 cells in three columns and the sizes above, 5 rows need 6 * 16 + 5 * 80 = 496.
        if (n >= kScrollFrom) content = (rows + 1) * gapY + rows * h;
        for (int i = 0; i < n; ++i) {
            const float x = gapX + (i % columns) * (w + gapX) + w / 2;
            // The y axis points up, so rows are counted down from the top of the content: the
            // first row lies at 496 - 56 = 440, the second at 344.
            const float y = content - (gapY + (i / columns) * (h + gapY) + h / 2);
            built[static_cast<std::size_t>(i)]->setPosition(engine::Point(x, y));
            m_parts.area->getContainer()->addChild(built[static_cast<std::size_t>(i)].get());
        }
    }
    m_parts.area->setContentSize(engine::Size(view.width, content));
    // Starts the list at its top: a view of 400 and content of 496 give an offset of -96, equal
    // heights give 0.
    m_parts.area->setContentOffset(engine::Point(0, view.height - content), false);
    m_parts.area->setTouchEnabled(n >= kScrollFrom);
}

void LoginSelectServersWin::quit() {
    if (m_parts.manager) m_parts.manager->runAnimationsForSequenceNamed("Quit Timeline");
}

void LoginSelectServersWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kConfirming) return;
    m_pending = kConfirming;
    for (LoginSelectServersCell* cell : cells()) {
        ServerInfo* info = cell->getServerInfo();
        // The first selected cell with a record wins, because the loop returns after it.
        if (!cell->isSelected() || !info) continue;
        Global* hub = Global::instance();
        hub->serverName = info->name;
        // No separator is added, so serverHost has to end with its own.
        hub->gameServerUrl = info->serverHost + "zorv.mb";
        SaveUserInfo::saveServerID(info->id);
        SaveUserInfo::saveServerName(info->name);
        quit();
        return;
    }
    Global::showMsgBoxError("至少选择一个服务器");
    // Without a selection the mark is taken back, so the player can choose a cell and confirm
    // again.
    m_pending = kIdle;
}

void LoginSelectServersWin::on_btn_ServerItem(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kCurrent) return;
    // Leaves with the server unchanged: nothing is written to Global or SaveUserInfo.
    m_pending = kCurrent;
    quit();
}

void LoginSelectServersWin::on_btn_Back(engine::Ref*, engine::ControlEvent) {
    if (m_pending == kBack) return;
    m_pending = kBack;
    quit();
}

void LoginSelectServersWin::completedAnimationSequenceNamed(const char* name) {
    if (std::string_view(name) != "Quit Timeline") return;
    // Keeps the window alive until this method returns, even if the removal drops the last other
    // reference.
    engine::RefPtr<LoginSelectServersWin> self(this);
    engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kCtcLoginGotoLoginmain);
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler LoginSelectServersWin::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* selectorName) {
    return ServerChoiceParts::resolve<LoginSelectServersWin>(selectorName);
}

bool LoginSelectServersWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_parts.bind(), memberName, node);
}
