// The blocks of the DSKK record: DBMM and DBMS (one check with two code
// sets), DBGZ, and DBBG in its two layouts. Each holds a period ZRBG-ZREN
// whose end the record's report code governs: a report code 10 opens a period
// (no end yet), 30 and 40 close one (an end is needed).
#include <cstring>

#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/text.h"
#include "insured/dua/dskk.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// Processing dates from which rules apply (the release dates of dua.h):
// kJan2012 ZRBG from 2012 on, ZREN by report code; kDec2012 DBBG's first
// layout and the later kinds; kJun2014 the DBGZ rules of a block without
// flag "J".

// Earliest periods.
inline constexpr int kEarliestZrbg = 20120101;     // version 01
inline constexpr int kEarliestZrbgV02 = 20150101;  // version 02
inline constexpr int kDbgzNumberZrbg = 20130101;   // DBGZ periods that carry the two-digit number
inline constexpr int kDbbgNumberZrbg = 20140531;   // DBBG periods after it carry the number at 64

inline constexpr int kUnknown = -1;  // a date or number that failed its test

constexpr bool opens_period(int report_code) noexcept { return report_code == 10; }
constexpr bool closes_period(int report_code) noexcept { return report_code == 30 || report_code == 40; }

// ---- ZRBG and ZREN ------------------------------------------------------------------------------

struct ZrbgCodes {
  int not_numeric;
  int invalid;
  int too_early;
};

// ZRBG: 8 digits forming a valid date not before `earliest` (0: any); a
// failure records its code and leaves the begin unknown.
int read_zrbg(CheckState& st, FieldBytes field, int earliest, const ZrbgCodes& codes, int* zrbg) noexcept {
  *zrbg = kUnknown;
  if (!field.numeric()) {
    TVR_RECORD(st, codes.not_numeric);
    return st.count;
  }
  const int date = parse_date(field, kDateYmd);
  if (date < 0) {
    TVR_RECORD(st, codes.invalid);
  } else if (date < earliest) {
    TVR_RECORD(st, codes.too_early);
  } else {
    *zrbg = date;
  }
  return st.count;
}

// ZREN: 8 digits forming a valid date or eight zeros (0); a failure records
// its code and leaves the end unknown.
int read_zren(CheckState& st, FieldBytes field, int not_numeric, int invalid, int* zren) noexcept {
  *zren = kUnknown;
  if (!field.numeric()) {
    TVR_RECORD(st, not_numeric);
    return st.count;
  }
  const int date = parse_date_or_zero(field, kDateYmd);
  if (date < 0) TVR_RECORD(st, invalid);
  *zren = date;
  return st.count;
}

struct ZrenRuleCodes {
  int closed_without_end;  // zeros with report code 30 or 40
  int opened_with_end;     // a date with report code 10
  int before_zrbg;         // a date before a known ZRBG
};

// The end of a period by the report code, from the processing date 20120101.
int check_zren_by_report_code(CheckState& st, int zren, int zrbg, int report_code,
                              const ZrenRuleCodes& codes) noexcept {
  if (zren == 0) {
    if (closes_period(report_code)) TVR_RECORD(st, codes.closed_without_end);
  } else if (zren > 0) {
    if (opens_period(report_code)) {
      TVR_RECORD(st, codes.opened_with_end);
    } else if (zrbg != kUnknown && zren < zrbg) {
      TVR_RECORD(st, codes.before_zrbg);
    }
  }
  return st.count;
}

// A flag "J" or "N", else `code`.
int check_flag(CheckState& st, FieldBytes field, int code) noexcept {
  if (field.ch() != 'J' && field.ch() != 'N') TVR_RECORD(st, code);
  return st.count;
}

// A number of digits, kUnknown when it is not.
int read_number(FieldBytes field) noexcept {
  return field.numeric() ? digits_to_int(field, field.width) : kUnknown;
}

// ---- DBMM and DBMS ----------------------------------------------------------------------------

