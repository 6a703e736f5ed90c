// Scripted input for the desktop host: taps, typing and waits, played step by step as windows show.
#include "HostScript.h"

#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "HostTrace.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "platform/ChannelPlatform.h"
#include "shell/hub/NamedEditBoxes.h"

namespace {

std::string typeNameOf(const engine::Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(*node).name();
}

bool shownInTree(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->isRunning();
}

// The first shown node of the running scene (depth first) whose class is named so.
engine::Node* findWindow(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (typeNameOf(node) == name && shownInTree(node)) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findWindow(child, name)) return found;
    return nullptr;
}

engine::Node* shownWindow(const std::string& name) {
    return findWindow(engine::Director::getInstance()->getRunningScene(), name);
}

engine::Control* findControl(engine::Node* node, const engine::Ref* target, engine::SEL_CCControlHandler action) {
    if (auto* control = dynamic_cast<engine::Control*>(node);
        control && control->hasTargetWithAction(target, action, engine::kControlEventTouchUpInside))
        return control;
    for (engine::Node* child : node->getChildren())
        if (engine::Control* found = findControl(child, target, action)) return found;
    return nullptr;
}

// A real touch at the centre of the node, so a box or panel over it takes the tap as it would a finger.
void touchCentre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Point world = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    engine::InputDriver::tap(world.x, world.y);
}

bool parseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

std::string describe(const HostScriptStep& s, bool hideText) {
    switch (s.kind) {
        case HostScriptStep::Kind::Tap: return "tap " + s.window + " " + s.name;
        case HostScriptStep::Kind::TapIf: return "tap-if " + s.window + " " + s.name;
        case HostScriptStep::Kind::Touch: return "touch " + s.window;
        case HostScriptStep::Kind::Type:
            return "type " + s.window + " " + s.name + " " +
                   (hideText ? "(" + std::to_string(s.text.size()) + " characters, hidden)" : "\"" + s.text + "\"");
        case HostScriptStep::Kind::Wait: {
            std::ostringstream out;
            out << "wait " << s.seconds << " s";
            return out.str();
        }
        case HostScriptStep::Kind::WaitShown: return "wait-shown " + s.window;
        case HostScriptStep::Kind::WaitClosed: return "wait-closed " + s.window;
        case HostScriptStep::Kind::Platform: {
            std::ostringstream out;
            out << "platform " << s.name << " " << s.text << " after " << s.seconds << " s";
            return out.str();
        }
        // Session and user ids are credentials: only that they were given.
        case HostScriptStep::Kind::PlatformSession:
            return std::string("platform-session (") + (s.window.empty() ? "session id" : "session and user id") +
                   ", not shown)";
    }
    return "";
}

}  // namespace

std::optional<HostScript> HostScript::load(const std::string& path, int channel, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    HostScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        bool thisChannel = true;
        if (word == "channel") {
            std::string n;
            words >> n;
            if (n.empty() || n.back() != ':') return fail("\"channel\" wants a number and a colon, e.g. channel 1:");
            n.pop_back();
            const bool negated = !n.empty() && n.front() == '!';
            if (negated) n.erase(0, 1);
            int value = 0;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
            if (ec != std::errc() || end != n.data() + n.size()) return fail("not a channel number: " + n);
            thisChannel = (value == channel) != negated;
            if (!(words >> word)) return fail("a step must follow the channel");
        }
        HostScriptStep step;
        step.line = number;
        if (word == "tap" || word == "tap-if") {
            step.kind = word == "tap" ? HostScriptStep::Kind::Tap : HostScriptStep::Kind::TapIf;
            if (!(words >> step.window >> step.name)) return fail(word + " wants a window and a handler");
        } else if (word == "type") {
            step.kind = HostScriptStep::Kind::Type;
            if (!(words >> step.window >> step.name)) return fail("type wants a window, a box and a text");
            std::getline(words >> std::ws, step.text);
            while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r')) step.text.pop_back();
            if (step.text.empty()) return fail("type wants a text");
        } else if (word == "wait") {
            std::string value;
            if (!(words >> value) || !parseNumber(value, step.seconds)) return fail("wait wants a number of seconds");
        } else if (word == "touch") {
            step.kind = HostScriptStep::Kind::Touch;
            if (!(words >> step.window)) return fail("touch wants a window");
        } else if (word == "wait-shown" || word == "wait-closed") {
            step.kind = word == "wait-shown" ? HostScriptStep::Kind::WaitShown : HostScriptStep::Kind::WaitClosed;
            if (!(words >> step.window)) return fail(word + " wants a window");
        } else if (word == "platform") {
            step.kind = HostScriptStep::Kind::Platform;
            if (!(words >> step.name >> step.text)) return fail("platform wants a message and an answer");
            if (!platform::ChannelPlatform::isChannelMessage(step.name) || step.name == "dreskpay" ||
                step.name == "exitDreskSdk")
                return fail("not a channel message with an answer: " + step.name);
            if (step.text != "success" && step.text != "failure" && step.text != "cancel")
                return fail("the answer is success, failure or cancel");
            step.seconds = platform::ChannelPlatform::kDefaultDelay;
            std::string value;
            if ((words >> value) && !parseNumber(value, step.seconds))
                return fail("platform wants a number of seconds");
        } else if (word == "platform-session") {
            step.kind = HostScriptStep::Kind::PlatformSession;
            // name: the session id; window: the user id, when given.
            if (!(words >> step.name)) return fail("platform-session wants a session id");
            words >> step.window;
        } else {
            return fail("unknown step: " + word);
        }
        std::string extra;
        if (step.kind != HostScriptStep::Kind::Type && (words >> extra)) return fail("unexpected: " + extra);
        if (thisChannel) script.m_steps.push_back(std::move(step));
    }
    return script;
}

