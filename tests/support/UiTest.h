// Fixture for widget tests: input on a running 480 x 320 scene, fresh files whose resources are
// tests/data/sprites, and empty picture caches.
#pragma once

#include "engine/io/FileUtils.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"

class UiTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_TEST_DATA);
        engine::FileUtils::getInstance()->addSearchPath("sprites");
    }
    void TearDown() override {
        InputTest::TearDown();  // scenes go first, then the caches they used
        testsupport::FreshCaches::drop();
    }

    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};
