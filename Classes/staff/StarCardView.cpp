// The star-card window: every card of the catalogue as a carousel.
#include "staff/StarCardView.h"

StarCardView::StarCardView() {
    // Help page 6 of the shared frame: waits for Help and RootWin.
}

StarCardView* StarCardView::create() { return engine::createAutoreleased<StarCardView>(); }

