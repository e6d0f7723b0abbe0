// The common head of the SOKA-BAU reports, the length rule, the key rule of
// the FileContext and the field rules several reports share.
#include <cstring>

#include "audit/sokabau/reports.h"
#include "core/numbers.h"
#include "core/text.h"

namespace tvr::sokabau {
namespace {

// RZEP (5, 8): the fund; with RecordFlags 0x10 only the approval receiver;
// URMEL also the Berlin fund (without 0x10), which its later rules read.
int check_rzep(CheckState& st, const FieldBytes& rzep, const ReportShape& report, HeadFacts& head) noexcept {
  if (st.has_flag(TVR_FLAG_SOKA_APPROVAL)) {
    if (!rzep.equals(kRzepApproval)) TVR_RECORD(st, report.codes.rzep_approval);
    return st.count;
  }
  if (report.berlin_fund && rzep.equals(kRzepBerlinFund)) {
    head.berlin_fund = true;
    return st.count;
  }
  if (!rzep.equals(kRzepFund)) TVR_RECORD(st, report.codes.rzep);
  return st.count;
}

// BKN (21, 8): 8 digits (030); the prefix rule of ANMEL, BEMEL and BGMEL
// (032); then the group key (031), which a non-digit BKN reaches as -1 in the
// reports that key it.
int check_bkn(CheckState& st, const FieldBytes& bkn, const ReportShape& report,
              const ReportKeys& keys) noexcept {
  const HeadCodes& codes = report.codes;
  const int value = bkn.digits();
  if (value < 0) {
    TVR_RECORD(st, codes.bkn);
    if (!report.keys_unreadable_bkn) return st.count;
  } else {
    const bool begins_24 = bkn.equals("24");
    if ((report.bkn_prefix == BknPrefix::not_24 && begins_24) ||
        (report.bkn_prefix == BknPrefix::only_24 && !begins_24))
      TVR_RECORD(st, codes.bkn_prefix);
  }
  if (!keep_key(keys.bkn, value)) TVR_RECORD(st, codes.bkn_key);
  return st.count;
}

// ED (38, 8): a date JJJJMMTT (062); not after the processing date and not
// more than a year before it (061); a valid ED, also one outside that window,
// is the group's key (060).
int check_ed(CheckState& st, const FieldBytes& ed_field, const ReportShape& report, const ReportKeys& keys,
             int date) noexcept {
  const HeadCodes& codes = report.codes;
  const int ed = ed_field.numeric() ? parse_date(ed_field, kDateYmd) : -1;
  if (ed < 0) {
    TVR_RECORD(st, codes.ed_invalid);
    return st.count;
  }
  if (!within(ed, date_minus_1_year(date), date)) TVR_RECORD(st, codes.ed_window);
  if (!keep_key(keys.ed, ed)) TVR_RECORD(st, codes.ed_key);
  return st.count;
}

// The head after KENNUNG, field by field.
int check_head_fields(CheckState& st, const char* rec, const ReportShape& report, const ReportKeys& keys,
                      HeadFacts& head) noexcept {
  const HeadCodes& codes = report.codes;
  TVR_STOP_AT_NINE(check_rzep(st, field_at(rec, kReportHead.rzep), report, head));
  // RZAB (13, 8): given, then the file's key; a refused RZAB is no key.
  const FieldBytes rzab = field_at(rec, kReportHead.rzab);
  if (rzab.blank() || rzab.equals("00000000")) {
    TVR_RECORD(st, codes.rzab);
  } else if (!keep_key(keys.rzab, rzab)) {
    TVR_RECORD(st, codes.rzab_key);
  }
  TVR_STOP_AT_NINE(check_bkn(st, field_at(rec, kReportHead.bkn), report, keys));
  // Bytes 29-35 may hold anything.
  if (!field_at(rec, kReportHead.reserve).equals("00")) TVR_RECORD(st, codes.reserve);
  TVR_STOP_AT_NINE(check_ed(st, field_at(rec, kReportHead.ed), report, keys, head.date));
  if (!field_at(rec, kReportHead.vernr).equals("06")) TVR_RECORD(st, codes.vernr);
  if (field_at(rec, kReportHead.fina).blank()) TVR_RECORD(st, codes.fina);
  return st.count;
}

}  // namespace

bool check_report_length(CheckState& st, RecordArg& arg, const ReportShape& report) noexcept {
  return check_record_length(st, arg, report.length, report.minimum, false, report.codes.length,
                             NegativeLength::writes_full_length);
}

bool check_report_head(CheckState& st, const char* rec, const ReportShape& report, const ReportKeys& keys,
                       HeadFacts& head) noexcept {
  if (!field_at(rec, kReportHead.kennung).equals_bytes(report.name)) {
    record_error(st, report.codes.kennung);
    return false;
  }
  return check_head_fields(st, rec, report, keys, head) != kMaxErrors;
}

bool keep_key(std::int32_t* key, int value) noexcept {
  if (!key) return true;
  if (*key == 0) {
    *key = value;
    return true;
  }
  return *key == value;
}

bool keep_key(char* key, const FieldBytes& field) noexcept {
  if (!key) return true;
  const std::size_t width = static_cast<std::size_t>(field.width);
  if (key[0] == '\0') {
    std::memcpy(key, field.data, width);
    return true;
  }
  return std::memcmp(key, field.data, width) == 0;
}

int check_annr(const char* annr) noexcept {
  return is_numeric(annr, 13) && parse_date_day_zero(annr, kDateYymmdd) >= 0 ? 0 : -1;
}

int check_annr_field(CheckState& st, const FieldBytes& annr, int not_numeric, int refused) noexcept {
  if (!annr.numeric())
    TVR_RECORD(st, not_numeric);
  else if (check_annr(annr) != 0)
    TVR_RECORD(st, refused);
  return st.count;
}

int hand_back_amount(CheckState& st, const FieldBytes& field, std::int64_t& amount, int not_numeric) noexcept {
  const std::int64_t value = digits_to_int64(field, field.width);
  if (value < 0) return record_error(st, not_numeric);
  amount = value;
  return st.count;
}

int period_date(const FieldBytes& field) noexcept {
  if (field.blank()) return 0;
  return field.numeric() ? parse_date_or_zero(field, kDateYmd) : -1;
}

BirthDateResult check_birth_date(const FieldBytes& gbd, int date) noexcept {
  if (!gbd.numeric() || parse_date_day_zero(gbd, kDateYmd) < 0) return BirthDateResult::invalid;
  const int birth_year = gbd.part(Field{0, 4}).digits();
  return birth_year > year_of(date) - kMinimumAgeYears ? BirthDateResult::too_young : BirthDateResult::valid;
}

int check_total(CheckState& st, const FieldBytes& total, std::int64_t expected, int not_numeric,
                int differs) noexcept {
  if (!total.numeric())
    TVR_RECORD(st, not_numeric);
  else if (expected > 0 && digits_to_int64(total, total.width) != expected)
    TVR_RECORD(st, differs);
  return st.count;
}

}  // namespace tvr::sokabau
