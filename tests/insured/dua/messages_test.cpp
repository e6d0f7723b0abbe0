/*
 * Tests the DEUEV message table against a separate copy of the published code list. kGroups drives
 * most tests: expected_codes expands it into the full code sequence, which must match
 * kMessageTexts entry by entry, and each group's start index must follow on from the previous
 * group up to kMsgCount. The other tests check the text format (code, blank, message), that codes
 * are unique, which entries are the bare code (kCodeOnly), which texts must match the published
 * wording exactly (kPublishedTexts), and a length limit for all other texts. The last test runs
 * record_error and copy_errors_to_dbfe to show how suffixed codes are written into 76-byte DBFE
 * entries.
 */
#include "insured/dua/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::dua {
namespace {

// The DEUEV code list, group by group in table order, written as the list is
// published: a code given by the three characters after the identifier (with
// its suffix, if any) stands behind the group's identifier; every other code
// is given in full. Kept apart from messages.def so that a slip in one of the
// two shows in this test.
using Group = testkit::MessageGroup;

// Each group's second field is the message number of its first code and must equal the previous
// group's start plus its code count. VOSZ lists 17 codes, so DSKO starts at 17. DSKO lists 42, so
// DSME starts at 59. Codes are separated by single blanks, and a suffix stays attached to its
// code, so 327_MMKS counts as one entry.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv25 VOSZv30 VOSZv35 VOSZv37 VOSZv40 VOSZv44 VOSZv50 "
     "VOSZv52 VOSZv70 VOSZv72 VOSZv99 VOSZX10 VOSZX30 VOSZX35"},
    {"DSKO", 17,
     "004 040 042 050 052 054 056 058 060 062 070 072 500 530 540 570 580 590 605 610 612 "
     "620 630 900 910 DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOe40 DSKOv50 DSKOv52 DSKOv80 "
     "DSKOv82 DSKOv84 DSKOv86 DSKOx07 DSKOx20 DSKOx08 DSKOx10 DSKOx80 DSKOx84"},
    {"DSME", 59,
     "004 010 020 022 024 030 032 034 040 042 050 052 054 056 058 060 062 070 072 080 082 "
     "084 085 086 088 089 090 092 096 098 099 100 101 102 104 106 108 110 112 120 122 124 "
     "132 140 141 142 143 144 146 148 150 154 155 159 160 161 168 169 170 171 172 174 176 "
     "190 195 200 202 204 205 208 209 210 212 216 218 222 226 228 229 230 231 232 233 234 "
     "235 236 237 238 239 240 241 242 243 244 245 246 247 248 249 250 251 252 253 254 260 "
     "264 270 274 280 284 290 294 300 302 304 316 317 318 320 322 324 325 326 327 327_MMKS "
     "328 330 332 340 342 344 350 352 360 361 362 365 380 380_MM-UEBERMITTLUNG "
     "380.MM-UEBERMITTLUNG 382 381 383 384 385 386 387 388 400 401 402 403 410 500 542 550 "
     "555 560 610 620 622 624 630 630_RESERVE 635 640 645 646 647 648 650 655 657 660 670 "
     "910 920 930 931 932 933 934 935 936 937 938 939 940 941 942 942_DBBM DSMEv01 DSMEv05 "
     "DSMEv06 DSMEv10 DSMEv15 DSMEv17 DSMEv18 DSMEv20 DSMEv30 DSMEv35 DSMEv40 DSMEv42 "
     "DSMEv48 DSMEv50 DSMEv52 DSMEv54 DSMEe55 DSMEe58 DSMEe60 DSMEv65 DSMEv70 DSMEe75 "
     "DSMEv80 DSMEH11 DSMEH20 DSMEH21 DSMEH30 DSMEH90 DSMEx07 DSMEx08 DSMEx22 DSMEx23 "
     "DSMEx65 DSMEx81 DSMEx82 DSMEx84 DSMEx87 DSMEx90 DSMEx91 DSMEx94 DSMEx95 DSMEx96 "
     "DSMEx97"},
    {"DBME", 293,
     "001 010 012 013 017 018 019 020 021 022 023 023_ZRBG 024 025 026 027 028 029 030 031 "
     "032 033 034 035 036 037 038 039 040 041 042 043 044 045 045_ZEITRAUM-BEGINN 046 047 "
     "047_ZRBG 048 049 050 051 052 053 054 055 056 057 058 059 060 061 062 063 064 065 066 "
     "067 068 069 070 071 072 073 074 082 084 086 090 091 092 093 094 095 096 097 098 "
     "098_ENTGELT 099 100 101 102 103 105 106 107 108 109 110 111 112 114 113 115 116 117 "
     "117_BEITRAGSGRUPPE 118 119 120 121 121_BEITRAGSGRUPPE 122 123 124 125 126 "
     "126_BEITRAGSGRUPPE-AlV 128 129 130 131 132 133 134 135 136 137 138 139 140 143 146 "
     "148 149 150 150_TTSC 151 152 153 154 154_TTSC 155 156 156_TTSC 160 162 163 164 165 "
     "167 168 169 170 172 173 175 177 180 190 192 194 196 198 DBMEe10 DBMEe11 DBMEv20 "
     "DBMEv50 DBMEe90 DBMEH10 910"},
    {"DBNA", 454,
     "001 005 007 010 011 012 014 015 016 018 020 020_FMNA 021 022 028 029 030 031 032 034 "
     "035 036 036_VONA 037 038 039 040 044 046 048 050 060 064 066 068 070 080 081 082 084 "
     "086 088 089 090 092 910"},
    {"DBGB", 500,
     "001 007 010 011 012 014 015 016 018 020 020_GBNA 021 022 024 040 044 046 048 050 060 "
     "064 066 068 070 100 102 104 106 107 110 120 122 124 126 128 130 131 134 136 138 140 "
     "142 DBGBv20 910"},
    {"DBAN", 544,
     "001 012 013 014 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 "
     "154 156 158 160 162 164 166 168 170 174 176 180 181 184 185 188 910 DBANe10 DBANe11 "
     "DBANe12 DBANe13 DBANe14 DBANe15 DBANe16 DBANe17"},
    {"DBEU", 590, "001 010 012 910"},
    {"DBUV", 594,
     "001 010 020 020_ANZAHL-UV 022 022_ANZAHL-UV 030 032 040 080 082 084 100 100_BBNRUV "
     "102 102_BBNRUV 103-Bei 103 103_UV-GRUND 104 105 106 120 120_Grundstellung 121 122 "
     "122_MITGLIEDS-NR 124 125 126 127 128 130 134 140 140_BBNRGT 142 144 146 160 161 180 "
     "182 183 184 184_UV-EG 185 195 200 202 910 DBUVv25 DBUVv26 DBUVv27 DBUVH10 DBUVW01"},
    {"DBKS", 650, "001 010 012 014 100 200 210 220 910"},
    {"DBSV", 659, "001 010 910"},
    {"DBVR", 662,
     "001 010 012 014 015 016 020 022 024 025 030 032 034 080 082 083 084 086 088 910 "
     "DBVRe01"},
    {"DBRG", 683, "001 300 310 910"},
    {"DBSO", 687, "001 010 020 022 024 910"},
    {"DBKV", 693,
     "001 010 020 022 024 030 032 034 036 040 042 044 046 050 052 054 056 060 062 064 070 "
     "080 080.RESERVE 082 090 094 092 092_KENNZGLE-SV 096 100 102 110 112 120 122 124 126 "
     "130 132 134 140 142 144 150 152 160 162 164 170 172 174 180 182 184 290 290_RESERVE "
     "910"},
    {"DSAE", 750,
     "004 020 022 030 032 040 042 050 052 054 056 058 060 062 070 072 082 084 086 088 089 "
     "120 124 132 142 157 158 159 160 360 362 365 390 400 402 406 410 412 416 420 430 440 "
     "550 555 910 920 930 931 DSAEv01 DSAEv05 DSAEv10 DSAEv20 DSAEv30 DSAEv35 DSAEv42 "
     "DSAEv50 DSAEv52 DSAEe58 DSAEv70"},
    {"DBAZ", 809,
     "001 010 020 022 024 026 027 028 030 031 032 033 034 035 036 037 038 039 040 041 042 "
     "044 046 048 050 910 DBAZe10 DBAZv20"},
    {"DBEZ", 837,
     "001 010 020 021 022 023 024 025 028 029 030 032 037 038 039 040 041 042 043 044 045 "
     "046 047 048 049 050 052 054 056 058 060 061 062 064 082 084 086 090 094 095 096 097 "
     "098 100 102 104 106 160 164 166 180 910 DBEZv20 DBEZe90"},
    {"DSQU", 891,
     "DSQUv01 DSQUv02 DSQUv04 DSQUv06 DSQUv07 DSQUv08 DSQUv09 DSQUv10 DSQUv11 DSQUv12 "
     "DSQUv13 DSQUv15 DSQUv16 DSQUv18 DSQUv19 DSQUv20 DSQUv21 DSQUv22 DSQUe23 DSQUv25 "
     "DSQUv26 DSQUv28 DSQUv29 DSQUv30 DSQUv31 DSQUv35 DSQUv37 DSQUv39 DSQUv40 DSQUv41 "
     "DSQUv45 DSQUv46 DSQUv47 DSQUv48 DSQUv49 DSQUv50 DSQUv51 DSQUv55"},
    {"DBQD", 929,
     "DBQDv01 DBQDv02 DBQDv05 DBQDv07 DBQDv09 DBQDv11 DBQDv12 DBQDv15 DBQDv17 DBQDv19 "
     "DBQDv21"},
    {"DBQK", 940,
     "DBQKv01 DBQKv02 DBQKv05 DBQKv07 DBQKv09 DBQKv11 DBQKv12 DBQKv15 DBQKv17 DBQKv19 "
     "DBQKv21"},
    {"DBQV", 951,
     "DBQVv01 DBQVv02 DBQVv05 DBQVv07 DBQVv09 DBQVv11 DBQVv12 DBQVv15 DBQVv17 DBQVv19 "
     "DBQVv21"},
    {"DSBD", 962,
     "004 020 022 040 042 060 062 080 082 084 086 100 102 120 122 140 150 152 154 160 180 "
     "200 200_GD 202 204 204_GD 206 208 208_GD 220 222 224 240 240_NAMEBB1 242 300 320 322 "
     "324 326 328 330 332 334 358 360 362 364 366 368 370 372 374 376 400 402 404 410 420 "
     "430 460 460_KENNZEND 462 464 480 480_RESERVE 500 510 520 522 530 580 582 600 610 620 "
     "640 660 660_Feld 665 670 675 680 680_MMPA 700 702 720 910 930 930_DBPA 932 DSBDv01 "
     "DSBDv05 DSBDv10 DSBDv11 DSBDv15 DSBDe25 DSBDv30 DSBDv31 DSBDv35 DSBDv40 DSBDe50 "
     "DSBDe54 DSBDe56 DSBDe58 DSBDe60 DSBDe62 DSBDe64 DSBDv70 DSBDv82 DSBDv84"},
    {"DBKA", 1073,
     "020 040 100 120 122 124 126 128 130 132 134 160 162 164 166 168 170 172 174 176 200 "
     "202 204 220 260 910 DBKAe05 DBKAe07 DBKAe08 DBKAe09 DBKAe10 DBKAe11 DBKAe12"},
    {"DBPA", 1106,
     "020 030 032 060 062 064 066 068 120 122 124 126 128 130 132 134 160 162 164 166 168 "
     "170 172 174 176 200 202 204 210 220 230 240 260 910"},
    {"DBTN", 1140,
     "020 030 040 042 044 060 062 100 120 122 124 140 142 180 200 202 204 220 222 260 910 "
     "DBTNv05 DBTNv10 DBTNv15"},
    {"DSKK", 1164,
     "004 020 022 030 032 040 040_ 042 042_ 050 051_ 052 054 056 060 061_ 062 070 071_ 072 "
     "080 081_ 082 082_ 084 086 088 090 091_ 092_ 100 101_ 102 102_ 130 150 160 162 162_ "
     "180 190 200 210 220 230 240 242 250 910 920 925 926 927 931 932 933 DSKKv01 DSKKv05 "
     "DSKKv10 DSKKv15 DSKKv18 DSKKv20 DSKKv35 DSKKv50 DSKKv52"},
    {"DBMM", 1229, "001 010 020 021 021_ 030 031 032 032_ 040 041 042 043 044 910"},
    {"DBMS", 1244, "001 010 020 021 030 031 032 040 041 042 043 044 910"},
    {"DBGZ", 1257,
     "001 010 020 021 021_ 030 031 032 040 041 050 051 052 053 055 056 060 061 062 070 072 "
     "073 074 075 080 090 100 110 120 130 140 150 160 170 910"},
    {"DBBG", 1292,
     "001 010 040 050 050_ 051_ 060 060_ 061_ 070 070_ 071_ 080 080_ 081 081_ 082 082_ 090 "
     "090_ 091_ 092 092_ 093 094 095 100 100_ 101_ 102_ 110 110_ 112_ 114_ 120 120_ 122_ "
     "123_ 124_ 125_ 130 130_ 140 140_ 141_ 150 150_ 160 160_ 170 170_ 180 180_ 181_ 190 "
     "190_ 191_ 200_ 201_ 910"},
    {"DSVV", 1352,
     "001 004 010 020 024 DSVVv10 DSVVv17 030 032 034 040 050 052 054 060 062 070 072 080 "
     "090 100 110 DSVVv58 120 130 140 150 160 200 210 220 230 910 931 932 933"},
    {"DBBF", 1388, "001 010 020 030 910"},
    {"DBBM", 1393,
     "001 010 020 022 024 026 030 040 050 060 062 070 072 074 080 082 084 090 092 092_AEG "
     "100 120 130 140 142 144 150 152 154 160 170 180 190 200 910"},
    {"DBFE", 1428, "910 001"},
    {"NCSZ", 1430,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 "
     "NCSZv70 NCSZv75 NCSZv99"},
};

