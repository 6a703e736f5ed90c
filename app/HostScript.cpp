// Scripted input for the desktop host: taps, holds, drags, keys, typing and waits, played as windows show.
#include "HostScript.h"

#include <cxxabi.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "HostTrace.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/TableView.h"
#include "platform/ChannelPlatform.h"
#include "platform/JavaSide.h"
#include "shell/hub/NamedEditBoxes.h"

namespace {

// Reads a script of one step a line and plays it against the running scene. load turns the text
// into checked steps; play hands the current step to tryStep, which returns true when the step is
// done and false when it must be tried again on a later call. Button taps are sent as real touches
// at the button's centre and count only when that button claimed them. A step that times out or is
// blocked ends in giveUp, which drops the rest of the script. Holds and drags span several calls
// and keep their state in members.
std::string typeNameOf(const engine::Node* node) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free. When it fails, the
    // raw type name is used. typeid looks at the object's real class, so a window is found by its
    // most derived class, not by a base.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(*node).name();
}

// A node's own flag is not enough: a visible button in a hidden panel is not shown. Every parent
// up to the root must be visible, and the node itself must be running.
bool shownInTree(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isRunning();
}

// The index-th (from 1) shown node under node (depth first) whose class is named so; index counts down.
engine::Node* findWindow(engine::Node* node, const std::string& name, int& index) {
    if (!node) return nullptr;
    // The count goes down last, after name and visibility, so a hidden window uses up no number:
    // with shown, hidden, shown, index 2 finds the third. The reference carries the count from one
    // subtree to the next.
    if (typeNameOf(node) == name && shownInTree(node) && --index == 0) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findWindow(child, name, index)) return found;
    return nullptr;
}

// Finds a control by what it would call on touch-up-inside, as controls carry no handler name to
// search for. Visibility is not checked here; tapButton does that, so it can wait for a button
// that is still hidden.
engine::Control* findControl(engine::Node* node, const engine::Ref* target, engine::SEL_CCControlHandler action) {
    if (auto* control = dynamic_cast<engine::Control*>(node);
        control && control->hasTargetWithAction(target, action, engine::kControlEventTouchUpInside))
        return control;
    for (engine::Node* child : node->getChildren())
        if (engine::Control* found = findControl(child, target, action)) return found;
    return nullptr;
}

// The first shown node of that tag under node, itself left out.
engine::Node* findTagged(engine::Node* node, int tag) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag && shownInTree(child)) return child;
        if (engine::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

// The first shown table under the node, depth first. Where several pages each hold a table, the
// ones on hidden pages are passed over.
engine::TableView* findTable(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* table = dynamic_cast<engine::TableView*>(child); table && shownInTree(table)) return table;
        if (engine::TableView* found = findTable(child)) return found;
    }
    return nullptr;
}

// The point is in the node's own space, so the anchor plays no part: a node of 200 by 80 gives
// (100, 40), which the conversion then carries through the parents to the world.
engine::Point centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// A real touch at the centre of the node, so a box or panel over it takes the tap as it would a finger.
void touchCentre(engine::Node* node) {
    const engine::Point world = centreOf(node);
    engine::InputDriver::tap(world.x, world.y);
}

// Puts a finger down at p; returns the handlers that claimed it.
std::vector<engine::TargetedTouchDelegate*> press(const engine::Point& p) {
    // Each touch of the script uses finger 0, so a press must be ended or cancelled before the
    // next one. The claimers have to be read while the finger is down; without a dispatcher or a
    // touch the list is empty, which reads as "nobody took it".
    engine::InputDriver::touchBegan(0, p.x, p.y);
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    engine::Touch* touch = dispatcher ? dispatcher->findTouch(0) : nullptr;
    return touch ? dispatcher->claimersOf(touch) : std::vector<engine::TargetedTouchDelegate*>{};
}

// Whether the node, or a node under it, claimed the touch.
bool claimedWithin(const std::vector<engine::TargetedTouchDelegate*>& claimers, const engine::Node* node) {
    // Climbs from each claimer to the root. A claim by a button inside a panel counts for the
    // panel, but a claim by the panel does not count for the button. A claimer that is no node
    // matches nothing.
    for (engine::TargetedTouchDelegate* claimer : claimers)
        for (auto* n = dynamic_cast<engine::Node*>(claimer); n; n = n->getParent())
            if (n == node) return true;
    return false;
}

