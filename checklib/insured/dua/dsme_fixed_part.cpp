// DSME, the fixed part: the record head and every field of the fixed part in
// record order, each rule beside its field; what the chain and the rules
// between the blocks need goes into the DsmeContext.
#include <algorithm>
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/charset.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/field_scan.h"
#include "core/keys.h"
#include "core/record_view.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dsme_parts.h"
#include "core/vsnr_codes.h"

namespace tvr::dua {
namespace {

// The file reference of the employment agency (AZ-VU of SenderKind 8).
struct AzvuBaLayout {
  // Offsets within the AZ-VU field: eight digits at 0, one capital at 8, a three-digit serial at 9
  // and the remainder from 12 to 20. check_azvu_kk_mnr_as tests only the first three parts, so
  // `rest` is never examined.
  Field digits{0, 8};
  Field letter{8, 1};
  Field serial{9, 3};
  Field rest{12, 8};
};
// The single layout instance. The static_assert below must accept its fields as a chain across the
// full AZ-VU width, so a change to any offset or width here has to keep that chain whole or the
// build fails.
inline constexpr AzvuBaLayout kAzvuBa{};
static_assert(fields_chain(kAzvuBa, kDsme.az_vu.width));

// The senders whose interim numbers carry the area number 00.
constexpr bool interim_area_00_sender(int number) noexcept { return one_of(number, 98000001, kMinersKk, kMinersOffice); }

// Health insurers that an employer may not name as BBNR-KK.
constexpr bool not_for_employers(int bbnr_kk) noexcept {
  // An exact-value list. check_azvu_kk_mnr_as records DSME174 for a listed BBNR-KK only when the
  // sender kind is kAgdeu or kAgbvd.
  return one_of(bbnr_kk, 35382142, 15451439, 32023311, 37912580, 47056789);
}

// Establishment numbers that no report may name.
constexpr bool is_placeholder_bbnr(int number) noexcept {
  // Used for BBNR-KK (DSME171) and BBNR-AS (DSME195). check_bbnrvu keeps its own longer list, so
  // adding a number here does not change the BBNRVU rule.
  return one_of(number, 15000002, 33333330, 80000008, 80000031, 99999993);
}

// ---- who sends: SenderKind, VERFAHREN, sender and receiver --------------------------------

// The seven blanks behind the eight characters of a number field.
inline bool number_tail_blank(FieldBytes field) noexcept {
  // is_blank answers an int, and any nonzero answer means every tail byte is a blank. Callers
  // apply this test only after the eight characters have been judged valid, so each field records
  // at most one kind of code.
  return is_blank(field.part(kNumberField.tail), kNumberField.tail.width) != 0;
}

// A sender or receiver number field whose eight characters were read as a
// Betriebsnummer: eight digits give its value at once (no "A" number then),
// anything else is read as a sender number.
inline NumberField read_party_number(FieldBytes field, const BetriebsnummerText& number, int date) noexcept {
  // An eight-digit text skips the second parse. Its value, tail test and check digit are taken
  // from the reading the caller already holds. Any other text, such as one starting with "A", goes
  // to read_number_field with the processing date.
  if (number.digits()) return {number.value, false, number_tail_blank(field), number.check_digit};
  return read_number_field(field, date);
}

// The reading of an establishment number field's eight characters: the
// head's reading when they repeat the sender's or the receiver's number.
inline BetriebsnummerText read_known_betriebsnummer(const DsmeContext& c, const char* eight) noexcept {
  // The eight characters are compared as one 64-bit word against the texts stored by
  // check_dsme_head. On a match, the head's parsed reading is returned instead of parsing again.
  // This only helps once check_dsme_head has filled sender_text and receiver_text.
  const std::uint64_t text = words::load(eight);
  if (text == c.sender_text) return c.sender_number;
  if (text == c.receiver_text) return c.receiver_number;
  return read_betriebsnummer(eight);
}

// Two ranges through kind_in plus single kinds tested by equality. check_dsme_head records DSME004
// for any other kind but keeps checking the head.
bool sender_kind_accepted(int kind) noexcept {
  return kind_in(kind, kAgdeu, kSotbf) || kind == kUetbf || kind == kWltrv || kind == kBdtkv || kind_in(kind, kKvtbd, kRvtwl) ||
         kind == kAgbvd || kind == kBvagd;
}

}  // namespace

// Reads KENNUNG, VERFAHREN and both party numbers, and stores each number's raw word and reading
// in c for the later field checks. c.sender_kind, c.date, c.employer and c.summary must already be
// set. The function answers the running error count.
int check_dsme_head(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  if (!rec.field(kDsme.kennung).equals("DSME")) TVR_RECORD(st, DSMEv01);
  if (!sender_kind_accepted(kind)) TVR_RECORD(st, DSME004);

  // VERFAHREN: DEUEV, "KVNR " for the health insurers' requests, "RVSNR".
  if (rec.field(kDsme.verfahren).equals("DEUEV")) {
    // c.verfahren is 0 for DEUEV, 1 for KVNR and 2 for RVSNR. check_gd reads value 1 for its
    // DSME236 rule.
    c.verfahren = 0;
  } else if (rec.field(kDsme.verfahren).equals("KVNR ")) {
    c.verfahren = 1;
    if (!one_of(kind, kWltkv, kKvtwl, kKvtrv, kRvtkv)) TVR_RECORD(st, DSME010);
  } else if (rec.field(kDsme.verfahren).equals("RVSNR")) {
    c.verfahren = 2;
    if (kind == kKvtrv || kind_in(kind, kKttrv, kZftrv)) TVR_RECORD(st, DSMEv06);
  } else {
    // An unknown procedure still gets 0, so later rules treat the record as DEUEV once DSMEv05 is
    // recorded.
    c.verfahren = 0;
    TVR_RECORD(st, DSMEv05);
  }

  // ABSENDERNUMMER.
  const FieldBytes sender_field = rec.field(kDsme.absendernummer);
  // The raw word kept here is what read_known_betriebsnummer compares later establishment fields
  // against.
  c.sender_text = words::load(sender_field);
  c.sender_number = read_betriebsnummer(sender_field);
  // c.sender holds the parsed value even when the number later proves invalid.
  // check_creation_and_error_flags compares it for FEHLER-KZ 4.
  const NumberField sender = read_party_number(sender_field, c.sender_number, c.date);
  c.sender = sender.value;
  // Whether the number's check digit holds, tested once for both rules below.
  const bool sender_valid =
      sender.readable() && (sender.a_number ? check_a_number(sender.value) == 0
                                            : c.sender_number.valid(kBbnrOrdinaryPrefix, 0));
  // Exactly one branch records. An unreadable number records DSME020. An "A" number with a bad
  // check digit records DSME024. A Betriebsnummer failing its check records DSME020. Only a valid
  // Betriebsnummer reaches the sender-kind rules.
  if (!sender.readable()) {
    TVR_RECORD(st, DSME020);
  } else if (sender.a_number) {
    if (!sender_valid) TVR_RECORD(st, DSME024);
    // Employers only, and only when a summary record is present: the eight characters must match
    // the summary's ABSENDERNUMMER byte for byte.
    if (c.employer && c.summary && std::memcmp(sender_field, c.summary + kSummary.absendernummer.offset, 8) != 0) TVR_RECORD(st, DSMEv18);
  } else if (!sender_valid) {
    TVR_RECORD(st, DSME020);
  } else {
    const int n = sender.value;
    // Each clause reads as "if the kind is X, the number must be X's fixed number". A kind not
    // named here passes. For kPvtrv only the leading digits count: 12345678 / 100000 = 123 is
    // compared with kPvtrvPrefix.
    const bool ok = (kind != kBatrv || n == kBatrvNumber) && (kind != kBwtrv || n == kBwtrvNumber) &&
                    (kind != kBztrv || n == kBztrvNumber) && (kind != kPvtrv || n / 100000 == kPvtrvPrefix) &&
                    (kind != kKstrv || n == kKstrvNumber) && (kind != kZftrv || n == kZftrvNumber);
    if (!ok) TVR_RECORD(st, DSME022);
  }
  // The blanks after the number are tested only on a valid number: one code per field.
  if (sender_valid && !sender.tail_blank) TVR_RECORD(st, DSME020);

  // EMPFAENGERNUMMER.
  const FieldBytes receiver_field = rec.field(kDsme.empfaengernummer);
  c.receiver_text = words::load(receiver_field);
  c.receiver_number = read_betriebsnummer(receiver_field);
  const NumberField receiver = read_party_number(receiver_field, c.receiver_number, c.date);
  c.receiver = receiver.value;
  // Unlike the sender's flag, this one is false for "A" numbers. The blank-tail rule below
  // therefore applies only to receivers given as Betriebsnummer.
  const bool receiver_betriebsnummer_valid =
      receiver.readable() && !receiver.a_number && c.receiver_number.valid(kBbnrOrdinaryPrefix, 0);
  if (!receiver.readable()) {
    TVR_RECORD(st, DSME030);
  } else if (receiver.a_number) {
    if (check_a_number(receiver.value) != 0) TVR_RECORD(st, DSME034);
  } else if (!receiver_betriebsnummer_valid) {
    TVR_RECORD(st, DSME030);
  } else {
    const int n = receiver.value;
    // The listed kinds must address fixed receivers: most send to kRvReceiver, kZftrv to
    // kZfReceiver, and kRvtba to the kBatrv number.
    if ((one_of(kind, kKvtwl, kKvtrv, kBatrv, kKttrv, kBwtrv, kBztrv, kAgtrv, kWltrv) && n != kRvReceiver) || (kind == kZftrv && n != kZfReceiver) ||
        (kind == kRvtba && n != kBatrvNumber))
      TVR_RECORD(st, DSME032);
    // A negative answer from bv_scheme_of_betriebsnummer for a kAgbvd sender records DSMEx23.
    if (kind == kAgbvd && bv_scheme_of_betriebsnummer(n) < 0) TVR_RECORD(st, DSMEx23);
  }
  // As with the sender, the seven trailing blanks are tested only on a valid number, so a bad
  // number never gets DSME030 twice.
  if (receiver_betriebsnummer_valid && !receiver.tail_blank) TVR_RECORD(st, DSME030);
  return st.count;
}

namespace {

// ---- when it was made and whether it comes back with errors ----------------------------------

inline int check_creation_and_error_flags(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  // Reads the creation stamp and the two error fields, storing c.created, c.fehler_kz and
  // c.fehler_anzahl for later rules. check_long_form compares c.created with the processing stamp.
  const int kind = c.sender_kind;
  const CreationStamp stamp = read_creation_stamp(rec.field(kDsme.datum_erstellung));
  // With no digits, c.created is left untouched and keeps whatever the context held before.
  if (!stamp.digits) {
    TVR_RECORD(st, DSME050);
  } else {
    c.created = stamp.date;
    // A negative c.created marks a date that could not be read. A later date is compared against
    // the processing date c.date.
    if (c.created < 0) {
      TVR_RECORD(st, DSME052);
    } else if (c.created > c.date) {
      TVR_RECORD(st, DSME054);
    }
    const int created_time = stamp.time;
    if (created_time < 0) {
      TVR_RECORD(st, DSME056);
    } else if (c.created == c.date && created_time > c.time) {
      // Employers' programs may stamp the record later the same day.
      const bool exempt = kind == kWltkv || kind == kAgdeu || (kind == kAgtrv && from(c.date, kJan2012));
      // The same-day time test is skipped for kWltkv, kAgdeu, and for kAgtrv from January 2012 on.
      if (!exempt) TVR_RECORD(st, DSME058);
    }
  }

  // FEHLER-KZ 0-4: 0 none, 1 and 2 returned records, 3 and 4 special returns.
  const unsigned char kz = rec.field(kDsme.fehler_kz).byte();
  // Reset first, so a non-digit leaves 0 and the rules below see "no error".
  c.fehler_kz = 0;
  if (!is_digit(kz)) {
    TVR_RECORD(st, DSME060);
  } else {
    c.fehler_kz = kz - '0';
    // A digit 5 to 9 records DSME062 but is kept, so the rules below still see it. For example, 7
    // can still draw DSMEv35.
    if (c.fehler_kz > 4) TVR_RECORD(st, DSME062);
  }
  if (c.fehler_kz != 0) {
    if (kind == kAgdeu || kind_in(kind, kKvtrv, kKstrv) || kind == kKstkv || kind == kWltrv) TVR_RECORD(st, DSMEv35);
    if (kind == kAgbvd) TVR_RECORD(st, DSMEx07);
  }
  if (c.fehler_kz == 2 && one_of(kind, kAgdeu, kKvdeu, kAgtrv, kRvtag)) TVR_RECORD(st, DSMEv42);
  if (c.fehler_kz == 3 && kind != kKvdeu && kind != kWltkv) TVR_RECORD(st, DSMEv40);
  // FEHLER-KZ 4 is tied to the sender number itself, not to the sender kind.
  if (c.fehler_kz == 4 && c.sender != kZfReceiver) TVR_RECORD(st, DSMEv48);

  const unsigned char anzahl = rec.field(kDsme.fehler_anzahl).byte();
  // Reset for the same reason as fehler_kz. A non-digit count counts as 0 afterwards.
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, DSME070);
  } else {
    c.fehler_anzahl = anzahl - '0';
    // The count must agree with the mark. Mark 0 with count 3 records DSME072, and mark 2 with
    // count 0 records DSMEv50.
    if (c.fehler_kz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, DSME072);
    if (c.fehler_kz > 0 && c.fehler_anzahl == 0) TVR_RECORD(st, DSMEv50);
    if (c.fehler_kz > 0 && c.fehler_anzahl != 0 && kind == kAgbvd) TVR_RECORD(st, DSMEx08);
  }
  return st.count;
}

