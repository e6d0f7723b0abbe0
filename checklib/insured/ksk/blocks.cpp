// The KSK blocks of their own: DBSA (a DSKS's period) and DBMK (a DSMK's
// membership period). Their KENNUNG errors do not end them.
#include "insured/ksk/blocks.h"

#include "core/dates.h"
#include "core/text.h"
#include "core/values.h"
#include "insured/ksk/ksk.h"

namespace tvr::ksk {
namespace {

bool yes_or_no(char c) noexcept { return c == 'J' || c == 'N'; }

// An 8-digit date field: digits, else `not_numeric`; a valid date (zeros
// where `zeros_pass`), else `invalid`. Answers the date, 0 for zeros and -1
// when refused; the count through the state.
int read_block_date(CheckState& st, const FieldBytes& field, bool zeros_pass, int not_numeric, int invalid) noexcept {
  if (!field.numeric()) {
    record_error(st, not_numeric);
    return -1;
  }
  if (zeros_pass && field.equals("00000000")) return 0;
  const int d = parse_date(field, kDateYmd);
  if (d < 0) record_error(st, invalid);
  return d;
}

}  // namespace

int check_ksk_dbsa(CheckState& st, const char* block, int remaining, int) noexcept {
  if (!check_block_length(st, remaining, kDbsaLength, kDbsaLength, DBSA910)) return st.count;
  const FieldBytes kennung = field_at(block, kDbsa.kennung);
  if (!kennung.equals("DBSA")) TVR_RECORD(st, DBSA001);
  if (!yes_or_no(field_at(block, kDbsa.flag).ch())) TVR_RECORD(st, DBSA010);
  const char kind = field_at(block, kDbsa.kind).ch();
  if (!is_digit(static_cast<unsigned char>(kind))) {
    TVR_RECORD(st, DBSA020);
  } else if (!in(kind - '0', 1, 3)) {
    TVR_RECORD(st, DBSA021);
  }
  read_block_date(st, field_at(block, kDbsa.begin), false, DBSA030, DBSA031);
  if (st.count == kMaxErrors) return st.count;
  read_block_date(st, field_at(block, kDbsa.end), true, DBSA040, DBSA041);
  return st.count;
}

int check_ksk_dbmk(CheckState& st, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbmkLength, kDbmkMinimum, DBMK910)) return st.count;
  // RESERVE may be missing under RecordFlags 1: read as blanks.
  const PaddedView<kDbmkLength> b(block, remaining);
  if (!b.field(kDbmk.kennung).equals("DBMK")) TVR_RECORD(st, DBMK001);
  if (!yes_or_no(b.field(kDbmk.flag_4).ch())) TVR_RECORD(st, DBMK010);
  const char flag_5 = b.field(kDbmk.flag_5).ch();
  if (!is_digit(static_cast<unsigned char>(flag_5))) {
    TVR_RECORD(st, DBMK020);
  } else if (flag_5 != '0' && flag_5 != '1') {
    TVR_RECORD(st, DBMK021);
  }
  if (!b.field(kDbmk.number_6).numeric()) TVR_RECORD(st, DBMK030);
  if (!b.field(kDbmk.number_17).numeric()) TVR_RECORD(st, DBMK040);

  // The period: its end not before its begin, in the same month.
  const int begin = read_block_date(st, b.field(kDbmk.period_begin), false, DBMK051, DBMK052);
  if (st.count == kMaxErrors) return st.count;
  const int end = read_block_date(st, b.field(kDbmk.period_end), false, DBMK060, DBMK061);
  if (st.count == kMaxErrors) return st.count;
  if (begin > 0 && end > 0) {
    if (end < begin) TVR_RECORD(st, DBMK062);
    if (end / 100 != begin / 100) TVR_RECORD(st, DBMK063);
  }

  const FieldBytes days = b.field(kDbmk.days);
  if (!days.numeric()) {
    TVR_RECORD(st, DBMK070);
  } else if (days.digits() > 31) {
    TVR_RECORD(st, DBMK071);
  }
  if (!yes_or_no(b.field(kDbmk.flag_46).ch())) TVR_RECORD(st, DBMK080);
  const char area = b.field(kDbmk.legal_area).ch();
  if (area != 'W' && area != 'O') TVR_RECORD(st, DBMK090);
  if (!yes_or_no(b.field(kDbmk.flag_48).ch())) TVR_RECORD(st, DBMK100);
  if (!yes_or_no(b.field(kDbmk.flag_49).ch())) TVR_RECORD(st, DBMK110);

  const int first = read_block_date(st, b.field(kDbmk.date_50), false, DBMK120, DBMK121);
  if (st.count == kMaxErrors) return st.count;
  const int second = read_block_date(st, b.field(kDbmk.date_58), false, DBMK130, DBMK131);
  if (st.count == kMaxErrors) return st.count;
  if (first > 0 && second > 0 && second < first) TVR_RECORD(st, DBMK132);

  if (!b.field(kDbmk.reserve).blank()) TVR_RECORD(st, DBMK140);
  return st.count;
}

}  // namespace tvr::ksk