// The entries whose text is the code alone ("*": every entry of the group).
struct CodeOnly {
  // The four-letter group identifier, matched by strcmp against the ids in kGroups.
  const char* id;
  // Codes in the same short notation as kGroups, where a code without its identifier gets it added
  // by full_code, or "*" to take every code the group lists in kGroups.
  const char* codes;
};

// Only groups with at least one bare entry appear here; a group left out is expected to have none.
constexpr CodeOnly kCodeOnly[] = {
    {"DSKK",
     "040_ 042_ 051_ 061_ 071_ 081_ 082_ 091_ 092_ 100 101_ 102 102_ 162_ 190 200 230 240 "
     "242 250 910 920 925 926 927 931 932 933 DSKKv01 DSKKv05 DSKKv10 DSKKv15 DSKKv18 "
     "DSKKv20 DSKKv35 DSKKv50 DSKKv52"},
    {"DBMM", "020 021 021_ 032_ 042 043 910"},
    {"DBMS", "*"},
    {"DBGZ", "*"},
    {"DBBG",
     "040 050_ 051_ 060_ 061_ 070_ 071_ 080_ 081_ 082_ 090_ 091_ 092_ 093 094 095 100_ "
     "101_ 102_ 110_ 112_ 114_ 120_ 122_ 123_ 124_ 125_ 130_ 140_ 141_ 150_ 160_ 170_ 180_ "
     "181_ 190_ 191_ 200_ 201_ 910"},
};

