// Records the game requests the HTTP client delivers (answered or failed), with their JSON parameters, for tests without a server.
#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/HttpClient.h"
#include "support/Pump.h"

namespace testsupport {

class SentRequests {
public:
    SentRequests() {
        engine::HttpClient::setDeliveryObserver(
            [this](const engine::HttpRequest* request, const engine::HttpResponse*) {
                m_sent.emplace_back(request->getTag(), jsonField(request->getRequestData()));
            });
    }
    ~SentRequests() { engine::HttpClient::setDeliveryObserver(nullptr); }
    SentRequests(const SentRequests&) = delete;
    SentRequests& operator=(const SentRequests&) = delete;

    // Delivers until a request of that name came back (a failed transfer comes back too).
    bool waitFor(const std::string& name) {
        return pumpUntil([&] { return count(name) > 0; }, 10, 0);
    }
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& [tag, params] : m_sent) n += tag == name;
        return n;
    }
    // The parameters of the last request of that name; null when there was none.
    nlohmann::ordered_json last(const std::string& name) const {
        for (auto it = m_sent.rbegin(); it != m_sent.rend(); ++it)
            if (it->first == name) return it->second;
        return nullptr;
    }

private:
    // The form's "json" field, percent-decoded and parsed.
    static nlohmann::ordered_json jsonField(const std::string& form) {
        const std::size_t at = form.find("json=");
        if (at == std::string::npos) return nullptr;
        std::string text;
        for (std::size_t i = at + 5; i < form.size() && form[i] != '&'; ++i) {
            if (form[i] == '%' && i + 2 < form.size() && std::isxdigit(static_cast<unsigned char>(form[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(form[i + 2]))) {
                text += static_cast<char>(std::stoi(form.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                text += form[i] == '+' ? ' ' : form[i];
            }
        }
        return nlohmann::ordered_json::parse(text, nullptr, false);
    }

    std::vector<std::pair<std::string, nlohmann::ordered_json>> m_sent;
};

}  // namespace testsupport
