/*
 * Checks the EEL message table (kMessageTexts, its named indices, kMsgCount and kMessages) against
 * a code list and a set of published texts that are kept in this file, independent of the table.
 * The groups in kGroups give each group's first table index and its codes. codes_of expands a
 * group's list into single codes. index_of_wording and text_of_wording find an entry by its code
 * plus the character after the code. The tests use these to check the table's layout, ordering,
 * uniqueness and wording, the named constants, and how recorded errors are copied into fixed-width
 * DBFE entries. All of them read only constant data, so they do not depend on the order they run
 * in.
 */
#include "insured/eel/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::eel {
namespace {

// The EEL code list, group by group in table order, written as the list is
// published: a code given by its three characters stands behind the group's
// identifier, every other code is given in full, and "030-034" or
// "DSLWv20-DSLWv24" stand for every code of the range. Kept apart from
// messages.def so that a slip in one of the two shows in this test. The
// groups hold more entries than codes: the further entries are the other
// wordings of their codes.
using Group = testkit::MessageGroup;

// Each group's second field is the table index of its first entry, and the next group's first
// index is where it ends. For example, VOSZ starts at 0 and DSKO at 14, so VOSZ's 14 listed codes
// take 14 entries, which leaves VOSZ no extra wordings. The last group, NCSZ, ends at kMsgCount.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv25 VOSZv30 VOSZv35 VOSZv37 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv70 "
     "VOSZv72 VOSZv99"},
    {"DSKO", 14,
     "004 040 042 050 052 054 056 060 062 070 072 074 500 530 540 570 580 590 605 610 612 620 630 900 910 "
     "DSKOe40 DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOv50 DSKOv52 DSKOv80 DSKOv82 DSKOv84 DSKOv86"},
    {"DSLW", 50,
     "010 020 024 030-034 040 041 050-053 060 061 063 070-073 080-085 090-094 100 102 104-112 120 130 140 "
     "150 160 161 170-172 180 181 190-193 195 200-202 210-213 220-223 230-234 240-246 250-254 260-264 "
     "270-274 280-284 290-295 297 300-304 310-314 320-324 330-334 340-344 350-354 360-363 370-375 380 382 "
     "384 390 392 394 910 DSLWv01 DSLWv05 DSLWv10 DSLWv12 DSLWv15 DSLWv20-DSLWv24 DSLWv35 DSLWv50 DSLWv52 "
     "DSLWv70"},
    {"DBNA", 302,
     "001 005 007 010-012 014-016 018 020-022 028-032 034-040 044 046 048 050 060 064 066 068 070 080-082 "
     "084 086 088-090 092 910"},
    {"DBAN", 346,
     "001 012-014 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 160 162 "
     "164 166 168 170 174 176 180 181 184 185 188 910 DBANe10-DBANe17"},
    {"DBAL", 392,
     "010 020-022 030-032 040 041 050 051 060-062 070-072 080-083 090-092 100 110 120-122 130-132 140-143 "
     "150-154 160 170-174 180-183 190-193 200-203 910"},
    {"DBAE", 469,
     "010 020 021 030-032 040-042 045-048 050 060-062 070-072 080-083 090 091 100-102 110-113 120-123 130 "
     "131 140-145 150-153 160-163 170-172 180-185 190-193 200-203 210 211 220-222 230-232 240 241 910"},
    {"DBEE", 553, "010 020 022 030 032 034 040-042 044 046 048 050 052 054 056 910"},
    {"DBZA", 571, "010 020 030 040-042 050-052 060-062 070-072 080-083 090-092 100-102 110-113 120-122 910"},
    {"DBZE", 608,
     "010 020 030 031 040-042 050-052 060-063 070-072 080-082 090-094 100-102 110-112 120-124 130 140-142 "
     "910"},
    {"DBAW", 652, "010 020 021 030 031 040 050 060 070-072 080 090 100-102 910"},
    {"DBFZ", 670, "010 020 021 030 031 040 050 051 060 061 070 080 081 090 091 100 910"},
    {"DBFR", 687,
     "010 020 021 030 031 040-042 050-052 060-062 070-072 080-082 084 090-092 094 096 100-102 104 110-112 "
     "120-122 130-132 140-142 150-152 160-162 170-172 180-182 190-192 200-202 210-212 220 230-234 240-242 "
     "250 251 260-264 270-272 280 290-292 910"},
    {"DBUN", 799,
     "010 011 020 021 030 031 040 042 050-053 060-063 070-073 080-082 084 090-092 100-102 110 111 120-122 "
     "130-132 910 DBUNv10"},
    {"DBMU", 853,
     "010 020 030 040 041 050-052 060-064 070 071 080 081 090-092 100-103 110 120 130 140-143 150-153 160 "
     "161 170 171 180-183 190-193 200 210-212 220-224 230 231 240 241 250-253 260-263 270 280-282 290-294 "
     "300 301 310 311 320-323 330-333 340 350 351 360 910"},
    {"DBAV", 966, "010 020 030 910"},
    {"DBVO", 971,
     "010 020 030 031 040-043 050-053 060 061 070-074 076 078-084 086-097 100-103 110-114 120 121 130-134 "
     "140 141 150-154 160 161 170-174 180 181 190-194 200 201 210-214 220 221 230-234 240 241 250-254 260 "
     "261 270-274 280 281 290-294 300 301 310-314 320 321 330-334 910"},
    {"DBHE", 1132, "010 020 030 040-042 044 050 051 910"},
    {"DBBE", 1144, "010 020 030 040 041 910"},
    {"DBLT", 1150,
     "010 020-022 030 031 035 036 040 050-052 054 060-063 070-073 080 081 090-094 100 101 103 110 111 113 "
     "120-122 125 130 131 133 140 141 143 150-152 154 160-163 165 170 171 173 180 181 183 190 200 210-212 "
     "220-222 230-232 240-242 250-252 260-262 265 270 910 DBLTv10"},
    {"DBSE", 1245, "010 020 030 040 050 060 070 080 090 100 110 910"},
    {"DBSF", 1257, "010 020 030 040 050 060 070 080 090-096 100-102 110-112 910"},
    {"DBTK", 1281, "010 020 030-032 040 050 060 061 070 910"},
    {"DBAP", 1293, "010 020 030 040 050 052 054 060 070 080 910"},
    {"DBID", 1304, "010 910"},
    {"DBFE", 1306, "001 910"},
    {"NCSZ", 1308,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70 NCSZv75 "
     "NCSZv99"},
};