// The entries whose text is published whole: each must stand in the table
// byte for byte.
constexpr const char* kPublishedTexts[] = {
    "DSME004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
    "DSME089 Die Verwendung der angegebenen VSNR ist unzulaessig",
    "DSME248 Kombination GD / Datenbaustein unzulaessig (Anl. 4 Gem. Runds.)",
    "DSME327 MMKS = J nur bei PERSGR 140,141,142,143,144 oder 149 zulaessig",
    "DSME327_MMKS = J nur bei PERSGR 140 bis 144, 149 oder 150 zulaessig",
    "DSME931 DBNA- Name fehlt oder an falscher Stelle",
    "DSME940 DBSO - Sofortmeldung fehlt oder an falscher Stelle",
    "DSME942_DBBM - Bestandsabweichung Meldeverf. fehlt o. an falscher Stelle",
    "DBME001 KENNUNG ungleich DBME",
    "DBME023 MMUV ungl. J bei ED > 31.12.2008 u. ZRBG > 31.12.08 unzulaessig",
    "DBME045_ZEITRAUM-BEGINN muss groesser GBDT im DBGB sein",
    "DBME910 Laenge DBME falsch, Abbruch",
    "DBNA910 Laenge DBNAfalsch, Abbruch",
    "DBGB128 GB-ORT fehlt",
    "DBUV103-Bei dieser BBNRUV ist nur der UV-Grund A08 zulaessig",
    "DBUV103 UV-GRUND A08 bei dieser BBNRUV nicht zulaessig",
    "DBSV910 Laenge DBSV falsch, Abbruch",
    "DBRG310 ZAEHLER ungleich 01 - 49",
    "DSQUv35 RESERVE ungleich Grundstellung (Leerzeichen)",
    "DSQUv37 VERSION-KERNPRUEFUNG ungleich numerisch",
    "DSBD152 DATUM-EREIGNIS Nullen im Verfahren BTRAG unzulaessig",
    "DSBD200 GD nicht numerisch",
    "DSBD200_GD ungleich Grundstellung oder enthaelt Werte ungleich 01 bis 03",
    "DSBD202 GD unzulaessig",
    "DSBD204 GD 02 unzulaessig",
    "DSBD206 GD 01 oder 02 unzulaessig",
    "DSBD208 GD ungleich 01 oder 02 unzulaessig",
    "DSBD208_GD im Verfahren BTRKV unzulaessig",
    "DSBD358 STRBB Grundstellung (Leerzeichen) unzulaessig",
    "DSBD460_KENNZEND ungleich A, B oder Grundstellung",
    "DSBD462 KENNZEND A bei Verfahren ungleich BTRKS",
    "DSBD464 KENNZEND ungleich B bei GD 30",
    "DSBD660_Feld PROD-ID ist im Verfahren BTRAG leer.",
    "DSBD702 MMTN gleich J; VERFAHREN ungleich BTRKV oder BTRRV",
    "DSBD910 Gesamtlaenge DSBD einschliessl. der angeh. Datenbausteine falsch",
    "DSBD930 DBKA - Abweichende Anschrift fehlt oder an falscher Stelle",
    "DSBD930_DBPA - Abweichende Postanschrift fehlt oder an falscher Stelle",
    "DSBD932 DBTN - Teilnahmepflichten fehlt oder an falscher Stelle",
    "DSBDv10 BBNR-ABSENDER ungleich BBNR-ABSENDER im Vorlaufsatz",
    "DBPA060 PLZPA ungleich Grundstellung bei Ausland oder PLZ oder PLZPO",
    "DBPA210 PLZPO und PLZPA Leerzeichen unzulaessig",
    "DBPA260 RESERVE (Stellen 201-208 im DBPA) ist nicht Grundstellung",
    "DBTN260 RESERVE (Stellen 101 - 108 im DBTN) ist nicht Grundstellung",
    "DSKK090 Die Angabe einer Interimsversicherungsnummer ist unzulaessig.",
    "DSVV032 EMPFAENGERNUMMER in Verbindung mit VFMM aus VOSZ unzulaessig",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "DBFE001 KENNUNG ungleich DBFE",
};

