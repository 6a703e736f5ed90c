// A mailbox list of either generation: its rows laid out by MailListLayout, built only near the view.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "mail/MailListLayout.h"
#include "shell/widgets/ShownRows.h"

namespace engine {
class ScrollView;
}

class MailRows {
public:
    // Makes the row of item i (numbered i + 1) in the content node, or fills one that scrolled out (see
    // reuse); null when the item has no row.
    using Fill = std::function<engine::Node*(MailRows& rows, int i, engine::Ref* item)>;

    // Lays out the first limit items (all by default) rowsPerView a view, scrolls to the top and builds the
    // rows in view, each placed by the layout; the others are built as they scroll in. Returns the count.
    int show(engine::ScrollView* view, engine::Array* items, int rowsPerView, Fill fill, int limit = -1);
    // Drops the rows and forgets the list.
    void clear();
    engine::Node* rowAt(int i) const { return m_rows.rowAt(i); }
    engine::Array* items() const { return m_items.get(); }
    const ShownRows& shown() const { return m_rows; }

    // The system mails of the list that keep a row after some rows answered their mail and left: the plain
    // notices (type 0), then the mails with an attachment (type 1), each in list order. Null when none of the
    // list's rows are left to lay out.
    engine::Array* systemMailAfterAnswers() const;

    // The content node the rows are made in.
    engine::Node* content() const;
    // Reads a row from its layout into the content node.
    template <class Row, class RowLoader>
    static Row* open(engine::Node* content);
    // A row of that kind that scrolled out, else one read from its layout; its fill must make it look as
    // read afresh.
    template <class Row, class RowLoader>
    Row* reuse();
    // The rows of a system-mail list: a plain notice (type 0) in a NoticeRow, a mail with an attachment
    // (type 1) in an AttachmentRow, each numbered; another type gets no row and keeps its place empty. Rows
    // that scroll out are filled again.
    template <class NoticeRow, class NoticeLoader, class AttachmentRow, class AttachmentLoader>
    static Fill systemMail();

private:
    ShownRows m_rows;
    engine::RefPtr<engine::ScrollView> m_view;
    engine::RefPtr<engine::Array> m_items;
    MailListLayout m_layout;
};

#include "shell/hub/GlobalWindows.h"
#include "social/SystemMsg.h"

template <class Row, class RowLoader>
Row* MailRows::open(engine::Node* content) {
    return dynamic_cast<Row*>(
        GlobalWindows::openSubUI(Row::kLayoutFile, Row::kClassName, RowLoader::loader(), content));
}

template <class Row, class RowLoader>
Row* MailRows::reuse() {
    if (Row* row = m_rows.spare<Row>()) return row;
    return open<Row, RowLoader>(content());
}

template <class NoticeRow, class NoticeLoader, class AttachmentRow, class AttachmentLoader>
MailRows::Fill MailRows::systemMail() {
    return [](MailRows& rows, int i, engine::Ref* item) -> engine::Node* {
        auto* mail = dynamic_cast<SystemMsg*>(item);
        if (mail && mail->type == 0)
            if (auto* row = rows.reuse<NoticeRow, NoticeLoader>()) {
                row->initInfo(i + 1, mail);
                return row;
            }
        if (mail && mail->type == 1)
            if (auto* row = rows.reuse<AttachmentRow, AttachmentLoader>()) {
                row->initInfo(i + 1, mail);
                return row;
            }
        return nullptr;
    };
}
