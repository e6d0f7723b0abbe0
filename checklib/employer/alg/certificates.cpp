// The three ALG certificates DSAB, DSEU and DSNE: one check for all three,
// driven by each record's shape (identifier, lengths, codes and markers) and
// its walk of the blocks. The fixed part in the layout of the processing
// date (the head, then the markers that announce the blocks), the walk from
// the fixed length on with the tests across a counted block's entries after
// its last, then the DBFE blocks and the tail.
#include "employer/alg/certificates.h"

#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/person_blocks.h"
#include "core/vsnr.h"
#include "core/vsnr_codes.h"
#include "employer/alg/insurance_blocks.h"
#include "employer/alg/pay_blocks.h"
#include "employer/alg/person_blocks.h"
#include "employer/alg/termination_blocks.h"

namespace tvr::alg {
namespace {

// The record check's own state: the context the blocks share, FEHLER-KENNZ
// and FEHLER-ANZAHL for the DBFE walk, and the markers (1 for "J", or the
// count; 0 for a marker refused or not in the record's layout).
struct CertificateWalk : CertificateContext {
  int fehler_kennz = 0;
  int fehler_anzahl = 0;
  int mmna = 0, mman = 0, mmag = 0, mmab = 0;
  int mmse = 0, mmsv = 0, mmsa = 0, mmsb = 0;
  int mmaz = 0, mmen = 0, mmez = 0, mmee = 0, mmfz = 0;
  int mmha = 0, mmke = 0, mmku = 0;
  int mmne = 0, mmnb = 0, mmhn = 0;
};
using Member = int CertificateWalk::*;

// ---- the fixed part --------------------------------------------------------------------

// How a marker reads: "J" announces one block ("J" or "N" where "N" is
// allowed too), a two-digit count from 01 or from 00 that many.
enum class Marker : unsigned char { yes, yes_or_no, count_from_1, count_from_0 };

struct MarkerRule {
  Field field;
  Marker kind;
  int code;
  Member value;
};

// The codes of the head each record states with its own prefix.
struct HeadCodes {
  int kennung, verfahren, sender, version_v01, version_v02, creation, creation_after, creation_time,
      fehler_kennz, fehler_anzahl;
  VsnrCodes vsnr;
  int bbnrvu, bbnras, avbeg, avbeg_too_early;
};

struct CertificateShape {
  const char* kennung;
  RecordKind kind;
  CertificateLengths lengths;
  int length_code;  // the length error, also of a missing DBFE block and the tail
  NegativeLength negative;
  HeadCodes head;
  const MarkerRule* markers_v01;
  int marker_count_v01;
  const MarkerRule* markers_v02;
  int marker_count_v02;
};

// The markers one after the other; a refused marker is 0.
int check_markers(CheckState& st, const char* rec, const MarkerRule* rules, int count, CertificateWalk& c) noexcept {
  for (int i = 0; i < count; ++i) {
    const MarkerRule& m = rules[i];
    const FieldBytes f = field_at(rec, m.field);
    int value = 0;
    bool refused = false;
    switch (m.kind) {
      case Marker::yes:
        value = f.ch() == 'J' ? 1 : 0;
        refused = value == 0;
        break;
      case Marker::yes_or_no:
        value = f.ch() == 'J' ? 1 : 0;
        refused = f.ch() != 'J' && f.ch() != 'N';
        break;
      case Marker::count_from_1:
      case Marker::count_from_0:
        value = f.digits();
        refused = value < (m.kind == Marker::count_from_1 ? 1 : 0);
        if (refused) value = 0;
        break;
    }
    c.*m.value = value;
    if (refused) TVR_RECORD(st, m.code);
  }
  return st.count;
}

// An establishment number of 8 digits that check_betriebsnummer accepts
// (every prefix), and 7 blanks behind it.
bool establishment_valid(FieldBytes field) noexcept {
  return read_betriebsnummer(field).valid(kBbnrAnyPrefix, 0) && field.part(kNumberField.tail).blank();
}

// The head in field order (VERSIONS-NR behind ABSENDERNUMMER before
// 20150101, behind KENNUNG from then), then the markers. `ended` turns true
// at a VERSIONS-NR error, which ends the check. Answers the count, 9 at the
// ninth error.
template <const auto& H, int Length>
int check_fixed_part(CheckState& st, const PaddedView<Length>& rec, const CertificateShape& s, CertificateWalk& c,
                     int time, bool& ended) noexcept {
  constexpr bool kV01 = H.versions_nr.offset == kHeadV01.versions_nr.offset;
  const HeadCodes& k = s.head;
  if (!rec.field(H.kennung).equals_bytes(s.kennung)) TVR_RECORD(st, k.kennung);
  // VERSIONS-NR from 20150101: "02" up to 20160131, "03" from 20160101.
  if constexpr (!kV01) {
    const int version = rec.field(H.versions_nr).digits();
    if (!((version == 2 && until(c.date, kJan2016End)) || (version == 3 && from(c.date, kJan2016)))) {
      ended = true;
      return record_error(st, k.version_v02);
    }
    c.version = version;
  }
  if (!rec.field(H.verfahren).equals("ALG  ")) TVR_RECORD(st, k.verfahren);
  // ABSENDERNUMMER: from 20180101 an A number, else an establishment number.
  const NumberField sender = read_number_field(rec.field(H.absendernummer), c.date);
  if (check_number_field(sender, kBbnrAnyPrefix) != NumberFieldCheck::valid || !sender.tail_blank)
    TVR_RECORD(st, k.sender);
  if constexpr (kV01) {
    if (!rec.field(H.versions_nr).equals("01")) {
      ended = true;
      return record_error(st, k.version_v01);
    }
    c.version = 1;
  }
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(H.datum_erstellung), c.date, time,
                                        {k.creation, k.creation, k.creation_after, k.creation_time},
                                        k.creation_after));
  // FEHLER-KENNZ and FEHLER-ANZAHL: "0"; a refused byte keeps its value
  // (the byte minus "0") for the DBFE walk.
  const unsigned char kennz = rec.field(H.fehler_kennz).byte();
  const unsigned char anzahl = rec.field(H.fehler_anzahl).byte();
  c.fehler_kennz = kennz - '0';
  c.fehler_anzahl = anzahl - '0';
  if (kennz != '0') TVR_RECORD(st, k.fehler_kennz);
  if (anzahl != '0') TVR_RECORD(st, k.fehler_anzahl);
  TVR_STOP_AT_NINE(record_mapped(st, vsnr_code(check_vsnr(rec.field(H.vsnr), c.sender_kind, nullptr, 0), k.vsnr)));
  if (!establishment_valid(rec.field(H.bbnrvu))) TVR_RECORD(st, k.bbnrvu);
  const FieldBytes bbnras = rec.field(H.bbnras);
  if (!bbnras.blank() && !establishment_valid(bbnras)) TVR_RECORD(st, k.bbnras);
  // AVBEG: a date whose month is not before the month 100 years before the
  // processing date; otherwise unknown.
  const int avbeg = ymd_digits_date(rec.field(H.avbeg));
  if (avbeg < 0) {
    TVR_RECORD(st, k.avbeg);
  } else if (avbeg / 100 < date_minus_100_years(c.date) / 100) {
    TVR_RECORD(st, k.avbeg_too_early);
  } else {
    c.avbeg = avbeg;
  }
  return kV01 ? check_markers(st, rec.at(0), s.markers_v01, s.marker_count_v01, c)
              : check_markers(st, rec.at(0), s.markers_v02, s.marker_count_v02, c);
}