// The first four characters decide: in group "DSKO", "004" becomes "DSKO004" and "DSKOv01" stays
// as it is. A listed word shorter than four characters never matches the id, so it always gets the
// prefix.
std::string full_code(const std::string& id, const std::string& listed) {
  return listed.compare(0, 4, id) == 0 ? listed : id + listed;
}

// The result follows kGroups order, so its position i is the code expected for message number i.
std::vector<std::string> expected_codes() {
  std::vector<std::string> codes;
  for (const Group& g : kGroups)
    for (const std::string& c : testkit::split_words(g.codes)) codes.push_back(full_code(g.id, c));
  return codes;
}

// The code of a text: everything before the first blank.
std::string code_of(const char* text) {
  // A text without a blank is a bare code: "DSKK040_" gives "DSKK040_", while "DBME001 KENNUNG
  // ungleich DBME" gives "DBME001".
  const char* blank = std::strchr(text, ' ');
  return blank ? std::string(text, blank) : std::string(text);
}

// Linear search over the whole table that returns the first match, or -1 when no text carries the
// code. Uniqueness is checked in a separate test.
int index_of_code(const std::string& code) {
  for (int i = 0; i < kMsgCount; ++i)
    if (code_of(kMessageTexts[i]) == code) return i;
  return -1;
}

