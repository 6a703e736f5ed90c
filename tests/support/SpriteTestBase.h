// Fixture for picture tests: a fresh director, fresh files whose resources are tests/data/sprites, and
// empty caches.
#pragma once

#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/Pictures.h"

class SpriteTestBase : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_TEST_DATA);
        engine::FileUtils::getInstance()->addSearchPath("sprites");
    }
    void TearDown() override {
        EngineTest::TearDown();  // scenes go first, then the caches they used
        testsupport::FreshCaches::drop();
    }

    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};
