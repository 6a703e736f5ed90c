// Reading of an "employee" row.
#include "data/EmployeeConfig.h"

EmployeeConfig* EmployeeConfig::create(const ConfigRow& row) {
    auto* r = new EmployeeConfig();
    r->level = intOf(row, "level");
    r->degree = intOf(row, "degree");
    return r;
}