// Every text published for the procedure, exactly as published (spelling,
// spacing and the character after the code included). Each must stand in the
// table byte for byte.
constexpr const char* kPublishedTexts[] = {
    "VOSZv35 EMPFAENGERNUMMER nicht in der Anlage 17 enthalten",
    "VOSZv99 Laenge VOSZ ungleich 105, Abbruch",
    "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
    "DSKO910 Laenge DSKO falsch, Abbruch",
    "DSKOe40 FEKZ bei VFMM = AGDEU nur 0",
    "DSLW010 VERFAHRENS-MERKMAL im VOSZ unzulaessig",
    "DSLW063 FEHLER-KENNZ ist ungleich 0",
    "DSLW104 PROD-ID Grundstellung unzulaessig",
    "DSLW105.MOD-IDENTIFIER Grundstellung unzulaessig",
    "DSLW109 NEBENVERSIONS-NR nicht zugelassen",
    "DSLW109>RESERVE nicht Grundstellung",
    "DSLW111 BBNR-KK unzulaessige Betriebsnummer verwendet",
    "DSLW112 BBNR-KK ungleich BBNR-Empfaenger",
    "DSLW130_RESERVE ungleich Grundstellung",
    "DSLW150_NAME-ANSPRECHPARTNER fuer EEL beim AG fehlt",
    "DSLW160_TELEFON-ANSPRECHPARTNER fuer EEL beim AG fehlt",
    "DSLW171_RUECKMELDUNG ENTGELTER-SATZLEISTUNG ist ungleich N",
    "DSLW172_RUECKMELDUNG ENTGELTER-SATZLEISTUNG GD 41 ist nur N zulaessig",
    "DSLW190_ABGABEGRUND nicht numerisch",
    "DSLW190>ABGABEGRUND entspricht nicht Anlage 2",
    "DSLW191 ABGABEGRUND ungueltig",
    "DSLW191_ABGABEGRUND ist ungleich 1-4, 11-12, 21-23, 31, 41, 51, 61, 71",
    "DSLW191>ABGABEGRUND ungleich 01-03,11-12,21-23,31,41-42,51,61-62,71,99",
    "DSLW192 ABGABEGRUND 04 ist nur bei Stornierungen zulaessig",
    "DSLW192_ABGABEGRUND ungleich 11 oder 12,BBNREMPFAENGER = 66667777",
    "DSLW193 ABGABEGRUND 02 oder 23 unzulaessig",
    "DSLW193_ABGABEGRUND ungleich 31, BBNR-EMPFAENGER = 76641777",
    "DSLW193.ABGABEGRUND 41 oder 42 unzulaessig",
    "DSLW195 ABGABEGRUND 41 unzulaessig",
    "DSLW200 MM-NAME ungleich 'J' und 'N'",
    "DSLW201_KENNZ-STORNO ist ungleich N",
    "DSLW202 DBAN-Name nicht vorhanden (bei MM-NAME = 'J')",
    "DSLW210_MM-NAME ist ungleich N oder J",
    "DSLW210.MM-NAME nur J zulaessig",
    "DSLW212 DBNA-Anschrift nicht vorhanden (bei MM-ANSCHRIFT = 'J')",
    "DSLW212_DBNA - Datenbaustein fehlt",
    "DSLW220.MM-ANSCHRIFT nur J zulaessig",
    "DSLW222_DBAN - Datenbaustein fehlt",
    "DSLW232_MM-ALLGEMEIN nur J zulaessig fuer diesen Abgabegrund",
    "DSLW233_MM-ALLGEMEIN nur N zulaessig fuer diesen Abgabegrund",
    "DSLW244_MM-ENTGELT nur J zul. bei Abgabegr.03+ENDE-BV-ZUM(DBMU)logisch",
    "DSLW245_MM-ENTGELT nur N zul. bei Abgabegr.03+ENDE-BV-ZUM(DBMU)Grundst.",
    "DSLW251 DBZE-Datenbaustein nicht vorhanden (bei MM-ZEITKIND = 'J')",
    "DSLW252_MM-ZEITKIND nur N zulaessig fuer diesen Abgabegrund",
    "DSLW254_MM-ZEITKG ist J unzulaessig",
    "DSLW260.MM-EELENDE ist ungleich N oder J",
    "DSLW261.DBEE Datenbaustein fehlt",
    "DSLW262.MM-EELENDE nur N zulaessig fuer diesen Abgabegrund",
    "DSLW263.MM-EELENDE darf nicht vorhanden sein",
    "DSLW264 DBEE Datenbaustein fehlt bei ABGABEGRUND 42 oder 62",
    "DSLW274_MM-FEHLZEIT ist J unzulaessig",
    "DSLW294 DBUN - Datenbaustein fehlt",
    "DSLW294_MM-UNFALL Datenbaustein fehlt",
    "DSLW295 DBUN - Datenbaustein fehlt",
    "DSLW323 MM-HOEET ungleich 'N'",
    "DSLW350 MM-ENTSEE ungleich 'J' und N'",
    "DSLW373_MM-TRAKUG nur J zulaessig bei MM-KUG (DBAL) gleich 3",
    "DSLW375_MM-TRAKUG nur N zulaessig bei MM-KUG gleich 1, 2 oder Grundst.",
    "DSLW380 MM-ANSPRECH ist ungleich N oder J",
    "DSLW380.MM-ANSPRECH ist ungleich J",
    "DSLW382 MM-ANSPRECH ungleich J",
    "DSLW384 DBAP - Datenbaustein fehlt",
    "DSLW384>DBAP - Datenbaustein darf nicht vorhanden sein",
    "DSLW390 MM-ID ungleich J oder N",
    "DSLW392 DBID - Datenbaustein darf nicht vorhanden sein",
    "DSLW394 DBID - Datenbaustein fehlt",
    "DSLW910 Datensatzabgleich fehlgeschlagen, Laenge nicht identisch",
    "DSLWv12 ABSENDERNUMMER keine zugelassene gesonderte Absendernummer",
    "DSLWv35 FEKZ bei Meldung der AG nur Wert 0 zulaessig",
    "DBNA092 KENNZAB bei VFMM = AGDEU is M unzulaessig",
    "DBNA910 Laenge DBNA ungleich 125, Abbruch",
    "DBAN014 LDKZ VFMM!=KVTWL,WLTKV,KVTRV,RVTBA",
    "DBAN910 Laenge DBAN ungleich 133, Abbruch",
    "DBAL030-AE-ERSTTAG ungleich J, N oder Grundstellung",
    "DBAL031-AE-ERSTTAG Grundstellung unzulaessig",
    "DBAL041 DATUM-EGZBIS muss groesser gleich DATUM-LETZTTAG sein",
    "DBAL041-DATUM-EGZBIS ungleich Grundstellung bei Abgabegrund 02 o. 23",
    "DBAL072 DATUM-BEENDAVAM ist groesser als DATUM-BEENDAVZUM",
    "DBAL090 GRUNDBEEND ist ungleich 01, 02, 03, 04 und Grundstellung",
    "DBAL090-GRUNDBEEND ist ungleich 01, 02, 03, 04, 05 und Grundstellung",
    "DBAL090.GRUNDBEEND ist ungleich 01 - 06 oder Grundstellung (00)",
    "DBAL120 MM-KUG ungleich 'J' und 'N'",
    "DBAL120_MM-KUG ist ungleich 1, 2, 3 oder Grundstellung",
    "DBAL130_KUG-BEGINN ist logisch falsch",
    "DBAL140_KUG-ENDE ist logisch falsch",
    "DBAL150_ABM ist ungleich N oder J",
    "DBAL160_LAG-BEGINN 1 ist logisch falsch",
    "DBAL173 LAG-ENDE2 muss kleiner LAG-BEGINN1 sein",
    "DBAL180_LAG-BEGINN 2 ist logisch falsch",
    "DBAL200 MM-KNAPPSCHAFT ist ungleich 1(bis 07/2012), 2 oder Grundst.",
    "DBAL910 Laenge DBAL falsch, Abbruch",
    "DBAL910-Laenge DBAL falsch, Abbruch",
    "DBAE112 Feld BRUTTOAE-1 und BRUTTO-1 weichen nicht voneinander ab",
    "DBAE112-Bei ENTGART = 2 ist Grundstellung unzulaessig",
    "DBAE113-Feld BRUTTOAE-1 und BRUTTO-1 weichen nicht voneinander ab",
    "DBAE113.Bei BRUTTOAE gleich BRUTTO-1 ist nur Grundstellung zulaessig",
    "DBAE910 Laenge DBAE falsch, Abbruch",
    "DBAE910-Laenge DBAE falsch, Abbruch",
    "DBEE010 KENNUNG nur DBEE zulaessig",
    "DBEE050 EEL-ENDE-GRUND ungleich 01-05, 99 oder Grundstellung",
    "DBEE050>EEL-ENDE-GRUND ungleich 01-06, 99 oder Grundstellung",
    "DBEE910 DBEE unzulaessige Satzlaenge",
    "DBZA020>ANZAHL-STD darf nur numerische Werte groesser 0 enthalten.",
    "DBZA082-AZENDE-2 ist kleiner als AZBEGINN-2",
    "DBZA112-AZENDE-3 ist kleiner als AZBEGINN-3",
    "DBZA910 Laenge DBZA falsch, Abbruch",
    "DBZA910-Laenge DBZA falsch, Abbruch",
    "DBZE140-KUERZFAKTOR nur numerischer Wert oder Grundst. 00 zulaessig",
    "DBZE141-KUERZFAKTOR bei 1-3 im Feld KUERZ-AE nur Nachkomma 00 zulaessig",
    "DBZE910 Laenge DBZE falsch, Abbruch",
    "DBZE910-Laenge DBZE falsch, Abbruch",
    "DBAW910 DBAW Laenge falsch, Abbruch",
    "DBAW910-DBAW Laenge falsch, Abbruch",
    "DBFZ910 Laenge DBFZ falsch, Abbruch",
    "DBFR020 TAG-1 logisch falsch",
    "DBFR020-TAGE ungleich Grundstellung oder numerischer Wert",
    "DBFR020.ENDE-BV-ZUM ungleich Grundstellung oder logisches Datum",
    "DBFR030 TAG-2 ungleich Grundstellung und gueltigem Datum",
    "DBFR030-KEINEFREIST nur die Werte 1, 2, 3 oder Grundstellung zulaessig",
    "DBFR030.FREIST-VOM nur logisches Datum zulaessig",
    "DBFR040-Zulaessig ist Grundstellung oder ein Wert kleiner 21.",
    "DBFR040.FREIST-BIS nur logisches Datum zulaessig",
    "DBFR041 TAG-3 ungleich Grundstellung",
    "DBFR042 TAG-3 muss groesser TAG-2 sein",
    "DBFR042.FREIST-BIS kleiner als FREIST-VOM",
    "DBFR050-ANZAHL-FREISTELLUNG-TAGE ungleich 01-20.",
    "DBFR050.VAE-ERSTTAG ungleich J oder N",
    "DBFR060-Zulaessig ist nur ein logisch richtiges Datum.",
    "DBFR060.TAGE unzulaessiger Wert",
    "DBFR070.KEINEFREIST ungleich 1, 2, 3 oder Grundstellung (0)",
    "DBFR080.BEGRZFREIST nur ein Wert < 21 oder Grundstellung zulaessig",
    "DBFR082.BEGRZFREIST Wert zu gross",
    "DBFR910 Laenge DBFR falsch, Abbruch",
    "DBFR910-DBFR - unzulaessige Satzlaenge",
    "DBUN010 KENNUNG ungleich DBUN",
    "DBUN011 UNFALLAZ Grundstellung nicht zulaessig",
    "DBUN020 U-TAG ungleich Grundstellung und gueltigem Datum",
    "DBUN021 U-TAG darf nicht groesser als Erstellungsdatum sein",
    "DBUN030 IKUV Grundstellung nicht zulaessig",
    "DBUN030_Grundstellung unzulaessig, weil DGUV o. SVLFG Empfaenger.",
    "DBUN030-Grundstellung unzulaessig, weil DGUV o. SVLFG Empfaenger.",
    "DBUN031 IKUV Grundstellung nicht zuzlaessig bei GD 21 u. 22",
    "DBUN031-IKUV Grundstellung nicht zuzlaessig bei GD 21 u. 22",
    "DBUN040 LSTFREI-ZUSCHL ungleich Grundstellung und numerischem Wert",
    "DBUN040-Zulaessig ist Grundstellung oder numerischer Wert.",
    "DBUN042 ZUSCHL-1 ungleich Grundstellung bei ABGABEGRUND 23, 41, 42",
    "DBUN050 LSTFREI-BEGINN-1 Datum logisch falsch",
    "DBUN050-Zulaessig ist Grundstellung oder numerischer Wert.",
    "DBUN051 LSTFREI-BEGINN-1 ungleich EAZ-BEGINN1 in DBAE",
    "DBUN051-ZUSCHL-2 ungleich Grundstellung",
    "DBUN052-ZUSCHL-2 ungleich Grundstellung",
    "DBUN053 ZUSCHL-2 ungleich Grundstellung bei ABGABEGRUND 23, 41, 42",
    "DBUN060 LSTFREI-ENDE-1 Datum logisch falsch",
    "DBUN060-Zulaessig ist Grundstellung oder numerischer Wert.",
    "DBUN061 LSTFREI-ENDE-1 ungleich Grundstellung",
    "DBUN061-ZUSCHL-3 ungleich Grundstellung",
    "DBUN062 LSTFREI-ENDE-1  ungleich EAZ-ENDE1 in DBAE",
    "DBUN062-ZUSCHL-3 ungleich Grundstellung",
    "DBUN063 ZUSCHL-3 ungleich Grundstellung bei ABGABEGRUND 23, 41, 42",
    "DBUN070 ZUSCHL-1 ungleich Grundstellung und numerischem Wert",
    "DBUN070-EZUV nur Grundstellung oder ein numerischer Wert zulaessig",
    "DBUN070.FREISTZUSCHL nur Grundst. oder ein numerischer Wert zulaessig",
    "DBUN071 ZUSCHL-1 ungleich Grundstellung",
    "DBUN072 ZUSCHL-1 Grundstellung unzulaessig",
    "DBUN072.FREISTZUSCHL ungleich Grundstellung bei ABGABEGR. 21, 22, 41, 42",
    "DBUN073 ZUSCHL-1 muss identisch mit LSTFREI-ZUSCHL sein",
    "DBUN080 LSTFREI-BEGINN-2 Datum logisch falsch",
    "DBUN080.EZUV ungleich Grundstellung oder numerischer Wert",
    "DBUN081 LSTFREI-BEGINN-2 ungleich EAZ-BEGINN2 in DBAE",
    "DBUN082 EZUV ungleich Grundstellung bei ABGABEGRUND 23, 41, 42",
    "DBUN084 EZUV Grundstellung unzulaessig bei Wert in EZKV",
    "DBUN090 LSTFREI-ENDE-2 Datum logisch falsch",
    "DBUN091 LSTFREI-ENDE-2 ungleich Grundstellung",
    "DBUN092 LSTFREI-ENDE-2 ungleich EAZ-ENDE2 in DBAE",
    "DBUN100 ZUSCHL-2 ungleich Grundstellung und numerischem Wert",
    "DBUN101 ZUSCHL-2 ungleich Grundstellung",
    "DBUN102 ZUSCHL-2 Grundstellung unzulaessig",
    "DBUN110 LSTFREI-BEGINN-3 ungleich Grundstellung und gueltigem Datum",
    "DBUN111 LSTFREI-BEGINN-3 ungleich EAZ-BEGINN3 in DBAE",
    "DBUN120 LSTFREI-ENDE-3 ungleich Grundstellung und gueltigem Datum",
    "DBUN121 LSTFREI-ENDE-3 ungleich Grundstellung",
    "DBUN122 LSTFREI-ENDE-3 ungleich EAZ-ENDE3 in DBAE",
    "DBUN130 ZUSCHL-3 ungleich Grundstellung und numerischem Wert",
    "DBUN131 ZUSCHL-3 ungleich Grundstellung",
    "DBUN132 ZUSCHL-3 Grundstellung unzulaessig",
    "DBUN910 Laenge DBUN falsch, Abbruch",
    "DBUN910-Laenge DBUN falsch, Abbruch",
    "DBUNv10 IKUV Institutionskennzeichen ungueltig",
    "DBMU040_LETZTTAG ist nur logisches Datum oder Grundstellung zulaessig",
    "DBMU041_LETZTTAG ungleich Grundstellung",
    "DBMU051_ENDE-BV-AM Grundstellung unzulaessig",
    "DBMU051-ENDE-BV-AM Grundstellung unzulaessig",
    "DBMU052_ENDE-BV-AM ist groesser als ENDE-BV-ZUM",
    "DBMU052-ENDE-BV-AM ist groesser als ENDE-BV-ZUM",
    "DBMU063_ENDE-BV-ZUM keine Grundstellung,wenn in BV-GEKUEND ein Datum",
    "DBMU063-ENDE-BV-ZUM keine Grundstellung,wenn in BV-GEKUEND ein Datum",
    "DBMU071-BV-GEKUEND keine Grundstellung,wenn ENDE-BV-AM ein Datum hat",
    "DBMU100>Nur Grundstellung, 99999999 o. logisch richtiges Datum zulaessig",
    "DBMU101>DATUM-AE-BIS ungleich Grundstellung",
    "DBMU102>DATUM-AE-BIS ungueltiges Datum",
    "DBMU180-AZ-UNENT-STD-1 nur ein Wert < 361 o. Grundstellung zulaessig",
    "DBMU223 ENDE-2 muss kleiner Datum BEGINN-1 sein",
    "DBMU910 Laenge DBMU falsch, Abbruch",
    "DBMU910-Laenge DBMU falsch, Abbruch",
    "DBAV010 KENNUNG ungleich DBAV",
    "DBAV020 AU-AB enthaelt kein gueltiges Datum",
    "DBAV020_GRUNDAV nur 1 oder 2 zulaessig",
    "DBAV030_AU-AB enthaelt kein gueltiges Datum",
    "DBAV910 Laenge DBAV falsch, Abbruch",
    "DBVO010 KENNUNG ungleich DBVO",
    "DBVO020 KZ-AU ungleich 1, 2, 3 und 4",
    "DBVO020-GRUNDAV nur 1 oder 2 zulaessig",
    "DBVO030 AU-AB ungleich Grundstellung und gueltigem Datum",
    "DBVO030-AU-AB-AG nur ein logisches Datum zulaessig",
    "DBVO031 AU-AB Grundstellung unzulaessig",
    "DBVO040-AU-AB-SV nur Grundstellung oder ein logisches Datum zulaessig",
    "DBVO041 BEGINN-1 Grundstellung unzulaessig",
    "DBVO041-AU-AB-SV - Grundstellung nur zulaessig bei KZ-AK-AU 4",
    "DBVO042-AU-AB-SV ungleich Grundstellung bei diesem Abgabegrund",
    "DBVO043-AU-AB-SV - ungleich Grundstellung bei fehlender Abweichung",
    "DBVO050 ENDE-1 ungleich Grundstellung und gueltigem Datum",
    "DBVO050-KZ-AK-AU nur 4 oder Grundstellung zulaessig",
    "DBVO051 ENDE-1 ungleich Grundstellung",
    "DBVO051-KZ-AK-AU ungleich Grundstellung bei diesem Abgabegrund",
    "DBVO052 ENDE-1 Grundstelunng unzulaessig",
    "DBVO053 ENDE-1 muss groesser gleich Datum BEGINN-1 sein",
    "DBVO060 BEGINN-2 ungleich Grundstellung und gueltigem Datum",
    "DBVO060-ANZAHL-AU nur numerische Zeichen oder Grundstellung zulaessig",
    "DBVO061 BEGINN-2 ungleich Grundstellung",
    "DBVO061-ANZAHL-AU ungleich numerischer Wert > Grundstellung",
    "DBVO070-BEGINN-AU nur ein logisches Datum oder Grundstellung zulaessig",
    "DBVO071-BEGINN-AU ungleich logisches Datum",
    "DBVO072 ENDE-2 Grundstellung unzulaessig",
    "DBVO072-BEGINN-AU-nn nicht kleiner als AU-AB-AG",
    "DBVO073 ENDE-2 muss groesser gleich BEGINN-2 sein",
    "DBVO074 ENDE-2 muss kleiner  BEGINN-1 sein",
    "DBVO074>ENDE-AU-nn nur ein logisches Datum oder Grundstellung zulaessig",
    "DBVO076>ENDE-AU ungleich logisches Datum",
    "DBVO078>ENDE-AU-nn nicht kleiner als AU-AB-AG",
    "DBVO079>ENDE-AU-nn groesser als BEGINN-AU-nn",
    "DBVO080-ENDE-AU nur ein logisches Datum oder Grundstellung zulaessig",
    "DBVO080>KZ-NACHWEIS-nn ungleich 1, 2, 4 oder Grundstellung",
    "DBVO081-ENDE-AU ungleich logisches Datum",
    "DBVO082-ENDE-AU-nn nicht kleiner als AU-AB-AG",
    "DBVO082>KZ-NACHWEIS-nn nur Grundstellung zulaessig bei Abgabegrund 41",
    "DBVO083-ENDE-AU-nn groesser als BEGINN-AU",
    "DBVO084>KZ-NACHWEIS-nn ungleich 1, 2, 4 bei Abgabegrund 61",
    "DBVO086>TEIL-NACHWEIS-AU-BEGINN-nn kein logisches Datum o. Grundstellung",
    "DBVO087>TEIL-NACHWEIS-AU-BEGINN-nn ungleich Grundstellung",
    "DBVO088>TEIL-NACHWEIS-AU-BEGINN-nn Grundstellung unzulaessig",
    "DBVO089>TEIL-NACHWEIS-AU-BEGINN-nn ungleich Grundstellung",
    "DBVO090-KZ-AU-nn unzulaessig",
    "DBVO090>TEIL-NACHWEIS-AU-ENDE-nn kein logisches Datum . Grundstellung",
    "DBVO091-KZ-AU-nn ungleich Grundstellung bei diesem Abgabegrund",
    "DBVO091>TEIL-NACHWEIS-AU-ENDE-nn Grundstellung unzulaessig",
    "DBVO092-KZ-AU-nn Grundstellung unzulaessig bei diesem Abgabegrund",
    "DBVO092>TEIL-NACHWEIS-AU-ENDE-nn zu klein",
    "DBVO093>Nur Grundstellung zulaessig bei Abgabegrund 41",
    "DBVO094.KZ-AU-nn Kennzeichen 8 nur zulaessig, wenn KZ-AK-AU = 4",
    "DBVO094>KZ-AU-nn ungleich 1, 2, 3, 5 oder Grundstellung",
    "DBVO095>KZ-AU-nn ungleich Grundstellung bei diesem Abgabegrund",
    "DBVO096>KZ-AU-nn Grundstellung unzulaessig bei diesem Abgabegrund",
    "DBVO097>KZ-AU-nn nur Grundstellung zulaessig",
    "DBVO100-TEIL-ANR-AU-BEGINN ungleich Grundstellung o.logisches Datum",
    "DBVO101-TEIL-ANR-AU-BEGINN Grundstellung unzulaessig bei KZ-AU 5,6,7",
    "DBVO101>TEIL-ANR-AU-BEGINN-nn Grundstellung unzulaessig bei KZ-AU-nn 5",
    "DBVO102-TEIL-ANR-AU-BEGINN nur Grundstellung zulaessig bei KZ-AU 1-4,8",
    "DBVO102>TEIL-ANR-AU-BEGINN-nn nur Grundst. zulaessig bei KZ-AU-nn 1-3",
    "DBVO103-TEIL-ANR-AU-BEGINN ungleich Grundstellung",
    "DBVO103>TEIL-ANR-AU-BEGINN-nn ungleich Grundstellung",
    "DBVO110-TEIL-ANR-AU-ENDE ungleich Grundstellung o.logisches Datum",
    "DBVO111-TEIL-ANR-AU-ENDE Grundstellung unzulaessig",
    "DBVO112-TEIL-ANR-AU-ENDE-AU Datum zu klein",
    "DBVO113-TEIL-ANR-AU-ENDE ungleich Grundstellung",
    "DBVO140 BEGINN-6  ungleich Grundstellung und gueltigem Datum",
    "DBVO234 ENDE-10 muss kleiner BEGINN-9  sein",
    "DBVO910 Laenge DBVO falsch, Abbruch",
    "DBVO910-DBVO - unzulaessige Satzlaenge",
    "DBHE010 KENNUNG ungleich DBHE",
    "DBHE020 ZAHL-BEGINN logisch falsch",
    "DBHE030 EEL-BRUTTO ungleich numerischem Wert groesser 0",
    "DBHE030_ZAHLUNGSWEISE ungleich 1 oder 2",
    "DBHE040 EEL-NETTO ungleich numerischem Wert groesser 0",
    "DBHE040_EEL-BRUTTO ungleich numerischem Wert groesser 0",
    "DBHE041 EEL-NETTO ungleich Wert kleiner gleich EEL-BRUTTO",
    "DBHE042 EEL-BRUTTO keine Grundstellung bei ABGABEGRUND 03",
    "DBHE044 EEL-BRUTTO Grundstellung unzulaessig",
    "DBHE050_EEL-NETTO ungleich numerischem Wert groesser 0",
    "DBHE051_EEL-NETTO ungleich Wert kleiner gleich EEL-BRUTTO",
    "DBHE910 Laenge DBHE falsch, Abbruch",
    "DBBE010 KENNUNG ungleich DBBE",
    "DBBE020 ZAHL-BEGINN logisch falsch",
    "DBBE030 BEITRPFL-BRUTTO ungleich numerischem Wert groesser 50",
    "DBBE040 BEITRPFL-NETTO  ungleich numerischem Wert groesser 0",
    "DBBE041 BEITRPFL-NETTO  ungleich Wert kleiner gleich EEL-BRUTTO",
    "DBBE910 Laenge DBBE falsch, Abbruch",
    "DBLT010 KENNUNG ungleich DBLT",
    "DBLT020 BV-SEIT logisch falsch",
    "DBLT021-BV-SEIT ungleich Grundstellung bei Abgabegrund 23",
    "DBLT022-BV-SEIT gleich Grundstellung bei GD 11, 12, 31",
    "DBLT030 BV-BIS ungleich Grundstellung und gueltigem Datum",
    "DBLT031-BV-BIS ungleich Grundstellung bei Abgabegrund 22",
    "DBLT035-BV-ALS Grundstellung unzulaessig bei Abgabegrund 11, 12 und 31",
    "DBLT035.BV-ALS Grundstellung unzulaessig bei Abgabegrund 12 und 31",
    "DBLT036-BV-ALS ungleich Grundstellung bei Abgabegrund 22",
    "DBLT040 AUSBVERH ungleich 'J' und 'N'",
    "DBLT050 VORER ungleich 'J' und 'N'",
    "DBLT050-unzulaessiger Abgabegrund Vorerkrankungen",
    "DBLT051 VORER ungleich 'N'",
    "DBLT052-VORER ungleich Grundstellung bei Abgabegrund 12, 22 oder 31",
    "DBLT054-VORER gleich Grundstellung bei Abgabegrund 11",
    "DBLT060 VORER-BEGINN-1 ungleich Grundstellung und gueltigem Datum",
    "DBLT061 VORER-BEGINN-1 ungleich Grundstellung",
    "DBLT062 VORER-BEGINN-1 Grundstellung unzulaessig",
    "DBLT063-VORER-BEGINN-1 ungleich Grundstellung",
    "DBLT070 VORER-ENDE-1 ungleich Grundstellung und gueltigem Datum",
    "DBLT071 VORER-ENDE-1 ungleich Grundstellung",
    "DBLT072 VORER-ENDE-1 Grundstellung unzulaessig",
    "DBLT073 VORER-ENDE-1 muss groesser gleich Datum VORER-BEGINN-1 sein",
    "DBLT080 VORER-BEGINN-2 ungleich Grundstellung und gueltigem Datum",
    "DBLT081 VORER-BEGINN-2 ungleich Grundstellung",
    "DBLT090 VORER-ENDE-2 ungleich Grundstellung und gueltigem Datum",
    "DBLT091 VORER-ENDE-2 ungleich Grundstellung",
    "DBLT092 VORER-ENDE-2 Grundstellung unzulaessig",
    "DBLT093 VORER-ENDE-2 muss groesser gleich Datum VORER-BEGINN-2 sein",
    "DBLT094 VORER-ENDE-2 muss kleiner Datum VORER-BEGINN-1 sein",
    "DBLT100 AE-BMZR-MONAT ungleich Grundstellung und numerischem Wert",
    "DBLT101-AE-BMZR-MONAT ungleich Grundstellung bei Abgabegrund 11",
    "DBLT103 AE-BMZR-MONAT ungleich Grundstellung",
    "DBLT110 AE-BMZR-STUEND ungleich Grundstellung und numerischem Wert",
    "DBLT111-AE-BMZR-STUEND ungleich Grundstellung bei Abgabegrund 11",
    "DBLT113 AE-BMZR-STUEND ungleich Grundstellung",
    "DBLT120 WOECH-AZ-TARIF ungleich Grundstellung und numerischem Wert",
    "DBLT121 WOECH-AZ-TARIF ungleich Grundstellung",
    "DBLT122 WOECH-AZ-TARIF Grundstellung unzulaessig",
    "DBLT125 WOECH-AZ-TARIF ungleich Grundstellung",
    "DBLT130 TARIFVERTRAG-VOM ungleich Grundstellung und gueltigem Datum",
    "DBLT131-TARIFVERTRAG-VOM ungleich Grundstellung bei Abgabegrund 11",
    "DBLT133 TARIFVERTRAG-VOM ungleich Grundstellung",
    "DBLT140 ANGABE- TARIFGEMEINSCHAFT Angaben erforderlich",
    "DBLT141 ANGABE- TARIFGEMEINSCHAFT Angaben erforderlich",
    "DBLT143 ANGABE-TARIF-GEMEINSCHAFT ungleich Grundstellung",
    "DBLT150 MM-TARIFVVERTRAG ungleich 1, 2, 3 und  4",
    "DBLT150-unzulaessiger Inhalt Tarifgemeinschaft/Tarifvertrag",
    "DBLT151-MM-TARIFVERTRAG ungleich Grundstellung bei Abgabegrund 11",
    "DBLT152-MM-TARIFVERTRAG gleich Grundstellung bei GD 12, 22, 31",
    "DBLT154 MM-TARIFVERTRAG ungleich Grundstellung",
    "DBLT160 VERGUETGRUPPE ungleich Grundstellung und alphanumerischem Wert",
    "DBLT161 VERGUETGRUPPE ungleich Grundstellung",
    "DBLT162 VERGUETGRUPPE Grundstellung unzulaessig",
    "DBLT163-VERGUET-GRUPPE ungleich Grundstellung bei Abgabegrund 11",
    "DBLT165 VERGUETGRUPPE ungleich Grundstellung",
    "DBLT170 VWL-MONATLICH ungleich Grundstellung und numerischem Wert",
    "DBLT171-VWL-MONATLICH ungleich Grundstellung bei Abgabegrund 11",
    "DBLT173 VWL-MONATLICH ungleich Grundstellung",
    "DBLT180 EZ-TARIF ungleich Grundstellung und numerischem Wert",
    "DBLT181-EZ-TARIF ungleich Gruundstellung bei Abgabegrund 11",
    "DBLT183 EZ-TARIF ungleich Grundstellung",
    "DBLT190 VWL ungleich Grundstellung und numerischem Wert",
    "DBLT200 BRUTTO-SB ungleich Grundstellung und numerischem Wert",
    "DBLT210 NETTO-SB ungleich Grundstellung und numerischem Wert",
    "DBLT211 NETTO-SB ungleich Grundstellung",
    "DBLT212 NETTO-SB muss kleiner gleich Wert BRUTTO-SB sein",
    "DBLT212-Betrag Sachbezuege/Teil-EG: Netto > Brutto ist unzulaessig",
    "DBLT220 MM-VERZICHT-BEITRAGSFREI ungleich 'J' und 'N'",
    "DBLT220-unzulaessige Angabe bei Verzicht auf Beitragsfreiheit",
    "DBLT221-MM-VERZICHT-BEITRAGSFREI falscher Feldinhalt",
    "DBLT222-MM-VERZICHT-BEITRAGSFREI falscher Feldinhalt",
    "DBLT230 AE-GLEITZONE ungleich 'J' und 'N'",
    "DBLT230-unzulaessige Angabe bei Arbeitsentgelt in der Gleitzone",
    "DBLT231-AE-GLEITZONE ungleich Grundstellung bei Abgabegrund 22",
    "DBLT231>AE-GLEITZONE ungleich Grundstellung bei Abgabegrund 22 o. 31",
    "DBLT232-AE-GLEITZONE gleich Grundstellung bei GD 11, 12, 31",
    "DBLT232>AE-GLEITZONE Grundstellung unzulaessig b. Abgabegrund 11, 12",
    "DBLT240 MM-VERZICHT-BEITRAGLEITZONE ungleich 'J' und 'N'",
    "DBLT240-unzulaessige Angabe bei Verzicht auf Beitragsminderung",
    "DBLT241-MM-VERZICHT-BEITRGLEITZONE falscher Feldinhalt",
    "DBLT242-MM-VERZICHT-BEITRGLEITZONE Grundstellung unzulaessig",
    "DBLT250 RECHTSKREIS ungleich 'W' und 'O'",
    "DBLT250-unzulaessige Angabe des Angabe des Rechtskreises",
    "DBLT251-RECHTSKREIS ungleich Grundstellung bei Abgabegrund 22",
    "DBLT252-RECHTSKREIS gleich Grundstellung bei GD 11, 12, 31",
    "DBLT260 AE-TARIFBEST ungleich 'N' und 'J' und 'U'",
    "DBLT260-unzulaessige Angabe zum tariflichen Arbeitsentgelt",
    "DBLT261-AE-TARIFBEST ungleich Grundstellung bei Abgabegrund 11, 12 o. 22",
    "DBLT262-AE-TARIFBEST Grundstellung bei Abgabegrund 31 unzulaessig",
    "DBLT265 AE-TARIFBEST ungleich Grundstellung",
    "DBLT270 KENN-BG unzulaessiges Institutionskennzeichen",
    "DBLT910 Laenge DBLT falsch, Abbruch",
    "DBLT910-Laenge DBLT falsch, Abbruch",
    "DBLTv10 IKUV unzulaessiges Institutionskennzeichen.",
    "DBSE010 KENNUNG ungleich DBSE",
    "DBSE020 AU-BORD ungleich Grundstellung und gueltigem Datum",
    "DBSE030 AU-INLAND ungleich Grundstellung und gueltigem Datum",
    "DBSE040 U-ANSPRUCH ungleich Grundstellung und numerischem Wert",
    "DBSE050 VERLAENG-VON ungleich Grundstellung und gueltigem Datum",
    "DBSE060 VERLEANG-BIS ungleich Grundstellung und gueltigem Datum",
    "DBSE070 U-TAGE ungleich Grundstellung und numerischem Wert",
    "DBSE080 GRUND-ABGELT ungleich Grundstellung (0), 1, 2, 3 und 4",
    "DBSE090 KZDHEU ungleich Grundstellung und numerischem Wert",
    "DBSE100 DHEU ungleich Grundstellung und numerischem Wert",
    "DBSE110 EZDHEU ungleich Grundstellung und numerischem Wert",
    "DBSE910 Laenge DBSE falsch, Abbruch",
    "DBSF010 KENNUNG ungleich DBSF",
    "DBSF020 AU-BORD ungleich Grundstellung und gueltigem Datum",
    "DBSF030 AU-INLAND ungleich Grundstellung und gueltigem Datum",
    "DBSF040 U-ANSPRUCH ungleich numerischem Wert",
    "DBSF050 VERLAENG-VON ungleich Grundstellung und gueltigem Datum",
    "DBSF060 VERLEANG-BIS ungleich Grundstellung und gueltigem Datum",
    "DBSF070 U-TAGE ungleich numerischem Wert",
    "DBSF080 GRUND-ABGELT ungleich Grundstellung (0), 1, 2, 3 und 4",
    "DBSF090 KZDHEU ungleich numerischem Wert",
    "DBSF091 Im DBAL Feld 'AEVERGLEICHNETTO' nur 'N' zulaessig",
    "DBSF091>DBAE Feld 'WAEHREEL-BRUTTO' ungleich Grundstellung",
    "DBSF092 DBAE Feld 'BRUTTO-1' ungleich Grundstellung",
    "DBSF093 DBAE Feld 'EZKV' ungleich Grundstellung",
    "DBSF094 DBAE Feld 'EZRV' ungleich Grundstellung",
    "DBSF095 DBAE Feld 'EZALV' ungleich Grundstellung",
    "DBSF096 DBAE Feld 'UMGEWAE' ungleich Grundstellung",
    "DBSF100 DHEU ungleich numerischem Wert",
    "DBSF101 'DHEU' ungleich Grundstellung",
    "DBSF102 'DHEU' Grundstellung unzulaessig",
    "DBSF110 DHEU-NETTO nicht nummerisch",
    "DBSF111 'DHEU-NETTO' ungleich Grundstellung",
    "DBSF112 'DHEU-NETTO' Grundstellung unzulaessig",
    "DBSF910 Laenge DBSF falsch, Abbruch",
    "DBSF910-Laenge DBSF falsch, Abbruch",
    "DBTK010 KENNUNG ungleich DBTK",
    "DBTK020 BRUTTO-SOLL kein numerischer Wert > 0",
    "DBTK030 NETTO-SOLL nicht groesser Grundstellung oder nicht numerisch",
    "DBTK031 NETTO-SOLL darf nicht groesser sein als das Brutto-Soll.",
    "DBTK032 NETTO-SOLL n. groesser 0 NETTO-IST = 0, EZKV im DBAE groesser 0",
    "DBTK040 TRANSFER-KUG nicht groesser Grundstellung oder nicht numerisch",
    "DBTK050 BRUTTO-IST ungleich numerischer Wert",
    "DBTK060 NETTO-IST ungleich numerischer Wert",
    "DBTK061 NETTO-IST darf nicht groesser sein als BRUTTO-IST",
    "DBTK070-AUFSTOCKUNGSBETRAG ungleich Grundstellung o. numerischer Wert",
    "DBTK910 Laenge DBTK falsch, Abbruch",
    "DBTK910-Laenge DBTK falsch, Abbruch",
    "DBAP910 DBAP unzulaessige Datenlaaenge",
    "DBID910 DBID unzulaessige Datenlaenge",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "NCSZv99 Laenge NCSZ ungleich 63, Abbruch",
};

