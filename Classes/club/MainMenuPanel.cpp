// The main menus' shared members, figures, badges and frames.
#include "club/MainMenuPanel.h"

#include "club/ClubNotifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "guide/Task.h"
#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"
#include "shell/util/ExtUtil.h"

namespace {

// Gives the menus one set of tables for their bound buttons, sprites and labels, keyed by layout
// name, with the display helpers that work on them. bind() creates the entries and passes them to
// a binding table; while an entry is empty the lookups answer null, and the badge helpers skip
// that member. readFigures() takes a snapshot of the own player, and fraction() and percent() turn
// such figures into texts and bar lengths. openFramed() uses none of that state and opens windows.
template <class T>
T* find(const std::map<std::string, engine::RefPtr<T>>& table, const char* name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace

engine::ControlButton* MainMenuPanel::button(const char* name) const { return find(buttons, name); }
engine::Sprite* MainMenuPanel::sprite(const char* name) const { return find(sprites, name); }
engine::LabelTTF* MainMenuPanel::label(const char* name) const { return find(labels, name); }

engine::Node* MainMenuPanel::member(const char* name) const {
    // Buttons win over sprites, and sprites over labels. An entry that is still null falls through
    // to the next table.
    if (engine::Node* n = button(name)) return n;
    if (engine::Node* n = sprite(name)) return n;
    return label(name);
}

MemberBindings MainMenuPanel::bind(std::span<const char* const> buttonNames, std::span<const char* const> spriteNames,
                                   std::span<const char* const> labelNames) {
    MemberBindings table;
    // operator[] makes an empty entry for a new name, and std::map leaves its entries in place as
    // more are added, so references to earlier ones stay valid.
    for (const char* b : buttonNames) table.add(b, buttons[b]);
    for (const char* s : spriteNames) table.add(s, sprites[s]);
    for (const char* l : labelNames) table.add(l, labels[l]);
    return table;
}

void MainMenuPanel::readFigures() {
    const Player& own = Global::instance()->ownPlayer;
    exp = own.res.xp;
    // This figure and the stamina cap come from the player's config, the others from the
    // resources. All are copies, so a later change shows only after the next call.
    expNeeded = own.config.xp;
    stamina = own.res.hp;
    staminaCap = own.config.cp;
    luxury = own.res.degree;
    coins = own.res.coins;
    gold = own.res.cash;
    partyPoints = own.res.partyPoint;
    hot = own.res.hot;
    hotThreshold = own.res.hotMax;
}

void MainMenuPanel::showMailCount(engine::Ref* count, const char* badge, const char* countLabel) const {
    auto* text = dynamic_cast<engine::String*>(count);
    // Null, an object that is no string, an empty text and "0" all hide the badge; the label then
    // keeps its old text.
    const bool some = text && !text->getString().empty() && text->getString() != "0";
    if (engine::Sprite* b = sprite(badge)) b->setVisible(some);
    if (some)
        if (engine::LabelTTF* l = label(countLabel)) l->setString(text->getString());
}

void MainMenuPanel::setShown(const char* spriteName, bool shown) const {
    if (engine::Sprite* s = sprite(spriteName)) s->setVisible(shown);
}

void MainMenuPanel::taskReached(Task* task, const char* marker) const {
    setShown(marker, true);
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kGuideTaskNext, task);
}

std::string MainMenuPanel::fraction(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

float MainMenuPanel::percent(int part, int whole) {
    // 12 of 30 gives 40. The result is not capped, so 45 of 30 gives 150.
    return whole > 0 ? static_cast<float>(part) * 100.0f / whole : 0.0f;
}

engine::RefPtr<engine::ProgressTimer> MainMenuPanel::barOver(engine::Sprite* picture, engine::Sprite* backing) {
    engine::ProgressTimer* timer = ExtUtil::createBarOver(picture);
    backing->addChild(timer);
    picture->setVisible(false);
    return engine::RefPtr<engine::ProgressTimer>(timer);
}

engine::Node* MainMenuPanel::openFramed(engine::Node* parent, const char* file, const char* className,
                                        engine::NodeLoader* loader, int tag, RootWin** current, const char* who) {
    if (!parent) return nullptr;
    auto* frame = RootWin::open(parent);
    if (!frame) return nullptr;
    if (tag >= 0) frame->setTag(tag);
    // Set before the layout is read, so that code run while the content loads can already reach
    // its frame.
    if (current) *current = frame;
    engine::Node* content = Global::openSubUI(file, className, loader, nullptr);
    if (!content) {
        if (who) engine::log(engine::LogLevel::Error, "%s: %s could not be read", who, file);
        frame->close();  // an empty frame would only cover the club
        return nullptr;
    }
    frame->addContent(content);
    return content;
}