// Who took a touch, for the trace: the first claimer by class, or that nobody did.
std::string takenBy(const std::vector<engine::TargetedTouchDelegate*>& claimers) {
    if (claimers.empty()) return "no node took the touch";
    auto* node = dynamic_cast<engine::Node*>(claimers.front());
    std::string text = "the touch was taken by " + (node ? typeNameOf(node) : std::string("a handler that is no node"));
    if (node && node->getParent()) text += " in " + typeNameOf(node->getParent());
    return text;
}

// The whole text must be a finite number of at least 0: "1.5" passes, while "1.5s", "-1", "inf"
// and an empty text fail.
bool parseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

// A distance that may be negative, e.g. a drag's way.
bool parseOffset(const std::string& text, float& out) {
    // from_chars takes a minus sign but no plus sign, so "-40" passes and "+40" fails.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

template <class T>
bool parseWhole(const std::string& text, T& out) {
    // The range follows T: for a 32-bit unsigned value both "-1" and "4294967296" fail instead of
    // wrapping round.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string windowOf(const HostScriptStep& s) {
    return s.index == 1 ? s.window : s.window + "#" + std::to_string(s.index);
}

// The step as it appears in the trace and in messages. hideText keeps typed text out of them;
// callers that do not have the edit box at hand, and so cannot tell whether it takes a password,
// pass true.
std::string describe(const HostScriptStep& s, bool hideText) {
    using Kind = HostScriptStep::Kind;
    std::ostringstream out;
    switch (s.kind) {
        case Kind::Tap: return "tap " + windowOf(s) + " " + s.name;
        case Kind::TapIf: return "tap-if " + windowOf(s) + " " + s.name;
        case Kind::Hold: out << "hold " << windowOf(s) << " " << s.name << " " << s.seconds << " s"; return out.str();
        case Kind::TapTag: return "tap-tag " + windowOf(s) + " " + std::to_string(s.number);
        case Kind::TapCell: return "tap-cell " + windowOf(s) + " " + std::to_string(s.number);
        case Kind::Touch: return "touch " + windowOf(s);
        case Kind::Drag: out << "drag " << windowOf(s) << " " << s.dx << " " << s.dy; return out.str();
        case Kind::Type:
            return "type " + windowOf(s) + " " + s.name + " " +
                   (hideText ? "(" + std::to_string(s.text.size()) + " characters, hidden)" : "\"" + s.text + "\"");
        case Kind::Back: return "back";
        case Kind::Shake: return "shake";
        case Kind::Random:
            out << "random";
            for (std::uint32_t v : s.values) out << " " << v;
            return out.str();
        case Kind::Wait: out << "wait " << s.seconds << " s"; return out.str();
        case Kind::WaitShown: return "wait-shown " + windowOf(s);
        case Kind::WaitClosed: return "wait-closed " + windowOf(s);
        case Kind::Platform:
            out << "platform " << s.name << " " << s.text << " after " << s.seconds << " s";
            return out.str();
        case Kind::Fault: return "fault " + s.name + " (set on the server at the start)";
        // Session and user ids are credentials: only that they were given.
        case Kind::PlatformSession:
            return std::string("platform-session (") + (s.window.empty() ? "session id" : "session and user id") +
                   ", not shown)";
    }
    return "";
}

// Readings of a shake: back and forth three times, well past what holding the phone gives, so a window that
// wants five strong readings in a row of them sees one.
constexpr double kShake[][3] = {{2.5, 0.3, -1.0},   {-2.5, -0.3, -1.0}, {2.5, 0.3, -1.0},
                                {-2.5, -0.3, -1.0}, {2.5, 0.3, -1.0},   {-2.5, -0.3, -1.0}};

}  // namespace

