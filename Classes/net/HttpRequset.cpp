// The request descriptor's factory.
#include "net/HttpRequset.h"

// Fills a new descriptor and leaves it to the autorelease pool, so whoever keeps it longer must
// retain it.
HttpRequset* HttpRequset::create(std::string name, engine::Ref* params, std::string url) {
    auto* request = new HttpRequset();
    request->m_name = std::move(name);
    request->m_params = params;
    request->m_url = std::move(url);
    request->autorelease();
    return request;
}