// ---- the insurance number (VSNR) --------------------------------------------------------------

// The SenderKinds and reasons for which a report may come without a VSNR;
// records `code` once per condition that a GD 40 report fails.
inline int check_blank_vsnr(CheckState& st, const DsmeContext& c, int gd, int persgr, bool gd_00_01,
                     int code) noexcept {
  // Called twice. check_vsnr_field passes the raw GD and PERSGR with gd_00_01 true and code
  // DSME080. check_gd passes the final values with gd_00_01 false and code DSME234.
  const int kind = c.sender_kind;
  const bool registering_kind = one_of(kind, kAgdeu, kKvdeu, kWltkv, kKstkv, kAgbvd);
  // GD 40 records `code` once for a person group other than 110/210 and once more for a sender
  // outside the four listed kinds, so it can record the code twice.
  if (gd == 40) {
    if (!(persgr == 110 || persgr == 210)) TVR_RECORD(st, code);
    if (!one_of(kind, kAgdeu, kKvdeu, kWltkv, kAgbvd)) TVR_RECORD(st, code);
    return st.count;
  }
  // Example: a kAgdeu report with GD 01 passes the first call (gd_00_01 true) but records DSME234
  // in check_gd's call, where that exemption is off.
  const bool allowed = (registering_kind && ((gd_00_01 && (gd == 0 || gd == 1)) || in(gd, 10, 13))) ||
                       (registering_kind && gd == 58 && before(c.date, kJan2017)) ||
                       (gd == 20 && kind == kAgtrv);
  if (!allowed) TVR_RECORD(st, code);
  return st.count;
}

