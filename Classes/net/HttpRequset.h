// The descriptor of one game-server request: its name, its parameter object and the address it goes to.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class HttpRequset : public engine::Ref {
public:
    HttpRequset() = default;
    // An autoreleased descriptor. The parameter object is not retained: the request class that built
    // the descriptor holds it, and the descriptor lives only while the request is being committed.
    static HttpRequset* create(std::string name, engine::Ref* params, std::string url);

    // The form's "fn" value.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // What the engine request is tagged with (logs and traces name the request by it): the name unless
    // set, for requests whose name is empty.
    const std::string& getTag() const { return m_tag.empty() ? m_name : m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    // A dictionary, an array or null.
    engine::Ref* getParams() const { return m_params; }
    const std::string& getUrl() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }

private:
    std::string m_name;
    std::string m_tag;
    engine::Ref* m_params = nullptr;
    std::string m_url;
};