// The whole file is checked before a step is played. The first bad line ends the load with the
// path, the line number and the reason, and the steps read so far are dropped.
std::optional<HostScript> HostScript::load(const std::string& path, int channel, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    HostScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Editors on other systems start a file with a byte-order mark and end lines with CR LF.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (line.ends_with('\r')) line.pop_back();
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        // A comment starts with a "#" that begins a word; WINDOW#K keeps its own.
        for (std::size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1))
            if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
                // In "tap Shop#2 onBuy # note" the first "#" follows a letter and stays, and the
                // line is cut at the second. This holds for the text of a type step as well.
                line.erase(hash);
                break;
            }
        std::istringstream words(line);
        std::string word;
        // Blank and comment lines make no step but are still counted, so line numbers in messages
        // match the file.
        if (!(words >> word)) continue;
        bool thisChannel = true;
        if (word == "channel") {
            std::string n;
            words >> n;
            // The colon must touch the number, as in "channel 1: back"; "channel 1 : back" is
            // refused.
            if (n.empty() || n.back() != ':') return fail("\"channel\" wants a number and a colon, e.g. channel 1:");
            n.pop_back();
            const bool negated = !n.empty() && n.front() == '!';
            if (negated) n.erase(0, 1);
            int value = 0;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
            if (ec != std::errc() || end != n.data() + n.size()) return fail("not a channel number: " + n);
            // "channel !2:" on channel 1 compares unequal, and unequal differs from negated, so
            // the step is kept. On channel 2 both sides are true and the step is left out.
            thisChannel = (value == channel) != negated;
            if (!(words >> word)) return fail("a step must follow the channel");
        }
        HostScriptStep step;
        step.line = number;
        // WINDOW or WINDOW#K.
        auto readWindow = [&]() {
            std::string token;
            if (!(words >> token)) return false;
            // "Shop#2" gives index 2 and the window "Shop"; "Shop#0" and "Shop#" are refused.
            if (auto hash = token.find('#'); hash != std::string::npos) {
                if (!parseWhole(token.substr(hash + 1), step.index) || step.index < 1) return false;
                token.resize(hash);
            }
            step.window = token;
            return !token.empty();
        };
        using Kind = HostScriptStep::Kind;
        const std::string windowHelp = " (WINDOW or WINDOW#K, K from 1)";
        if (word == "tap" || word == "tap-if") {
            step.kind = word == "tap" ? Kind::Tap : Kind::TapIf;
            if (!readWindow() || !(words >> step.name))
                return fail(word + " wants a window and a handler" + windowHelp);
        } else if (word == "hold") {
            step.kind = Kind::Hold;
            std::string value;
            if (!readWindow() || !(words >> step.name >> value) || !parseNumber(value, step.seconds))
                return fail("hold wants a window, a handler and a number of seconds" + windowHelp);
        } else if (word == "tap-tag" || word == "tap-cell") {
            // A tag may be negative, but a cell number may not, because it is cast to unsigned
            // when the step is played.
            step.kind = word == "tap-tag" ? Kind::TapTag : Kind::TapCell;
            std::string value;
            if (!readWindow() || !(words >> value) || !parseWhole(value, step.number) ||
                (step.kind == Kind::TapCell && step.number < 0))
                return fail(word +
                            (step.kind == Kind::TapTag ? " wants a window and a tag (a number)"
                                                       : " wants a window and a cell number (from 0)") +
                            windowHelp);
        } else if (word == "type") {
            step.kind = Kind::Type;
            if (!readWindow() || !(words >> step.name))
                return fail("type wants a window, a box and a text" + windowHelp);
            // The text is the rest of the line, so it may hold spaces: "Ann Lee  " is typed as
            // "Ann Lee". Blanks before and spaces after it are dropped, and a missing text stays
            // empty and is refused below.
            std::getline(words >> std::ws, step.text);
            while (!step.text.empty() && step.text.back() == ' ') step.text.pop_back();
            if (step.text.empty()) return fail("type wants a text");
        } else if (word == "back") {
            step.kind = Kind::Back;
        } else if (word == "shake") {
            step.kind = Kind::Shake;
        } else if (word == "random") {
            step.kind = Kind::Random;
            std::string value;
            while (words >> value) {
                std::uint32_t v = 0;
                if (!parseWhole(value, v))
                    return fail("random wants whole numbers from 0 to 4294967295, got: " + value);
                step.values.push_back(v);
            }
            if (step.values.empty()) return fail("random wants at least one number");
        } else if (word == "wait") {
            std::string value;
            if (!(words >> value) || !parseNumber(value, step.seconds)) return fail("wait wants a number of seconds");
        } else if (word == "touch") {
            step.kind = Kind::Touch;
            if (!readWindow()) return fail("touch wants a window" + windowHelp);
        } else if (word == "drag") {
            step.kind = Kind::Drag;
            std::string x, y;
            if (!readWindow() || !(words >> x >> y) || !parseOffset(x, step.dx) || !parseOffset(y, step.dy))
                return fail("drag wants a window and a way in design units, DX DY" + windowHelp);
        } else if (word == "wait-shown" || word == "wait-closed") {
            step.kind = word == "wait-shown" ? Kind::WaitShown : Kind::WaitClosed;
            if (!readWindow()) return fail(word + " wants a window" + windowHelp);
        } else if (word == "platform") {
            step.kind = Kind::Platform;
            if (!(words >> step.name >> step.text)) return fail("platform wants a message and an answer");
            // The two names listed here are refused even when isChannelMessage accepts them.
            // "replace_icon" is let through separately below, since its answer goes to a queue of
            // its own.
            const bool channelAnswer = platform::ChannelPlatform::isChannelMessage(step.name) &&
                                       step.name != "dreskpay" && step.name != "exitDreskSdk";
            if (!channelAnswer && step.name != "replace_icon")
                return fail("not a platform message with an answer: " + step.name);
            if (step.text != "success" && step.text != "failure" && step.text != "cancel")
                return fail("the answer is success, failure or cancel");
            // Set before the optional number is read, so leaving the number out keeps the default
            // delay.
            step.seconds = platform::ChannelPlatform::kDefaultDelay;
            std::string value;
            if ((words >> value) && !parseNumber(value, step.seconds))
                return fail("platform wants a number of seconds");
        } else if (word == "platform-session") {
            step.kind = Kind::PlatformSession;
            // name: the session id; window: the user id, when given.
            if (!(words >> step.name)) return fail("platform-session wants a session id");
            // A failed read leaves window empty, and that later tells setSession that no user id
            // was given.
            words >> step.window;
        } else if (word == "fault") {
            step.kind = Kind::Fault;
            const auto& known = knownFaults();
            // Checked against the list at load time, so a misspelt fault stops the script here
            // instead of being traced later as if it were in force.
            if (!(words >> step.name) || std::find(known.begin(), known.end(), step.name) == known.end()) {
                std::string names;
                for (const std::string& k : known) names += (names.empty() ? "" : ", ") + k;
                return fail("fault wants one of " + names);
            }
        } else {
            return fail("unknown step: " + HostTrace::shorten(word));
        }
        std::string extra;
        // Leftover words are an error: "wait 3 5" does not load as a wait of 3 s. A type step has
        // already taken the rest of its line.
        if (step.kind != Kind::Type && (words >> extra)) return fail("unexpected: " + extra);
        // A line for another channel is left out only now, after its full check, so a mistake in
        // it is reported whichever channel the game runs as.
        if (thisChannel) script.m_steps.push_back(std::move(step));
    }
    return script;
}

