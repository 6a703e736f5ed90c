// Loads a small configuration bundle, written as "all.json" into a fresh writable folder, into ConfigLogic.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/ConfigLogic.h"
#include "engine/io/FileUtils.h"
#include "shell/hub/Global.h"
#include "support/FreshFiles.h"

namespace testsupport {

// The bundle text with the sections every bundle must hold added as empty lists where it lacks them, so a
// test can give only the sections it is about.
inline std::string withRequiredSections(const std::string& bundleJson) {
    nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(bundleJson, nullptr, false);
    if (!bundle.is_object()) return bundleJson;
    for (const char* section : ConfigLogic::kRequiredSections)
        if (!bundle.contains(section)) bundle[section] = nlohmann::ordered_json::array();
    return bundle.dump();
}

// Owns the folder and the configuration singleton for one test; the hub's writable path points there.
class LoadedConfig {
public:
    explicit LoadedConfig(const std::string& bundleJson) {
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = m_files.writable();
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(m_files.writable() + "all.json",
                                                                          withRequiredSections(bundleJson)));
        EXPECT_TRUE(ConfigLogic::create()->readAllConfig());
    }
    ~LoadedConfig() { ConfigLogic::destroyInstance(); }
    LoadedConfig(const LoadedConfig&) = delete;
    LoadedConfig& operator=(const LoadedConfig&) = delete;

    const FreshFiles& files() const { return m_files; }

private:
    FreshFiles m_files;
};

}  // namespace testsupport