// Exact byte comparison, so a text that differs from a published one by a single character counts
// as not published.
bool is_published(const char* text) {
  for (const char* p : kPublishedTexts)
    if (std::strcmp(p, text) == 0) return true;
  return false;
}

// Checks the code order, the group boundaries, and the table's terminating null entry.
TEST(DuaMessages, CodeSequenceMatchesTheList) {
  const std::vector<std::string> expected = expected_codes();
  // Both counts are fixed, so adding or dropping a code in either list fails here before the
  // per-entry comparison.
  ASSERT_EQ(expected.size(), 1443u);
  ASSERT_EQ(kMsgCount, 1443);
  // The array holds one entry past kMsgCount, and that entry must be null so that code reading
  // until null stops.
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  for (int i = 0; i < kMsgCount; ++i)
    EXPECT_EQ(code_of(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << "error number " << i;

  // Each group starts where the list says and holds only its own codes.
  int next = 0;
  // For each group, checks that its start is where the previous group ended and that every text in
  // its range begins with its identifier.
  for (const Group& g : kGroups) {
    EXPECT_EQ(g.first, next) << g.id;
    const int count = static_cast<int>(testkit::split_words(g.codes).size());
    for (int i = g.first; i < g.first + count; ++i)
      EXPECT_EQ(std::string(kMessageTexts[i], 4), g.id) << "error number " << i;
    next = g.first + count;
  }
  // The last group, NCSZ, starts at 1430 and lists 13 codes, so the chain must end exactly at
  // 1443.
  EXPECT_EQ(next, kMsgCount);
}

TEST(DuaMessages, EveryTextBeginsWithItsCode) {
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    const std::string code = code_of(text);
    SCOPED_TRACE(text);
    // Identifier (4) and three code characters, then nothing or a suffix
    // after an underscore, a point or a hyphen.
    ASSERT_GE(code.size(), 7u);
    // The identifier is four capital letters, as in DSME or DBKV.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(code[k] >= 'A' && code[k] <= 'Z');
    // The three code characters can be digits or letters of either case, as in 004, v01, e40, H11
    // and X10.
    for (std::size_t k = 4; k < 7; ++k)
      EXPECT_TRUE((code[k] >= '0' && code[k] <= '9') || (code[k] >= 'a' && code[k] <= 'z') ||
                  (code[k] >= 'A' && code[k] <= 'Z'));
    // A suffix starts at the eighth character and is introduced by '_', '.' or '-'.
    if (code.size() > 7) {
      EXPECT_NE(std::strchr("_.-", code[7]), nullptr);
      // A point or hyphen must be followed by at least one more character, while a lone trailing
      // underscore, as in DSKK040_, is allowed.
      if (code[7] != '_') {
        EXPECT_GT(code.size(), 8u);
      }
    }
    // After the code: the end, or a blank and the message.
    const std::size_t length = std::strlen(text);
    // When a message follows the code, it must be exactly one blank, then a non-empty message with
    // no trailing blank.
    if (length > code.size()) {
      EXPECT_EQ(text[code.size()], ' ');
      EXPECT_NE(text[length - 1], ' ');
      EXPECT_GT(length, code.size() + 1);
    }
  }
}

// Runs the shared testkit check on the message table object rather than on the raw array.
TEST(DuaMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// std::set::insert returns false in .second for a duplicate, which reports the offending text.
TEST(DuaMessages, CodesWithTheirSuffixesAreUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < kMsgCount; ++i)
    EXPECT_TRUE(seen.insert(code_of(kMessageTexts[i])).second) << kMessageTexts[i];
  // A code and its suffixed forms are separate entries.
  EXPECT_NE(DSME327, DSME327_MMKS);
  // The underscore and point forms of DSME380 differ only in that one character, and each must
  // still get its own number.
  EXPECT_NE(DSME380_MM_UEBERMITTLUNG, DSME380_dot_MM_UEBERMITTLUNG);
  EXPECT_NE(DSKK040, DSKK040_);
}

// Checks that the set of bare-code entries equals exactly the set listed in kCodeOnly.
TEST(DuaMessages, ExactlyTheListedEntriesAreTheCodeAlone) {
  std::set<std::string> listed;
  for (const CodeOnly& c : kCodeOnly) {
    // A "*" entry takes all codes of the matching kGroups entry, so the two lists cannot drift
    // apart for those groups.
    if (std::strcmp(c.codes, "*") == 0) {
      for (const Group& g : kGroups)
        if (std::strcmp(g.id, c.id) == 0)
          for (const std::string& code : testkit::split_words(g.codes)) listed.insert(full_code(g.id, code));
      continue;
    }
    for (const std::string& code : testkit::split_words(c.codes)) listed.insert(full_code(c.id, code));
  }
  // The set size is checked first, so a duplicate in kCodeOnly shows as a smaller count rather
  // than only as a set mismatch.
  EXPECT_EQ(listed.size(), 132u);

  std::set<std::string> bare;
  for (int i = 0; i < kMsgCount; ++i)
    if (code_of(kMessageTexts[i]) == kMessageTexts[i]) bare.insert(kMessageTexts[i]);
  EXPECT_EQ(bare.size(), 132u);
  EXPECT_EQ(bare, listed);
}

// Finds each published text by its code and compares the stored text byte for byte.
TEST(DuaMessages, PublishedTextsStandVerbatim) {
  for (const char* published : kPublishedTexts) {
    const int i = index_of_code(code_of(published));
    // ASSERT stops the test, because without a found entry the index would be -1 and reading
    // kMessageTexts[-1] is out of bounds.
    ASSERT_GE(i, 0) << published;
    EXPECT_STREQ(kMessageTexts[i], published);
  }
  // The two entries after DSME940 carry the missing DBKV and the missing DBBF
  // of the chain; their texts name those blocks.
  EXPECT_STREQ(kMessageTexts[DSME941], "DSME941 DBKV - DBKV fehlt oder an falscher Stelle");
  EXPECT_STREQ(kMessageTexts[DSME942], "DSME942 DBBF - DBBF fehlt oder an falscher Stelle");
  // The enum values must be consecutive, matching the order 940 941 942 942_DBBM in the DSME
  // group.
  EXPECT_EQ(DSME941, DSME940 + 1);
  EXPECT_EQ(DSME942_DBBM, DSME942 + 1);
}

// 72 bytes plus the four-byte DBFE prefix fills a 76-byte entry. The published DSME942_DBBM text
// is exactly 72 bytes and fills its entry in the copy-out test.
TEST(DuaMessages, OwnTextsFitOneEntry) {
  for (int i = 0; i < kMsgCount; ++i)
    if (!is_published(kMessageTexts[i])) {
      // Published texts are exempt and only need to match their published wording.
      EXPECT_LE(std::strlen(kMessageTexts[i]), 72u) << kMessageTexts[i];
    }
}

// Shows how enum names spell the suffix characters: an underscore stays, a point right after the
// code becomes _dot_, a hyphen there becomes _minus_, and hyphens inside the suffix become
// underscores.
TEST(DuaMessages, NamesFollowTheCodes) {
  const struct {
    int number;
    const char* code;
  } cases[] = {
      {VOSZv01, "VOSZv01"},
      {DSME327_MMKS, "DSME327_MMKS"},
      {DSME380_MM_UEBERMITTLUNG, "DSME380_MM-UEBERMITTLUNG"},
      {DSME380_dot_MM_UEBERMITTLUNG, "DSME380.MM-UEBERMITTLUNG"},
      {DBME126_BEITRAGSGRUPPE_AlV, "DBME126_BEITRAGSGRUPPE-AlV"},
      {DBUV103_minus_Bei, "DBUV103-Bei"},
      {DBUV103, "DBUV103"},
      {DBKV080_dot_RESERVE, "DBKV080.RESERVE"},
      {DSKK040_, "DSKK040_"},
      {DBFE001, "DBFE001"},
      {NCSZv99, "NCSZv99"},
  };
  for (const auto& c : cases) EXPECT_EQ(code_of(kMessageTexts[c.number]), c.code);
  // kMessages.text returns the table text for a valid number.
  EXPECT_STREQ(kMessages.text(DSME248), kMessageTexts[DSME248]);
  // Both -1 and kMsgCount are just outside the valid range, and for each the call must return an
  // empty string, not null.
  EXPECT_STREQ(kMessages.text(-1), "");
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
}

using testkit::dbfe_entry;
using testkit::padded_entry;

// The buffer is filled with '#', so any of the nine 76-byte entries left unwritten would show.
TEST(DuaMessages, CopyOutShowsTheSuffixBehindABlank) {
  CheckState st{};
  record_error(st, DBME023_ZRBG);
  record_error(st, DSME942_DBBM);
  record_error(st, DSKK040_);
  record_error(st, DBUV103_minus_Bei);
  record_error(st, DBME023);
  std::string buffer(9 * 76, '#');
  // The errors come out in the order they were recorded, one per entry, each starting with "DBFE".
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);

  // The underscore of DBME023_ZRBG is written as a blank, so the byte after the seven-character
  // code (offset 4 + 7 = 11) is ' '.
  EXPECT_EQ(dbfe_entry(buffer, 0), padded_entry("DBFEDBME023 ZRBG vor 01.01.2009 bei GD 92 unzulaessig"));
  EXPECT_EQ(dbfe_entry(buffer, 0)[11], ' ');
  EXPECT_EQ(dbfe_entry(buffer, 1),
            "DBFEDSME942 DBBM - Bestandsabweichung Meldeverf. fehlt o. an falscher Stelle");
  // A bare code with a trailing underscore is written without it, as just "DSKK040".
  EXPECT_EQ(dbfe_entry(buffer, 2), padded_entry("DBFEDSKK040"));
  // The hyphen after DBUV103 becomes a blank in the same way as an underscore.
  EXPECT_EQ(dbfe_entry(buffer, 3),
            padded_entry("DBFEDBUV103 Bei dieser BBNRUV ist nur der UV-Grund A08 zulaessig"));
  EXPECT_EQ(dbfe_entry(buffer, 4),
            padded_entry("DBFEDBME023 MMUV ungl. J bei ED > 31.12.2008 u. ZRBG > 31.12.08 unzulaessig"));
  // The four unused entries are filled with blanks, so copy_errors_to_dbfe writes all nine entries
  // even when only five errors were recorded.
  for (int i = 5; i < 9; ++i) EXPECT_EQ(dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::dua
