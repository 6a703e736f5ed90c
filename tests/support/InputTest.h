// Test fixture for input: a 960 x 640 frame showing a 480 x 320 design, and a running scene to add nodes to.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputDriver.h"
#include "support/EngineTest.h"

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GLView* view = engine::GLView::shared();
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::ShowAll);
        director()->setOpenGLView(view);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        step(1.0f / 60);
    }
    engine::Scene* scene() const { return m_scene; }
    static engine::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }

private:
    engine::Scene* m_scene = nullptr;
};