struct MarkBlockCodes {
  const char* id;
  int length;
  int kennung;
  int flag;
  int kind_not_digit;
  int kind_early;  // the kind refused before the processing date 20121201 ...
  int kind_late;   // ... and from it
  int last_kind_early;
  int last_kind_late;
  ZrbgCodes zrbg;
  int zrbg_too_early_v02;
  int zren_not_numeric;
  int zren_invalid;
  ZrenRuleCodes zren;
};

constexpr MarkBlockCodes kDbmmCodes{.id = "DBMM",
                                    .length = DBMM910,
                                    .kennung = DBMM001,
                                    .flag = DBMM010,
                                    .kind_not_digit = DBMM020,
                                    .kind_early = DBMM021,
                                    .kind_late = DBMM021_,
                                    .last_kind_early = 2,
                                    .last_kind_late = 3,
                                    .zrbg = {DBMM030, DBMM031, DBMM032},
                                    .zrbg_too_early_v02 = DBMM032_,
                                    .zren_not_numeric = DBMM040,
                                    .zren_invalid = DBMM041,
                                    .zren = {DBMM043, DBMM042, DBMM044}};
// DBMS takes the kinds 1-3 at any processing date and the rules of version 01.
constexpr MarkBlockCodes kDbmsCodes{.id = "DBMS",
                                    .length = DBMS910,
                                    .kennung = DBMS001,
                                    .flag = DBMS010,
                                    .kind_not_digit = DBMS020,
                                    .kind_early = DBMS021,
                                    .kind_late = DBMS021,
                                    .last_kind_early = 3,
                                    .last_kind_late = 3,
                                    .zrbg = {DBMS030, DBMS031, DBMS032},
                                    .zrbg_too_early_v02 = kNoCode,
                                    .zren_not_numeric = DBMS040,
                                    .zren_invalid = DBMS041,
                                    .zren = {DBMS043, DBMS042, DBMS044}};

int check_mark_block(CheckState& st, const MarkBlockCodes& codes, const char* block, int remaining,
                     int report_code, int date, int version) noexcept {
  if (!check_block_length(st, remaining, kDbmmLength, kDbmmLength, codes.length)) return st.count;
  const PaddedView<kDbmmLength> b(block, remaining);
  if (std::memcmp(b.field(kDbmm.kennung), codes.id, 4) != 0) {
    TVR_RECORD(st, codes.kennung);
    return st.count;
  }
  TVR_STOP_AT_NINE(check_flag(st, b.field(kDbmm.flag), codes.flag));

  if (version == 1) {
    const FieldBytes kind = b.field(kDbmm.kind);
    const bool late = from(date, kDec2012);
    if (!kind.numeric()) {
      TVR_RECORD(st, codes.kind_not_digit);
    } else if (!in(kind.ch() - '0', 1, late ? codes.last_kind_late : codes.last_kind_early)) {
      TVR_RECORD(st, late ? codes.kind_late : codes.kind_early);
    }
  }

  int zrbg = kUnknown;
  if (version == 1) {
    const int earliest = from(date, kJan2012) ? kEarliestZrbg : 0;
    TVR_STOP_AT_NINE(read_zrbg(st, b.field(kDbmm.zrbg), earliest, codes.zrbg, &zrbg));
  } else {
    const ZrbgCodes v02{codes.zrbg.not_numeric, codes.zrbg.invalid, codes.zrbg_too_early_v02};
    TVR_STOP_AT_NINE(read_zrbg(st, b.field(kDbmm.zrbg), kEarliestZrbgV02, v02, &zrbg));
  }

  int zren = kUnknown;
  TVR_STOP_AT_NINE(read_zren(st, b.field(kDbmm.zren), codes.zren_not_numeric, codes.zren_invalid, &zren));
  if (zren == kUnknown) return st.count;
  if (version != 1) {
    // Eight zeros count as 0: version 02 always names the end.
    if (zrbg != kUnknown && zren < zrbg) TVR_RECORD(st, codes.zren.before_zrbg);
  } else if (from(date, kJan2012)) {
    TVR_STOP_AT_NINE(check_zren_by_report_code(st, zren, zrbg, report_code, codes.zren));
  }
  return st.count;
}