// The codes of a group, its ranges spelled out, in the order of the list.
std::vector<std::string> codes_of(const Group& g) {
  // Codes are appended in the order the list gives them, so the ordering test below can walk this
  // vector forward in step with the table.
  std::vector<std::string> codes;
  // Each word of the group's list is either a single code or a range joined by one dash. None of
  // the listed codes contains a dash of its own.
  for (const std::string& listed : testkit::split_words(g.codes)) {
    // Only the first dash splits a word, so a range has exactly one "from" part and one "to" part.
    const std::size_t dash = listed.find('-');
    if (dash == std::string::npos) {
      // A three-character word is the numeric tail of a code, so "004" in DSKO becomes "DSKO004".
      // Longer words such as "DSKOe40" are already full codes and are kept as they are.
      codes.push_back(listed.size() == 3 ? g.id + listed : listed);
      continue;
    }
    // For "030-034", from is "030" and to is "034". For "DSLWv20-DSLWv24", from is "DSLWv20" and
    // to is "DSLWv24".
    const std::string from = listed.substr(0, dash);
    const std::string to = listed.substr(dash + 1);
    // "030-034": three digits; "DSLWv20-DSLWv24": a full code, its last two
    // characters counting.
    const std::string prefix = from.size() == 3 ? g.id : from.substr(0, 5);
    const std::size_t digits = from.size() == 3 ? 3 : 2;
    // std::stoi reads only the counted digits. "030" gives 30, and "DSLWv20" gives 20 from its
    // last two characters. The end of the range is read the same way from the to part.
    const int first = std::stoi(from.substr(from.size() - digits));
    const int last = std::stoi(to.substr(to.size() - digits));
    // The range is inclusive at both ends. "030-034" yields five codes. If first were greater than
    // last, the loop would add none.
    for (int n = first; n <= last; ++n) {
      std::string number = std::to_string(n);
      // The number is left-padded with zeros to its counted width. For example, 30 with three
      // digits becomes "030", so the code rebuilds as "DSLW030". 24 with two digits stays "24".
      number.insert(0, digits - number.size(), '0');
      codes.push_back(prefix + number);
    }
  }
  // Ranges come out in full and single codes as written, so the vector's size is the number of
  // distinct codes the group lists.
  return codes;
}