// The VSNR check's codes for a number (ordinary or interim).
int record_vsnr_result(CheckState& st, VsnrResult result, int sender_kind) noexcept {
  // The private nursing-care insurers' numbers are not refused for their check digit.
  const int check_digit = sender_kind != kPvtrv ? DSME088 : kNoCode;
  // vsnr_code maps the result onto these four codes. For kPvtrv the check-digit slot holds
  // kNoCode, so that result records nothing.
  return record_mapped(st, vsnr_code(result, {DSME082, DSME084, DSME086, check_digit}));
}

// Fills c.vsnr, c.vsnr_given, c.vsnr_area, c.itvsnr and c.birth_date. It runs before PERSGR and GD
// are checked, so it receives their raw readings with 0 for a non-numeric field.
inline int check_vsnr_field(CheckState& st, const DsmeView& rec, DsmeContext& c, int raw_gd, int raw_persgr) noexcept {
  const int kind = c.sender_kind;
  c.vsnr = rec.field(kDsme.vsnr);
  c.vsnr_given = !rec.field(kDsme.vsnr).blank();
  if (!c.vsnr_given) return check_blank_vsnr(st, c, raw_gd, raw_persgr, true, DSME080);
  // A blocked number stops all further VSNR rules. vsnr_area, itvsnr and birth_date keep their
  // earlier values.
  if (is_blocked_vsnr(c.vsnr)) {
    TVR_RECORD(st, DSME089);
    return st.count;
  }
  // A non-numeric area records DSME082 and continues with area 0.
  if (!rec.field(kDsme.vsnr).part(kVsnr.area).numeric()) {
    TVR_RECORD(st, DSME082);
    c.vsnr_area = 0;
  } else {
    c.vsnr_area = rec.field(kDsme.vsnr).part(kVsnr.area).digits();
  }
  // Everything below splits on whether the area marks an interim number.
  c.itvsnr = is_interim_vsnr_area(c.vsnr_area);
  if (!c.itvsnr) {
    // Area 40 is refused for every ordinary number except those from kZftrv and kRvtzf.
    if (c.vsnr_area == 40 && kind != kZftrv && kind != kRvtzf) {
      TVR_RECORD(st, DSME085);
    } else if (kind == kBatrv || kind == kKttrv) {
      TVR_RECORD(st, DSME092);
    } else {
      int birth = 0;
      // check_vsnr may store the birth date found in the number. The macro ends this check once
      // the count reaches nine.
      TVR_STOP_AT_NINE(record_vsnr_result(st, check_vsnr(c.vsnr, kind, &birth, c.date), kind));
      // A birth month 00 stands for July 1st, a birth day 00 for the 15th.
      if (birth > 0) {
        // Month 00 wins over the day: 1980-00-12 becomes 1980-07-01, and 1980-05-00 becomes
        // 1980-05-15.
        if (month_of(birth) == 0)
          birth = make_date(year_of(birth), 7, 1);
        else if (day_of(birth) == 0)
          birth = make_date(year_of(birth), month_of(birth), 15);
      }
      // birth stays 0 when check_vsnr gives no date.
      c.birth_date = birth;
    }
    return st.count;
  }

  // Interim number (ITVSNR) of an insurance body.
  if (c.employer || kind == kKstkv) {
    // Employers and kKstkv may not send interim numbers. The area rules below are then skipped.
    TVR_RECORD(st, DSME090);
    return st.count;
  }
  // The interim number is checked without its area, because the area is tested against the sender
  // kind below.
  TVR_STOP_AT_NINE(record_vsnr_result(st, check_vsnr_no_area(c.vsnr), kind));
  const int area = c.vsnr_area;
  // Each following rule ties one sender kind to its area. Area 41 belongs only to kZftrv and
  // kRvtzf, and any other sender using it records DSME101.
  if (interim_area_00_sender(c.sender) && area != 0) TVR_RECORD(st, DSME100);
  if (kind == kZftrv || kind == kRvtzf) {
    if (area != 41) TVR_RECORD(st, DSME099);
  } else if (area == 41) {
    TVR_RECORD(st, DSME101);
  }
  if (kind == kKstrv && area != 77) TVR_RECORD(st, DSME102);
  if (kind == kKvtrv && !in(area, 83, 87)) TVR_RECORD(st, DSME104);
  if ((kind == kBatrv || kind == kKttrv) && area != 88) TVR_RECORD(st, DSME106);
  if (kind == kBwtrv && area != 91) TVR_RECORD(st, DSME108);
  if (kind == kBztrv && area != 92) TVR_RECORD(st, DSME110);
  if (kind == kPvtrv && area != 94) TVR_RECORD(st, DSME112);
  return st.count;
}

// ---- the insurance carrier, the establishments and the member number ---------------------------

inline bool vstr_is(const DsmeContext& c, const char* two) noexcept { return c.vstr[0] == two[0] && c.vstr[1] == two[1]; }

// Accepts blank, any of 0/B/P followed by A/B/C/G, A followed by B/C/G, and IL. An invalid carrier
// records DSME120 and skips the sender-kind rules. c.vstr must already be set by
// check_dsme_fields.
int check_vstr(CheckState& st, DsmeContext& c) noexcept {
  const unsigned char a = static_cast<unsigned char>(c.vstr[0]);
  const unsigned char b = static_cast<unsigned char>(c.vstr[1]);
  const bool blank = a == ' ' && b == ' ';
  const bool valid = blank || ((a == '0' || a == 'B' || a == 'P') && (b == 'A' || b == 'B' || b == 'C' || b == 'G')) ||
                     (a == 'A' && (b == 'B' || b == 'C' || b == 'G')) || (a == 'I' && b == 'L');
  if (!valid) {
    TVR_RECORD(st, DSME120);
    return st.count;
  }
  const bool zero_row = a == '0';  // 0A, 0B, 0C, 0G
  const int kind = c.sender_kind;
  // kAgdeu and kWltkv may give only a blank carrier or one from the 0 row.
  if (!(blank || zero_row) && (kind == kAgdeu || kind == kWltkv)) TVR_RECORD(st, DSME122);
  if (kind_in(kind, kKvtwl, kPvtrv) && !zero_row) TVR_RECORD(st, DSME124);
  // For kDstbf the first character must be 'B'. A blank carrier fails this rule.
  if (kind == kDstbf && a != 'B') TVR_RECORD(st, DSME132);
  return st.count;
}

// Sets c.bbnrvu, 0 unless the field has digits, and c.bbnrvu_prefix, which check_persgr, check_gd,
// check_sasc and check_mm_flags read. Example: 12345678 gives prefix 123. A value below 10000000,
// such as 9812345, gives 98.
int check_bbnrvu(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const FieldBytes field = rec.field(kDsme.bbnrvu);
  const BetriebsnummerText number = read_known_betriebsnummer(c, field);
  c.bbnrvu = number.digits() ? number.value : 0;
  c.bbnrvu_prefix = c.bbnrvu / 100000;
  const bool valid = number.valid(kBbnrOrdinaryPrefix, 0);
  if (!valid) {
    if (!rec.field(kDsme.bbnrvu).blank()) {
      TVR_RECORD(st, DSME142);
    } else if (!(c.persgr == 205 && !c.dasbv)) {
      TVR_RECORD(st, DSME140);
    }
  } else {
    const int n = c.bbnrvu;
    const bool miners = c.bbnrvu_prefix == 980 || c.bbnrvu_prefix == 98;
    // A wider list than is_placeholder_bbnr. A listed number records DSME141 and skips the
    // sender-kind rules, but not the miners' rule at the end.
    if (one_of(n, 15000002, 33333330, 66662226, 77773336, 80000008, 80000031, 99999993)) {
      TVR_RECORD(st, DSME141);
    } else {
      if (one_of(kind, kAgdeu, kWltkv, kAgbvd) && (vstr_is(c, "0C") || vstr_is(c, "0G")) && !miners)
        TVR_RECORD(st, DSME143);
      if (kind == kBwtrv && n != kBwtrvNumber) TVR_RECORD(st, DSME146);
      if (kind == kBztrv && n != kBztrvNumber) TVR_RECORD(st, DSME148);
      if (kind == kPvtrv && c.bbnrvu_prefix != 996) TVR_RECORD(st, DSME150);
      if ((kind == kKstrv || kind == kKstkv) && n != kKstrvNumberOld && n != kKstrvNumber) TVR_RECORD(st, DSME154);
      if (kind == kZftrv && n != kZftrvNumber) TVR_RECORD(st, DSME155);
      if (kind == kRvtzf && n != kZfReceiver) TVR_RECORD(st, DSME159);
    }
    // Prefix 98 or 980 cannot go with carrier 0A or 0B.
    if (miners && (vstr_is(c, "0A") || vstr_is(c, "0B"))) TVR_RECORD(st, DSME144);
  }
  // The tail rule again records DSME140, and only on a valid number.
  if (valid && !number_tail_blank(field)) TVR_RECORD(st, DSME140);
  return st.count;
}


