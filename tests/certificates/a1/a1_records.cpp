/*
 * Builds fixed-width A1 test records as Rec values. Each builder starts from a blank record of the
 * record's length and writes text at byte offsets with chained put calls. DXAB and DXAA share one
 * head builder, and DXA1 and DXAV share another, along with helpers for the address blocks they
 * embed. DXA1 and DXAV hold optional and repeated groups, so dxa1_offsets and dxav_offsets first
 * work out where every section starts, and the builders place later fields relative to those
 * offsets. The nine-error builders take a valid record and overwrite one field per expected code.
 */
#include "certificates/a1/a1_records.h"

#include <string>

namespace tvr::testkit {
namespace {

// The head DXAB and DXAA share (bytes 0-292), blanks up to `length`.
Rec answer_head(const char* kennung, const char* version, int length) {
  // The 15-byte slots at 10, 25 and 278 each hold an 8-character number. Their blank tails are
  // tested too, as the head cases at 24, 39 and 292 show.
  return Rec(length)
      .put(0, kennung)
      .put(4, version)
      .put(10, "12345671")
      .put(25, "66667777")
      .put(40, "20190615103000000000")
      .put(60, "A1-2019-000123")
      .put(92, "N")
      .put(93, "W")
      .put(94, "Erika")
      .put(124, "Mustermann")
      .put(214, "15070649C103")
      .put(226, "ANTRAG-2019-000042")
      .put(258, "AZ 4711")
      .put(278, "12345671");
}

}  // namespace

// The marker goes at 10, the sender and receiver at 15 and 30, and the creation date at 45,
// followed by a fixed time part at 53.
Rec a1_vosx(const char* marker, const char* created) {
  return Rec(171)
      .put(0, "VOSX")
      .put(4, "010000")
      .put(10, marker)
      .put(15, "12345671")
      .put(30, "66667777")
      .put(45, created)
      .put(53, "103000000000")
      .put(65, "000001");
}

// Has fixed contents only. Nothing in it depends on the caller.
Rec a1_dxko() {
  return Rec(442)
      .put(0, "DXKO")
      .put(4, "010000")
      .put(10, "PRD0001")
      .put(17, "MOD00001")
      .put(25, "Musterfirma GmbH")
      .put(115, "10115")
      .put(125, "Berlin")
      .put(159, "Hauptstrasse")
      .put(192, "1")
      .put(201, "M")
      .put(202, "Max Mustermann")
      .put(232, "030 123456")
      .put(272, "max.mustermann@example.de");
}

// `records` is written as given at 10, so callers pass a six-digit count such as the default
// "000003".
Rec a1_ncsx(const char* records) { return Rec(116).put(0, "NCSX").put(4, "010000").put(10, records); }

Rec a1_dxab(const char* version) {
  // The body text starts at 293, right after the shared head. Everything up to byte 2356 stays
  // blank, which the RESERVE case in the Bodies test relies on.
  return answer_head("DXAB", version, 2357).put(293, "Die Bescheinigung A1 wurde ausgestellt.");
}

Rec a1_dxaa(const char* version) {
  // Puts a two-digit reason at 293, FEHLERTEXT at 295 and HINWEISTEXT at 1295. The Bodies test
  // blanks each of these to provoke its own code.
  return answer_head("DXAA", version, 3295)
      .put(293, "03")
      .put(295, "Die Entsendung dauert laenger als 24 Monate.")
      .put(1295, "Bitte stellen Sie einen Antrag auf Ausnahmevereinbarung.");
}

// Each put overwrites one field of a valid DXAB with a refused value. The trailing comment names
// the code it should produce. TheNinthErrorEndsTheCheck expects exactly this order, so adding or
// reordering changes that test's list.
Rec a1_dxab_nine_errors() {
  return a1_dxab()
      .put(10, "12345672")   // DXAB001
      .put(25, "A1234567")   // DXAB011
      .put(40, "20191332")   // DXABP25
      .put(92, "X")          // DXAB030
      .put(93, "Q")          // DXAB100
      .put(94, "Er--ika")    // DXAB110
      .put(214, "15070649C104")  // DXAB162
      .put(226, "ANTRAG,42")  // DXAB180
      .put(258, "AZ;4711");   // DXAB170: the ninth error ends the check
}

}  // namespace tvr::testkit

