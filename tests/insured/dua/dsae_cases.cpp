// The DSAE suites' records and runner (described in dsae_cases.h).
#include "insured/dua/dsae_cases.h"

namespace tvr::testkit::dua_dsae {

// Builds a 190-byte fixed part whose base fields are kept for kinds without a case below, such as
// 7 and 18. MMAZ is written at offset 170 and MMEZ at 171, so each must be a single character.
Rec dsae_fixed(int kind, const char* mmaz, const char* mmez) {
  Rec r = Rec(190)
              .put(0, "DSAEDEUEV12345671")
              .put(24, "66667777")
              .put(39, "0120190601080000000000")
              .put(61, "0065150785M5130A12345671")
              .put(170, mmaz)
              .put(171, mmez);
  // Each case rewrites only the fields that kind checks differently: the sender at 9, the receiver
  // at 24, BBNR-VU at 77, AZ-VU at 92 or VSTR at 75.
  switch (kind) {
    case 8:
      r.put(9, "76641777").put(92, "12345678A123");
      break;
    case 10:
      r.put(9, "32349289").put(77, "98799972");
      break;
    case 12:
      r.put(9, "99600004").put(77, "99600004");
      break;
    case 19:
      r.put(75, "0B");
      break;
    case 22:
      r.put(9, "98503184").put(77, "98503184");
      break;
    case 39:
      r.put(24, "76641777");
      break;
    case 41:
      r.put(24, "32349289");
      break;
    case 43:
      r.put(24, "99600004");
      break;
    default:
      break;
  }
  return r;
}

Rec dbaz() {
  return Rec(
      "DBAZN4120190101"
      "20190331");
}

Rec dbez(const char* leat) {
  // With a two-character LEAT the block is 5 + 2 + 34 = 41 bytes, so dsae_dbez is 190 + 41 = 231
  // bytes. DBAZ is 23 bytes, so dsae_dbaz is 213.
  return Rec("DBEZN").append(leat).append(
      "02"
      "20190101"
      "20190331"
      "E"
      "003000"
      "0000000"
      "W"
      "N");
}

Rec dsae_dbaz(int kind) { return dsae_fixed(kind, "J", "N").append(dbaz()); }

Rec dsae_dbez(int kind, const char* leat) { return dsae_fixed(kind, "N", "J").append(dbez(leat)); }

Options opts(int kind, const char* timestamp, int flags) {
  return Options{.flags = flags, .sender_kind = kind, .timestamp = timestamp};
}

CheckResult check(const Rec& rec, int kind, const char* timestamp, int flags) {
  return run_check(tvr_dtval_dua_dsae, rec, opts(kind, timestamp, flags));
}

void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.kind, c.date.c_str()).codes; });
}

}  // namespace tvr::testkit::dua_dsae
