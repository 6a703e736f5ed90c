// Test fixture: a 1024 x 768 design on a frame of that size, a running scene, fresh singletons (the hub among them) and hub scales of 1.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GLView* view = engine::GLView::shared();
        view->setFrameSize(1024, 768);
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        director()->setOpenGLView(view);
        Singletons::resetAll();
        Global::instance();
        Global::wScale = Global::hScale = Global::scale = 1.0f;
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        step(1.0f / 60);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Singletons::resetAll();
    }
    engine::Scene* scene() const { return m_scene; }

private:
    engine::Scene* m_scene = nullptr;
};