namespace tvr::testkit {
namespace {

// A street address of 129 bytes: STRASSE, HAUSNUMMER, addition, POSTLEITZAHL, ORT, LAENDERSCHLUESSEL.
Rec street_address(const char* strasse, const char* hausnummer, const char* postleitzahl, const char* ort,
                   const char* land) {
  // The widths follow from the offsets: STRASSE 0-32, HAUSNUMMER and the addition 33-81,
  // POSTLEITZAHL 82-91, ORT 92-125, and LAENDERSCHLUESSEL 126-128.
  return Rec(129).put(0, strasse).put(33, hausnummer).put(82, postleitzahl).put(92, ort).put(126, land);
}
// A German carrier address of 86 bytes.
Rec carrier_address(const char* strasse, const char* hausnummer, const char* postleitzahl, const char* ort) {
  // Uses the street_address layout without the addition and the country. POSTLEITZAHL is at 42,
  // and ORT runs from 52 to byte 85.
  return Rec(86).put(0, strasse).put(33, hausnummer).put(42, postleitzahl).put(52, ort);
}

// The head of an application (bytes 0-336) for Erika Mustermann, blanks up to `length`.
Rec application_head(const char* kennung, const char* version, const char* receiver, int addresses, int length) {
  // Byte 336 holds the address count. Any count but 2 is written as "1", so callers pass 1 or 2 to
  // match the address groups they write.
  return Rec(length)
      .put(0, kennung)
      .put(4, version)
      .put(10, "12345671")
      .put(25, receiver)
      .put(40, "20190615103000000000")
      .put(60, "PRD0001")
      .put(67, "MOD00001")
      .put(75, "A1-2019-000123")
      .put(107, "AZ 4711")
      .put(127, "N")
      .put(128, "W")
      .put(129, "Erika")
      .put(159, "Mustermann")
      .put(249, "Gabler")
      .put(279, "19640812")
      .put(287, "Berlin")
      .put(321, "15070649C103")
      .put(333, "000")
      .put(336, addresses == 2 ? "2" : "1");
}

// The home address and, as the second, one abroad.
std::string home_address(int number) {
  // Returns 130 bytes: the one-digit address number, then a 129-byte street address. Any number
  // other than 1 gives the London address.
  return number == 1 ? "1" + street_address("Hauptstrasse", "1", "10115", "Berlin", "000").str()
                     : "2" + street_address("Baker Street", "221B", "NW1 6XE", "London", "185").str();
}

// A contact address (290 bytes) of Max Mustermann in Munich.
std::string contact_address() {
  // The street address fills bytes 61-189. The rest of the 290 bytes stays blank.
  return Rec(290)
      .put(0, "MMax")
      .put(31, "Mustermann")
      .put(61, street_address("Nebenweg", "2", "80331", "Muenchen", "000").str())
      .str();
}

}  // namespace

// Each offset is the previous one plus the size of the group between them, or plus zero when that
// group is absent, so the lines follow record order. With default groups, contact_count is 567,
// zustaendigkeit 568, posting 569, sites 595, periods 597, employment 599 and closing 914, and
// length is 1423. With kDxa1AllGroups, length is 3688.
Dxa1Offsets dxa1_offsets(const Dxa1Groups& g) {
  Dxa1Offsets o{};
  // The head ends at 336 and address groups take 230 bytes each from 337. The second address
  // therefore always starts at 567, even when it is not announced.
  o.address2 = 337 + 230;
  o.contact_count = o.address2 + (g.addresses == 2 ? 230 : 0);
  o.contact = o.contact_count + 1;
  // zustaendigkeit is one byte. The 290-byte contact address is skipped when absent.
  o.zustaendigkeit = o.contact + (g.contact_address ? 290 : 0);
  o.responsibility = o.zustaendigkeit + 1;
  // Both '1' and '2' reserve the whole 465-byte carrier block, but '1' fills only its first 232
  // bytes. Any other character adds nothing.
  o.posting = o.responsibility + (g.responsibility == '1' || g.responsibility == '2' ? 465 : 0);
  o.sites = o.posting + 26;
  // Sites take 259 bytes each. The deployment section is a flag byte plus a one-digit count, hence
  // periods = deployment + 2, and each period takes 16 bytes.
  o.deployment = o.sites + 259 * g.sites;
  o.periods = o.deployment + 2;
  o.replacement = o.periods + 16 * g.periods;
  // The replacement section is a flag byte and the replaced-person count.
  o.replaced = o.replacement + 2;
  o.employment = o.replaced + (g.replaced ? 262 : 0);
  // The employment section is 315 bytes. Its last byte (314) holds the contact-person count.
  o.contact_person = o.employment + 315;
  o.closing = o.contact_person + (g.contact_person ? 161 : 0);
  o.length = o.closing + 509;
  return o;
}

// Writes each group at the offsets computed for the same groups, so positions, length and the
// written counts agree with g.
Rec a1_dxa1(const char* version, const Dxa1Groups& g) {
  const Dxa1Offsets o = dxa1_offsets(g);
  // The nine-error variant overwrites this receiver at 25 to get DXA1v01.
  Rec r = application_head("DXA1", version, "66667777", g.addresses, o.length);
  // The addresses: the home address, a second one abroad.
  r.put(337, home_address(1));
  // home_address yields 130 bytes, so bytes 130-229 of each 230-byte slot stay blank.
  if (g.addresses == 2) r.put(o.address2, home_address(2));
  r.put(o.contact_count, g.contact_address ? "1" : "0");
  if (g.contact_address) r.put(o.contact, contact_address());
  // The responsibility character is written as given. Only '1' and '2' get a carrier block below.
  r.put(o.zustaendigkeit, std::string(1, g.responsibility));
  if (g.responsibility == '1' || g.responsibility == '2') {
    r.put(o.responsibility, "Private Krankenversicherung AG")
        .put(o.responsibility + 30, carrier_address("Ruhrstrasse", "2", "10709", "Berlin").str())
        .put(o.responsibility + 116, "AOK Nordost")
        .put(o.responsibility + 146, carrier_address("Wilhelmstrasse", "1", "10963", "Berlin").str());
    // '2' adds a third carrier and a 17-digit number at 348. The nine-error record blanks that
    // number for DXA1500.
    if (g.responsibility == '2')
      r.put(o.responsibility + 232, "Versorgungswerk der Aerzte")
          .put(o.responsibility + 262, carrier_address("Tersteegenstrasse", "9", "40474", "Duesseldorf").str())
          .put(o.responsibility + 348, "12345678901230018");
  }
  // The posting to the United Kingdom, limited, with its sites.
  r.put(o.posting, "185J2019070120191231")
      .put(o.posting + 20, "12345")
      .put(o.posting + 25, std::to_string(g.sites));
  // Each 259-byte site holds a name at 0 and a 129-byte street address from 30.
  for (int i = 0; i < g.sites; ++i)
    r.put(o.sites + 259 * i, "Baustelle London")
        .put(o.sites + 259 * i + 30, street_address("Oxford Street", "10", "W1D 1BS", "London", "185").str());
  // EINSATZ is 'J' exactly when periods are announced.
  r.put(o.deployment, g.periods > 0 ? "J" : "N").put(o.deployment + 1, std::to_string(g.periods));
  // Every period carries the same two 8-digit dates. The nine-error record breaks the second date
  // of the fifth period at +8.
  for (int i = 0; i < g.periods; ++i) r.put(o.periods + 16 * i, "2017010120170630");
  r.put(o.replacement, "N").put(o.replacement + 1, g.replaced ? "1" : "0");
  // The one-byte value at 161 is set to "4" by the nine-error record for DXA1810.
  if (g.replaced)
    r.put(o.replaced, "MHans")
        .put(o.replaced + 31, "Meier")
        .put(o.replaced + 121, "1970010120190101201906302019010120190630")
        .put(o.replaced + 161, "1");
  // The employment in Germany and the employer.
  r.put(o.employment, "2010040143210JJNNNN")
      .put(o.employment + 19, "Musterbau GmbH")
      .put(o.employment + 59, street_address("Industriestrasse", "10", "50667", "Koeln", "000").str())
      .put(o.employment + 188, "0221 123456")
      .put(o.employment + 228, "info@musterbau.de")
      .put(o.employment + 298, "1")
      .put(o.employment + 299, "66667777")
      .put(o.employment + 314, g.contact_person ? "1" : "0");
  if (g.contact_person) r.put(o.contact_person, "WPetra").put(o.contact_person + 31, "Schmidt");
  r.put(o.closing, "JN05JJJJJ");
  // Versions are six digits, so string comparison orders them numerically. "010300" and later get
  // three more bytes at closing+9, while "010200" does not.
  if (std::string(version) >= "010300") r.put(o.closing + 9, "000");
  return r;
}

// Offsets come from kDxa1AllGroups, the same groups the record is built with. Each overwrite
// therefore lands in an existing group: for example, the third site at sites+518 and the fifth
// period at periods+64.
Rec a1_dxa1_nine_errors() {
  const Dxa1Offsets o = dxa1_offsets(kDxa1AllGroups);
  return a1_dxa1("010200", kDxa1AllGroups)
      .put(25, "93121302")                // DXA1v01
      .put(128, "Q")                      // DXA1100
      .put(o.address2, "3")               // DXA1210 (second address)
      .put(o.contact + 187, "ABC")        // DXA1P32
      .fill(o.responsibility + 348, 17, ' ')  // DXA1500: a blank MITGLIEDSNUMMER
      .fill(o.sites + 259 * 2, 30, ' ')    // DXA1P46 (third site)
      .put(o.periods + 16 * 4 + 8, "20171332")  // DXA1P52 (fifth period)
      .put(o.replaced + 161, "4")         // DXA1810
      .put(o.employment + 185, "185");    // DXA1910_: the ninth error ends the check
}

// Unlike dxa1_offsets, contact_count scales directly as 337 + 230 * addresses. With default
// groups, firm is 568, place_count 1907, authorised 2167 and closing 2326, and length is 2948.
DxavOffsets dxav_offsets(const DxavGroups& g) {
  DxavOffsets o{};
  o.address2 = 337 + 230;
  o.contact_count = 337 + 230 * g.addresses;
  o.contact = o.contact_count + 1;
  o.firm = o.contact + (g.contact_address ? 290 : 0);
  // The firm section is a fixed 1339 bytes and ends with the one-digit count of earlier
  // employments. Each earlier employment then takes 183 bytes.
  o.earlier = o.firm + 1339;
  o.place_count = o.earlier + 183 * g.earlier;
  o.places = o.place_count + 1;
  // place_count is one byte and places take 259 bytes each. The authorised body is 159 bytes, and
  // its last byte holds the contact-person count.
  o.authorised = o.places + 259 * g.places;
  o.contact_person = o.authorised + 159;
  o.closing = o.contact_person + (g.contact_person ? 363 : 0);
  o.length = o.closing + 622;
  return o;
}

// DXAV uses 93121302 as its receiver, the value DXA1's nine-error record uses to provoke DXA1v01.
// DXAV's own nine-error record swaps in 66667777 for DXAVv01.
Rec a1_dxav(const char* version, const DxavGroups& g) {
  const DxavOffsets o = dxav_offsets(g);
  Rec r = application_head("DXAV", version, "93121302", g.addresses, o.length);
  // Address a goes at 337 + 230 * (a - 1). Number 1 gives Berlin and any later number gives
  // London.
  for (int a = 1; a <= g.addresses; ++a) r.put(337 + 230 * (a - 1), home_address(a));
  r.put(o.contact_count, g.contact_address ? "1" : "0");
  if (g.contact_address) r.put(o.contact, contact_address());
  // The firm and the employment: an unlimited contract, the application for
  // two years of work in France, the whole term explained.
  r.put(o.firm, "Musterbau GmbH")
      .put(o.firm + 30, street_address("Industriestrasse", "10", "50667", "Koeln", "000").str())
      .put(o.firm + 159, "0221 123456")
      .put(o.firm + 199, "info@musterbau.de")
      .put(o.firm + 269, "166667777")
      .put(o.firm + 285, "JN052010040143210J1JJJ00000000201907012021063012345")
      .put(o.firm + 336, g.earlier > 0 ? "JJ" : "NJ")
      .put(o.firm + 338, "Das Projekt in Paris dauert 24 Monate.")
      .put(o.firm + 1338, std::to_string(g.earlier));
  // Each earlier employment repeats the same dates and name from 0, with ORT at 46 and a
  // three-character value at 80.
  for (int i = 0; i < g.earlier; ++i)
    r.put(o.earlier + 183 * i, "2015010120151231Baustelle Wien")
        .put(o.earlier + 183 * i + 46, "Wien")
        .put(o.earlier + 183 * i + 80, "151");
  r.put(o.place_count, std::to_string(g.places));
  for (int i = 0; i < g.places; ++i)
    r.put(o.places + 259 * i, "Baustelle Paris")
        .put(o.places + 259 * i + 30, street_address("Rue de Rivoli", "10", "75001", "Paris", "129").str());
  // The authorised body, a tax office in Hamburg, with its contact person.
  r.put(o.authorised, "N1Steuerbuero Meier")
      .put(o.authorised + 32, "Marktplatz")
      .put(o.authorised + 65, "5")
      .put(o.authorised + 114, "20095")
      .put(o.authorised + 124, "Hamburg")
      .put(o.authorised + 158, g.contact_person ? "1" : "0");
  // The nine-error record puts a semicolon into the reference at +231 for DXAV772.
  if (g.contact_person)
    r.put(o.contact_person, "MKlaus")
        .put(o.contact_person + 31, "Becker")
        .put(o.contact_person + 121, "040 987654")
        .put(o.contact_person + 161, "k.becker@steuerbuero-meier.de")
        .put(o.contact_person + 231, "AZ-2019-17");
  // The insurance body and the declarations; from 010200 GEBURTSLAND.
  r.put(o.closing, "DRV Bund")
      .put(o.closing + 30, carrier_address("Ruhrstrasse", "2", "10709", "Berlin").str())
      .put(o.closing + 116, "JJJJJJ");
  // From "010200" on, three more bytes follow the six declaration flags at 116-121.
  if (std::string(version) >= "010200") r.put(o.closing + 122, "000");
  return r;
}

// Built as 010100 with every group. The third earlier employment and the third place exist only
// because kDxavAllGroups announces four and three.
Rec a1_dxav_nine_errors() {
  const DxavOffsets o = dxav_offsets(kDxavAllGroups);
  return a1_dxav("010100", kDxavAllGroups)
      .put(25, "66667777")                       // DXAVv01
      .put(128, "Q")                             // DXAV100
      .put(o.address2, "3")                      // DXAV210 (second address)
      .put(o.contact + 187, "ABC")               // DXAV340
      .put(o.firm + 303, "5")                    // DXAV490: ENDE-BESCHAEFTIGUNG zeros
      .fill(o.earlier + 183 * 2 + 16, 30, ' ')   // DXAVP58 (third earlier employment)
      .put(o.places + 259 * 2 + 258, "X")        // DXAVP98 (third place of work)
      .put(o.contact_person + 231, "AZ;17")      // DXAV772
      .put(o.closing + 121, "X");                // DXAV844: the ninth error ends the check
}

}  // namespace tvr::testkit
