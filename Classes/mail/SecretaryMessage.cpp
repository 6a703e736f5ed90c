// The secretary hint popup: one line of the hint list that closes itself.
#include "mail/SecretaryMessage.h"

#include "club/MainMenuButtons.h"
#include "club/MapRoot.h"
#include "data/SettingLogic.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"

namespace {

constexpr int kLabelTag = 2222;
constexpr int kPlaceholderType = 1;
const engine::Color3B kWhite(255, 255, 255);

// Main-screen buttons by hint code; 5 and 6 are the club map's (flashNodeOf), 9 flashes nothing.
const char* buttonOfCode(int code) {
    switch (code) {
        case 1: return "m_DrinkButton";
        case 2: return "m_EmployButton";
        case 3: return "m_FriendsButton";
        case 4: return "m_PartyButton";
        case 7: return "m_EmailButton";
        case 8: return "m_TaskButton";
        case 10: return "m_ShopButton";
        default: return nullptr;
    }
}

}  // namespace

SecretaryMessage* SecretaryMessage::create() { return engine::createAutoreleased<SecretaryMessage>(); }

// Copies the hint character by character and replaces the first conversion only: "Gain %d%% now"
// with "5" becomes "Gain 5% now". A "%" that ends the hint is kept as it is.
std::string SecretaryMessage::fillPlaceholder(const std::string& hint, const std::string& text) {
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < hint.size(); ++i) {
        if (hint[i] != '%' || i + 1 >= hint.size()) {
            out += hint[i];
            continue;
        }
        // Tested before the conversion scan, which would otherwise run past the second "%" to the
        // next letter and take it all as a placeholder.
        if (hint[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A conversion: flags, width and precision up to its letter.
        std::size_t end = i + 1;
        while (end < hint.size() && !((hint[end] >= 'a' && hint[end] <= 'z') || (hint[end] >= 'A' && hint[end] <= 'Z')))
            ++end;
        // A further conversion, or one without a closing letter, is copied unchanged. In the
        // second case the rest of the hint is appended and i = end finishes the loop.
        if (end >= hint.size() || filled) {
            out.append(hint, i, end < hint.size() ? end - i + 1 : std::string::npos);
            i = end;
            continue;
        }
        out += text;
        filled = true;
        // end is the conversion's letter; the loop's own increment then steps past it.
        i = end;
    }
    return out;
}

engine::Node* SecretaryMessage::flashNodeOf(int code) {
    if (code == kLandExpansionCode || code == kMoveHouseCode) {
        const MapRoot* map = GlobalRegistry::get()->mapRoot;
        // The club-map buttons exist only while a map is registered; without one the hint still
        // shows, but nothing flashes.
        if (!map) return nullptr;
        return code == kLandExpansionCode ? map->landExpansionButton() : map->moveHouseButton();
    }
    return mainMenuButton(buttonOfCode(code));
}

void SecretaryMessage::stopFlashing() {
    if (!m_flashing) return;
    // The tint may be stopped at any shade between 100 and 255, so the colour is put back at once,
    // before another hint picks its button.
    m_flashing->setColor(kWhite);
    m_flashing->stopActionByTag(kFlashTag);
    m_flashing = nullptr;
}

void SecretaryMessage::setIndex(int index, const std::string& text) {
    // Runs before the index check, so a bad index also ends the previous hint's flashing.
    stopFlashing();
    setVisible(true);
    if (!m_hints || index < 0 || static_cast<std::size_t>(index) >= m_hints->count()) {
        setVisible(false);
        engine::log(engine::LogLevel::Warn, "Error::SecretaryMessage::setIndex%d", index);
        return;
    }
    const auto* entry =
        dynamic_cast<const engine::Dictionary*>(m_hints->objectAtIndex(static_cast<std::size_t>(index)));
    const std::string& hint = ReplyValues::text(entry, "text");
    const int type = ReplyValues::integer(entry, "type");
    if (engine::Node* node = flashNodeOf(ReplyValues::integer(entry, "code"))) {
        m_flashing = node;
        // One dark and light pass takes 0.4 seconds, so kShowSeconds ends after about 12.5 passes,
        // with the button near its darkest; close has to bring it back to white.
        engine::Action* flash = engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::TintTo::create(0.2f, 100, 100, 100), engine::TintTo::create(0.2f, 255, 255, 255)));
        // The tag lets the loop be stopped without touching other actions on the same button.
        flash->setTag(kFlashTag);
        node->runAction(flash);
    }
    // Only type 1 goes through fillPlaceholder; in other hints a "%%" stays two characters.
    if (m_text) m_text->setString(type == kPlaceholderType ? fillPlaceholder(hint, text) : hint);
    // Drops the close still pending from an earlier hint. If one opens at 0 seconds and the next
    // at 3, the second stays until 8 instead of vanishing at 5.
    unschedule(schedule_selector(SecretaryMessage::close));
    scheduleOnce(schedule_selector(SecretaryMessage::close), kShowSeconds);
}

void SecretaryMessage::close(float) {
    setVisible(false);
    if (!m_flashing) return;
    // This fade does not carry kFlashTag, so the stop on the next line ends the endless loop and
    // leaves the fade running.
    m_flashing->runAction(engine::TintTo::create(0.1f, 255, 255, 255));
    m_flashing->stopActionByTag(kFlashTag);
    m_flashing = nullptr;
}

void SecretaryMessage::onGGSelect(engine::Ref*, engine::ControlEvent) {
    m_ticked = !m_ticked;
    if (m_tick) m_tick->setVisible(m_ticked);
    // A ticked box turns the secretary's hints off.
    SettingLogic::create()->setSECHint(!m_ticked);
}

engine::SEL_CCControlHandler SecretaryMessage::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onGGSelect", cccontrol_selector(SecretaryMessage::onGGSelect)}});
}

bool SecretaryMessage::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("ggSprite", m_tick).add("textLabel", m_text), name, node);
}

void SecretaryMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_text) m_text->setTag(kLabelTag);
    // Until the layout has loaded, m_hints is null and setIndex hides the popup.
    m_hints = engine::readPlistArray(kHintFile);
    if (m_tick) m_tick->setVisible(m_ticked);
}