const std::vector<std::string>& HostScript::knownFaults() {
    static const std::vector<std::string> names = {"gate-refused", "pack-cut", "load-refused"};
    return names;
}

// Faults must be in place before the game talks to the server, so they are collected from all
// steps at once. When their turn comes in play they are only traced.
std::vector<std::string> HostScript::faults() const {
    std::vector<std::string> out;
    for (const HostScriptStep& step : m_steps)
        if (step.kind == HostScriptStep::Kind::Fault) out.push_back(step.name);
    return out;
}

// index is a copy, so the counting down in findWindow leaves the step's own index as it was for
// the next try.
engine::Node* HostScript::shownWindow(const std::string& name, int index) {
    return findWindow(engine::Director::getInstance()->getRunningScene(), name, index);
}

void HostScript::play(double now) {
    // Steps that finish at once are played one after another within a single call; the loop is
    // left at the first step that has to wait. A step that gives up returns false as well, so the
    // index is not moved past the end.
    while (!finished()) {
        // A negative start means that the step has not been tried yet. The clock of a step thus
        // runs from its first try, not from the start of the script.
        if (m_stepStart < 0) m_stepStart = now;
        if (!tryStep(m_steps[m_next], now)) return;
        ++m_next;
        m_stepStart = -1;
    }
    if (!m_gaveUp && !m_toldFinished) {
        // play may be called again after the end, so the flag keeps this line from being written
        // twice.
        m_toldFinished = true;
        HostTrace::get().line("script", "finished: every step played (" + std::to_string(m_steps.size()) + ")");
    }
}

