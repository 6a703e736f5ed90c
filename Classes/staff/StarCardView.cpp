// The star-card window: every card of the catalogue as a carousel.
#include "staff/StarCardView.h"

#include "shell/hub/RootWin.h"

StarCardView::StarCardView() {
    RootWin::selectHelpPage(6);
}

void StarCardView::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

StarCardView* StarCardView::create() { return engine::createAutoreleased<StarCardView>(); }

