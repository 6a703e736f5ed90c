// The older server chooser: the game servers as a grid of cells, three to a row; OK makes one the server.
#include "login/LoginServerChooseLayer.h"

#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/CellServerItemLayer.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

// Fills a scroll area with server cells from either ServerInfo objects or reply dictionaries and
// writes the confirmed choice to the shared state. setServers rebuilds the grid from scratch and
// drops the earlier choice, so on_btn_OK needs a choice made after it. The destructor unhooks this
// layer from the animation manager, which may outlive it.
LoginServerChooseLayer::~LoginServerChooseLayer() { m_parts.hook(nullptr, this); }

LoginServerChooseLayer* LoginServerChooseLayer::create() {
    return engine::createAutoreleased<LoginServerChooseLayer>();
}

void LoginServerChooseLayer::setAnimationManager(engine::AnimationManager* manager) { m_parts.hook(manager, this); }

void LoginServerChooseLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_background) m_background->setAnchorPoint(engine::Point(0, 0));
    // The opening timeline is played only for a layer with a positive tag and a manager.
    if (getTag() > 0 && m_parts.manager) m_parts.manager->runAnimationsForSequenceNamed("Default Timeline");
}

std::vector<CellServerItemLayer*> LoginServerChooseLayer::cells() const { return m_parts.cells<CellServerItemLayer>(); }

namespace {

// A copy of the entry, so that the cell owns its record.
ServerInfo* serverOf(engine::Ref* entry) {
    // The list may hold ready records or raw dictionaries; both end up as a separate ServerInfo,
    // so later changes to the list entry do not reach the cell.
    if (auto* info = dynamic_cast<ServerInfo*>(entry)) {
        ServerInfo* copy = ServerInfo::create();
        copy->id = info->id;
        copy->name = info->name;
        copy->serverHost = info->serverHost;
        return copy;
    }
    if (auto* dict = dynamic_cast<engine::Dictionary*>(entry)) {
        ServerInfo* copy = ServerInfo::create();
        copy->id = ReplyValues::integer(dict, "id");
        copy->name = ReplyValues::text(dict, "name");
        copy->serverHost = ReplyValues::text(dict, "serverHost");
        return copy;
    }
    // Null or an entry of another type yields null, which setServers leaves out.
    return nullptr;
}

}  // namespace

void LoginServerChooseLayer::setServers(engine::Array* servers) {
    m_servers = servers;
    if (m_parts.serverButton)
        m_parts.serverButton->setTitleForState(SaveUserInfo::loadServerName(), engine::kControlStateNormal);
    // Without a scroll area the list is still kept and the button titled, but no grid is built.
    if (!m_parts.area || !m_parts.area->getContainer()) return;
    // Old cells go first, so a repeated call replaces the grid instead of adding to it. The choice
    // goes with them, as it belongs to the former list.
    m_parts.area->getContainer()->removeAllChildrenWithCleanup(true);
    m_choice = nullptr;
    // Usable entries are gathered before any cell is made, because the content height depends on
    // their number.
    std::vector<engine::RefPtr<ServerInfo>> entries;
    for (unsigned int i = 0; servers && i < servers->count(); ++i)
        if (ServerInfo* info = serverOf(servers->objectAtIndex(i))) entries.emplace_back(info);
    const int n = static_cast<int>(entries.size());
    if (n <= kRowsInView * kColumns) m_parts.area->setTouchEnabled(false);
    const engine::Size view = m_parts.area->getViewSize();
    // Rounds up: with three columns, 7 entries give (7 + 2) / 3 = 3 rows.
    const int rows = (n + kColumns - 1) / kColumns;
    const float columnWidth = view.width / kColumns;
    const float rowHeight = view.height / kRowsInView;
    // The content is never lower than the view, so a short list still starts at the top. With a
    // view 300 high and kRowsInView at 4, rows are 75 high and 6 of them give 450.
    const float content = std::max(rows * rowHeight, view.height);
    m_parts.area->setContentSize(engine::Size(view.width, content));
    // Shows the top rows first: 450 in a view of 300 gives an offset of -150, a short list gives
    // 0.
    m_parts.area->setContentOffset(engine::Point(0, -(content - view.height)));
    const int remembered = SaveUserInfo::loadServerID();
    for (int i = 0; i < n; ++i) {
        auto* cell = dynamic_cast<CellServerItemLayer*>(
            Global::openSubUI(CellServerItemLayer::kLayoutFile, CellServerItemLayer::kClassName,
                              CellServerItemLayerLoader::loader(), m_parts.area->getContainer()));
        // A cell that cannot be opened leaves its place empty, because the position follows the
        // entry's index.
        if (!cell) continue;
        cell->setAnchorPoint(engine::Point(0, 0));
        // The anchor is the lower left corner, so a row is lowered by its full height, hence the +
        // 1. In a view 240 wide with three columns, entry 4 lands at x = 80 and y = 450 - 2 * 75 =
        // 300.
        cell->setPosition(engine::Point((i % kColumns) * columnWidth, content - (i / kColumns + 1) * rowHeight));
        ServerInfo* info = entries[static_cast<std::size_t>(i)].get();
        cell->setServerInfo(info);
        cell->setChoise(info->id == remembered);
    }
}

void LoginServerChooseLayer::on_btn_ServerItem(engine::Ref*, engine::ControlEvent) {
    const Global* hub = Global::instance();
    // Here the data flows from Global to SaveUserInfo: the server currently in use is remembered,
    // whatever cell is marked.
    SaveUserInfo::saveServerName(hub->serverName);
    SaveUserInfo::saveServerID(hub->serverId);
}

void LoginServerChooseLayer::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // Without a choice only the message appears; neither Global nor the saved id is touched.
    if (!m_choice) return Global::showMsgBoxError("至少选择一个服务器");
    Global* hub = Global::instance();
    hub->serverName = m_choice->name;
    // The file name is appended directly, so serverHost must bring the separator.
    hub->gameServerUrl = m_choice->serverHost + "zorv.mb";
    SaveUserInfo::saveServerID(m_choice->id);
}

void LoginServerChooseLayer::on_btn_Back(engine::Ref*, engine::ControlEvent) {}

engine::SEL_CCControlHandler LoginServerChooseLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* selectorName) {
    return ServerChoiceParts::resolve<LoginServerChooseLayer>(selectorName);
}

bool LoginServerChooseLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    // The bindings shared with the other chooser come from m_parts; the names added here belong to
    // this layout alone.
    return BIND_MEMBERS(m_parts.bind()
                            .add("lay_Content", m_content)
                            .add("lay_Dark", m_dark)
                            .add("img_Background", m_background)
                            .add("img_Light", m_light)
                            .add("img_RegisterTitle", m_title)
                            .add("img_ServerBack", m_serverBack)
                            .add("lab_LastLogin", m_lastLogin)
                            .add("img_SelectLight", m_selectLight)
                            .add("btn_OK", m_ok)
                            .add("btn_Back", m_back),
                        memberName, node);
}