// ---- DBBG -----------------------------------------------------------------------------------------

// The layout from the processing date 20121201.
int check_dbbg_current(CheckState& st, const PaddedView<kDbbgLength>& b, int report_code, int version,
                       int gd) noexcept {
  const Field number_fields[] = {kDbbg.number1, kDbbg.number2, kDbbg.number3,
                                 kDbbg.number4, kDbbg.number5, kDbbg.number6};
  constexpr int kNumberCodes[] = {DBBG050_, DBBG060_, DBBG070_, DBBG080_, DBBG090_, DBBG100_};
  int numbers[6];
  for (int i = 0; i < 6; ++i) {
    numbers[i] = read_number(b.field(number_fields[i]));
    if (numbers[i] == kUnknown) TVR_RECORD(st, kNumberCodes[i]);
  }

  int zrbg = kUnknown;
  const int earliest = version == 1 ? kEarliestZrbg : kEarliestZrbgV02;
  TVR_STOP_AT_NINE(read_zrbg(st, b.field(kDbbg.zrbg), earliest, {DBBG110_, DBBG112_, DBBG114_}, &zrbg));

  int zren = kUnknown;
  TVR_STOP_AT_NINE(read_zren(st, b.field(kDbbg.zren), DBBG120_, DBBG122_, &zren));
  if (zren == 0) {
    if (closes_period(report_code)) {
      TVR_RECORD(st, DBBG124_);
    } else if (version != 1 && zrbg != kUnknown) {
      TVR_RECORD(st, DBBG125_);
    }
  } else if (zren > 0) {
    if (opens_period(report_code)) {
      TVR_RECORD(st, DBBG123_);
    } else if (zrbg != kUnknown && (version == 1 ? zren < zrbg : zren <= zrbg)) {
      TVR_RECORD(st, DBBG125_);
    }
  }

  const char area = b.field(kDbbg.area).ch();
  if (!(area == 'W' || area == 'O' || (version == 1 && area == ' '))) TVR_RECORD(st, DBBG130_);

  if (version != 1 || (zrbg != kUnknown && zrbg > kDbbgNumberZrbg)) {
    const FieldBytes number7 = b.field(kDbbg.number7);
    if (!number7.numeric()) {
      TVR_RECORD(st, DBBG140_);
    } else if (digits_to_int(number7, 2) > 30) {
      TVR_RECORD(st, DBBG141_);
    }
  }
  if (version == 1) return st.count;

  // With GD 2 the fourth to sixth numbers stay empty.
  if (gd == 2) {
    constexpr int kGd2Codes[] = {DBBG081_, DBBG091_, DBBG101_};
    for (int i = 3; i < 6; ++i) {
      if (numbers[i] > 0) {
        TVR_RECORD(st, kGd2Codes[i - 3]);
        numbers[i] = kUnknown;
      }
    }
  }

  // One flag per number: "N" (and "V" where it is allowed) says the number
  // stays empty. The last three carry a value only with GD 3 and stay blank
  // with GD 2.
  struct FlagRule {
    Field field;
    bool v_allowed;
    bool by_gd;
    int gd2_code;  // by_gd: with GD 2 not blank
    int code;      // with GD 3 (or, not by_gd, always) not an allowed value
    int filled_code;
  };
  const FlagRule rules[] = {
      {kDbbg.flag1, false, false, kNoCode, DBBG150_, DBBG051_},
      {kDbbg.flag2, true, false, kNoCode, DBBG160_, DBBG061_},
      {kDbbg.flag3, true, false, kNoCode, DBBG170_, DBBG071_},
      {kDbbg.kennzkve, false, true, DBBG180_, DBBG181_, DBBG082_},
      {kDbbg.kennzrve, true, true, DBBG190_, DBBG191_, DBBG092_},
      {kDbbg.flag6, true, true, DBBG200_, DBBG201_, DBBG102_},
  };
  for (int i = 0; i < 6; ++i) {
    const FlagRule& r = rules[i];
    const char flag = b.field(r.field).ch();
    const bool allowed = flag == 'J' || flag == 'N' || (r.v_allowed && flag == 'V');
    if (r.by_gd && gd == 2) {
      if (flag != ' ') TVR_RECORD(st, r.gd2_code);
    } else if ((!r.by_gd || gd == 3) && !allowed) {
      TVR_RECORD(st, r.code);
    }
    if ((flag == 'N' || (r.v_allowed && flag == 'V')) && numbers[i] > 0) TVR_RECORD(st, r.filled_code);
  }
  return st.count;
}