using testkit::code_of;
using testkit::mark_of;

// The entry of a code in the wording that a text's character names, or -1.
int index_of_wording(const char* text) {
  // A linear scan over all kMsgCount entries that returns the first entry whose code and wording
  // character both match the text's. Only the first seven characters and the mark are compared, so
  // the rest of the text may differ from the table's. That is what lets the verbatim test find an
  // entry first and then compare it in full.
  for (int i = 0; i < kMsgCount; ++i)
    if (code_of(kMessageTexts[i]) == code_of(text) && mark_of(kMessageTexts[i]) == mark_of(text)) return i;
  return -1;
}

// The table's text of that wording ("" when the table lacks it).
const char* text_of_wording(const std::string& text) {
  // The looked-up index, including -1 when nothing matches, goes straight to kMessages.text.
  // Callers compare the result with EXPECT_STREQ against the text they expected.
  return kMessages.text(index_of_wording(text.c_str()));
}

// Ties the named constants, kGroups' first indices and kMsgCount together. If an entry is inserted
// or removed anywhere in the table, at least one of these equalities shifts.
TEST(EelMessages, GroupsStartWhereTheTableSays) {
  ASSERT_EQ(kMsgCount, 1321);
  // The text array holds one slot past the last entry, and that slot must be a null pointer.
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  // One named constant per group: the first code of that group, in table order.
  const int firsts[] = {VOSZv01, DSKO004, DSLW010, DBNA001, DBAN001, DBAL010, DBAE010, DBEE010, DBZA010,
                        DBZE010, DBAW010, DBFZ010, DBFR010, DBUN010, DBMU010, DBAV010, DBVO010, DBHE010,
                        DBBE010, DBLT010, DBSE010, DBSF010, DBTK010, DBAP010, DBID010, DBFE001, NCSZv01};
  // Stops the test if a group is added to one list but not the other, because the loop below would
  // then pair the wrong entries.
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
  EXPECT_EQ(kGroups[0].first, 0);
  // With 1321 entries, the last one, NCSZv99, must sit at index 1320.
  EXPECT_EQ(NCSZv99, kMsgCount - 1);
}