// Checks AZ-VU, BBNR-KK, MITGLIEDSNUMMER and BBNR-AS, and sets c.azvu, c.bbnr_kk and c.match. It
// relies on c.receiver from the head and on c.bbnrvu, c.gd, c.persgr and c.vsnr_area set before
// it.
inline int check_azvu_kk_mnr_as(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  // AZ-VU of the employment agency: 8 digits, a capital, 3 digits.
  const FieldBytes azvu_ba = rec.field(kDsme.az_vu);
  c.azvu = azvu_ba;
  // Only kBatrv senders have the form tested, and a blank field is accepted.
  if (kind == kBatrv && !azvu_ba.blank()) {
    const bool ok = azvu_ba.part(kAzvuBa.digits).numeric() && is_ascii_upper(azvu_ba.part(kAzvuBa.letter).byte()) &&
                    azvu_ba.part(kAzvuBa.serial).numeric();
    if (!ok) TVR_RECORD(st, DSME160);
  }

  // BBNR-KK: the health insurer.
  bool kk_refused = false;
  const FieldBytes kk_field = rec.field(kDsme.bbnr_kk);
  const BetriebsnummerText kk = read_known_betriebsnummer(c, kk_field);
  // The field is entered when it reads as digits or holds anything non-blank. Each branch records
  // at most one code: non-digits 170, kZftrv 168, failed check 170, placeholder 171.
  if (kk.digits() || !kk_field.blank()) {
    c.bbnr_kk = kk.digits() ? kk.value : 0;
    kk_refused = !kk.valid(kBbnrOrdinaryPrefix, 0);
    if (!kk.digits()) {
      TVR_RECORD(st, DSME170);
    } else if (kind == kZftrv) {
      TVR_RECORD(st, DSME168);
    } else if (kk_refused) {
      TVR_RECORD(st, DSME170);
    } else if (is_placeholder_bbnr(c.bbnr_kk)) {
      TVR_RECORD(st, DSME171);
    } else {
      // kPvtrv and kKstrv must name their own establishment as the health insurer.
      if ((kind == kPvtrv || kind == kKstrv) && c.bbnr_kk != c.bbnrvu) TVR_RECORD(st, DSME172);
      if (kind == kAgdeu || kind == kAgbvd) {
        if (not_for_employers(c.bbnr_kk)) TVR_RECORD(st, DSME174);
        if (c.bbnr_kk != c.receiver) TVR_RECORD(st, DSME176);
      }
      // In DASBV mode, a BBNR-KK equal to the summary's receiver number records DSME176.
      if (c.dasbv && c.summary && same_as_summary(rec.field(kDsme.bbnr_kk), c.summary, kSummary.empfaengernummer)) TVR_RECORD(st, DSME176);
    }
  } else if (c.gd != 20 && kind != kZftrv) {
    if (c.persgr == 304) {
      TVR_RECORD(st, DSME169);
    } else if (!one_of(c.persgr, 301, 302, 303, 305, 306) && c.vsnr_area != 88) {
      TVR_RECORD(st, DSME170);
    }
  }
  // kk_refused is false for a blank field, so a blank field passes here because its tail is blank
  // as well.
  if (!kk_refused && !number_tail_blank(kk_field)) TVR_RECORD(st, DSME170);

  // MITGLIEDSNUMMER with a professional pension scheme (DASBV mode only).
  if (c.dasbv) {
    const char* mnr = rec.field(kDsme.mitgliedsnummer);
    if (rec.field(kDsme.mitgliedsnummer).blank()) {
      TVR_RECORD(st, DSMEx81);
    } else {
      int scheme = -1;
      // The three results are exclusive. A valid number from a kAgbvd sender must also belong to
      // the scheme whose Betriebsnummer is the receiver.
      switch (check_mnr_bv(mnr, &scheme)) {
        case MnrBvResult::check_digit: TVR_RECORD(st, DSMEx84); break;
        case MnrBvResult::format: TVR_RECORD(st, DSMEx82); break;
        case MnrBvResult::valid:
          if (kind == kAgbvd && bv_betriebsnummer_of_scheme(scheme) != c.receiver) TVR_RECORD(st, DSMEx22);
          break;
      }
    }
    // c.match is computed even after a refused number. Its value 1 drives DSMEx65, DSMEx87 in
    // check_gd and the DASBV flag rules. Outside DASBV it is -1.
    c.match = bv_mnr_matches_betriebsnummer(c.receiver, mnr);
    if (c.match == 1 && rec.field(kDsme.az_vu).blank()) TVR_RECORD(st, DSMEx65);
  } else {
    c.match = -1;
  }

  // BBNR-AS.
  const FieldBytes as_field = rec.field(kDsme.bbnr_as);
  // BBNR-AS is optional, and a blank field records nothing.
  if (!as_field.blank()) {
    const BetriebsnummerText as = read_known_betriebsnummer(c, as_field);
    if (!as.valid(kBbnrOrdinaryPrefix, 0)) {
      TVR_RECORD(st, DSME190);
    } else {
      if (is_placeholder_bbnr(as.value)) TVR_RECORD(st, DSME195);
      if (!number_tail_blank(as_field)) TVR_RECORD(st, DSME190);
    }
  }
  return st.count;
}

// ---- the person group (PERSGR) ------------------------------------------------------------------

bool azvu_pension_form(const char* a, int charset) noexcept {
  // 6 digits, a letter, 5 digits and 8 blanks, or 8 digits, a letter, 5 digits and 6 blanks.
  const auto form = [&](int lead) {
    // For lead 6: digits 0–5, a letter at 6, digits 7–11 and blanks 12–19. For lead 8: digits 0–7,
    // a letter at 8, digits 9–13 and blanks 14–19. Both forms assume a 20-byte field.
    return is_numeric(a, lead) && char_is_letter(a[lead], charset) && is_numeric(a + lead + 1, 5) &&
           is_blank(a + lead + 6, 20 - lead - 6);
  };
  return form(6) || form(8);
}