// ---- the walk ----------------------------------------------------------------------------

using Step = ChainStep<CertificateWalk>;
using StepCheck = int (*)(CheckState&, const char*, int, CertificateWalk&, int*) noexcept;

template <Member M>
bool announced(const CertificateWalk& c) noexcept {
  return c.*M > 0;
}
template <Member M>
int entries_of(const CertificateWalk& c) noexcept {
  return c.*M;
}

// The bytes that must be left before a block's identifier: its length, or
// with RecordFlags 1 its shortened form's minimum; by the layout of the
// processing date where the block's length changes on 20150101.
template <int Full, int Minimum = Full>
int least(const CheckState& st, const CertificateWalk&) noexcept {
  return st.has_flag(TVR_FLAG_SHORT) ? Minimum : Full;
}
template <int Before, int From, int MinimumBefore = Before, int MinimumFrom = From>
int least_dated(const CheckState& st, const CertificateWalk& c) noexcept {
  const bool short_ok = st.has_flag(TVR_FLAG_SHORT);
  return before(c.date, kJan2015) ? (short_ok ? MinimumBefore : Before) : (short_ok ? MinimumFrom : From);
}

// DBKU's length: by the layout, and from 20150101 by the version.
int dbku_length(const CertificateWalk& c) noexcept {
  return before(c.date, kJan2015) ? kDbkuV01Length : (c.version == 3 ? kDbkuV03Length : kDbkuV02Length);
}
int least_dbku(const CheckState&, const CertificateWalk& c) noexcept { return dbku_length(c); }

