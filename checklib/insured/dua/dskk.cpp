// DSKK, the DEUEV record of the health insurers, the nursing-care funds and
// the artists' social fund: the fixed part field by field, then the chain of
// the blocks its marks announce (DBMM, DBMS, DBGZ, DBBG and the person blocks
// DBNA, DBGB, DBAN), the DBFE blocks and the tail.
#include "insured/dua/dskk.h"

#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dua.h"
#include "core/vsnr_codes.h"

namespace tvr::dua {
namespace {

using Rec = PaddedView<kDskkLength>;

// Processing dates from which rules apply (the release dates of dua.h):
// version 01 reads its report code from kJan2012; the version refusal is
// DSKK042 before kJan2015, later DSKK042_; an employer's A number is compared
// with the header before kJul2018.

bool sender_kind_admitted(int kind) noexcept { return one_of(kind, kKvdeu, kWltkv, kKvtwl, kKstkv, kKvtks); }

// ---- ABSENDERNUMMER and EMPFAENGERNUMMER ------------------------------------------------------

// The verdict on a sender or receiver number, tested last: the 7 blanks
// behind it. A number refused once is not refused again for its blanks; an
// unreadable one is not tested further (nor compared with the VoszSummary).
struct PartyCodes {
  int invalid;           // unreadable, refused, or the 7 blanks missing
  int refused_a_number;  // an A number with a wrong check digit
};

struct PartyVerdict {
  bool readable = false;
  bool test_blanks = false;
};

int check_party_number(CheckState& st, const NumberField& number, const PartyCodes& codes,
                       PartyVerdict* verdict) noexcept {
  verdict->readable = number.readable();
  verdict->test_blanks = false;
  switch (check_number_field(number, kBbnrOrdinaryPrefix)) {
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, codes.invalid);
      return st.count;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, codes.refused_a_number);
      break;
    case NumberFieldCheck::valid:
      break;
  }
  verdict->test_blanks = true;
  return st.count;
}

// SenderKind 6 names the header's sender, and so does an employer's A number
// until 20180630; the SenderKind 3 rule stands although DSKK refuses that kind.
int check_sender(CheckState& st, FieldBytes field, const DskkContext& c, const char* summary) noexcept {
  const NumberField number = read_number_field(field, c.date);
  PartyVerdict verdict;
  TVR_STOP_AT_NINE(check_party_number(st, number, {DSKK020, DSKK022}, &verdict));
  if (verdict.readable && summary) {
    const bool same = std::memcmp(field, summary + 5, 8) == 0;
    if (c.sender_kind == kKvtwl && !same) TVR_RECORD(st, DSKKv15);
    if (c.sender_kind == kAgdeu && number.a_number && before(c.date, kJul2018) && !same)
      TVR_RECORD(st, DSKKv18);
  }
  if (verdict.test_blanks && !number.tail_blank) TVR_RECORD(st, DSKK020);
  return st.count;
}

int check_receiver(CheckState& st, FieldBytes field, const DskkContext& c) noexcept {
  const NumberField number = read_number_field(field, c.date);
  PartyVerdict verdict;
  TVR_STOP_AT_NINE(check_party_number(st, number, {DSKK030, DSKK032}, &verdict));
  if (verdict.test_blanks && !number.tail_blank) TVR_RECORD(st, DSKK030);
  return st.count;
}

// ---- DATUM-ERSTELLUNG and the error flags ----------------------------------------------------

int check_creation(CheckState& st, const Rec& rec, const DskkContext& c) noexcept {
  const CreationStamp stamp = read_creation_stamp(rec.field(kDskk.datum_erstellung));
  if (!stamp.digits) {
    TVR_RECORD(st, DSKK050);
    return st.count;
  }
  if (stamp.date < 0) {
    TVR_RECORD(st, DSKK052);
  } else if (stamp.date > c.date) {
    TVR_RECORD(st, DSKK054);
  }
  if (stamp.time < 0) TVR_RECORD(st, DSKK056);
  return st.count;
}

int check_error_flags(CheckState& st, const Rec& rec, DskkContext& c) noexcept {
  const FieldBytes kz = rec.field(kDskk.fehler_kennz);
  if (!kz.numeric()) {
    TVR_RECORD(st, DSKK060);
  } else if (kz.ch() != '0' && kz.ch() != '1') {
    TVR_RECORD(st, DSKK062);
  } else {
    c.fehler_kz = kz.ch() - '0';
    // These senders send no returned records.
    if (c.fehler_kz == 1 && one_of(c.sender_kind, kKvtwl, kKvtrv, kBatrv, kKttrv, kSotbf, kUetbf))
      TVR_RECORD(st, DSKKv35);
  }
  const FieldBytes anzahl = rec.field(kDskk.fehler_anzahl);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DSKK070);
  } else {
    c.fehler_anzahl = anzahl.ch() - '0';
    if (c.fehler_anzahl > 0 && c.fehler_kz == 0) TVR_RECORD(st, DSKK072);
    if (c.fehler_anzahl == 0 && c.fehler_kz == 1) TVR_RECORD(st, DSKKv50);
  }
  return st.count;
}