// persgr_read: the field's digits, -1 when not three digits.
inline int check_persgr(CheckState& st, const DsmeView& rec, DsmeContext& c, int persgr_read) noexcept {
  // Stores the final c.persgr, replacing the raw value that the earlier checks used. Its prefix
  // rules need c.bbnrvu_prefix, so it must run after check_bbnrvu.
  const int kind = c.sender_kind;
  c.persgr = persgr_read;
  if (c.persgr < 0) {  // not three digits
    c.persgr = 0;
    TVR_RECORD(st, DSME200);
    return st.count;
  }
  int& p = c.persgr;
  const bool old_version = c.version <= 2;
  // In versions up to 02, kAgdeu reports need a person group starting with '1'. check_gd applies
  // the same DSME202 rule to later versions.
  if (old_version && kind == kAgdeu && rec.field(kDsme.persgr).ch() != '1') TVR_RECORD(st, DSME202);
  if (p != 0 && check_personengruppe(p, c.date) != 0) TVR_RECORD(st, DSME204);
  // These groups are valid only from December 2011. An earlier report records DSME204 and
  // continues with group 0, which check_gd then handles as "no group" (DSME244). DSME204 may then
  // stand twice.
  if ((in(p, 121, 123) || p == 144) && before(c.date, kDec2011)) {
    TVR_RECORD(st, DSME204);
    p = 0;
  }
  const int prefix = c.bbnrvu_prefix;
  // For prefixes 985 and 987, group 000 passes in later versions but not in versions up to 02.
  if ((prefix == 985 || prefix == 987) && !one_of(p, 102, 103, 107, 111, 121, 122, 204) && (old_version || p > 0))
    TVR_RECORD(st, DSME208);
  // Group 150 counts as a mining group only from July 2017.
  const bool mining_group = in(p, 140, 144) || p == 149 || (p == 150 && from(c.date, kJul2017));
  if (mining_group && !(prefix == 99 || in(prefix, 990, 992))) TVR_RECORD(st, DSME209);
  if ((c.bbnrvu == kKstrvNumberOld || c.bbnrvu == kKstrvNumber) && p != 0 && p != 203) TVR_RECORD(st, DSME212);
  if ((kind == kBatrv || kind == kKttrv) && p != 0) TVR_RECORD(st, DSME216);
  if (one_of(p, 301, 302, 305) && c.bbnrvu != kBwtrvNumber) TVR_RECORD(st, DSME218);
  if ((p == 303 || p == 304) && c.bbnrvu != kBztrvNumber) TVR_RECORD(st, DSME222);
  if ((p == 207 || p == 208) && prefix != 996) TVR_RECORD(st, DSME226);
  // Prefix 996 allows only groups 207 and 208. Together with the rule above, the two are tied both
  // ways.
  if (p > 0 && p != 207 && p != 208 && prefix == 996) TVR_RECORD(st, DSME228);
  const bool pension_group = one_of(p, 301, 302, 303, 305) || (p == 306 && from(c.date, kDec2012));
  if (pension_group && before(c.date, kJul2018) && !rec.field(kDsme.az_vu).blank() && !azvu_pension_form(rec.field(kDsme.az_vu), c.charset))
    TVR_RECORD(st, DSMEe60);
  return st.count;
}

// ---- the reason for the report (GD) --------------------------------------------------------------

bool gd_listed(int gd) noexcept {
  return in(gd, 10, 13) || gd == 20 || in(gd, 30, 36) || gd == 40 || in(gd, 49, 63) || in(gd, 70, 72) ||
         gd == 80 || in(gd, 90, 92) || gd == 94 || gd == 95 || gd == 99;
}

// gd_read: the field's digits, -1 when not two digits.
int check_gd(CheckState& st, DsmeContext& c, int gd_read) noexcept {
  // Sets the final c.gd, resetting it to 0 for reasons refused by date or version. Runs after
  // check_persgr and uses the final c.persgr, c.vsnr_given, c.itvsnr and c.match.
  const int kind = c.sender_kind;
  const bool old_version = c.version <= 2;
  int& gd = c.gd;
  gd = gd_read;
  // An unreadable GD continues as 0, which gd_listed rejects, but DSME232 is not added because
  // this branch skips it.
  if (gd < 0) {  // not two digits
    gd = 0;
    TVR_RECORD(st, DSME230);
  } else {
    if (!gd_listed(gd)) TVR_RECORD(st, DSME232);
    // GD 20 comes only from kAgtrv, or from kRvtag from January 2019. kAgtrv in turn may send
    // nothing but GD 20.
    if (gd == 20 && !(kind == kAgtrv || (kind == kRvtag && from(c.date, kJan2019)))) TVR_RECORD(st, DSME233);
    if (gd != 20 && kind == kAgtrv) TVR_RECORD(st, DSME237);
    // GD 58 and 91 are unknown before December 2011 and continue as 0.
    if ((gd == 58 || gd == 91) && before(c.date, kDec2011)) {
      TVR_RECORD(st, DSME232);
      gd = 0;
    }
    // GD 92 exists only after version 02. With it, the person group must be 000.
    if (gd == 92) {
      if (old_version) {
        TVR_RECORD(st, DSME232);
        gd = 0;
      } else {
        if (c.persgr != 0) TVR_RECORD(st, DSME205);
        if (kind == kWltkv || kind == kKvtwl) TVR_RECORD(st, DSMEe55);
      }
    }
  }
  // This also covers a GD reset to 0 above. Only a GD that is still 92 skips the person-group rule
  // for kAgdeu.
  if (gd != 92) {
    if (!in(c.persgr, 100, 199) && !old_version && kind == kAgdeu) TVR_RECORD(st, DSME202);
    // GD 91 is refused in every version after 02, even though it is listed.
    if (gd == 91 && !old_version) {
      TVR_RECORD(st, DSME232);
      gd = 0;
    }
  }

  // A blank VSNR, tested again without the exemption of GD 00 and 01.
  if (!c.vsnr_given) TVR_STOP_AT_NINE(check_blank_vsnr(st, c, gd, c.persgr, false, DSME234));

  // Person group 203 (agricultural pension) needs a fitting area or insurer.
  if (c.persgr == 203 && !one_of(c.vsnr_area, 60, 61, 90, 99) && c.bbnrvu != kKstrvNumberOld && c.bbnrvu != kKstrvNumber)
    TVR_RECORD(st, DSME235);

  // Requests for an insurance number.
  if ((c.verfahren == 1 || one_of(kind, kBatrv, kKttrv, kZftrv)) && gd != 99) TVR_RECORD(st, DSME236);

  // Reasons by sender, carrier and person group.
  if (kind == kBwtrv || kind == kBztrv) {
    // The reasons allowed to kBwtrv and kBztrv depend on the date first, then on the version.
    bool ok;
    if (before(c.date, kDec2011))
      ok = gd == 30 || gd == 99;
    else if (!old_version)
      ok = one_of(gd, 10, 30, 49, 50, 57, 99);
    else
      ok = one_of(gd, 30, 49, 99);
    if (!ok) TVR_RECORD(st, DSME238);
  }
  if (gd == 59 && !one_of(kind, kWltkv, kKvtwl, kKvtrv, kBftds, kDstbf)) TVR_RECORD(st, DSME239);
  if (kind == kPvtrv && !one_of(gd, 30, 50, 57, 60, 61, 99)) TVR_RECORD(st, DSME240);
  if (one_of(gd, 60, 61, 63, 80, 90, 99) && !(vstr_is(c, "  ") || vstr_is(c, "0A") || vstr_is(c, "0C")))
    TVR_RECORD(st, DSME241);
  // An interim VSNR needs GD 99 unless the sender is kAgdeu, kKvdeu, kAgtrv or kRvtag.
  if (c.itvsnr && gd != 99 && !one_of(kind, kAgdeu, kKvdeu, kAgtrv, kRvtag)) TVR_RECORD(st, DSME242);
  if (gd == 56 && c.persgr != 103 && c.persgr != 142) TVR_RECORD(st, DSME243);
  // c.persgr is 0 for a field reading 000, an unreadable field, or a group reset in check_persgr.
  if (c.persgr == 0 && !(one_of(gd, 20, 60, 61, 90, 99) || (gd == 92 && !old_version))) TVR_RECORD(st, DSME244);
  if ((c.persgr == 107 || c.persgr == 204) && !one_of(gd, 60, 61, 80, 90, 99) && c.bbnrvu_prefix != 985 &&
      c.bbnrvu_prefix != 987)
    TVR_RECORD(st, DSME245);
  // A short form of the blank-VSNR rules with its own code, so a blank VSNR can record DSME080,
  // DSME234 and DSME246.
  if (!c.vsnr_given && !(in(gd, 10, 13) || gd == 20 || gd == 40 || gd == 99 || (gd == 58 && before(c.date, kJan2017))))
    TVR_RECORD(st, DSME246);
  if (c.persgr == 202 && (gd == 63 || gd == 90) && !one_of(kind, kAgdeu, kKvdeu, kAgtrv, kRvtag)) TVR_RECORD(st, DSME247);
  if ((gd == 94 || gd == 95) && !one_of(kind, kWltkv, kKvtwl, kKvtrv, kBftds, kDstbf)) TVR_RECORD(st, DSME249);

  // The reasons of person group 190.
  if (c.persgr == 190) {
    // Example: GD 54 is accepted before December 2011 through 30–55, and refused from then on. GD
    // 91 and 92 become acceptable at the same date.
    bool ok = in(gd, 10, 13) || in(gd, 30, 55) || in(gd, 60, 63) || gd == 71 || gd == 94 || gd == 95 || gd == 99 ||
              (gd == 20 && from(c.date, kDec2010));
    if (from(c.date, kDec2011)) {
      if (gd == 91 || gd == 92) ok = true;
      if (gd == 54) ok = false;
    }
    if (!ok) TVR_RECORD(st, DSME251);
  }

  // GD 58 (one-time payment) by person group and sender; the DASBV reasons of a matched member number.
  if (gd == 58 && from(c.date, kDec2011)) {
    // From December 2011, GD 58 is refused outright for groups 109, 110 and 190. For other groups
    // it is allowed only to the listed senders, with kKvdeu added from July 2018.
    if (one_of(c.persgr, 109, 110, 190)) {
      TVR_RECORD(st, DSME231);
    } else if (!(one_of(kind, kAgdeu, kWltkv, kKstkv) || (kind == kKvdeu && from(c.date, kJul2018)))) {
      TVR_RECORD(st, DSME229);
    }
  }
  // From July 2017, a DASBV member number that matches the receiver allows only GD 10–13 and 40.
  if (c.dasbv && from(c.date, kJul2017) && c.match == 1 && !(in(gd, 10, 13) || gd == 40)) TVR_RECORD(st, DSMEx87);
  return st.count;
}

