// Reading of a "secretary" row.
#include "data/SecretaryConfig.h"

// Builds one level's record, cutting a decimal exp such as 10.8 to 10 while degree, secAdd and
// secFlow keep their fractions as floats.
SecretaryConfig* SecretaryConfig::create(const ConfigRow& row) {
    auto* r = new SecretaryConfig();
    r->level = intOf(row, "level");
    r->skin = textOf(row, "skin");
    r->exp = decimalIntOf(row, "exp");
    r->degree = floatOf(row, "degree");
    r->secAdd = floatOf(row, "secAdd");
    r->secFlow = floatOf(row, "secFlow");
    return r;
}
