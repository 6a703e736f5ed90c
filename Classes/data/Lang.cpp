// Reading of a "lang" row.
#include "data/Lang.h"

Lang* Lang::create(const ConfigRow& row) {
    auto* r = new Lang();
    r->code = textOf(row, "code");
    r->name = textOf(row, "name");
    r->desc = textOf(row, "desc");
    return r;
}
