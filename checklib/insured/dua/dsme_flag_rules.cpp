// DSME, the reason for the report (GD) and the announced blocks: which
// MM-flags each GD demands (DSME248) and the side value handed to DBME.
#include "core/dates.h"
#include "insured/dua/dsme_parts.h"

namespace tvr::dua {
namespace {

// The value of a flag that a GD demands: -1 free.
struct FlagRule {
  // Each flag's demanded value; the default -1 leaves that flag free, so a GD branch only has to
  // set the flags it pins.
  int me = -1, na = -1, gb = -1, an = -1, eu = -1, uv = -1, ks = -1, sv = -1, vr = -1, rg = -1, so = -1, kv = -1;
  static FlagRule all(int v) {
    FlagRule r;
    r.me = r.na = r.gb = r.an = r.eu = r.uv = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = v;
    return r;
  }
  bool met_by(const DsmeContext& c) const {
    // A negative wanted value accepts whatever the context holds; 0 or 1 must match exactly.
    const auto ok = [](int want, int have) { return want < 0 || want == have; };
    return ok(me, c.me) && ok(na, c.na) && ok(gb, c.gb) && ok(an, c.an) && ok(eu, c.eu) && ok(uv, c.uv) &&
           ok(ks, c.ks) && ok(sv, c.sv) && ok(vr, c.vr) && ok(rg, c.rg) && ok(so, c.so) && ok(kv, c.kv);
  }
};

// The flags a GD demands; false when the GD has no rule.
bool gd_flag_rule(const DsmeContext& c, FlagRule& r) noexcept {
  const int gd = c.gd;
  const bool v = c.vsnr_given;
  // When set, this forces NA and GB to 1 in several branches, overriding the value the branch gave
  // GB first.
  const bool s = c.dasbv && c.match == 1;
  const bool rr = is_r_bbnrvu(c.bbnrvu);
  // "All N except UV": the reasons without reporting facts.
  const auto all_but_uv = [&]() {
    r = FlagRule::all(0);
    r.uv = -1;
    if (s) r.na = r.gb = 1;
  };
  // GB becomes 0 only when a VSNR is given, BBNRVU is not an R number and `s` is false; for
  // example, a VSNR with `s` true yields GB 1. KS and UV stay free here.
  if (in(gd, 10, 13) || gd == 40) {
    r.me = r.na = r.an = 1;
    r.sv = r.vr = r.rg = r.so = r.kv = 0;
    if (v) r.eu = 0;
    r.gb = (v && !rr && !s) ? 0 : 1;
  } else if (gd == 20) {
    r.me = r.ks = r.sv = r.rg = r.kv = 0;
    if (v) {
      r.an = r.eu = 0;
      r.gb = s ? 1 : 0;
    } else {
      r.gb = r.an = 1;
    }
    if (c.employer) {
      r.na = r.so = 1;
      r.vr = 0;
    } else if (before(c.date, kDec2013)) {
      r.vr = 0;
    }
  } else if (in(gd, 30, 36) || in(gd, 49, 57) || in(gd, 70, 72) || gd == 91 || gd == 94 || gd == 95) {
    r.me = 1;
    r.gb = 0;
    if (s) r.na = r.gb = 1;
    r.eu = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 58) {
    // Before this date GD 58 has no rule, so nothing is recorded for its flags.
    if (before(c.date, kDec2011)) return false;
    r.me = 0;
    r.kv = 1;
    r.uv = r.ks = r.sv = r.vr = r.rg = r.so = 0;
    if (v || from(c.date, kJun2015)) {
      r.gb = r.an = r.eu = 0;
    } else {
      r.gb = r.an = 1;
    }
    if (before(c.date, kJan2018)) r.na = 1;
  } else if (gd == 59) {
    all_but_uv();
    r.me = 1;
  } else if (gd == 60) {
    r.me = 0;
    r.na = 1;
    r.gb = s ? 1 : 0;
    r.eu = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 61) {
    r.me = 0;
    r.an = 1;
    r.na = r.gb = s ? 1 : 0;
    r.eu = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 62 || gd == 63) {
    all_but_uv();
  } else if (gd == 80) {
    all_but_uv();
    r.rg = 1;
  } else if (gd == 90) {
    r.sv = r.na = r.an = 1;
    r.gb = s ? 1 : 0;
    r.me = r.eu = r.ks = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 92) {
    r = FlagRule::all(0);
    r.me = r.uv = 1;
  } else if (gd == 99) {
    r.vr = 1;
    r.me = r.ks = r.sv = r.rg = r.so = r.kv = 0;
  } else {
    return false;
  }
  return true;
}

// The 0/1 value handed to DBME: whether the report may need accident data.
int side_value_of(const DsmeContext& c) noexcept {
  const int gd = c.gd;
  // For these GDs the side value is UV itself, while GD 91 below inverts it (UV 0 gives 1).
  if (in(gd, 10, 13) || gd == 20 || in(gd, 59, 63) || gd == 80 || gd == 90 || gd == 99) return c.uv;
  if (one_of(gd, 56, 70, 72, 94, 95)) return c.uv;
  if (gd == 91) return 1 - c.uv;
  if (in(gd, 30, 36) || in(gd, 49, 55) || gd == 57 || gd == 71 || gd == 40) {
    // The listed person groups, or UV 1, give 0; otherwise only reports dated before the cut-off
    // give 1.
    if (one_of(c.persgr, 108, 111, 143, 203, 204, 205, 207, 208, 209, 210, 301, 302, 303, 304, 305)) return 0;
    if (c.uv == 1) return 0;
    return before(c.date, kJun2011) ? 1 : 0;
  }
  return 0;
}

}  // namespace

int check_gd_and_blocks(CheckState& st, DsmeContext& c) noexcept {
  const bool old_version = c.version <= 2;
  bool step1 = false;
  // This person-group test applies only to reports dated before the cut-off, and it alone sets
  // `step1`.
  if (before(c.date, kJun2011)) {
    const bool group = in(c.persgr, 140, 143) || c.persgr == 149 ||
                       (is_r_bbnrvu(c.bbnrvu) && c.persgr != 109 && c.persgr != 110);
    const bool free_gd = c.gd == 20 || in(c.gd, 59, 63) || c.gd == 80 || c.gd == 90 || c.gd == 99;
    if (group && c.ks == 0 && !free_gd) {
      TVR_RECORD(st, DSME248);
      step1 = true;
    }
  }
  // Skipped when the last recorded error is already DSME248, for example from the test above, so
  // the flag comparison does not record it a second time.
  if (st.last_error() != DSME248) {
    FlagRule rule;
    if (gd_flag_rule(c, rule) && !rule.met_by(c)) TVR_RECORD(st, DSME248);
  }
  // From version 3 on, UV 1 is refused for every GD except 92, whose rule demands UV 1.
  if (!old_version && c.gd != 92 && c.uv == 1) TVR_RECORD(st, DSME248);
  // The side value is computed only for versions up to 2 without `step1`; for example, version 2,
  // GD 91 and UV 0 give 1.
  c.side_value = (!old_version || step1) ? 0 : side_value_of(c);
  return st.count;
}

}  // namespace tvr::dua