// A block whose length changes on 20150101.
template <auto Check, int Before, int From>
int walk_dated_block(CheckState& st, const char* block, int remaining, CertificateWalk& c, int* length) noexcept {
  *length = before(c.date, kJan2015) ? Before : From;
  return Check(st, block, remaining, c);
}

int walk_dbku(CheckState& st, const char* block, int remaining, CertificateWalk& c, int* length) noexcept {
  *length = dbku_length(c);
  return check_alg_dbku(st, block, remaining, c);
}

// A DBFZ entry of FEHLART 11 sets the record's flag.
int walk_dbfz(CheckState& st, const char* block, int remaining, CertificateWalk& c, int* length) noexcept {
  *length = kDbfzLength;
  c.fehlart = -1;
  const int count = check_alg_dbfz(st, block, remaining, c);
  if (c.fehlart == 11) c.lists.fehlart_11 = true;
  return count;
}

// ---- the tests across the entries -------------------------------------------------------

// Exactly one DBSE entry begins with zeros.
int after_dbse(CheckState& st, CertificateWalk& c) noexcept {
  return c.dbse_zero_dates == 1 ? st.count : record_error(st, DBSE040);
}
// One DBSV entry, or exactly one of more, has both begin dates zeros.
int after_dbsv(CheckState& st, CertificateWalk& c) noexcept {
  return c.dbsv_zero_dates == 1 ? st.count : record_error(st, DBSV066);
}
// From 20150101 exactly one DBAZ entry without a change of working time.
int after_dbaz(CheckState& st, CertificateWalk& c) noexcept {
  return before(c.date, kJan2015) || c.dbaz_unchanged == 1 ? st.count : record_error(st, DBAZ217);
}
// From 20150101 exactly one DBEZ entry without a change of working time, at
// most one with average hours and one with average days.
int after_dbez(CheckState& st, CertificateWalk& c) noexcept {
  if (before(c.date, kJan2015)) return st.count;
  if (c.dbez_unchanged != 1) TVR_RECORD(st, DBEZ217);
  if (c.dbez_hours > 1) TVR_RECORD(st, DBEZ245);
  if (c.dbez_days > 1) TVR_RECORD(st, DBEZ255);
  return st.count;
}
// From 20150101 at most one DBEN entry with holiday days and one with
// holiday pay.
int after_dben(CheckState& st, CertificateWalk& c) noexcept {
  if (before(c.date, kJan2015)) return st.count;
  int days = 0, pay = 0;
  for (int i = 0; i < c.lists.month_count; ++i) {
    days += c.lists.months[i].holiday_days_zero == 0;
    pay += c.lists.months[i].holiday_pay_zero == 0;
  }
  if (days > 1) TVR_RECORD(st, DBEN706);
  if (pay > 1) TVR_RECORD(st, DBEN711);
  return st.count;
}
// No two absences overlap: an entry's begin or end on or after another's
// begin and before its end. Recorded once.
int after_dbfz(CheckState& st, CertificateWalk& c) noexcept {
  const AbsencePeriod* a = c.lists.absences;
  const int n = c.lists.absence_count;
  const auto within = [](int day, const AbsencePeriod& p) noexcept { return day > 0 && day >= p.begin && day < p.end; };
  for (int j = 0; j < n; ++j) {
    if (a[j].begin <= 0) continue;
    for (int i = 0; i < n; ++i)
      if (i != j && (within(a[i].begin, a[j]) || within(a[i].end, a[j]))) return record_error(st, DBFZ042);
  }
  return st.count;
}