std::string HostScript::position() const {
    // This test must come before the indexing below, because m_next equals the number of steps
    // once the script is over.
    if (finished()) return m_gaveUp ? "a step that gave up" : "its end";
    const HostScriptStep& step = m_steps[m_next];
    return "line " + std::to_string(step.line) + ": " + describe(step, true);
}

bool HostScript::giveUp(const HostScriptStep& step, const std::string& why) {
    HostTrace::get().line("script", "line " + std::to_string(step.line) + ": " + describe(step, true) + ": " + why +
                                        "; the script stops");
    // A finger that is still down from a hold or a drag is cancelled rather than lifted, so that
    // giving up does not count as a tap on what lies under it.
    if (m_holdUntil >= 0) engine::InputDriver::touchCancelled(0, m_holdX, m_holdY);
    m_holdUntil = -1;
    if (m_dragMoves >= 0) engine::InputDriver::touchCancelled(0, m_dragX, m_dragY);
    m_dragMoves = -1;
    m_gaveUp = true;
    // Moving to the end makes the script count as finished. The false returned below lets callers
    // write "return giveUp(...)" and tells play that the step did not succeed.
    m_next = m_steps.size();
    return false;
}

bool HostScript::tapButton(const HostScriptStep& step, engine::Node* window, double now) {
    HostTrace& trace = HostTrace::get();
    const std::string where = "line " + std::to_string(step.line) + ": ";
    using Kind = HostScriptStep::Kind;
    // The second part of a hold, which must come first because tryStep passes a null window here.
    // A hold of 2 s pressed at 10 returns false until 12, then lifts the finger at the point where
    // it was pressed.
    if (m_holdUntil >= 0) {
        if (now < m_holdUntil) return false;
        engine::InputDriver::touchEnded(0, m_holdX, m_holdY);
        m_holdUntil = -1;
        trace.line("script", where + describe(step, false) + ": lifted");
        return true;
    }
    auto* resolver = dynamic_cast<engine::SelectorResolver*>(window);
    // The window itself translates the handler's name, by the same call that serves its layout.
    // The result is the key by which findControl recognises the button.
    engine::SEL_CCControlHandler action =
        resolver ? resolver->onResolveCCBCCControlSelector(window, step.name.c_str()) : nullptr;
    // A name the window does not know ends the script at once, since waiting would not bring the
    // handler.
    if (!action) return giveUp(step, windowOf(step) + " has no handler " + step.name);
    engine::Control* control = findControl(window, window, action);
    const bool shown = control && shownInTree(control);
    // A shown but disabled button is not waited for: tap and hold give up, and tap-if skips the
    // step.
    if (shown && !control->isEnabled()) {
        if (step.kind != Kind::TapIf) return giveUp(step, "the button is disabled");
        trace.line("script", where + describe(step, false) + ": disabled, skipped");
        return true;
    }
    if (!shown) {
        if (step.kind == Kind::TapIf) {
            trace.line("script", where + describe(step, false) + ": not shown, skipped");
            return true;
        }
        // tap and hold keep trying for a button that is still hidden, for instance while a window
        // opens, until the step has used up its time.
        if (now - m_stepStart >= kStepTimeout)
            return giveUp(step, "its button was not shown in " + std::to_string(int(kStepTimeout)) + " s");
        return false;
    }
    trace.line("script", where + describe(step, false));
    const engine::Point at = centreOf(control);
    const auto claimers = press(at);
    // Something over the button, such as a message box, may have taken the touch. It is then
    // cancelled so that the other node is not tapped by mistake, and the trace names who took it.
    if (!claimedWithin(claimers, control)) {
        engine::InputDriver::touchCancelled(0, at.x, at.y);
        return giveUp(step, takenBy(claimers));
    }
    // The finger stays down and the step stays current; later calls go to the branch at the top
    // until the time is reached.
    if (step.kind == Kind::Hold) {
        m_holdUntil = now + step.seconds;
        m_holdX = at.x;
        m_holdY = at.y;
        return false;
    }
    engine::InputDriver::touchEnded(0, at.x, at.y);
    return true;
}

