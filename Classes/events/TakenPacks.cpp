// Reading and growing the comma lists of taken packs.
#include "events/TakenPacks.h"

bool TakenPacks::contains(const std::string& list, int n) {
    return list.find("," + std::to_string(n) + ",") != std::string::npos;
}

void TakenPacks::add(std::string& list, int n) {
    // A list from outside that does not end in a comma would glue n onto its last number.
    if (list.empty() || list.back() != ',') list += ",";
    list += std::to_string(n) + ",";
}