// Checks, for every group, that the table entries between its first index and the next group's
// first index match its expanded code list.
TEST(EelMessages, EachGroupHoldsExactlyItsCodesInCodeOrder) {
  int total_codes = 0;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    // A group's range is half-open: it runs from its own first index up to the next group's first,
    // or up to kMsgCount for the last group.
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    const std::vector<std::string> codes = codes_of(group);
    total_codes += static_cast<int>(codes.size());
    // Every failure inside this group's loop is reported with the group id attached.
    SCOPED_TRACE(group.id);
    // Every entry begins with a code of its group; the codes follow the
    // list's order, the wordings of one code side by side.
    std::size_t at = 0;
    // Collects the distinct codes actually found in the group's entries, so they can be compared
    // with the count of listed codes afterwards.
    std::set<std::string> seen;
    for (int i = group.first; i < end; ++i) {
      const std::string code = code_of(kMessageTexts[i]);
      // The first four characters of each entry's code must equal the group id, which catches an
      // entry filed under the wrong group.
      EXPECT_EQ(code.substr(0, 4), group.id) << kMessageTexts[i];
      while (at < codes.size() && codes[at] != code) ++at;
      // The cursor only moves forward and stays put when a code repeats. So the wordings of one
      // code must stand together, and codes must follow the list's order. An entry whose code is
      // missing, or comes too early, runs the cursor off the end. The ASSERT then stops the test
      // at that entry.
      ASSERT_LT(at, codes.size()) << "not in the group's list or out of order: " << kMessageTexts[i];
      seen.insert(code);
    }
    // ... and every listed code has an entry.
    EXPECT_EQ(seen.size(), codes.size());
    // A group may have more entries than codes, because of extra wordings, but never fewer.
    EXPECT_GE(end - group.first, static_cast<int>(codes.size()));
  }
  // 1099 codes, the other 222 entries further wordings of them.
  EXPECT_EQ(total_codes, 1099);
}