// ---- VSNR, report code, establishments, GD -----------------------------------------------------

// A blank VSNR is allowed. An area that is not two digits counts as 00, an
// interim area is refused, and every given number goes through its check.
constexpr VsnrCodes kDskkVsnr{DSKK082, DSKK084, DSKK086, DSKK088};

int check_vsnr_field(CheckState& st, const Rec& rec, DskkContext& c) noexcept {
  const FieldBytes vsnr = rec.field(kDskk.vsnr);
  c.vsnr = vsnr;
  c.vsnr_given = !vsnr.blank();
  if (!c.vsnr_given) return st.count;
  int area = 0;
  if (!is_numeric(vsnr, 2)) {
    TVR_RECORD(st, DSKK080);
  } else {
    area = digits_to_int(vsnr, 2);
  }
  if (is_interim_vsnr_area(area)) TVR_RECORD(st, DSKK090);
  return record_mapped(st, vsnr_code(check_vsnr(vsnr, c.sender_kind, nullptr, 0), kDskkVsnr));
}

int check_report_code(CheckState& st, const Rec& rec, DskkContext& c) noexcept {
  c.report_code = 0;
  if (c.version != 1 || !from(c.date, kJan2012)) return st.count;
  const FieldBytes code = rec.field(kDskk.report_code);
  if (!code.numeric()) {
    TVR_RECORD(st, DSKK100);
    return st.count;
  }
  const int value = digits_to_int(code, 2);
  if (!one_of(value, 10, 30, 40)) {
    TVR_RECORD(st, DSKK102);
    return st.count;
  }
  c.report_code = value;
  return st.count;
}

// BBNR-AG and BBNR-AS: 8 digits that check_betriebsnummer accepts, 7 blanks.
int check_establishment(CheckState& st, FieldBytes field, int code) noexcept {
  const int n = is_numeric(field, 8) ? digits_to_int(field, 8) : -1;
  if (n < 0 || check_betriebsnummer(n, kBbnrOrdinaryPrefix, 0) != BetriebsnummerResult::valid ||
      !is_blank(field + 8, 7))
    TVR_RECORD(st, code);
  return st.count;
}

// A GD out of its version's range keeps its value for DBBG.
int check_gd(CheckState& st, const Rec& rec, DskkContext& c) noexcept {
  const FieldBytes gd = rec.field(kDskk.gd);
  if (!gd.numeric()) {
    c.gd = -1;
    TVR_RECORD(st, DSKK160);
    return st.count;
  }
  c.gd = digits_to_int(gd, 2);
  if (c.version == 1 && !in(c.gd, 1, 4)) TVR_RECORD(st, DSKK162);
  if (c.version == 2 && !in(c.gd, 1, 3)) TVR_RECORD(st, DSKK162_);
  return st.count;
}

// ---- the marks ---------------------------------------------------------------------------------

// A mark "J" or "N"; anything else records `invalid` and counts as "N".
int read_mark(CheckState& st, FieldBytes field, bool* announced, int invalid) noexcept {
  *announced = field.ch() == 'J';
  if (!*announced && field.ch() != 'N') TVR_RECORD(st, invalid);
  return st.count;
}

// Version 02 has only DBMM, DBBG and DBNA: its other marks count as "N" and
// the bytes behind them are not read.
int check_marks(CheckState& st, const Rec& rec, DskkContext& c) noexcept {
  const bool v01 = c.version == 1;
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dbmm), &c.dbmm, DSKK180));
  if (v01) {
    TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dbms), &c.dbms, DSKK190));
    TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dbgz), &c.dbgz, DSKK200));
  }
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dbbg), &c.dbbg, DSKK210));
  c.dbna = rec.field(kDskk.mm_dbna).ch() == 'J';
  if (!c.dbna) TVR_RECORD(st, DSKK220);
  if (!v01) return st.count;
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dbgb), &c.dbgb, DSKK230));
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDskk.mm_dban), &c.dban, DSKK240));
  // Without a VSNR the address identifies the person.
  if (!c.dban && !c.vsnr_given) TVR_RECORD(st, DSKK242);
  if (!rec.field(kDskk.reserve).blank()) TVR_RECORD(st, DSKK250);
  return st.count;
}

