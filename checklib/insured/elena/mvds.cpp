// MVDS, the ELENA monthly earnings report: the fixed part in field order, the
// marker rules, then the DataBlockChain of its fourteen blocks, the DBFE
// blocks and the tail.
#include "insured/elena/mvds.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/keys.h"
#include "core/text.h"
#include "core/vsnr_codes.h"
#include "insured/elena/counted_blocks.h"
#include "insured/elena/dben.h"
#include "insured/elena/dbke.h"
#include "insured/elena/elena.h"
#include "insured/elena/employer_blocks.h"
#include "insured/elena/person_blocks.h"

namespace tvr::elena {
namespace {

using MvdsView = PaddedView<kMvdsLength>;

constexpr VsnrCodes kVsnrCodes{MVDS082, MVDS084, MVDS086, MVDS088};
constexpr CreationStampCodes kCreationCodes{MVDS050, MVDS052, MVDS054, MVDS056};

// The GD values an employer may report; 41, 54 and 69 from 20100701.
constexpr bool employer_gd(int gd, int date) noexcept {
  return one_of(gd, 0, 10, 30, 40, 48, 49) || (from(date, kJul2010) && one_of(gd, 41, 54, 69));
}

bool refused_number(int number) noexcept { return number == kRefusedNumber1 || number == kRefusedNumber2; }


// ---- the fixed part -----------------------------------------------------------------------

// BBNRAB (9, 15): eight digits; check_betriebsnummer in the ordinary prefixes
// on the processing date, a refused prefix with its own code up to 20110600;
// in an employer's file before 20100701 the header's sender; the 7 blanks.
int check_bbnrab(CheckState& st, const MvdsView& rec, const MvdsContext& c, const char* summary) noexcept {
  const FieldBytes field = rec.field(kMvds.bbnrab);
  const NumberField number = read_plain_number(field);
  if (!plain_digits(number)) {
    TVR_RECORD(st, MVDS020);
  } else {
    switch (check_betriebsnummer(number.value, kBbnrOrdinaryPrefix, c.date)) {
      case BetriebsnummerResult::valid:
        break;
      case BetriebsnummerResult::refused:
        TVR_RECORD(st, before(c.date, kJun2011) ? MVDSz17 : MVDS020);
        break;
      case BetriebsnummerResult::check_digit:
        TVR_RECORD(st, MVDS020);
        break;
    }
  }
  if (is_employer(c.sender_kind) && summary && before(c.date, kJul2010) &&
      !same_as_summary(field, summary, kSummary.absendernummer))
    TVR_RECORD(st, MVDSz15);
  if (!number.tail_blank) TVR_RECORD(st, MVDS020);
  return st.count;
}

// BBNR-EMPFAENGER (24, 15): a valid number, the central storage office in an
// employer's file; the 7 blanks.
int check_receiver(CheckState& st, const MvdsView& rec, const MvdsContext& c) noexcept {
  return check_party_number(st, rec.field(kMvds.bbnr_empfaenger), c.date, is_employer(c.sender_kind),
                            MVDSz20);
}

// FEKZ (61) and FEAN (62). A FEKZ other than 0, 1 and 3 is unknown: no rule
// that needs a known FEKZ, and no DBFE blocks.
int check_error_flags(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  TVR_STOP_AT_NINE(check_error_flag(st, rec.field(kMvds.fekz).byte(), "013", MVDS060, MVDS064, -1, &c.fekz));
  if (is_employer(c.sender_kind) && c.fekz > 0) TVR_RECORD(st, MVDSz35);
  return check_error_count(st, rec.field(kMvds.fean).byte(), c.fekz, {MVDS070, MVDS072, MVDSz50}, &c.fean);
}

// BBNRVU (77, 15): eight digits, not 0; check_betriebsnummer in the ordinary
// prefixes on the processing date, a refused prefix with its own code before
// 20110601; two numbers that stand for no establishment; the 7 blanks. Only a
// BBNRVU that passes hands its first three digits on.
int check_bbnrvu(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  const NumberField number = read_plain_number(rec.field(kMvds.bbnrvu));
  c.bbnrvu = plain_digits(number) ? number.value : -1;
  c.bbnrvu_prefix = -1;
  if (c.bbnrvu <= 0) {
    TVR_RECORD(st, MVDS142);
  } else {
    switch (check_betriebsnummer(c.bbnrvu, kBbnrOrdinaryPrefix, c.date)) {
      case BetriebsnummerResult::valid:
        if (refused_number(c.bbnrvu)) {
          TVR_RECORD(st, MVDS141);
        } else {
          c.bbnrvu_prefix = c.bbnrvu / 100000;
        }
        break;
      case BetriebsnummerResult::refused:
        TVR_RECORD(st, before(c.date, kJun2011) ? MVDSz60 : MVDS142);
        break;
      case BetriebsnummerResult::check_digit:
        TVR_RECORD(st, MVDS142);
        break;
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, MVDS142);
  return st.count;
}

// BBNR-KK (112, 15) and BBNRAS (147, 15), optional.
constexpr OptionalNumberCodes kBbnrKkCodes{MVDS170, MVDS171, MVDS174};
constexpr OptionalNumberCodes kBbnrasCodes{MVDS190, MVDS195, kNoCode};

// PERSGR (162, 3), its rules in their order. A PERSGR that is no three digits
// counts as 000; a BBNRVU that failed its tests counts as 0.
int check_persgr(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  c.persgr = rec.field(kMvds.persgr).digits();
  if (c.persgr < 0) {
    c.persgr = 0;
    TVR_RECORD(st, MVDS200);
  }
  const int p = c.persgr;
  const int vu_prefix = c.bbnrvu_prefix < 0 ? 0 : c.bbnrvu_prefix;
  if (is_elena_sender_kind(c.sender_kind) && p != 0 && p / 100 != 1) TVR_RECORD(st, MVDS202);
  if (p != 0 && check_personengruppe(p, c.date) != 0) TVR_RECORD(st, MVDS204);
  if ((vu_prefix == 985 || vu_prefix == 987) && !one_of(p, 102, 103, 107, 111)) TVR_RECORD(st, MVDS208);
  if ((in(p, 140, 143) || p == 149) && !(vu_prefix == 99 || in(vu_prefix, 990, 992))) TVR_RECORD(st, MVDS209);
  if (p != 0 && p != 190 && c.bbnr_kk == 0) TVR_RECORD(st, MVDS178);
  return st.count;
}

// GD (165, 2): digits; an employer's GD from its list. GD counts as 00 in
// every later rule when it is no number, and for every sender but the
// employers.
int check_gd(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  const int gd = rec.field(kMvds.gd).digits();
  c.gd = 0;
  if (gd < 0) {
    TVR_RECORD(st, MVDS230);
  } else if (is_employer(c.sender_kind)) {
    c.gd = gd;
    if (!employer_gd(gd, c.date)) TVR_RECORD(st, MVDS231);
  }
  return st.count;
}

// MONATBEG (171, 8): a valid date from 20100101, at most one month after the
// processing month, in version 01 from 20101201 not after 2010. One that is
// not a valid date is handed on as -1 (its day -1), and MONATEND is then not
// compared with it. MONATEND (179, 2): 1 to 31, not below MONATBEG's day.
int check_month(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  const FieldBytes monatbeg = rec.field(kMvds.monatbeg);
  c.monatbeg = -1;
  c.monatbeg_day = -1;
  if (!monatbeg.numeric()) {
    TVR_RECORD(st, MVDS610);
  } else if (const int first = parse_date(monatbeg, kDateYmd); first < 0) {
    TVR_RECORD(st, MVDS612);
  } else {
    c.monatbeg = first;
    c.monatbeg_day = day_of(first);
    if (first < kJan2010) TVR_RECORD(st, MVDS614);
    if (months_later(first, -1) / 100 > c.date / 100) TVR_RECORD(st, MVDS615);
    if (c.version == 1 && from(c.date, kDec2010) && first > kDec2010End) TVR_RECORD(st, MVDS617);
  }
  c.monatend = rec.field(kMvds.monatend).digits();
  if (c.monatend < 0) {
    TVR_RECORD(st, MVDS620);
  } else if (!in(c.monatend, 1, 31)) {
    TVR_RECORD(st, MVDS624);
  } else if (c.monatend < c.monatbeg_day) {
    TVR_RECORD(st, MVDS625);
  }
  return st.count;
}

// BBNRALT (181, 15), optional: eight digits, not BBNRVU, a valid number in
// the ordinary prefixes; the 7 blanks.
int check_bbnralt(CheckState& st, const MvdsView& rec, const MvdsContext& c) noexcept {
  const FieldBytes field = rec.field(kMvds.bbnralt);
  if (field.blank()) return st.count;
  const NumberField number = read_plain_number(field);
  if (!plain_digits(number)) {
    TVR_RECORD(st, MVDS630);
  } else {
    if (number.value == c.bbnrvu) TVR_RECORD(st, MVDS635);
    if (!valid_number(number, kBbnrOrdinaryPrefix, c.date)) TVR_RECORD(st, MVDS630);
  }
  if (!number.tail_blank) TVR_RECORD(st, MVDS630);
  return st.count;
}

// KENNZST (216): "N" or "J"; another value is refused and counts as "N". A
// report (N) from 20100701 comes from the header's sender, whatever the
// SenderKind.
int check_kennzst(CheckState& st, const MvdsView& rec, MvdsContext& c, const char* summary) noexcept {
  const char kennzst = rec.field(kMvds.kennzst).ch();
  c.cancellation = kennzst == 'J';
  if (kennzst != 'J' && kennzst != 'N') {
    TVR_RECORD(st, MVDS640);
  } else if (kennzst == 'N' && summary && from(c.date, kJul2010) &&
             !same_as_summary(rec.field(kMvds.bbnrab), summary, kSummary.absendernummer)) {
    TVR_RECORD(st, MVDSz15);
  }
  return st.count;
}

// ---- the markers ----------------------------------------------------------------------------

// When a marker's "N" or "J" is refused.
enum class Refused {
  never,
  always,                // MMNA, MMGB, MMAN: "J" only
  gd69,                  // GD 69 from 20100701
  report_without_gd69,   // KENNZST "N", unless GD 69 from 20100701
  training_report,       // MMAS: PERSGR 102 reported (KENNZST "N", GD not 69) in the training windows
  gd69_notice_window,    // MMKE: GD 69, and 20100701-20100913 or KENNZST "N"
  notice_gd_of_version,  // MMKE: version 01 GD 54 from 20100701, version 02 GD not 69
};

bool holds(Refused when, const MvdsContext& c) noexcept {
  const bool gd69_from_jul2010 = c.gd == 69 && from(c.date, kJul2010);
  switch (when) {
    case Refused::never:
      return false;
    case Refused::always:
      return true;
    case Refused::gd69:
      return gd69_from_jul2010;
    case Refused::report_without_gd69:
      return !c.cancellation && !gd69_from_jul2010;
    case Refused::training_report:
      return (within(c.date, kSep14_2010, kSep27_2010) || from(c.date, kDec2010)) && c.persgr == 102 &&
             !c.cancellation && c.gd != 69;
    case Refused::gd69_notice_window:
      return c.gd == 69 && (within(c.date, kJul2010, kSep13_2010) || !c.cancellation);
    case Refused::notice_gd_of_version:
      return c.version == 1 ? c.gd == 54 && from(c.date, kJul2010) : c.gd != 69;
  }
  return false;
}

// One marker: its field, the block it announces, the code of a value other
// than "J" and "N", and when "N" and "J" are refused with their codes (the
// refused "J" of version 02 with its own text where it has one).
struct MarkerRule {
  Field field;
  bool MvdsContext::*present;
  int invalid;
  Refused n_refused;
  int n_code;
  Refused j_refused;
  int j_code;
  int j_code_v02 = kNoCode;
};

constexpr MarkerRule kMarkerRules[] = {
    {kMvds.mmen, &MvdsContext::en, MVDS260, Refused::report_without_gd69, MVDS262, Refused::gd69, MVDS264},
    {kMvds.mmna, &MvdsContext::na, MVDS270, Refused::always, MVDS270, Refused::never, kNoCode},
    {kMvds.mmgb, &MvdsContext::gb, MVDS280, Refused::always, MVDS280, Refused::never, kNoCode},
    {kMvds.mman, &MvdsContext::an, MVDS290, Refused::always, MVDS290, Refused::never, kNoCode},
    {kMvds.mmag, &MvdsContext::ag, MVDS650, Refused::report_without_gd69, MVDS651, Refused::gd69, MVDS654},
    {kMvds.mmab, &MvdsContext::ab, MVDS660, Refused::never, kNoCode, Refused::gd69, MVDS664},
    {kMvds.mmfz, &MvdsContext::fz, MVDS670, Refused::never, kNoCode, Refused::gd69, MVDS674},
    {kMvds.mmse, &MvdsContext::se, MVDS680, Refused::never, kNoCode, Refused::gd69, MVDS684},
    {kMvds.mmsb, &MvdsContext::sb, MVDS690, Refused::never, kNoCode, Refused::gd69, MVDS694},
    {kMvds.mmas, &MvdsContext::as, MVDS700, Refused::training_report, MVDS706, Refused::gd69, MVDS704},
    {kMvds.mmzd, &MvdsContext::zd, MVDS710, Refused::never, kNoCode, Refused::gd69, MVDS714},
    {kMvds.mmnb, &MvdsContext::nb, MVDS720, Refused::never, kNoCode, Refused::gd69, MVDS724},
    {kMvds.mmha, &MvdsContext::ha, MVDS730, Refused::never, kNoCode, Refused::gd69, MVDS734},
    {kMvds.mmke, &MvdsContext::ke, MVDS740, Refused::gd69_notice_window, MVDS744,
     Refused::notice_gd_of_version, MVDS746, MVDS746_MMKE},
};

// The markers in field order. A "J" announces its block also when its rule
// refuses it; any other value leaves the block absent.
int check_markers(CheckState& st, const MvdsView& rec, MvdsContext& c) noexcept {
  for (const MarkerRule& m : kMarkerRules) {
    const char mark = rec.field(m.field).ch();
    c.*m.present = mark == 'J';
    if (mark == 'J') {
      if (holds(m.j_refused, c))
        TVR_RECORD(st, c.version == 2 && m.j_code_v02 != kNoCode ? m.j_code_v02 : m.j_code);
    } else if (mark == 'N') {
      if (holds(m.n_refused, c)) TVR_RECORD(st, m.n_code);
    } else {
      TVR_RECORD(st, m.invalid);
    }
  }
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int walk_dben(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  *len = c.version == 1 ? kDbenV01Length : kDbenV02Length;
  return check_elena_dben(st, b, r, c.sender_kind, c.beam_j, c.persgr, c.cancellation, c.bbnr_kk, c.date,
                          &c.avbeg, c.monatbeg, c.monatbeg_day, c.monatend, c.bbnrvu_prefix, c.version);
}
int dbna_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbna(st, b, r, kFromMvds, c.date);
}
int dbgb_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbgb(st, b, r, c.date, nullptr, 0, kFromMvds, c.sender_kind);
}
int dban_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dban(st, b, r, c.date);
}
int walk_dbag(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  *len = c.version == 1 ? kDbagV01Length : kDbagV02Length;
  return check_elena_dbag(st, b, r, c.date, c.cancellation, c.version);
}
int dbab_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbab(st, b, r, c.date, c.cancellation);
}
int walk_dbfz(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  const int rc = check_elena_dbfz(st, b, r, c.monatbeg, c.monatbeg_day, c.monatend, &c.dbfz_count, c.date,
                                  c.cancellation);
  *len = counted_block_length(kDbfzEntryLength, c.dbfz_count);
  return rc;
}
int walk_dbse(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  const int rc = check_elena_dbse(st, b, r, &c.dbse_count, &c.dbse_kind, c.date, c.cancellation, c.version);
  *len = counted_block_length(kDbseEntryLength, c.dbse_count);
  return rc;
}
int walk_dbsb(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  const int rc = check_elena_dbsb(st, b, r, &c.dbsb_count, c.date, c.cancellation, c.version);
  *len = counted_block_length(kDbsbEntryLength, c.dbsb_count);
  return rc;
}
int dbas_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbas(st, b, r, c.date, c.cancellation);
}
int dbzd_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbzd(st, b, r, c.sender_kind, c.persgr, c.date, c.cancellation);
}
int dbnb_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbnb(st, b, r, c.date, c.cancellation);
}
int dbha_in_mvds(CheckState& st, const char* b, int r, MvdsContext& c) noexcept {
  return check_elena_dbha(st, b, r, c.date, c.cancellation);
}
int walk_dbke(CheckState& st, const char* b, int r, MvdsContext& c, int* len) noexcept {
  *len = c.version == 1 ? kDbkeV01Length : kDbkeV02Length;
  return check_elena_dbke(st, b, r, c.beam_j, c.dbse_kind, c.avbeg, c.date, c.cancellation, c.version);
}

