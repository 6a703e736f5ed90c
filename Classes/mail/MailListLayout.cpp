// Where the rows of a mailbox list go: rows of a fixed fraction of the view, the first one at the top.
#include "mail/MailListLayout.h"

#include "engine/ui/ScrollView.h"

MailListLayout MailListLayout::of(const engine::ScrollView* view, int count, int rowsPerView) {
    MailListLayout layout;
    if (!view || rowsPerView <= 0) return layout;
    layout.viewWidth = view->getViewSize().width;
    layout.viewHeight = view->getViewSize().height;
    layout.rowHeight = layout.viewHeight / static_cast<float>(rowsPerView);
    layout.rows = count < 0 ? 0 : count;
    layout.contentHeight = static_cast<float>(layout.rows) * layout.rowHeight;
    if (layout.contentHeight < layout.viewHeight) {
        layout.contentHeight = layout.viewHeight;
        layout.rows = rowsPerView;
    }
    return layout;
}

void MailListLayout::applyTo(engine::ScrollView* view) const {
    if (!view) return;
    view->setContentSize(engine::Size(viewWidth, contentHeight));
    view->setContentOffset(engine::Point(0, -(contentHeight - viewHeight)), false);
}

engine::Point MailListLayout::placeOf(int i) const {
    return engine::Point(0, static_cast<float>(rows - 1 - i) * rowHeight);
}
