// The name suffixes (NAMENSZUSATZ), in code page 850 (the umlauts and the sharp s as octal
// escapes), each with its length. Compared with equal_nocase.
#ifndef TVR_CORE_TABLES_NAME_SUFFIXES_CP850_H
#define TVR_CORE_TABLES_NAME_SUFFIXES_CP850_H

#include "core/tables/word.h"

namespace tvr::tables {

// clang-format off
inline constexpr Word kNameSuffixesCp850[] = {
    {"Bar", 3},
    {"Baron", 5},
    {"Baroness", 8},
    {"Baronesse", 9},
    {"Baronin", 7},
    {"Brand", 5},
    {"Burggraf", 8},
    {"Burggr\204fin", 10},
    {"Condesa", 7},
    {"Earl", 4},
    {"Edle", 4},
    {"Edler", 5},
    {"Erbgraf", 7},
    {"Erbgr\204fin", 9},
    {"Erbprinz", 8},
    {"Erbprinzessin", 13},
    {"Ffr", 3},
    {"Freifr", 6},
    {"Freifrau", 8},
    {"Freifr\204ulein", 12},
    {"Freih", 5},
    {"Freiherr", 8},
    {"Freiin", 6},
    {"Frf", 3},
    {"Frf.", 4},
    {"Frfr", 4},
    {"Frfr.", 5},
    {"Frh", 3},
    {"Frh.", 4},
    {"Frhr", 4},
    {"Frhr.", 5},
    {"Fst", 3},
    {"Fst.", 4},
    {"Fstn", 4},
    {"Fstn.", 5},
    {"F\201rst", 5},
    {"F\201rstin", 7},
    {"Gr", 2},
    {"Graf", 4},
    {"Gr\204fin", 6},
    {"Grf", 3},
    {"Grfn", 4},
    {"Grossherzog", 11},
    {"Gro\341herzog", 10},
    {"Grossherzogin", 13},
    {"Gro\341herzogin", 12},
    {"Herzog", 6},
    {"Herzogin", 8},
    {"Jhr", 3},
    {"Jhr.", 4},
    {"Jonkheer", 8},
    {"Junker", 6},
    {"Landgraf", 8},
    {"Landgr\204fin", 10},
    {"Markgraf", 8},
    {"Markgr\204fin", 10},
    {"Marques", 7},
    {"Marquis", 7},
    {"Marschall", 9},
    {"Ostoja", 6},
    {"Prinz", 5},
    {"Prinzessin", 10},
    {"Przin", 5},
    {"Rabe", 4},
    {"Reichsgraf", 10},
    {"Reichsgr\204fin", 12},
    {"Ritter", 6},
    {"Rr", 2},
    {"Truchsess", 9},
    {"Truchse\341", 8},
};
// clang-format on

}  // namespace tvr::tables

#endif