// ---- the three records ------------------------------------------------------------------

template <Member M>
constexpr Step single(const char* id, int missing, StepCheck check, int (*least_bytes)(const CheckState&, const CertificateWalk&) noexcept,
                     int too_short = kNoCode) noexcept {
  return {.id = id, .present = announced<M>, .missing_code = missing, .check = check, .after = nullptr,
          .least_bytes = least_bytes, .too_short_code = too_short};
}
template <Member M>
constexpr Step counted(const char* id, int missing, StepCheck check,
                       int (*least_bytes)(const CheckState&, const CertificateWalk&) noexcept,
                       int (*after)(CheckState&, CertificateWalk&) noexcept, int too_short = kNoCode) noexcept {
  return {.id = id, .present = announced<M>, .missing_code = missing, .check = check, .after = after,
          .entries = entries_of<M>, .least_bytes = least_bytes, .too_short_code = too_short};
}

// The blocks every certificate opens with, each with the record's code.
template <class W>
constexpr Step dbna(int code) noexcept {
  return single<&W::mmna>("DBNA", code, walk_fixed_block<check_alg_dbna, kDbnaLength, W>, least<kDbnaLength, kDbnaMinimum>);
}
template <class W>
constexpr Step dban(int code) noexcept {
  return single<&W::mman>("DBAN", code, walk_fixed_block<check_alg_dban, kDbanLength, W>,
                         least<kDbanLength, kAddressMinimum>);
}
template <class W>
constexpr Step dbag(int code) noexcept {
  return single<&W::mmag>("DBAG", code, walk_fixed_block<check_alg_dbag, kDbagLength, W>,
                         least<kDbagLength, kAddressMinimum>);
}
template <class W>
constexpr Step dbab(int code) noexcept {
  return single<&W::mmab>("DBAB", code, walk_fixed_block<check_alg_dbab, kDbabLength, W>,
                         least<kDbabLength, kAddressMinimum>);
}

using W = CertificateWalk;
constexpr auto kDbse = walk_dated_block<check_alg_dbse, kDbseV01Length, kDbseV02Length>;
constexpr auto kDbsv = walk_fixed_block<check_alg_dbsv, kDbsvLength, W>;
constexpr auto kDbsa = walk_fixed_block<check_alg_dbsa, kDbsaLength, W>;
constexpr auto kDbsb = walk_fixed_block<check_alg_dbsb, kDbsbLength, W>;