// Moves of a drag, one a frame: enough for a pan to follow the finger as it would a player's.
constexpr int kDragMoves = 10;

bool HostScript::drag(const HostScriptStep& step, engine::Node* window) {
    const std::string where = "line " + std::to_string(step.line) + ": ";
    // The first call only presses. m_dragMoves is -1 without a drag, 0 after the press and then
    // the number of moves sent, so the window is needed here and may be null on later calls.
    if (m_dragMoves < 0) {
        const engine::Point at = centreOf(window);
        const auto claimers = press(at);
        // A swallowing handler outside the window (a figure, a box) would keep the drag from it.
        engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
        for (engine::TargetedTouchDelegate* claimer : claimers)
            if (dispatcher->swallows(claimer) && !claimedWithin({claimer}, window)) {
                engine::InputDriver::touchCancelled(0, at.x, at.y);
                return giveUp(step, takenBy({claimer}));
            }
        HostTrace::get().line("script", where + describe(step, false));
        m_dragMoves = 0;
        m_dragX = at.x;
        m_dragY = at.y;
        return false;
    }
    ++m_dragMoves;
    // Each position is worked out from the start, so rounding does not add up. With dx 100 the
    // first move is at 10, the second at 20 and the tenth at 100, where the same call also lifts
    // the finger.
    const float part = static_cast<float>(m_dragMoves) / kDragMoves;
    const float x = m_dragX + step.dx * part, y = m_dragY + step.dy * part;
    engine::InputDriver::touchMoved(0, x, y);
    if (m_dragMoves < kDragMoves) return false;
    engine::InputDriver::touchEnded(0, x, y);
    m_dragMoves = -1;
    return true;
}

