// The rows of the older mailboxes' lists, seven a view: letters, friends with messages, system mail.
#pragma once

namespace engine {
class Array;
class ScrollView;
}  // namespace engine
class MailRows;

class OlderMailRows {
public:
    static constexpr int kRowsPerView = 7;
    static constexpr int kMaxLetters = 10;

    // Each replaces the rows the list showed and returns the rows laid out; only the rows near the view
    // are read from their layouts, the others as they scroll in.
    // The first 10 letters of the player logic's letter table.
    static int letters(MailRows& rows, engine::ScrollView* view);
    // One row per friend (Neighbor).
    static int friends(MailRows& rows, engine::ScrollView* view, engine::Array* people);
    // One row per plain notice (type 0) or mail with an attachment (type 1); any other type keeps its
    // place and number empty.
    static int systemMail(MailRows& rows, engine::ScrollView* view, engine::Array* mails);
    // After a row left: the notices, then the mails with attachments, from the top and numbered from 1.
    // Nothing happens without rows.
    static void relaySystemMail(MailRows& rows, engine::ScrollView* view);
};
