// Parsing of the host's options; every value is checked, so a typo stops the host with a clear message.
#include "HostOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Turns argv into a HostOptions value and prints nothing itself: the first bad option ends the
// parse with an empty result and a message for the caller to show. The number helpers accept a
// text only when it is used up to its end, so "12abc" fails instead of giving 12. Options are read
// from left to right, and a later value replaces an earlier one. Rules that tie two options
// together are checked after the loop, so their order on the command line does not matter.
bool parseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", so isfinite turns them away. Negative values are refused
// because the fields use a negative number for "not given"; zero is a valid time.
bool parseSeconds(std::string_view text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

// Splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. w and h may already be changed when this returns false, so the caller
// must drop them.
bool parseSize(std::string_view text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

// The text is a string literal, so the pointer stays valid for the whole run. The defaults it
// names, such as 1280x720 and channel 2, are repeated by hand from HostOptions and must be changed
// together with it.
const char* hostUsage() {
    return "usage: lumivane-host [options]\n"
           "  --size WxH              surface size in pixels (default 1280x720)\n"
           "  --seconds N             stop after N seconds of director time (status 1 when the script has steps left)\n"
           "  --fast                  step as fast as possible, the clock holding while the network works\n"
           "                          (default: real time, 60 frames a second)\n"
           "  --server URL            use this game server instead of the bundled test server\n"
           "  --trace-notifications   print every notification posted\n"
           "  --background-at S       send the application to the background at S seconds of host time\n"
           "  --foreground-at S       bring it back at S seconds (host time runs on in the background, director time "
           "does not)\n"
           "  --script FILE           play scripted input (taps, drags, typing, waits); see "
           "app/returning-player.script\n"
           "  --channel N             the channel id the game runs as (default 2; 1 logs in with an own account)\n"
           "  --new-account           the bundled server answers the first login as a new account (role creation "
           "next);\n"
           "                          see app/new-player.script\n"
           "  --stop-after-request NAME  stop once the bundled server has seen the game request NAME (e.g. getPlayer)\n"
           "  --exit-after-script     stop once the script has finished and its last step's effect has happened\n"
           "                          (a step that gives up always stops the host, with status 1)\n"
           "  --data DIR              the game's writable folder (default $XDG_DATA_HOME/lumivane, else\n"
           "                          ~/.lumivane: shared by every clone and run of this user); one host at a time\n"
           "  --fresh                 empty the writable folder first: a first install; only a new or empty\n"
           "                          folder, or one the host made, is emptied\n"
           "  --help                  this text\n"
           "exit status: 0 the run ended as asked; 1 it failed (a step gave up, the time ran out before the\n"
           "script's end, a trace line of kind error); 2 it could not start (bad options or script, the folder\n"
           "refused or in use); 130 Ctrl-C, 143 SIGTERM\n";
}

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as it stands and moves i past it, so the loop does not read it
        // as an option. A leading dash is no obstacle: "--seconds -3" reaches parseSeconds and
        // gets the message about seconds.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // Help does not end the parse, so a bad option after it still gives an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--new-account") {
            o.newAccount = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--exit-after-script") {
            o.exitAfterScript = true;
        } else if (arg == "--fresh") {
            o.fresh = true;
        } else if (arg == "--data") {
            if (!value(v)) return std::nullopt;
            // An empty dataDir stands for the default folder, so an empty argument, as from an
            // unset shell variable, would otherwise pick that folder silently.
            if (v.empty()) {
                error = "--data wants a folder";
                return std::nullopt;
            }
            o.dataDir = std::string(v);
        } else if (arg == "--trace-notifications") {
            o.traceNotifications = true;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT, e.g. 1280x720, got: " + std::string(v);
                return std::nullopt;
            }
        } else if (arg == "--seconds" || arg == "--background-at" || arg == "--foreground-at") {
            if (!value(v)) return std::nullopt;
            // The three times share one check; the reference decides which field the parsed number
            // lands in.
            double& target = arg == "--seconds"         ? o.seconds
                             : arg == "--background-at" ? o.backgroundAt
                                                        : o.foregroundAt;
            if (!parseSeconds(v, target)) {
                error = std::string(arg) + " wants a number of seconds, got: " + std::string(v);
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!value(v)) return std::nullopt;
            o.scriptPath = std::string(v);
        } else if (arg == "--channel") {
            if (!value(v)) return std::nullopt;
            // parseInt accepts a minus sign, so "-1" is stopped by the second test.
            if (!parseInt(v, o.channel) || o.channel < 0) {
                error = "--channel wants a channel id (a number), got: " + std::string(v);
                return std::nullopt;
            }
        } else if (arg == "--stop-after-request") {
            if (!value(v)) return std::nullopt;
            // An empty name is how the options say that no such stop was asked for.
            if (v.empty()) {
                error = "--stop-after-request wants a request name, e.g. getPlayer";
                return std::nullopt;
            }
            o.stopAfterRequest = std::string(v);
        } else if (arg == "--server") {
            if (!value(v)) return std::nullopt;
            if (!(v.starts_with("http://") || v.starts_with("https://")) || v.size() <= 8) {
                error = "--server wants an http:// or https:// URL, got: " + std::string(v);
                return std::nullopt;
            }
            // However many slashes end the URL, they are all dropped.
            o.serverUrl = std::string(v);
            while (o.serverUrl.ends_with('/')) o.serverUrl.pop_back();
        } else {
            error = "unknown option: " + std::string(arg);
            return std::nullopt;
        }
    }
    // Without a script there is no last step that could end the run.
    if (o.exitAfterScript && o.scriptPath.empty()) {
        error = "--exit-after-script needs --script";
        return std::nullopt;
    }
    // parseSeconds lets no negative number through, so the sign alone tells whether an option was
    // given; "--background-at 0" counts as given.
    if (o.foregroundAt >= 0 && o.backgroundAt < 0) {
        error = "--foreground-at needs --background-at";
        return std::nullopt;
    }
    // The check above has made sure that both times are set here. Equal times are refused too, so
    // 5 and 5 fail while 5 and 5.5 pass.
    if (o.foregroundAt >= 0 && o.foregroundAt <= o.backgroundAt) {
        error = "--foreground-at must come after --background-at";
        return std::nullopt;
    }
    return o;
}
