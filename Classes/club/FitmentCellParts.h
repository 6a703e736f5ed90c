// What both decoration shops' item cells work out alike: the price text, the money picture and whether a
// covering is the one the club shows now.
#pragma once

#include <string>

class BuildConfig;

// "%d" below 10000, else the ten-thousands followed by "万".
std::string fitmentPriceText(int price);
// Buy type 0 (coins) shows "img_Common_Cash.png", any other "img_Common_Coins.png".
const char* fitmentMoneyPicture(int buyType);

// Which covering the row would replace with itself, if any.
enum class CoveringInUse { None, Wall, Floor, Door };
CoveringInUse coveringInUse(const BuildConfig& row);