// The layout before the processing date 20121201: digit tests, the period and the area.
int check_dbbg_old(CheckState& st, const PaddedView<kDbbgLength>& b, int report_code, int date) noexcept {
  if (!b.field(kDbbgOld.digit).numeric()) TVR_RECORD(st, DBBG040);
  if (!b.field(kDbbgOld.number1).numeric()) TVR_RECORD(st, DBBG050);
  if (!b.field(kDbbgOld.number2).numeric()) TVR_RECORD(st, DBBG060);
  if (!b.field(kDbbgOld.number3).numeric()) TVR_RECORD(st, DBBG070);

  const bool report_rules = from(date, kJan2012);
  int zrbg = kUnknown;
  TVR_STOP_AT_NINE(read_zrbg(st, b.field(kDbbgOld.zrbg), report_rules ? kEarliestZrbg : 0,
                             {DBBG080, DBBG081, DBBG082}, &zrbg));
  int zren = kUnknown;
  TVR_STOP_AT_NINE(read_zren(st, b.field(kDbbgOld.zren), DBBG090, DBBG092, &zren));
  if (report_rules)
    TVR_STOP_AT_NINE(check_zren_by_report_code(st, zren, zrbg, report_code, {DBBG094, DBBG093, DBBG095}));

  const Field amounts[] = {kDbbgOld.amount1, kDbbgOld.amount2, kDbbgOld.amount3,
                           kDbbgOld.amount4, kDbbgOld.amount5, kDbbgOld.amount6,
                           kDbbgOld.amount7, kDbbgOld.amount8, kDbbgOld.amount9};
  constexpr int kAmountCodes[] = {DBBG100, DBBG110, DBBG120, DBBG130, DBBG140,
                                  DBBG150, DBBG160, DBBG170, DBBG180};
  for (int i = 0; i < 9; ++i) {
    if (!b.field(amounts[i]).numeric()) TVR_RECORD(st, kAmountCodes[i]);
  }
  const char area = b.field(kDbbgOld.area).ch();
  if (area != 'W' && area != 'O') TVR_RECORD(st, DBBG190);
  return st.count;
}

}  // namespace