// DSAB: the DBSE test before each entry asks for 19 bytes in both layouts
// (a 20-byte entry from 20150101 with 19 bytes left records its own length
// error, and the walk moves on by 20).
constexpr Step kDsabChain[] = {
    dbna<W>(DSAB931),
    dban<W>(DSAB933),
    dbag<W>(DSAB652),
    dbab<W>(DSAB662),
    counted<&W::mmse>("DBSE", DSAB910, kDbse, least<kDbseV01Length>, after_dbse),
    single<&W::mmsa>("DBSA", DSAB751, kDbsa, least<kDbsaLength>),
    counted<&W::mmsb>("DBSB", DSAB761, kDbsb, least<kDbsbLength>, nullptr, DSAB910),
    counted<&W::mmsv>("DBSV", DSAB910, kDbsv, least<kDbsvLength>, after_dbsv),
    counted<&W::mmaz>("DBAZ", DSAB910, walk_fixed_block<check_alg_dbaz, kDbazLength, W>, least<kDbazLength>,
                      after_dbaz),
    counted<&W::mmen>("DBEN", DSAB910, walk_fixed_block<check_alg_dben, kDbenLength, W>, least<kDbenLength>,
                      after_dben),
    counted<&W::mmfz>("DBFZ", DSAB672, walk_dbfz, least<kDbfzLength>, after_dbfz, DSAB910),
    single<&W::mmha>("DBHA", DSAB732, walk_fixed_block<check_alg_dbha, kDbhaLength, W>, least<kDbhaLength>),
    single<&W::mmke>("DBKE", DSAB742, walk_dated_block<check_alg_dbke, kDbkeV01Length, kDbkeV02Length>,
                    least_dated<kDbkeV01Length, kDbkeV02Length, kDbkeV01Minimum>),
};

constexpr Step kDseuChain[] = {
    dbna<W>(DSEU931),
    dban<W>(DSEU933),
    dbag<W>(DSEU652),
    dbab<W>(DSEU662),
    counted<&W::mmsv>("DBSV", DSEU911, kDbsv, least<kDbsvLength>, after_dbsv),
    counted<&W::mmse>("DBSE", DSEU911, kDbse, least<kDbseV02Length>, after_dbse),
    single<&W::mmsa>("DBSA", DSEU911, kDbsa, least<kDbsaLength>),
    counted<&W::mmsb>("DBSB", DSEU911, kDbsb, least<kDbsbLength>, nullptr),
    counted<&W::mmez>("DBEZ", DSEU911, walk_dated_block<check_alg_dbez, kDbezV01Length, kDbezV02Length>,
                      least_dated<kDbezV01Length, kDbezV02Length>, after_dbez),
    counted<&W::mmee>("DBEE", DSEU911, walk_fixed_block<check_alg_dbee, kDbeeLength, W>, least<kDbeeLength>,
                      nullptr),
    counted<&W::mmfz>("DBFZ", DSEU672, walk_dbfz, least<kDbfzLength>, after_dbfz, DSEU911),
    single<&W::mmku>("DBKU", DSEU742, walk_dbku, least_dbku),
};

constexpr Step kDsneChain[] = {
    dbna<W>(DSNE931),
    dban<W>(DSNE933),
    dbag<W>(DSNE652),
    dbab<W>(DSNE662),
    single<&W::mmne>("DBNE", DSNE682, walk_dated_block<check_alg_dbne, kDbneV01Length, kDbneV02Length>,
                    least_dated<kDbneV01Length, kDbneV02Length, kDbneV01Minimum, kDbneV02Minimum>),
    counted<&W::mmsv>("DBSV", DSNE912, kDbsv, least<kDbsvLength>, after_dbsv),
    single<&W::mmsa>("DBSA", DSNE912, kDbsa, least<kDbsaLength>, DSNE751),
    single<&W::mmnb>("DBNB", DSNE689, walk_fixed_block<check_alg_dbnb, kDbnbLength, W>, least<kDbnbLength>),
    single<&W::mmhn>("DBHN", DSNE686, walk_dated_block<check_alg_dbhn, kDbhnV01Length, kDbhnV02Length>,
                    least_dated<kDbhnV01Length, kDbhnV02Length, kDbhnV01Minimum>),
};