// ---- the nationality (SASC) ----------------------------------------------------------------------


int check_sasc(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  // Sets c.sasc: -1 for a blank field, 0 for an unreadable one, otherwise the key. check_mm_flags
  // uses it for the EU flag.
  const int gd = c.gd;
  const int key = rec.field(kDsme.sasc).digits();  // -1 when not three digits
  if (key < 0 && rec.field(kDsme.sasc).blank()) {
    c.sasc = -1;
    // A blank nationality is allowed for GD 60, 61 and 92, for GD 20 with a VSNR, and for prefix
    // 996 except with GD 99.
    const bool ok = (gd == 20 && c.vsnr_given) || gd == 60 || gd == 61 || gd == 92 ||
                    (c.bbnrvu_prefix == 996 && gd != 99);
    if (!ok) TVR_RECORD(st, DSME250);
  } else {
    if (key < 0) {
      c.sasc = 0;
      TVR_RECORD(st, DSME252);
    } else {
      c.sasc = key;
      if (check_staatsschluessel(c.sasc, c.date) != 0) {
        TVR_RECORD(st, DSME252);
      }
    }
    // An unreadable key reaches this test as 0.
    if ((gd == 63 || gd == 99) && former_state_key(c.sasc, c.date)) TVR_RECORD(st, DSME253);
  }
  // kBwtrv and kBztrv must give exactly "000". A blank field therefore fails this rule as well.
  if ((c.sender_kind == kBwtrv || c.sender_kind == kBztrv) && !rec.field(kDsme.sasc).equals("000")) TVR_RECORD(st, DSME254);
  return st.count;
}

// ---- the announced blocks (MM-flags) --------------------------------------------------------------

// A flag "J" (1) or "N" (0); anything else records its code and counts as
// "N" for the rules that follow. Answers 9 at the ninth error, 0 when the
// flag is "J" or "N" (nothing recorded, nothing to test).
int read_flag(CheckState& st, FieldBytes field, int code, int* flag) noexcept {
  // The flag is set before the code is recorded, so any character other than 'J' counts as "N".
  const char ch = field.ch();
  *flag = ch == 'J' ? 1 : 0;
  // record_error answers the running count, which lets TVR_STOP_AT_NINE end the caller at nine
  // errors.
  if (ch != 'J' && ch != 'N') return record_error(st, code);
  return 0;
}

// Nationality keys of the states of the European Union and the EEA that DBEU
// may name.
bool eu_key(int key, int date) noexcept {
  // Key 130 counts only from December 2014. A blank (-1) or unreadable (0) nationality never
  // matches.
  return in(key, 124, 129) || key == 131 || in(key, 134, 137) || key == 139 || in(key, 141, 143) ||
         key == 145 || key == 148 || key == 149 || in(key, 151, 155) || key == 157 || key == 161 ||
         key == 164 || key == 165 || key == 168 || key == 181 || (key == 130 && from(date, kDec2014));
}

// Reads the nine MM flags in record order into c. Each read_flag call can end the check at the
// ninth error, so later flags then stay unset.
inline int check_mm_flags(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const bool from_8_or_9 = kind == kBatrv || kind == kKttrv;
  // In DASBV mode with a matched member number, blocks NA and GB must be announced.
  const bool s = c.dasbv && c.match == 1;

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmme), DSME260, &c.me));
  // kBatrv and kKttrv must announce NA, GB, AN and VR and must not announce ME.
  if (from_8_or_9 && c.me == 1) TVR_RECORD(st, DSME264);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmna), DSME270, &c.na));
  if (from_8_or_9 && c.na == 0) TVR_RECORD(st, DSME274);
  if (s && c.na == 0) TVR_RECORD(st, DSMEx90);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmgb), DSME280, &c.gb));
  if (from_8_or_9 && c.gb == 0) TVR_RECORD(st, DSME284);
  if (s && c.gb == 0) TVR_RECORD(st, DSMEx91);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mman), DSME290, &c.an));
  if (from_8_or_9 && c.an == 0) TVR_RECORD(st, DSME294);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmeu), DSME300, &c.eu));
  if (c.eu == 1) {
    // With c.sasc at -1 or 0 from check_sasc, eu_key fails and DSME302 is recorded.
    if (!eu_key(c.sasc, c.date)) TVR_RECORD(st, DSME302);
    if (kind == kBwtrv || kind == kBztrv) TVR_RECORD(st, DSME304);
    if (c.dasbv) TVR_RECORD(st, DSMEx94);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmuv), DSME316, &c.uv));
  if (c.uv == 1) {
    // This rule applies only to versions up to 02.
    if (c.version <= 2 && one_of(c.persgr, 108, 143, 203, 204, 205, 207, 208, 209, 210, 301, 304, 305, 306))
      TVR_RECORD(st, DSME317);
    if (kind_in(kind, kBwtrv, kZftrv) || kind == kDstbf || kind == kSotbf || kind == kUetbf) TVR_RECORD(st, DSME318);
    if (c.dasbv) TVR_RECORD(st, DSMEx95);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmks), DSME320, &c.ks));
  if (c.ks == 1) {
    if (kind_in(kind, kBatrv, kKstrv) || kind == kKstkv) TVR_RECORD(st, DSME322);
    // kAgdeu may announce KS only with the listed establishment prefixes.
    if (kind == kAgdeu && !one_of(c.bbnrvu_prefix, 98, 99, 980, 990, 991, 992)) TVR_RECORD(st, DSME324);
    if (c.dasbv) TVR_RECORD(st, DSMEx96);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmsv), DSME330, &c.sv));
  if (c.sv == 1 && (kind == kAgdeu || kind == kWltkv || kind_in(kind, kBatrv, kKstrv) || kind == kKstkv)) TVR_RECORD(st, DSME332);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmvr), DSME340, &c.vr));
  if (c.vr == 1 && (kind == kAgdeu || kind == kKstkv)) TVR_RECORD(st, DSME342);
  if (c.vr == 0 && from_8_or_9) TVR_RECORD(st, DSME344);

  TVR_STOP_AT_NINE(read_flag(st, rec.field(kDsme.mmrg), DSME350, &c.rg));
  if (c.rg == 1 && kind != kWltkv && kind != kRvtkv) TVR_RECORD(st, DSME352);
  return st.count;
}

