// The band maker hook.
#include "shell/hub/NoticeBands.h"

namespace {
// Holds a single maker, replaced by each install; a null notice never reaches it.
NoticeBands::Maker g_maker = nullptr;
}

void NoticeBands::install(Maker maker) { g_maker = maker; }

engine::Node* NoticeBands::make(NoticeRecord* notice) { return g_maker && notice ? g_maker(notice) : nullptr; }