void HostScript::play(double now) {
    while (!finished()) {
        if (m_stepStart < 0) m_stepStart = now;
        if (!tryStep(m_steps[m_next], now)) return;
        ++m_next;
        m_stepStart = -1;
    }
}

bool HostScript::tryStep(const HostScriptStep& step, double now) {
    HostTrace& trace = HostTrace::get();
    using Kind = HostScriptStep::Kind;
    const std::string where = "line " + std::to_string(step.line) + ": ";
    if (step.kind == Kind::Wait) {
        if (now - m_stepStart < step.seconds) return false;
        trace.line("script", where + describe(step, false));
        return true;
    }
    if (step.kind == Kind::Platform || step.kind == Kind::PlatformSession) {
        trace.line("script", where + describe(step, false));
        if (!m_channel) return true;
        if (step.kind == Kind::PlatformSession) {
            m_channel->setSession({step.name, step.window, !step.window.empty()});
            return true;
        }
        using Outcome = platform::ChannelAnswer::Outcome;
        const Outcome outcome = step.text == "success"   ? Outcome::Success
                                : step.text == "failure" ? Outcome::Failure
                                                         : Outcome::Cancel;
        m_channel->queueAnswers(step.name, {{outcome, step.seconds}});
        return true;
    }
    engine::Node* window = shownWindow(step.window);
    if (step.kind == Kind::WaitClosed ? window == nullptr : window != nullptr) {
        if (step.kind == Kind::WaitShown || step.kind == Kind::WaitClosed) {
            trace.line("script", where + describe(step, false));
            return true;
        }
        if (step.kind == Kind::Touch) {
            trace.line("script", where + describe(step, false));
            touchCentre(window);
            return true;
        }
        if (step.kind == Kind::Type) {
            auto* named = dynamic_cast<NamedEditBoxes*>(window);
            engine::EditBox* box = named ? named->editBoxNamed(step.name) : nullptr;
            if (box && shownInTree(box) && box->isEnabled()) {
                const bool hidden = box->getInputFlag() == engine::EditBoxInputFlag::Password;
                trace.line("script", where + describe(step, hidden));
                touchCentre(box);
                if (!engine::InputDriver::typeText(step.text) || !engine::InputDriver::pressReturn())
                    trace.line("script", where + "the box did not take the text");
                return true;
            }
        } else {
            auto* resolver = dynamic_cast<engine::SelectorResolver*>(window);
            engine::SEL_CCControlHandler action =
                resolver ? resolver->onResolveCCBCCControlSelector(window, step.name.c_str()) : nullptr;
            engine::Control* control = action ? findControl(window, window, action) : nullptr;
            if (!action) {
                trace.line("script", where + step.window + " has no handler " + step.name + "; the script stops");
                m_next = m_steps.size();
                return false;
            }
            if (control && shownInTree(control) && control->isEnabled()) {
                trace.line("script", where + describe(step, false));
                touchCentre(control);
                return true;
            }
        }
    }
    if (step.kind == Kind::TapIf) {
        trace.line("script", where + describe(step, false) + ": not shown, skipped");
        return true;
    }
    if (now - m_stepStart >= kStepTimeout) {
        trace.line("script", where + describe(step, true) + ": gave up after " + std::to_string(int(kStepTimeout)) +
                                 " s; the script stops");
        m_next = m_steps.size();
        return false;
    }
    return false;
}
