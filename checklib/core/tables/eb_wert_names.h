// The value names of the RV-BEA earnings certificates. A name with a hyphen is
// listed in three forms (upper case with hyphen, upper case with underscore,
// capitalised with underscore), one without in two (upper case, capitalised);
// the list also holds the form "Rv_Brottoe". Matched exactly, case counts (by
// a table of slots, keys.cpp); kept in ascending byte order, which shows a name
// listed twice.
#ifndef TVR_CORE_TABLES_EB_WERT_NAMES_H
#define TVR_CORE_TABLES_EB_WERT_NAMES_H

#include <algorithm>
#include <array>
#include <string_view>

namespace tvr::tables {

inline constexpr std::array<std::string_view, 124> kEbWertNames = {{
    "AGZFKV",      "AGZFPV",      "AGZRV",      "ANBFKV",      "ANBFPV",      "AUSTRAG",     "AV-BRUTTOE",
    "AV-BRUTTOLF", "AVE",         "AVLF",       "AV_BRUTTOE",  "AV_BRUTTOLF", "Agzfkv",      "Agzfpv",
    "Agzrv",       "Anbfkv",      "Anbfpv",     "Austrag",     "Av_Bruttoe",  "Av_Bruttolf", "Ave",
    "Avlf",        "BBV-KIPV",    "BBV_KIPV",   "BYGR",        "Bbv_Kipv",    "Bygr",        "EB-BBEGTAG",
    "EB-BENDTAG",  "EBV-BRUTTO",  "EBV-NETTO",  "EBV-STBRLF",  "EBV-STBRSO",  "EBV-SVBRE",   "EBV-SVBRLF",
    "EBV_BRUTTO",  "EBV_NETTO",   "EBV_STBRLF", "EBV_STBRSO",  "EBV_SVBRE",   "EBV_SVBRLF",  "EB_BBEGTAG",
    "EB_BENDTAG",  "Eb_Bbegtag",  "Eb_Bendtag", "Ebv_Brutto",  "Ebv_Netto",   "Ebv_Stbrlf",  "Ebv_Stbrso",
    "Ebv_Svbre",   "Ebv_Svbrlf",  "FKT",        "Fkt",         "KENNZGLE",    "KENNZMF",     "KENNZRK",
    "KINFRB",      "KISTLF",      "KISTSO",     "KV-BRUTTOE",  "KV-BRUTTOLF", "KVE",         "KVLF",
    "KV_BRUTTOE",  "KV_BRUTTOLF", "KZKIST",     "Kennzgle",    "Kennzmf",     "Kennzrk",     "Kinfrb",
    "Kistlf",      "Kistso",      "Kv_Bruttoe", "Kv_Bruttolf", "Kve",         "Kvlf",        "Kzkist",
    "LSTLF",       "LSTSO",       "Lstlf",      "Lstso",       "MELDBRU",     "Meldbru",     "NBBNRKK",
    "Nbbnrkk",     "PERSGR",      "PV-BRUTTOE", "PV-BRUTTOLF", "PVE",         "PVLF",        "PV_BRUTTOE",
    "PV_BRUTTOLF", "Persgr",      "Pv_Bruttoe", "Pv_Bruttolf", "Pve",         "Pvlf",        "RV-BRUTTOE",
    "RV-BRUTTOLF", "RVE",         "RVLF",       "RV_BRUTTOE",  "RV_BRUTTOLF", "Rv_Brottoe",  "Rv_Bruttoe",
    "Rv_Bruttolf", "Rve",         "Rvlf",       "SOLILF",      "SOLISO",      "SONETT",      "STFBJA",
    "STFBMO",      "STKL",        "STTG",       "SVTG",        "Solilf",      "Soliso",      "Sonett",
    "Stfbja",      "Stfbmo",      "Stkl",       "Sttg",        "Svtg",
}};
static_assert(std::ranges::is_sorted(kEbWertNames));
static_assert(std::ranges::adjacent_find(kEbWertNames) == kEbWertNames.end());

}  // namespace tvr::tables

#endif