// Checks the shape of each entry text and that the character after the code tells one code's
// wordings apart.
TEST(EelMessages, WordingsAreToldApartByTheCharacterAfterTheCode) {
  std::set<std::string> keys;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    const std::size_t length = std::strlen(text);
    // Seven characters are the minimum because every code is a four-letter group id followed by
    // three characters, as in "DSLW297".
    ASSERT_GE(length, 7u);
    // Only the four id letters are checked as uppercase. The remaining three code characters may
    // be digits or, as in "VOSZv01", a letter followed by digits.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(text[k] >= 'A' && text[k] <= 'Z');
    // strchr also finds the terminating null character. A text that is only the code therefore
    // still passes, and the names test expects its mark to compare as a blank.
    EXPECT_NE(std::strchr(" _-.>", mark_of(text)), nullptr);
    // Once anything follows the code, there must be a mark and at least one more character, and
    // the text must not end in a blank.
    if (length > 7) {
      EXPECT_GT(length, 8u);
      EXPECT_NE(text[length - 1], ' ');
    }
    // The key is the seven-character code plus the mark. A repeated key would make
    // index_of_wording unable to reach the second entry.
    EXPECT_TRUE(keys.insert(code_of(text) + mark_of(text)).second) << "two entries of one wording";
    // A code's wordings stand in the order blank, "_", "-", ".", ">".
    if (i > 0 && code_of(kMessageTexts[i - 1]) == code_of(text)) {
      EXPECT_LT(std::strchr(" _-.>", mark_of(kMessageTexts[i - 1])), std::strchr(" _-.>", mark_of(text)));
    }
  }
}

