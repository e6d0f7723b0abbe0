// DSME, the DEUEV report on an insured person's employment: the check of the
// record (head, version, length, the fixed part, the GD rules), the
// data-block chain and the rules that run between the blocks. The fixed part
// is in dsme_fixed_part.cpp, the GD and flag rules in dsme_flag_rules.cpp.
#include "core/dates.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dsme_parts.h"

namespace tvr::dua {
namespace {

// ---- rules between the blocks ------------------------------------------------------------------

// AZ-VU, DATENSATZ-ID and the software identifiers of a report that is no
// cancellation, and a MM-UEBERMITTLUNG 2.
int check_reference_rules(CheckState& st, const DsmeContext& c, bool with_identifiers) noexcept {
  // AZ-VU is checked only when it is not blank, and any non-zero answer from check_reference_chars
  // records DSME161.
  if (!is_blank(c.azvu, kDsme.az_vu.width) && check_reference_chars(c.azvu, kDsme.az_vu.width) != 0) TVR_RECORD(st, DSME161);
  // The identifier rules need version 3 or 4, the versions with the long fixed part that holds
  // PRODUKT, MODIFIKATIONS and DATENSATZ-ID. Every caller in this file passes true.
  if (with_identifiers && c.version >= 3) {
    if (c.datensatz_id_refused) TVR_RECORD(st, DSME645);
    if (c.employer && c.produkt_blank) TVR_RECORD(st, DSME635);
    if (c.employer && c.modifikation_blank) TVR_RECORD(st, DSME640);
  }
  // The running error count is returned so that callers can hand it to TVR_STOP_AT_NINE.
  return st.count;
}

int after_dbme(CheckState& st, DsmeContext& c) noexcept {
  const int p = c.persgr;
  const int prefix = c.bbnrvu_prefix;
  // Only the mark 0 (N) counts as active, so an invalid mark of -1 is treated like a cancellation
  // here.
  const bool active = c.cancel == 0;
  if (c.ks == 1) {
    // In version 2, a cancellation dated before kDec2012 still records DSME326. For example,
    // PERSGR 109 with cancel 1 dated before kDec2012 is recorded, and the same report on or after
    // that date is not.
    if (c.version == 2 && one_of(p, 109, 110, 190) && (before(c.date, kDec2012) || active)) TVR_RECORD(st, DSME326);
    // From version 3, PERSGR 0 joins the group that DBKS may not carry, and only active reports
    // are checked.
    if (c.version >= 3 && one_of(p, 109, 110, 190, 0) && active) TVR_RECORD(st, DSME326);
  }
  // Cancellations from kJun2012 skip the reference rules. After DBSO and DBKV those rules run
  // again with the mark that block gives.
  if (from(c.date, kJun2012) && active) TVR_STOP_AT_NINE(check_reference_rules(st, c, true));
  if (from(c.date, kJun2012) && c.ks == 0 && !one_of(p, 109, 110, 190) && !c.dasbv) {
    const bool cancel_ok = before(c.date, kDec2012) || active;
    // PERSGR 150 is excepted only from kJul2017. A PERSGR 150 report dated earlier enters this
    // branch but records nothing, so it also never reaches the DSME328 test.
    if (in(p, 140, 144) || p == 149 || p == 150) {
      if (cancel_ok && (p != 150 || from(c.date, kJul2017))) TVR_RECORD(st, DSME325);
    } else if ((c.version <= 2 || p != 0) && (prefix == 98 || prefix == 980) && cancel_ok) {
      TVR_RECORD(st, DSME328);
    }
  }
  if (from(c.date, kJun2012) && c.ks == 1 && (prefix == 99 || in(prefix, 990, 992))) {
    // The rule changes at kJul2017. Before that date, DSME327 is recorded, and cancellations count
    // too before kDec2012. From that date, DSME327_MMKS is recorded for active reports only, and
    // PERSGR 150 joins the exceptions.
    if (before(c.date, kJul2017)) {
      if (!(in(p, 140, 144) || p == 149) && (before(c.date, kDec2012) || active)) TVR_RECORD(st, DSME327);
    } else if (!(in(p, 140, 144) || p == 149 || p == 150) && active) {
      TVR_RECORD(st, DSME327_MMKS);
    }
  }
  if (from(c.date, kDec2011) && active) {
    if (from(c.date, kDec2012) && c.mm_uebermittlung == '2') TVR_RECORD(st, DSME384);
    const bool sta_set = c.kennzsta == '1' || c.kennzsta == '2';
    // A KENNZSTA of 1 or 2 is accepted only with GD 10 or 40.
    if (sta_set && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
    // The test p > 0 lets a PERSGR of 0 pass, so only a non-zero group outside 100 to 199 is
    // recorded.
    if (from(c.date, kDec2012) && sta_set && p > 0 && !in(p, 100, 199)) TVR_RECORD(st, DSME402);
  }
  if (from(c.date, kDec2014) && active && (prefix == 985 || prefix == 987) && (in(c.gd, 10, 13) || c.gd == 40) &&
      !one_of(p, 103, 107, 111, 204))
    TVR_RECORD(st, DSME210);
  return st.count;
}

int after_dbgb(CheckState& st, DsmeContext& c) noexcept {
  // ZEITRAUM-BEGINN is compared with the DBGB birth date only when DBME was present and its date
  // was valid, which zrbg >= 0 ensures. A DBGB birth date of 0 or -1 is never greater than a valid
  // zrbg, so no error is recorded for it.
  if (from(c.date, kJan2019) && c.cancel == 0 && (in(c.gd, 10, 13) || c.gd == 20 || c.gd == 40) && c.me == 1 &&
      c.zrbg >= 0 && c.zrbg < c.dbgb_birth_date)
    TVR_RECORD(st, DBME045_ZEITRAUM_BEGINN);
  return st.count;
}

// After DBSO and DBKV the reference rules run again with the cancellation mark
// that block gave.
int after_cancellable_block(CheckState& st, DsmeContext& c, bool with_status) noexcept {
  // Before kDec2012, or for any mark other than 0, nothing runs and the count is returned
  // unchanged.
  if (before(c.date, kDec2012) || c.cancel != 0) return st.count;
  TVR_STOP_AT_NINE(check_reference_rules(st, c, true));
  if (c.mm_uebermittlung == '2') TVR_RECORD(st, DSME384);
  // Only DBSO, through with_status, repeats the KENNZSTA rule. DBKV repeats only the reference and
  // MM-UEBERMITTLUNG rules.
  if (with_status && (c.kennzsta == '1' || c.kennzsta == '2') && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
  return st.count;
}
int after_dbso(CheckState& st, DsmeContext& c) noexcept { return after_cancellable_block(st, c, true); }
int after_dbkv(CheckState& st, DsmeContext& c) noexcept { return after_cancellable_block(st, c, false); }

// ---- the DataBlockChain --------------------------------------------------------------------------

int walk_dbme(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = c.version <= 2 ? kDbmeShortLength : kDbmeLongLength;
  // The length depends only on the version and is set before the block check runs.
  return check_dua_dbme(st, b, r, c);
}
// The person blocks read the record's values through their own context, filled
// once before the chain; DBNA and DBGB hand theirs back.
PersonContext person_context(const DsmeContext& c) noexcept {
  // This copy is taken once, after the fixed-part and GD checks and before the chain starts. DBNA,
  // DBGB and DBAN then share c.person.
  PersonContext p;
  p.sender_kind = c.sender_kind;
  p.date = c.date;
  p.version = c.version;
  p.vsnr = c.vsnr;
  p.itvsnr = c.itvsnr;
  p.sasc = c.sasc;
  p.match = c.match;
  p.gd = c.gd;
  p.first_name_plus = c.first_name_plus;
  p.birth_date = c.dbgb_birth_date;
  p.birth_place_given = c.dbgb_place_given;
  return p;
}

int walk_dbna(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = kDbnaLength;
  const int rc = check_dua_dbna(st, b, r, c.person);
  // The value is copied back into the DSME context for later readers of c.first_name_plus.
  c.first_name_plus = c.person.first_name_plus;
  return rc;
}
int walk_dbgb(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = kDbgbLength;
  const int rc = check_dua_dbgb(st, b, r, c.person);
  // after_dbgb reads these fields from c, so they have to be copied back here, before the chain
  // runs that rule.
  c.dbgb_birth_date = c.person.birth_date;
  c.dbgb_place_given = c.person.birth_place_given;
  return rc;
}
int walk_dban(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = kDbanLength;
  return check_dua_dban(st, b, r, c.person);
}
int walk_dbuv(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  int count = 0;
  // Version 1 has its own DBUV check, and every later version uses v02. Both report the number of
  // entries that dbuv_length needs.
  const int rc = c.version == 1 ? check_dua_dbuv_v01(st, b, r, c, &count) : check_dua_dbuv_v02(st, b, r, c, &count);
  *len = dbuv_length(c.version, count);
  return rc;
}
int walk_dbkv(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  // The form is reset before each check, so the short length applies unless check_dua_dbkv reports
  // the long form.
  c.dbkv_long_form = 0;
  const int rc = check_dua_dbkv(st, b, r, c);
  *len = c.dbkv_long_form ? kDbkvLongLength : kDbkvShortLength;
  return rc;
}
int walk_dbbf(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  const int rc = check_dua_dbbf(st, b, r, c);
  *len = dbbf_length(c.dbbf_count);
  return rc;
}

// DBBF and DBBM share the version and MM-BMDATEN conditions and are split at kJan2018. At most one
// of them is expected for a given date.
bool has_dbbf(const DsmeContext& c) noexcept { return c.version >= 3 && c.bm_daten && before(c.date, kJan2018); }
bool has_dbbm(const DsmeContext& c) noexcept { return c.version >= 3 && c.bm_daten && from(c.date, kJan2018); }

// The chain of DSME in its order: identifier, condition, missing-block code,
// block check, rule after the block.
constexpr ChainStep<DsmeContext> kDsmeChain[] = {
    {"DBME", [](const DsmeContext& c) noexcept { return c.me == 1; }, DSME930, walk_dbme, after_dbme},
    {"DBNA", [](const DsmeContext& c) noexcept { return c.na == 1; }, DSME931, walk_dbna, nullptr},
    {"DBGB", [](const DsmeContext& c) noexcept { return c.gb == 1; }, DSME932, walk_dbgb, after_dbgb},
    {"DBAN", [](const DsmeContext& c) noexcept { return c.an == 1; }, DSME933, walk_dban, nullptr},
    {"DBEU", [](const DsmeContext& c) noexcept { return c.eu == 1; }, DSME934,
     walk_fixed_block<check_dua_dbeu, kDbeuLength, DsmeContext>, nullptr},
    {"DBUV", [](const DsmeContext& c) noexcept { return c.uv == 1; }, DSME935, walk_dbuv, nullptr},
    {"DBKS", [](const DsmeContext& c) noexcept { return c.ks == 1; }, DSME936,
     walk_fixed_block<check_dua_dbks, kDbksLength, DsmeContext>, nullptr},
    {"DBSV", [](const DsmeContext& c) noexcept { return c.sv == 1; }, DSME937,
     walk_fixed_block<check_dua_dbsv, kDbsvLength, DsmeContext>, nullptr},
    {"DBVR", [](const DsmeContext& c) noexcept { return c.vr == 1; }, DSME938,
     walk_fixed_block<check_dua_dbvr, kDbvrLength, DsmeContext>, nullptr},
    {"DBRG", [](const DsmeContext& c) noexcept { return c.rg == 1; }, DSME939,
     walk_fixed_block<check_dua_dbrg, kDbrgLength, DsmeContext>, nullptr},
    {"DBSO", [](const DsmeContext& c) noexcept { return c.so == 1; }, DSME940,
     walk_fixed_block<check_dua_dbso, kDbsoLength, DsmeContext>, after_dbso},
    // A missing DBKV records the entry after DSME940, a missing DBBF the one after that.
    {"DBKV", [](const DsmeContext& c) noexcept { return c.kv == 1; }, DSME941, walk_dbkv, after_dbkv},
    {"DBBF", has_dbbf, DSME942, walk_dbbf, nullptr},
    {"DBBM", has_dbbm, DSME942_DBBM, walk_fixed_block<check_dua_dbbm, kDbbmLength, DsmeContext>, nullptr},
};

}  // namespace

bool is_r_bbnrvu(int bbnrvu) noexcept {
  // The first range is the 7-digit numbers and the second the 8-digit ones. These are the same
  // groups as BBNRVU prefixes 98 and 980.
  return in(bbnrvu, 9800000, 9899999) || in(bbnrvu, 98000000, 98099999);
}

int check_dua_dsme(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsmeContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.flags = st.flags;
  c.charset = st.charset;
  c.sender_kind = sender_kind;
  c.summary = summary;
  // DASBV mode drops the stand-alone side-value rule and the DSME325 and DSME328 block rules.
  c.dasbv = sender_kind == kAgbvd || sender_kind == kBvagd;
  c.employer = is_employer(sender_kind);

  RecordArg arg(record, length);
  // Forty-one bytes reach the end of VERSIONS-NR (offset 39, width 2), which the head and version
  // checks need.
  if (arg.given < 41) {
    record_error(st, DSME910);
    return st.count;
  }
  const DsmeView rec(arg.data, arg.given);
  TVR_STOP_AT_NINE(check_dsme_head(st, rec, c));

  // VERSIONS-NR: each version in its window of processing dates.
  if (!rec.field(kDsme.versions_nr).numeric()) {
    record_error(st, DSME040);
    return st.count;
  }
  c.version = rec.field(kDsme.versions_nr).digits();
  // The windows overlap. A date from kJan2016 up to kMar2016End accepts versions 2 and 3, and a
  // date from kJan2018 up to kMar2018End accepts versions 3 and 4.
  const bool accepted = (c.version == 1 && before(c.date, kAug2011)) || (c.version == 2 && within(c.date, kJun2011, kMar2016End)) ||
                        (c.version == 3 && within(c.date, kJan2016, kMar2018End)) || (c.version == 4 && from(c.date, kJan2018));
  if (!accepted) {
    record_error(st, DSME042);
    return st.count;
  }
  // Versions 1 and 2 expect 190 bytes with a minimum of 184. Versions 3 and 4 expect 559 with a
  // minimum of 360.
  const int full = c.version <= 2 ? kDsmeShortLength : kDsmeLongLength;
  const int minimum = c.version <= 2 ? kDsmeShortMinimum : kDsmeLongMinimum;
  if (!check_record_length(st, arg, full, minimum, false, DSME910)) return st.count;

  TVR_STOP_AT_NINE(check_dsme_fields(st, rec, c));
  TVR_STOP_AT_NINE(check_gd_and_blocks(st, c));

  // Without DBME the side value stands alone.
  if (c.me == 0 && c.side_value == 1 && st.last_error() != DSME248 && !c.dasbv) TVR_RECORD(st, DSME248);

  c.person = person_context(c);
  // The first data block starts at the full fixed-part length, 190 or 559, for its version.
  ChainCursor chain(arg.data, arg.given, full);
  if (!walk_chain<kDsmeChain>(st, arg, chain, c)) return st.count;
  // The DBFE blocks and the record tail are checked only after a chain that did not stop. They
  // follow FEHLER-KZ and FEHLER-ANZAHL from the fixed part.
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSME910);
}

}  // namespace tvr::dua