bool HostScript::tryStep(const HostScriptStep& step, double now) {
    HostTrace& trace = HostTrace::get();
    using Kind = HostScriptStep::Kind;
    const std::string where = "line " + std::to_string(step.line) + ": ";
    // The steps handled here need no window. The others fall through to the search for their
    // window below.
    switch (step.kind) {
        case Kind::Wait:
            if (now - m_stepStart < step.seconds) return false;
            trace.line("script", where + describe(step, false));
            return true;
        case Kind::Back:
            trace.line("script", where + describe(step, false));
            engine::InputDriver::backKey();
            return true;
        case Kind::Shake:
            trace.line("script", where + describe(step, false));
            // All six readings are sent within this one call, not spread over frames.
            for (const auto& r : kShake) engine::InputDriver::accelerate(r[0], r[1], r[2]);
            return true;
        case Kind::Random:
            trace.line("script", where + describe(step, false));
            engine::Random::scriptNext(step.values);
            return true;
        case Kind::Fault: trace.line("script", where + describe(step, false)); return true;
        case Kind::Platform:
        case Kind::PlatformSession: {
            trace.line("script", where + describe(step, false));
            // Without a platform side attached, the step is traced and counts as played, but
            // nothing is queued.
            if (!m_java) return true;
            if (step.kind == Kind::PlatformSession) {
                m_java->channel().setSession({step.name, step.window, !step.window.empty()});
                return true;
            }
            using Outcome = platform::ChannelAnswer::Outcome;
            // load lets only three words through, so what is neither success nor failure is
            // cancel.
            const Outcome outcome = step.text == "success"   ? Outcome::Success
                                    : step.text == "failure" ? Outcome::Failure
                                                             : Outcome::Cancel;
            if (step.name == "replace_icon") m_java->queuePictureAnswers({{outcome, step.seconds}});
            else m_java->channel().queueAnswers(step.name, {{outcome, step.seconds}});
            return true;
        }
        default: break;
    }
    // A hold under way finishes on its own window, even when another of its class came meanwhile.
    if (step.kind == Kind::Hold && m_holdUntil >= 0) return tapButton(step, nullptr, now);
    if (step.kind == Kind::Drag && m_dragMoves >= 0) return drag(step, nullptr);

    // Looked up afresh on each try. No window pointer is kept between calls, so a window that
    // closes while a step waits leaves nothing dangling.
    engine::Node* window = shownWindow(step.window, step.index);
    if (step.kind == Kind::WaitShown && window) {
        trace.line("script", where + describe(step, false));
        return true;
    }
    // Also true when the window has not been shown at all, so a script that expects it to open
    // first needs a wait-shown before this. With "#2" it is enough that fewer than two are shown.
    if (step.kind == Kind::WaitClosed && !window) {
        trace.line("script", where + describe(step, false));
        return true;
    }
    if (window) {
        switch (step.kind) {
            case Kind::Touch:
                trace.line("script", where + describe(step, false));
                touchCentre(window);
                return true;
            case Kind::Drag: return drag(step, window);
            case Kind::Type: {
                auto* named = dynamic_cast<NamedEditBoxes*>(window);
                engine::EditBox* box = named ? named->editBoxNamed(step.name) : nullptr;
                // A box that is missing, hidden or disabled is not an error yet: the step falls to
                // the time limit at the end and is tried again.
                if (box && shownInTree(box) && box->isEnabled()) {
                    // Text for a password box is traced only by its length.
                    const bool hidden = box->getInputFlag() == engine::EditBoxInputFlag::Password;
                    trace.line("script", where + describe(step, hidden));
                    // The touch has to come before the typing, because typeText names no box. If
                    // the text is refused, that is traced and the script goes on.
                    touchCentre(box);
                    if (!engine::InputDriver::typeText(step.text) || !engine::InputDriver::pressReturn())
                        trace.line("script", where + "the box did not take the text");
                    return true;
                }
                break;
            }
            case Kind::Tap:
            case Kind::TapIf:
            case Kind::Hold: return tapButton(step, window, now);
            case Kind::TapTag:
                if (engine::Node* node = findTagged(window, step.number)) {
                    // The touch may close the window that holds the node (a close button).
                    engine::RefPtr<engine::Node> held(node);
                    auto* control = dynamic_cast<engine::Control*>(node);
                    if (control && !control->isEnabled()) return giveUp(step, "the button is disabled");
                    const engine::Point at = centreOf(node);
                    const auto claimers = press(at);
                    // Only for a button must the touch land on the node itself. For another node,
                    // such as a picture served by the layer around it, any claimer is accepted and
                    // named in the trace.
                    if (control && !claimedWithin(claimers, control)) {
                        engine::InputDriver::touchCancelled(0, at.x, at.y);
                        return giveUp(step, takenBy(claimers));
                    }
                    engine::InputDriver::touchEnded(0, at.x, at.y);
                    // A node that is no button may be served by a layer around it: say which took the touch.
                    trace.line("script", where + describe(step, false) + " (" + typeNameOf(node) +
                                             (control || claimers.empty() ? "" : "; " + takenBy(claimers)) + ")");
                    return true;
                }
                break;
            case Kind::TapCell: {
                engine::TableView* table = findTable(window);
                // The cast relies on load having refused negative numbers. Without a table or a
                // cell of that number the step waits like one whose window is not shown.
                engine::TableViewCell* cell = table ? table->cellAtIndex(static_cast<unsigned>(step.number)) : nullptr;
                if (cell && shownInTree(cell)) {
                    const engine::Point at = centreOf(cell);
                    const auto claimers = press(at);
                    // The claim is checked against the table, not the cell, so the step also
                    // accepts a touch that the table takes on behalf of its cells.
                    if (!claimedWithin(claimers, table)) {
                        engine::InputDriver::touchCancelled(0, at.x, at.y);
                        return giveUp(step, takenBy(claimers));
                    }
                    engine::InputDriver::touchEnded(0, at.x, at.y);
                    trace.line("script", where + describe(step, false));
                    return true;
                }
                break;
            }
            default: break;
        }
    }
    // Reached when the window is not shown; with a window, tapButton has already answered. tap-if
    // does not wait, so a script that needs the window to appear must wait for it beforehand.
    if (step.kind == Kind::TapIf) {
        trace.line("script", where + describe(step, false) + ": not shown, skipped");
        return true;
    }
    // One limit for everything that can still be waiting here: a window, box, tag or cell that has
    // not appeared, or a window that has not closed. Until then, false keeps the step current.
    if (now - m_stepStart >= kStepTimeout)
        return giveUp(step, "gave up after " + std::to_string(int(kStepTimeout)) + " s");
    return false;
}