int check_dua_dbmm(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept {
  return check_mark_block(st, kDbmmCodes, block, remaining, c.report_code, c.date, c.version);
}

int check_dua_dbms(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept {
  // DBMS has one layout in every version.
  return check_mark_block(st, kDbmsCodes, block, remaining, c.report_code, c.date, 1);
}

int check_dua_dbgz(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept {
  const int report_code = c.report_code;
  const int date = c.date;
  if (!check_block_length(st, remaining, kDbgzLength, kDbgzMinimum, DBGZ910)) return st.count;
  const PaddedView<kDbgzLength> b(block, remaining);
  if (!b.field(kDbgz.kennung).equals("DBGZ")) {
    TVR_RECORD(st, DBGZ001);
    return st.count;
  }
  const char flag = b.field(kDbgz.flag).ch();
  const bool flag_j = flag == 'J';
  if (!flag_j && flag != 'N') TVR_RECORD(st, DBGZ010);

  // The kinds 3 and 4 count from the processing date 20121201; a refused kind counts as 0.
  int kind = 0;
  const FieldBytes kind_field = b.field(kDbgz.kind);
  if (!kind_field.numeric()) {
    TVR_RECORD(st, DBGZ020);
  } else {
    kind = kind_field.ch() - '0';
    const bool late = from(date, kDec2012);
    if (!in(kind, 1, late ? 4 : 2)) {
      TVR_RECORD(st, late ? DBGZ021_ : DBGZ021);
      kind = 0;
    }
  }
  // The kinds 1 and 3 carry the first number, 2 and 4 do not.
  const bool carries_first = kind == 1 || kind == 3;
  const bool without_first = kind == 2 || kind == 4;

  const int first = read_number(b.field(kDbgz.number1));
  if (first == kUnknown) {
    TVR_RECORD(st, DBGZ030);
  } else if (first == 0 && carries_first) {
    TVR_RECORD(st, DBGZ031);
  } else if (first > 0 && without_first) {
    TVR_RECORD(st, DBGZ032);
  }
  const bool flag_rules = from(date, kJun2014) && !flag_j;
  const int second = read_number(b.field(kDbgz.number2));
  if (second == kUnknown) {
    TVR_RECORD(st, DBGZ040);
  } else if (flag_rules && without_first && second > 0) {
    TVR_RECORD(st, DBGZ041);
  }

  // The two-digit number is read from the processing date 20121201: -1 blank, -2 not two digits.
  constexpr int kBlank = -1;
  constexpr int kNotDigits = -2;
  int number = kBlank;
  const FieldBytes number_field = b.field(kDbgz.number3);
  if (from(date, kDec2012) && !number_field.blank())
    number = number_field.numeric() ? digits_to_int(number_field, 2) : kNotDigits;
  if (flag_rules) {
    if (without_first && number > 0) {
      TVR_RECORD(st, DBGZ053);
    } else if (number == kBlank) {
      TVR_RECORD(st, DBGZ050);
    }
  }

  int zrbg = kUnknown;
  const bool report_rules = from(date, kJan2012);
  TVR_STOP_AT_NINE(read_zrbg(st, b.field(kDbgz.zrbg), report_rules ? kEarliestZrbg : 0,
                             {DBGZ060, DBGZ061, DBGZ062}, &zrbg));
  if (zrbg != kUnknown && from(date, kDec2012)) {
    if (zrbg < kDbgzNumberZrbg) {
      if (number != kBlank && !from(date, kJun2014)) TVR_RECORD(st, DBGZ051);
    } else if (number < 0) {
      TVR_RECORD(st, DBGZ050);
    } else if (number > 30) {
      TVR_RECORD(st, DBGZ052);
    }
  }

  int zren = kUnknown;
  TVR_STOP_AT_NINE(read_zren(st, b.field(kDbgz.zren), DBGZ070, DBGZ072, &zren));
  if (report_rules)
    TVR_STOP_AT_NINE(check_zren_by_report_code(st, zren, zrbg, report_code, {DBGZ074, DBGZ073, DBGZ075}));
  return st.count;
}

int check_dua_dbbg(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept {
  const int report_code = c.report_code;
  const int date = c.date;
  if (!check_block_length(st, remaining, kDbbgLength, kDbbgLength, DBBG910)) return st.count;
  const PaddedView<kDbbgLength> b(block, remaining);
  if (!b.field(kDbbg.kennung).equals("DBBG")) {
    TVR_RECORD(st, DBBG001);
    return st.count;
  }
  TVR_STOP_AT_NINE(check_flag(st, b.field(kDbbg.flag), DBBG010));
  if (from(date, kDec2012)) return check_dbbg_current(st, b, report_code, c.version, c.gd);
  return check_dbbg_old(st, b, report_code, date);
}

}  // namespace tvr::dua