// The chain of MVDS in its order: identifier, marker, missing-block code,
// block check with its length, rule after the block.
constexpr ChainStep<MvdsContext> kMvdsChain[] = {
    {"DBEN", [](const MvdsContext& c) noexcept { return c.en; }, MVDS930, walk_dben, nullptr},
    {"DBNA", [](const MvdsContext& c) noexcept { return c.na; }, MVDS931,
     walk_fixed_block<dbna_in_mvds, kDbnaLength, MvdsContext>, nullptr},
    {"DBGB", [](const MvdsContext& c) noexcept { return c.gb; }, MVDS932,
     walk_fixed_block<dbgb_in_mvds, kDbgbLength, MvdsContext>, nullptr},
    {"DBAN", [](const MvdsContext& c) noexcept { return c.an; }, MVDS933,
     walk_fixed_block<dban_in_mvds, kDbanLength, MvdsContext>, nullptr},
    {"DBAG", [](const MvdsContext& c) noexcept { return c.ag; }, MVDS652, walk_dbag, nullptr},
    {"DBAB", [](const MvdsContext& c) noexcept { return c.ab; }, MVDS662,
     walk_fixed_block<dbab_in_mvds, kDbabLength, MvdsContext>, nullptr},
    {"DBFZ", [](const MvdsContext& c) noexcept { return c.fz; }, MVDS672, walk_dbfz, nullptr},
    {"DBSE", [](const MvdsContext& c) noexcept { return c.se; }, MVDS682, walk_dbse, nullptr},
    {"DBSB", [](const MvdsContext& c) noexcept { return c.sb; }, MVDS692, walk_dbsb, nullptr},
    {"DBAS", [](const MvdsContext& c) noexcept { return c.as; }, MVDS702,
     walk_fixed_block<dbas_in_mvds, kDbasLength, MvdsContext>, nullptr},
    {"DBZD", [](const MvdsContext& c) noexcept { return c.zd; }, MVDS712,
     walk_fixed_block<dbzd_in_mvds, kDbzdLength, MvdsContext>, nullptr},
    {"DBNB", [](const MvdsContext& c) noexcept { return c.nb; }, MVDS722,
     walk_fixed_block<dbnb_in_mvds, kDbnbLength, MvdsContext>, nullptr},
    {"DBHA", [](const MvdsContext& c) noexcept { return c.ha; }, MVDS732,
     walk_fixed_block<dbha_in_mvds, kDbhaLength, MvdsContext>, nullptr},
    {"DBKE", [](const MvdsContext& c) noexcept { return c.ke; }, MVDS742, walk_dbke, nullptr},
};

}  // namespace