bool any_block_announced(const DskkContext& c) noexcept {
  return c.dbmm || c.dbms || c.dbgz || c.dbbg || c.dbna || c.dbgb || c.dban;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

enum class PersonBlock { dbna, dbgb, dban };

// The person blocks read what DSKK hands them through their own context:
// DBGB gets no interim number, SASC, pension-scheme match or GD, so that a
// blank GB-ORT is refused and the version decides on GESCHLECHT "X". DBNA and
// DBGB hand theirs back.
int check_person_block(CheckState& st, PersonBlock which, const char* b, int r, DskkContext& c) noexcept {
  PersonContext p;
  p.sender_kind = c.sender_kind;
  p.date = c.date;
  p.version = c.version;
  p.vsnr = c.vsnr;
  p.sasc = 0;
  p.match = 0;
  p.first_name_plus = c.first_name_plus;
  p.birth_date = c.birth_date;
  p.birth_place_given = c.birth_place_given;
  int rc = st.count;
  switch (which) {
    case PersonBlock::dbna: rc = check_dua_dbna(st, b, r, p); break;
    case PersonBlock::dbgb: rc = check_dua_dbgb(st, b, r, p); break;
    case PersonBlock::dban: rc = check_dua_dban(st, b, r, p); break;
  }
  c.first_name_plus = p.first_name_plus;
  c.birth_date = p.birth_date;
  c.birth_place_given = p.birth_place_given;
  return rc;
}

int walk_dbna(CheckState& st, const char* b, int r, DskkContext& c, int* len) noexcept {
  *len = kDbnaLength;
  return check_person_block(st, PersonBlock::dbna, b, r, c);
}
int walk_dbgb(CheckState& st, const char* b, int r, DskkContext& c, int* len) noexcept {
  *len = kDbgbLength;
  return check_person_block(st, PersonBlock::dbgb, b, r, c);
}
int walk_dban(CheckState& st, const char* b, int r, DskkContext& c, int* len) noexcept {
  *len = kDbanLength;
  return check_person_block(st, PersonBlock::dban, b, r, c);
}

constexpr ChainStep<DskkContext> kDskkChain[] = {
    {"DBMM", [](const DskkContext& c) noexcept { return c.dbmm; }, DSKK920,
     walk_fixed_block<check_dua_dbmm, kDbmmLength, DskkContext>, nullptr},
    {"DBMS", [](const DskkContext& c) noexcept { return c.dbms; }, DSKK925,
     walk_fixed_block<check_dua_dbms, kDbmmLength, DskkContext>, nullptr},
    {"DBGZ", [](const DskkContext& c) noexcept { return c.dbgz; }, DSKK926,
     walk_fixed_block<check_dua_dbgz, kDbgzLength, DskkContext>, nullptr},
    {"DBBG", [](const DskkContext& c) noexcept { return c.dbbg; }, DSKK927,
     walk_fixed_block<check_dua_dbbg, kDbbgLength, DskkContext>, nullptr},
    {"DBNA", [](const DskkContext& c) noexcept { return c.dbna; }, DSKK931, walk_dbna, nullptr},
    {"DBGB", [](const DskkContext& c) noexcept { return c.dbgb; }, DSKK932, walk_dbgb, nullptr},
    {"DBAN", [](const DskkContext& c) noexcept { return c.dban; }, DSKK933, walk_dban, nullptr},
};

}  // namespace

int check_dua_dskk(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DskkContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDskkLength, kDskkMinimum, false, DSKK910)) return st.count;
  const Rec rec(arg.data, arg.given);

  if (!rec.field(kDskk.kennung).equals("DSKK")) TVR_RECORD(st, DSKKv01);
  if (!sender_kind_admitted(sender_kind)) TVR_RECORD(st, DSKK004);
  if (!rec.field(kDskk.verfahren).equals("DEUEV")) TVR_RECORD(st, DSKKv05);
  TVR_STOP_AT_NINE(check_sender(st, rec.field(kDskk.absendernummer), c, summary));
  TVR_STOP_AT_NINE(check_receiver(st, rec.field(kDskk.empfaengernummer), c));

  // A refused version ends the check: the layout is unknown.
  const FieldBytes version = rec.field(kDskk.versions_nr);
  if (!version.numeric()) {
    record_error(st, DSKK040);
    return st.count;
  }
  if (!version.equals("01") && !version.equals("02")) {
    record_error(st, before(c.date, kJan2015) ? DSKK042 : DSKK042_);
    return st.count;
  }
  c.version = digits_to_int(version, 2);

  TVR_STOP_AT_NINE(check_creation(st, rec, c));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  TVR_STOP_AT_NINE(check_vsnr_field(st, rec, c));
  TVR_STOP_AT_NINE(check_report_code(st, rec, c));
  TVR_STOP_AT_NINE(check_establishment(st, rec.field(kDskk.bbnr_ag), DSKK130));
  if (!rec.field(kDskk.bbnr_as).blank())
    TVR_STOP_AT_NINE(check_establishment(st, rec.field(kDskk.bbnr_as), DSKK150));
  TVR_STOP_AT_NINE(check_gd(st, rec, c));
  TVR_STOP_AT_NINE(check_marks(st, rec, c));

  if (ends_as_shortened_record(st, arg, kDskkLength, any_block_announced(c), DSKK910)) return st.count;

  ChainCursor chain(arg.data, arg.given, kDskkLength);
  if (!walk_chain<kDskkChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSKK910);
}

}  // namespace tvr::dua
