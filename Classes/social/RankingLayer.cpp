// The ranking window, inside the shared frame.
#include "social/RankingLayer.h"

#include "shell/hub/RootWin.h"

RankingLayer::RankingLayer() {
    RootWin::selectHelpPage(7);
}

void RankingLayer::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

RankingLayer* RankingLayer::create() { return engine::createAutoreleased<RankingLayer>(); }