int check_elena_mvds(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept {
  MvdsContext c;
  get_check_date(timestamp, &c.date, nullptr);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kMvdsLength, kMvdsMinimum, false, MVDS910)) return st.count;
  const MvdsView rec(arg.data, arg.given);

  // KENNUNG (0, 4): a wrong one ends the check.
  if (!rec.field(kMvds.kennung).equals("MVDS")) return record_error(st, MVDS001);
  // MVDS comes from employers (AGELE) and the central storage office (ZSELE).
  if (sender_kind != kAgele && sender_kind != kZsele) TVR_RECORD(st, MVDSz03);
  if (!rec.field(kMvds.verfahren).equals("ELENA")) TVR_RECORD(st, MVDS007);
  TVR_STOP_AT_NINE(check_bbnrab(st, rec, c, summary));
  TVR_STOP_AT_NINE(check_receiver(st, rec, c));

  // VERNR (39, 2): 01 or 02; either error ends the check.
  c.version = rec.field(kMvds.vernr).digits();
  if (c.version < 0) return record_error(st, MVDS040);
  if (c.version != 1 && c.version != 2) return record_error(st, MVDS042);

  CreationStamp stamp{};
  TVR_STOP_AT_NINE(
      check_creation_stamp(st, rec.field(kMvds.datum_erstellung), c.date, kCreationCodes, &stamp));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  TVR_STOP_AT_NINE(record_mapped(
      st, vsnr_code(check_vsnr(rec.field(kMvds.vsnr_vfnr), sender_kind, nullptr, 0), kVsnrCodes)));
  if (!rec.field(kMvds.reserve_75).blank()) TVR_RECORD(st, MVDS900);
  TVR_STOP_AT_NINE(check_bbnrvu(st, rec, c));
  TVR_STOP_AT_NINE(check_optional_number(st, rec.field(kMvds.bbnr_kk), c.date, is_employer(sender_kind),
                                         kBbnrKkCodes, &c.bbnr_kk));
  int bbnras = 0;
  TVR_STOP_AT_NINE(check_optional_number(st, rec.field(kMvds.bbnras), c.date, false, kBbnrasCodes, &bbnras));
  TVR_STOP_AT_NINE(check_persgr(st, rec, c));
  TVR_STOP_AT_NINE(check_gd(st, rec, c));

  // BEAM (170): "J" or "N". Only a report on a civil servant (BEAM "J") may
  // leave PERSGR at 000: a refused BEAM is no "J" either, so it too needs a
  // PERSGR.
  const char beam = rec.field(kMvds.beam).ch();
  c.beam_j = beam == 'J';
  if (beam != 'J' && beam != 'N') TVR_RECORD(st, MVDS600);
  if (!c.beam_j && c.persgr == 0) TVR_RECORD(st, MVDS214);
  TVR_STOP_AT_NINE(check_month(st, rec, c));
  TVR_STOP_AT_NINE(check_bbnralt(st, rec, c));
  TVR_STOP_AT_NINE(check_kennzst(st, rec, c, summary));
  TVR_STOP_AT_NINE(check_markers(st, rec, c));
  // RESERVE (231, 14) of a record of full length.
  if (arg.given >= kMvdsLength && !rec.field(kMvds.reserve_231).blank()) TVR_RECORD(st, MVDS901);

  // A shortened record carries no blocks.
  if (ends_as_shortened_record(st, arg, kMvdsLength, c.announces_blocks(), MVDS910)) return st.count;
  ChainCursor chain(arg.data, arg.given, kMvdsLength);
  if (!walk_chain<kMvdsChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fekz, c.fean, kDbfeCodes, MVDS910);
}

}  // namespace tvr::elena
