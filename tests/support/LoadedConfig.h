// Loads a small configuration bundle, written as "all.json" into a fresh writable folder, into ConfigLogic.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/ConfigLogic.h"
#include "engine/io/FileUtils.h"
#include "shell/hub/Global.h"
#include "support/FreshFiles.h"

namespace testsupport {

// Owns the folder and the configuration singleton for one test; the hub's writable path points there.
class LoadedConfig {
public:
    explicit LoadedConfig(const std::string& bundleJson) {
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = m_files.writable();
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(m_files.writable() + "all.json", bundleJson));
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
