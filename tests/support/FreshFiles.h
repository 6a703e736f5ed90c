// Gives a test fresh file utilities and stores whose writable path is a new temporary folder.
#pragma once

#include "engine/io/FileUtils.h"
#include "engine/io/SecureStore.h"
#include "engine/io/UserDefault.h"
#include "support/TempFolder.h"

namespace testsupport {

class FreshFiles {
public:
    FreshFiles() {
        dropSingletons();
        engine::FileUtils::getInstance()->setWritablePath(m_folder.path() + "writable");
    }
    ~FreshFiles() { dropSingletons(); }
    FreshFiles(const FreshFiles&) = delete;
    FreshFiles& operator=(const FreshFiles&) = delete;

    // The test's own folder (the writable path is its "writable/" inside).
    const TempFolder& folder() const { return m_folder; }
    std::string writable() const { return m_folder.path() + "writable/"; }

    // Forgets the in-memory stores as a restart would; files stay.
    static void restartStores() {
        engine::UserDefault::destroyInstance();
        engine::SecureStore::destroyInstance();
    }

private:
    static void dropSingletons() {
        restartStores();
        engine::FileUtils::destroyInstance();
    }
    TempFolder m_folder;
};

}  // namespace testsupport