// The markers of the head (MMNA to MMAB, in both layouts) and behind it.
#define TVR_ALG_HEAD_MARKERS(X, layout)                                              \
  {layout.mmna, Marker::yes, X##270, &W::mmna}, {layout.mman, Marker::yes, X##290, &W::mman}, \
      {layout.mmag, Marker::yes, X##650, &W::mmag}, {layout.mmab, Marker::yes_or_no, X##660, &W::mmab}

constexpr MarkerRule kDsabMarkersV01[] = {
    TVR_ALG_HEAD_MARKERS(DSAB, kDsabV01),
    {kDsabV01.mmse, Marker::count_from_1, DSAB665, &W::mmse},
    {kDsabV01.mmsv, Marker::count_from_1, DSAB666, &W::mmsv},
    {kDsabV01.mmaz, Marker::count_from_1, DSAB667, &W::mmaz},
    {kDsabV01.mmen, Marker::count_from_1, DSAB668, &W::mmen},
    {kDsabV01.mmfz, Marker::count_from_0, DSAB670, &W::mmfz},
    {kDsabV01.mmha, Marker::yes_or_no, DSAB730, &W::mmha},
    {kDsabV01.mmke, Marker::yes, DSAB740, &W::mmke},
};
constexpr MarkerRule kDsabMarkersV02[] = {
    TVR_ALG_HEAD_MARKERS(DSAB, kDsabV02),
    {kDsabV02.mmse, Marker::count_from_1, DSAB665, &W::mmse},
    {kDsabV02.mmsa, Marker::yes, DSAB750, &W::mmsa},
    {kDsabV02.mmsb, Marker::count_from_0, DSAB760, &W::mmsb},
    {kDsabV02.mmaz, Marker::count_from_1, DSAB667, &W::mmaz},
    {kDsabV02.mmen, Marker::count_from_1, DSAB668, &W::mmen},
    {kDsabV02.mmfz, Marker::count_from_0, DSAB670, &W::mmfz},
    {kDsabV02.mmha, Marker::yes_or_no, DSAB730, &W::mmha},
    {kDsabV02.mmke, Marker::yes, DSAB740, &W::mmke},
};
constexpr MarkerRule kDseuMarkersV01[] = {
    TVR_ALG_HEAD_MARKERS(DSEU, kDseuV01),
    {kDseuV01.mmsv, Marker::count_from_1, DSEU666, &W::mmsv},
    {kDseuV01.mmez, Marker::count_from_1, DSEU667, &W::mmez},
    {kDseuV01.mmee, Marker::count_from_1, DSEU668, &W::mmee},
    {kDseuV01.mmfz, Marker::count_from_0, DSEU670, &W::mmfz},
    {kDseuV01.mmku, Marker::yes, DSEU740, &W::mmku},
};
constexpr MarkerRule kDseuMarkersV02[] = {
    TVR_ALG_HEAD_MARKERS(DSEU, kDseuV02),
    {kDseuV02.mmse, Marker::count_from_1, DSEU665, &W::mmse},
    {kDseuV02.mmsa, Marker::yes, DSEU750, &W::mmsa},
    {kDseuV02.mmsb, Marker::count_from_0, DSEU760, &W::mmsb},
    {kDseuV02.mmez, Marker::count_from_1, DSEU667, &W::mmez},
    {kDseuV02.mmee, Marker::count_from_1, DSEU668, &W::mmee},
    {kDseuV02.mmfz, Marker::count_from_0, DSEU670, &W::mmfz},
    {kDseuV02.mmku, Marker::yes, DSEU740, &W::mmku},
};
constexpr MarkerRule kDsneMarkersV01[] = {
    TVR_ALG_HEAD_MARKERS(DSNE, kDsneV01),
    {kDsneV01.mmne, Marker::yes, DSNE680, &W::mmne},
    {kDsneV01.mmsv, Marker::count_from_1, DSNE666, &W::mmsv},
    {kDsneV01.mmnb, Marker::yes, DSNE688, &W::mmnb},
    {kDsneV01.mmhn, Marker::yes_or_no, DSNE684, &W::mmhn},
};
constexpr MarkerRule kDsneMarkersV02[] = {
    TVR_ALG_HEAD_MARKERS(DSNE, kDsneV02),
    {kDsneV02.mmne, Marker::yes, DSNE680, &W::mmne},
    {kDsneV02.mmsa, Marker::yes, DSNE750, &W::mmsa},
    {kDsneV02.mmnb, Marker::yes, DSNE688, &W::mmnb},
    {kDsneV02.mmhn, Marker::yes_or_no, DSNE684, &W::mmhn},
};
#undef TVR_ALG_HEAD_MARKERS

#define TVR_ALG_HEAD_CODES(X)                                                                              \
  {X##001, X##007, X##020, X##042, X##044, X##052, X##054, X##056, X##065, X##073,                       \
   {X##082, X##084, X##086, X##088}, X##142, X##190, X##012, X##014}

constexpr CertificateShape kDsabShape{"DSAB", kDsab, kDsabLength, DSAB910, NegativeLength::writes_full_length,
                                      TVR_ALG_HEAD_CODES(DSAB), kDsabMarkersV01, std::size(kDsabMarkersV01),
                                      kDsabMarkersV02, std::size(kDsabMarkersV02)};
constexpr CertificateShape kDseuShape{"DSEU", kDseu, kDseuLength, DSEU911, NegativeLength::writes_full_length,
                                      TVR_ALG_HEAD_CODES(DSEU), kDseuMarkersV01, std::size(kDseuMarkersV01),
                                      kDseuMarkersV02, std::size(kDseuMarkersV02)};
constexpr CertificateShape kDsneShape{"DSNE", kDsne, kDsneLength, DSNE912, NegativeLength::writes_nothing,
                                      TVR_ALG_HEAD_CODES(DSNE), kDsneMarkersV01, std::size(kDsneMarkersV01),
                                      kDsneMarkersV02, std::size(kDsneMarkersV02)};
#undef TVR_ALG_HEAD_CODES

// The check of every certificate: the length by the layout of the
// processing date (any other given length writes it back; fewer bytes end
// the check), the fixed part, the walk of the announced blocks, the DBFE
// blocks and the tail.
template <const CertificateShape& Shape, const auto& Chain>
int check_certificate(CheckState& st, const char* record, int* length, int sender_kind,
                      const char* timestamp) noexcept {
  CertificateWalk c;
  int time = 0;
  get_check_date(timestamp, &c.date, &time);
  c.sender_kind = sender_kind;
  c.kind = Shape.kind;
  RecordArg arg(record, length);
  const int full = Shape.lengths.on(c.date);
  if (!check_record_length(st, arg, full, full, false, Shape.length_code, Shape.negative)) return st.count;
  bool ended = false;
  if (before(c.date, kJan2015)) {
    const PaddedView<Shape.lengths.before_2015> rec(arg.data, arg.given);
    if (check_fixed_part<kHeadV01>(st, rec, Shape, c, time, ended) == kMaxErrors || ended) return st.count;
  } else {
    const PaddedView<Shape.lengths.from_2015> rec(arg.data, arg.given);
    if (check_fixed_part<kHeadV02>(st, rec, Shape, c, time, ended) == kMaxErrors || ended) return st.count;
  }
  ChainCursor chain(arg.data, arg.given, full);
  if (!walk_chain<Chain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kennz, c.fehler_anzahl, kDbfeCodes,
                                    Shape.length_code);
}

}  // namespace

int check_alg_dsab(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  return check_certificate<kDsabShape, kDsabChain>(st, record, length, sender_kind, timestamp);
}

int check_alg_dseu(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  return check_certificate<kDseuShape, kDseuChain>(st, record, length, sender_kind, timestamp);
}

int check_alg_dsne(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  return check_certificate<kDsneShape, kDsneChain>(st, record, length, sender_kind, timestamp);
}

}  // namespace tvr::alg