// ---- the transition, transmission, status and further marks --------------------------------------

inline int check_marks(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  // Checks the single-character marks and sets c.mm_uebermittlung, c.so, c.kennzsta, c.kv and
  // c.mmkv_blank. The KENNZUP rule depends on the final c.gd, so it runs after check_gd.
  const int kind = c.sender_kind;
  const bool old_version = c.version <= 2;

  // KENNZ-UEBERGANG.
  const char ue = rec.field(kDsme.kennz_uebergang).ch();
  // 'A' is allowed only from June 2013.
  const bool ue_listed = ue == ' ' || (ue >= '1' && ue <= '8') || (ue == 'A' && from(c.date, kJun2013));
  if (!ue_listed) TVR_RECORD(st, DSME360);
  if (ue != ' ' && one_of(kind, kBwtrv, kBztrv, kPvtrv, kZftrv)) TVR_RECORD(st, DSME361);
  if (((ue >= '1' && ue <= '7') || ue == 'A') && !one_of(kind, kBatrv, kBftds, kDstbf, kRvtba)) TVR_RECORD(st, DSME362);
  if (ue == '8' && !one_of(kind, kKttrv, kBftds, kDstbf, kRvtkv)) TVR_RECORD(st, DSME365);

  // MM-UEBERMITTLUNG.
  const char mu = rec.field(kDsme.mm_uebermittlung).ch();
  // The raw byte is stored even when refused.
  c.mm_uebermittlung = static_cast<unsigned char>(mu);
  // ' ', '1', '2' and '9' always pass. '4', '5' and '6' pass by date, sender kind or version. Any
  // other character records one of three codes chosen by version and then by date.
  switch (mu) {
    case ' ': case '1': case '2': case '9':
      break;
    case '4':
      if (before(c.date, kJun2013)) {
        TVR_RECORD(st, DSME380);
      } else if (!(one_of(kind, kWltkv, kKvtwl, kKvtrv, kRvtkv) || (kind == kDstbf && from(c.date, kDec2013)))) {
        TVR_RECORD(st, DSME382);
      }
      break;
    case '5':
      if (before(c.date, kDec2012)) TVR_RECORD(st, DSME380);
      break;
    case '6':
      if (old_version) TVR_RECORD(st, DSME380_dot_MM_UEBERMITTLUNG);
      break;
    default:
      if (!old_version)
        TVR_RECORD(st, DSME380_dot_MM_UEBERMITTLUNG);
      else if (from(c.date, kJun2013))
        TVR_RECORD(st, DSME380_MM_UEBERMITTLUNG);
      else
        TVR_RECORD(st, DSME380);
      break;
  }
  // Any non-blank value is refused for kBatrv through kPvtrv and for kZftrv, on top of the
  // switch's code.
  if (mu != ' ' && (kind_in(kind, kBatrv, kPvtrv) || kind == kZftrv)) TVR_RECORD(st, DSME381);

  // KENNZUP: "D" for a cancellation of a request, with GD 99 only.
  const char up = rec.field(kDsme.kennzup).ch();
  if (up == 'D') {
    if (c.gd != 99)
      TVR_RECORD(st, DSME385);
    else if (kind_in(kind, kBatrv, kPvtrv) || kind == kZftrv)
      TVR_RECORD(st, DSME386);
  } else if (up != ' ') {
    TVR_RECORD(st, DSME383);
  }

  // MMSO: the immediate report block.
  const char so = rec.field(kDsme.mmso).ch();
  // As in read_flag, anything but 'J' counts as "N" after DSME387.
  c.so = so == 'J' ? 1 : 0;
  if (so != 'J' && so != 'N') TVR_RECORD(st, DSME387);
  if (so == 'J' && kind != kAgtrv) TVR_RECORD(st, DSME388);

  // KENNZ-STATUS.
  const char sta = rec.field(kDsme.kennzsta).ch();
  c.kennzsta = static_cast<unsigned char>(sta);
  const bool sta_set = sta == '1' || sta == '2';
  if (sta != ' ' && !sta_set) TVR_RECORD(st, DSME400);
  // Status 1 or 2 in version 02 before December 2011 needs GD 10 or 40.
  if (c.version == 2 && before(c.date, kDec2011) && sta_set && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
  if (sta != ' ' && before(c.date, kDec2012) && one_of(kind, kBwtrv, kBztrv, kPvtrv)) TVR_RECORD(st, DSME403);

  // MMUE.
  const char mmue = rec.field(kDsme.mmue).ch();
  // 'J' from a sender other than kDstbf records DSME542. A character other than ' ', 'N' or 'J'
  // records DSME500.
  if (mmue == 'J' && kind != kDstbf) TVR_RECORD(st, DSME542);
  if (mmue != ' ' && mmue != 'N' && mmue != 'J') TVR_RECORD(st, DSME500);

  // VERNRKP.
  if (!rec.field(kDsme.vernrkp).blank()) {
    if (!rec.field(kDsme.vernrkp).numeric()) TVR_RECORD(st, DSME550);
    // The test relies on the order of the kind constants: any kind below kKvtrv or above kAgtrv is
    // refused.
    if (kind < kKvtrv || kind > kAgtrv) TVR_RECORD(st, DSME555);
  }

  // MMKV (from 20111201) and byte 189.
  if (before(c.date, kDec2011)) {
    // Before December 2011, MMKV and byte 189 must both be blank. c.mmkv_blank is not set on this
    // path.
    c.kv = 0;
    if (!(rec.field(kDsme.mmkv).blank() && rec.field(kDsme.reserve_189).blank())) TVR_RECORD(st, DSME410);
  } else {
    const char kv = rec.field(kDsme.mmkv).ch();
    c.kv = kv == 'J' ? 1 : 0;
    c.mmkv_blank = kv == ' ';
    if (kv == 'J') {
      if (c.dasbv) TVR_RECORD(st, DSMEx97);
    } else if (kv != 'N' && kv != ' ') {
      TVR_RECORD(st, DSME560);
    }
    // From December 2011, byte 189 must be blank regardless of MMKV.
    if (rec.field(kDsme.reserve_189).ch() != ' ') TVR_RECORD(st, DSME610);
  }
  return st.count;
}

// The bytes from the first field to the end of the last one are blank.
inline bool blank_run(const DsmeView& rec, Field first, Field last) noexcept {
  // The length runs from the first field's start to the last field's end. A first field at offset
  // 10 and a last field ending at 30 scan 20 bytes, including any bytes between the two fields.
  return scan::blank_run(rec.at(first.offset), last.end() - first.offset);
}

// A field of up to eight bytes is blank.
inline bool blank_short(FieldBytes field) noexcept { return is_blank(field, field.width) != 0; }

// All 20 bytes of a stamp are '0'.
inline bool all_zeros(FieldBytes stamp) noexcept {
  // Every byte of this word is the character '0'.
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
  static_assert(kStamp.rest.end() == 20);
  // Three 8-byte loads at offsets 0, 8 and 12 cover bytes 0–19. The last two loads overlap in
  // bytes 12–15.
  return words::load(stamp) == kZeros && words::load(stamp + 8) == kZeros && words::load(stamp + 12) == kZeros;
}

// ---- the long form of versions 03 and 04: processing stamp, identifiers, ABSNRV --------------------

inline int check_long_form(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  // DATUM-VERARBEITUNG: zeros, or a date and time not before the creation.
  if (all_zeros(rec.field(kDsmeV04.datum_verarbeitung))) {
    // Not processed yet: nothing to compare.
  } else if (!rec.field(kDsmeV04.datum_verarbeitung).numeric()) {
    // Non-digits record DSME620, and the date and time are then not read.
    TVR_RECORD(st, DSME620);
  } else {
    // Only a positive processing date is compared, and only with a positive creation date. An
    // unread creation stamp therefore never yields DSME622.
    const int processed = parse_date_or_zero(rec.field(kDsmeV04.datum_verarbeitung), kDateYmd);
    if (processed < 0) {
      TVR_RECORD(st, DSME620);
    } else if (processed > 0 && c.created > 0 && processed < c.created) {
      TVR_RECORD(st, DSME622);
    }
    if (parse_time(rec.field(kDsmeV04.datum_verarbeitung).part(kStamp.time)) < 0) TVR_RECORD(st, DSME624);
  }

  // NEBENVERSIONS-NR (version 03) or RESERVE (version 04).
  if (c.version == 3) {
    // Version 03 before July 2016 needs sub-version "01" or "02". Later reports are not tested.
    if (before(c.date, kJul2016) && !(rec.field(kDsmeV03.nebenversions_nr).equals("01") || rec.field(kDsmeV03.nebenversions_nr).equals("02"))) TVR_RECORD(st, DSME630);
  } else if (!rec.field(kDsmeV04.reserve_210).blank()) {
    TVR_RECORD(st, DSME630_RESERVE);
  }

  // These three results go into c for rules outside this function, and no code is recorded here.
  c.produkt_blank = blank_short(rec.field(kDsmeV04.produkt_identifier));
  c.modifikation_blank = blank_short(rec.field(kDsmeV04.modifikations_identifier));
  c.datensatz_id_refused = !scan::reference_chars(rec.field(kDsmeV04.datensatz_id), kDsmeV04.datensatz_id.width);

  if (c.version == 3) {
    if (!rec.field(kDsmeV03.reserve_259).blank()) TVR_RECORD(st, DSME650);
  } else {
    // ABSNRV: the sender number towards the pension insurance.
    const FieldBytes absnrv = rec.field(kDsmeV04.absnrv);
    const BetriebsnummerText number = read_known_betriebsnummer(c, absnrv);
    // ABSNRV is entered when it holds digits or anything non-blank. A blank field is an error only
    // for person groups 100–199 outside GD 94 and 95.
    if (number.digits() || !absnrv.blank()) {
      // Eight digits, or "A" and seven digits.
      const int value = number.digits() ? number.value : parse_sender_number(absnrv, 8);
      bool valid = false;
      if (value < 0) {
        TVR_RECORD(st, DSME647);
      } else if (absnrv.ch() == 'A') {
        valid = check_a_number(value) == 0;
        if (!valid) TVR_RECORD(st, DSME648);
      } else if (!number.valid(kBbnrAnyPrefix, 0)) {
        TVR_RECORD(st, DSME647);
      } else {
        valid = true;
      }
      // For employers, the first 15 bytes (the eight characters and seven blanks of a number
      // field) must equal the head's ABSENDERNUMMER.
      if (c.employer && std::memcmp(absnrv, rec.field(kDsme.absendernummer), 15) != 0) TVR_RECORD(st, DSMEv65);
      if (valid && !number_tail_blank(absnrv)) TVR_RECORD(st, DSME647);
    } else if (in(c.persgr, 100, 199) && c.gd != 94 && c.gd != 95) {
      TVR_RECORD(st, DSME646);
    }
    if (!blank_run(rec, kDsmeV04.reserve_274, kDsmeV04.reserve_274)) TVR_RECORD(st, DSME650);
  }

  // MM-BMDATEN: DBBF (before 2018) or DBBM follows.
  const char bm = rec.field(kDsmeV04.mm_bmdaten).ch();
  // c.bm_daten is true only for 'J'. An invalid character counts as "N".
  c.bm_daten = bm == 'J';
  if (bm != 'J' && bm != 'N') TVR_RECORD(st, DSME655);
  if (bm == 'J' && (c.employer || (c.dasbv && from(c.date, kJul2019)))) TVR_RECORD(st, DSME657);

  // The two reserves at the end, tested as one run first.
  if (!blank_run(rec, kDsmeV04.tail.reserve_360, kDsmeV04.tail.reserve_459)) {
    // The whole run is scanned once. Only when it is not blank are the two fields tested
    // separately, so each one gets its own code.
    if (!rec.field(kDsmeV04.tail.reserve_360).blank()) TVR_RECORD(st, DSME660);
    if (!rec.field(kDsmeV04.tail.reserve_459).blank()) TVR_RECORD(st, DSME670);
  }
  return st.count;
}

}  // namespace