// Compares whole texts, so two entries with different marks but otherwise identical wording are
// still caught.
TEST(EelMessages, NoTwoEntriesHaveTheSameText) {
  std::set<std::string> texts;
  for (int i = 0; i < kMsgCount; ++i) EXPECT_TRUE(texts.insert(kMessageTexts[i]).second) << kMessageTexts[i];
}

TEST(EelMessages, PublishedTextsStandVerbatim) {
  // Stops the test if the published list is grown or shortened by mistake. The count has to be
  // changed together with the list.
  ASSERT_EQ(std::size(kPublishedTexts), 443u);
  for (const char* published : kPublishedTexts) {
    // The entry is found by code and mark only. A published wording missing from the table fails
    // here and stops the test, while a wrongly spelled text is reported by the comparison below.
    const int i = index_of_wording(published);
    ASSERT_GE(i, 0) << published;
    // A byte-for-byte comparison, so spacing, spelling and the mark all have to match the
    // published text.
    EXPECT_STREQ(kMessageTexts[i], published);
  }
}

// The period texts of the DBVO of versions 05 and 06 and the single days of
// the DBFR of versions 05 and 06 are published as a wording with the numbers
// put in; five DBVO texts leave the pattern (they are in the table above).
TEST(EelMessages, PeriodAndDayTextsFollowTheirPublishedWording) {
  // These five codes are skipped by the pattern. Their published texts differ from it, for example
  // by a doubled blank, and they are checked verbatim in kPublishedTexts instead.
  const std::set<std::string> exceptions = {"DBVO052", "DBVO053", "DBVO074", "DBVO140", "DBVO234"};
  // Builds the blank-marked wording text for a code, then checks that the table holds exactly that
  // text under that code and blank mark.
  auto expect_text = [&](const std::string& code, const std::string& wording) {
    if (exceptions.count(code)) return;
    const std::string text = code + " " + wording;
    EXPECT_STREQ(text_of_wording(text), text.c_str());
  };
  // Pads the number to three digits after the id. For example, ("DBVO", 40) gives "DBVO040" and
  // ("DBFR", 210) gives "DBFR210".
  auto code = [](const char* id, int number) {
    std::string digits = std::to_string(number);
    return id + std::string(3 - digits.size(), '0') + digits;
  };
  for (int n = 1; n <= 15; ++n) {
    // Each period takes twenty codes. For n = 1, b is 40: BEGINN-1 uses 040 and 041, and ENDE-1
    // uses 050 to 053. For n = 15, b is 320 and ENDE-15 uses 330 to 334, which is the last range
    // in DBVO's list.
    const int b = 40 + 20 * (n - 1);  // BEGINN-n, ENDE-n from b + 10
    const std::string begin = "BEGINN-" + std::to_string(n), end = "ENDE-" + std::to_string(n);
    expect_text(code("DBVO", b), begin + " ungleich Grundstellung und gueltigem Datum");
    // The first begin date is published as "Grundstellung unzulaessig" (DBVO041). Later begin
    // dates are published as "ungleich Grundstellung" (DBVO061 and so on).
    expect_text(code("DBVO", b + 1),
                n == 1 ? begin + " Grundstellung unzulaessig" : begin + " ungleich Grundstellung");
    expect_text(code("DBVO", b + 10), end + " ungleich Grundstellung und gueltigem Datum");
    expect_text(code("DBVO", b + 11), end + " ungleich Grundstellung");
    expect_text(code("DBVO", b + 12), end + " Grundstellung unzulaessig");
    // For n = 1 this would be DBVO053, which is in the exceptions, so only n from 2 to 15 are
    // checked against this wording.
    expect_text(code("DBVO", b + 13), end + " muss groesser gleich " + begin + " sein");
    // Only later periods compare against the previous begin date. For n = 2 this is DBVO074,
    // "ENDE-2 muss kleiner BEGINN-1 sein". That code is an exception too, so the first wording
    // actually checked is DBVO094 for n = 3.
    if (n > 1)
      expect_text(code("DBVO", b + 14), end + " muss kleiner BEGINN-" + std::to_string(n - 1) + " sein");
  }
  for (int n = 2; n <= 20; ++n) {
    const std::string day = "TAG-" + std::to_string(n), before = "TAG-" + std::to_string(n - 1);
    // Each day takes ten codes. For n = 2, base is 30 (DBFR030). For n = 3 it is 40 (040, 041,
    // 042). For n = 20 it is 210 (210 to 212), matching the end of DBFR's list.
    const int base = 10 * (n + 1);
    expect_text(code("DBFR", base), day + " ungleich Grundstellung und gueltigem Datum");
    if (n == 2) {
      // Day 2 has no "ungleich Grundstellung" entry, and its comparison with day 1 uses 031
      // instead of base + 2. The published "DBFR031" text is checked here.
      expect_text(code("DBFR", 31), day + " muss groesser " + before + " sein");
    } else {
      expect_text(code("DBFR", base + 1), day + " ungleich Grundstellung");
      expect_text(code("DBFR", base + 2), day + " muss groesser " + before + " sein");
    }
  }
  // The hours of the DBMU periods of versions 07 to 09.
  for (int n = 1; n <= 3; ++n) {
    // Each of the three periods is 70 codes further on. Unpaid hours use 180, 250 and 320, and
    // paid hours use 190, 260 and 330.
    const std::string period = std::to_string(n);
    const std::string tail = " nur ein Wert < 361 o. Grundstellung zulaessig";
    // These texts use the "-" mark directly after the code, so they are built as code + "-" +
    // field name, not with a blank.
    const std::string unpaid = code("DBMU", 180 + 70 * (n - 1)) + "-AZ-UNENT-STD-" + period + tail;
    const std::string paid = code("DBMU", 190 + 70 * (n - 1)) + "-AZ-ENTSCH-STD-" + period + tail;
    // text_of_wording looks up by code and the "-" mark, so this finds the "-" wording even when
    // the same code also has a blank wording.
    EXPECT_STREQ(text_of_wording(unpaid), unpaid.c_str());
    EXPECT_STREQ(text_of_wording(paid), paid.c_str());
  }
}

