// A small configuration bundle for the club map tests: coverings, a few other items, land sizes and premises.
#pragma once

namespace testsupport {

// Floors "fl_a" (100 coins, luxury 5), "fl_b" (30 gold, luxury 7), "fl_c" (luxury 3), "fl_gone" (a skin
// no map has); walls "wa_a" and "wa_b"; doors "do_a" and "do_b"; a chair "ch_a". Land rows for 10 x 10 to
// 11 x 11; premises 1 (10 x 10) to 3 (12 x 12), each needing a higher player level.
inline const char* kClubBundle = R"({
  "build": [
    {"code": "fl_a", "type": "floor", "skincode": "sk_fl01", "price": "100", "sellPrice": "40", "buytype": "0", "degree": "5"},
    {"code": "fl_b", "type": "floor", "skincode": "sk_fl02", "price": "30", "sellPrice": "12", "buytype": "1", "degree": "7"},
    {"code": "fl_c", "type": "floor", "skincode": "sk_fl03", "price": "80", "sellPrice": "20", "buytype": "0", "degree": "3"},
    {"code": "fl_gone", "type": "floor", "skincode": "sk_fl99", "price": "10", "sellPrice": "1", "buytype": "0", "degree": "1"},
    {"code": "wa_a", "type": "wall", "skincode": "sk_wa01", "price": "60", "sellPrice": "30", "buytype": "0", "degree": "4"},
    {"code": "wa_b", "type": "wall", "skincode": "sk_wa02", "price": "20", "sellPrice": "8", "buytype": "1", "degree": "6"},
    {"code": "do_a", "type": "door", "skincode": "sk_do01", "price": "50", "sellPrice": "10", "buytype": "0", "degree": "2"},
    {"code": "do_b", "type": "door", "skincode": "sk_do02", "price": "50", "sellPrice": "10", "buytype": "0", "degree": "2"},
    {"code": "ch_a", "type": "chair", "skincode": "sk_ch01", "price": "10", "sellPrice": "4", "buytype": "0", "degree": "1"}
  ],
  "land": [
    {"col": "10", "row": "11", "coins": "1100", "flow": "1"},
    {"col": "11", "row": "11", "coins": "1210", "flow": "2"}
  ],
  "scene": [
    {"level": "1", "col": "10", "row": "10", "unlock": "1", "degree": "0", "coins": "0", "x": "0", "y": "0", "add": "0", "name": "a"},
    {"level": "2", "col": "11", "row": "11", "unlock": "10", "degree": "800", "coins": "5000", "x": "-20", "y": "10", "add": "5", "name": "b"},
    {"level": "3", "col": "12", "row": "12", "unlock": "20", "degree": "2500", "coins": "9000", "x": "-40", "y": "20", "add": "10", "name": "c"}
  ]
})";

}  // namespace testsupport