// From July 2018 the decision is delegated to is_former_staatsangehoerigkeit. Before that, fixed
// keys are former states, and keys 276, 527, 533 and 465 become former from their dates. Key 465
// is former only from December 2013 to before December 2014.
bool former_state_key(int key, int date) noexcept {
  if (from(date, kJul2018)) return is_former_staatsangehoerigkeit(key, 0) != 0;
  if (one_of(key, 132, 133, 138, 195, 199, 295, 299, 395, 399, 495, 499, 595, 599)) return true;
  if (key == 276) return from(date, kDec2012);
  if (key == 527 || key == 533) return from(date, kDec2013);
  if (key == 465) return from(date, kDec2013) && before(date, kDec2014);
  return false;
}

// Runs the fixed-part checks in record order after check_dsme_head. The order is needed because
// each check reads context that the earlier ones set, and each step ends the whole check at nine
// errors.
int check_dsme_fields(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept {
  TVR_STOP_AT_NINE(check_creation_and_error_flags(st, rec, c));
  // PERSGR and GD, read once (-1 when not numeric); the VSNR rules before
  // them take them as read, with 0 for a field that is not numeric.
  const int persgr_read = rec.field(kDsme.persgr).digits();
  const int gd_read = rec.field(kDsme.gd).digits();
  // Non-numeric readings become 0 for the VSNR, BBNRVU and BBNR-KK rules. check_persgr and
  // check_gd later get the -1 readings and report them.
  c.persgr = std::max(persgr_read, 0);
  c.gd = std::max(gd_read, 0);
  TVR_STOP_AT_NINE(check_vsnr_field(st, rec, c, c.gd, c.persgr));
  // check_vstr reads the carrier from c, so it must be stored first.
  c.vstr = rec.field(kDsme.vstr);
  TVR_STOP_AT_NINE(check_vstr(st, c));
  TVR_STOP_AT_NINE(check_bbnrvu(st, rec, c));
  TVR_STOP_AT_NINE(check_azvu_kk_mnr_as(st, rec, c));
  TVR_STOP_AT_NINE(check_persgr(st, rec, c, persgr_read));
  TVR_STOP_AT_NINE(check_gd(st, c, gd_read));
  TVR_STOP_AT_NINE(check_sasc(st, rec, c));
  TVR_STOP_AT_NINE(check_mm_flags(st, rec, c));
  TVR_STOP_AT_NINE(check_marks(st, rec, c));
  // The processing stamp, identifiers and ABSNRV exist only from version 03 on.
  if (c.version >= 3) TVR_STOP_AT_NINE(check_long_form(st, rec, c));
  return st.count;
}

}  // namespace tvr::dua