// Checks that DSLW297 is the only entry with no text after its code.
TEST(EelMessages, OnlyDslw297IsTheCodeAlone) {
  // The table entry is exactly the seven-character code, with nothing after it.
  EXPECT_STREQ(kMessageTexts[DSLW297], "DSLW297");
  for (int i = 0; i < kMsgCount; ++i) {
    if (i != DSLW297) {
      // Every other entry must carry at least one character of wording after its mark, so it is
      // longer than 8 characters.
      EXPECT_GT(std::strlen(kMessageTexts[i]), 8u) << kMessageTexts[i];
    }
  }
}

// The ASCII check is delegated to the shared testkit helper, which runs over the kMessages view of
// the table.
TEST(EelMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// Checks that each named constant points at the entry whose code and mark the name spells.
// Suffixes _, _minus_, _dot_ and _gt_ stand for "_", "-", "." and ">", and a bare name stands for
// the blank wording.
TEST(EelMessages, NamesFollowTheCodesAndTheirWordings) {
  const struct {
    int number;
    // Eight characters: the seven-character code at positions 0 to 6 and the mark at position 7.
    const char* key;  // code and the character after it
  } cases[] = {
      {VOSZv01, "VOSZv01 "},        {DSLW191, "DSLW191 "},        {DSLW191_, "DSLW191_"},
      {DSLW191_gt_, "DSLW191>"},    {DSLW193_dot_, "DSLW193."},   {DBAL090, "DBAL090 "},
      {DBAL090_minus_, "DBAL090-"}, {DBAL090_dot_, "DBAL090."},   {DBAV030_, "DBAV030_"},
      {DSLW105_dot_, "DSLW105."},   {DBAE113_minus_, "DBAE113-"}, {DBAE113_dot_, "DBAE113."},
      {DBVO094_gt_, "DBVO094>"},    {DSLW297, "DSLW297 "},        {NCSZv99, "NCSZv99 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The code is compared against the first seven characters of the key.
    EXPECT_EQ(code_of(kMessageTexts[c.number]), std::string(c.key, 7));
    // For DSLW297, which is only a code, the expected mark is the key's trailing blank.
    EXPECT_EQ(mark_of(kMessageTexts[c.number]), c.key[7]);
  }
  // kMessages.text for a valid index gives the same text as the raw array.
  EXPECT_STREQ(kMessages.text(DSLW910), kMessageTexts[DSLW910]);
  // Asking for the index one past the last entry gives an empty string, not the null sentinel
  // stored in kMessageTexts.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
}

using testkit::dbfe_entry;
using testkit::padded_entry;

// Checks how recorded errors are written into DBFE entries of 76 characters each, in the order
// they were recorded.
TEST(EelMessages, CopyOutShowsTheWordingCharacterAsABlank) {
  // The check state is value-initialized, so it starts with no recorded errors.
  CheckState st{};
  record_error(st, DSLW191_gt_);
  record_error(st, DBAL090_minus_);
  record_error(st, DSLW105_dot_);
  record_error(st, DSLW130_);
  // A code-only entry and a blank wording of an already recorded code (DSLW191) are mixed in. This
  // shows both how an entry with no wording is written and that two wordings of one code are kept
  // separate.
  record_error(st, DSLW297);
  record_error(st, DSLW191);
  // Room for nine entries. The '#' fill makes any position the copy leaves untouched show up in
  // the comparisons below.
  std::string buffer(9 * 76, '#');
  // The 76 passed here is the same entry width that dbfe_entry and padded_entry use in the
  // comparisons below.
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);

  // Each entry begins with "DBFE" and then the code. The ">" recorded for DSLW191_gt_ comes out as
  // a blank, while the wording that follows is that entry's own text.
  EXPECT_EQ(dbfe_entry(buffer, 0),
            padded_entry("DBFEDSLW191 ABGABEGRUND ungleich 01-03,11-12,21-23,31,41-42,51,61-62,71,99"));
  EXPECT_EQ(dbfe_entry(buffer, 1),
            padded_entry("DBFEDBAL090 GRUNDBEEND ist ungleich 01, 02, 03, 04, 05 und Grundstellung"));
  // The "." of DSLW105_dot_ is likewise written as a blank.
  EXPECT_EQ(dbfe_entry(buffer, 2), padded_entry("DBFEDSLW105 MOD-IDENTIFIER Grundstellung unzulaessig"));
  // The "_" of DSLW130_ is written as a blank too.
  EXPECT_EQ(dbfe_entry(buffer, 3), padded_entry("DBFEDSLW130 RESERVE ungleich Grundstellung"));
  // The code-only entry is written as "DBFE" plus its seven characters, with nothing after them.
  EXPECT_EQ(dbfe_entry(buffer, 4), padded_entry("DBFEDSLW297"));
  // This is the blank wording of DSLW191. It prints with the same code prefix as entry 0 but keeps
  // its own shorter text.
  EXPECT_EQ(dbfe_entry(buffer, 5), padded_entry("DBFEDSLW191 ABGABEGRUND ungueltig"));
  // The three unused entries are written as 76 blanks each, so the copy clears every entry
  // position in the buffer, not only the ones it fills.
  for (int i = 6; i < 9; ++i) EXPECT_EQ(dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::eel
