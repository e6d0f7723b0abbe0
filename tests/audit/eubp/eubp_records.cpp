// The euBP record builders of the suites, the benchmark and the fuzz seeds
// (declared and described in eubp_records.h), compiled once into the record
// kit.
#include "audit/eubp/eubp_records.h"

namespace tvr::testkit {
namespace {

const char* sender_of(EubpSide side) { return side == EubpSide::employer ? kEubpEmployer : kEubpPension; }
const char* receiver_of(EubpSide side) { return side == EubpSide::employer ? kEubpPension : kEubpEmployer; }
const char* created(bool new_version) { return new_version ? "20160710" : "20151210"; }

}  // namespace

Rec eubp_vosz(EubpSide side, bool new_version) {
  const bool employer = side == EubpSide::employer;
  return Rec(153)
      .put(0, "VOSZ").put(4, employer ? "AGBPL" : "RVBPL").put(9, sender_of(side)).put(24, receiver_of(side))
      .put(39, created(new_version)).put(47, "000001").put(103, new_version ? "04" : "03").put(108, "JN")
      .put(110, "12345671").put(125, employer ? "3.0.0" : "1.0.0");
}

Rec eubp_dsko(EubpSide side, bool new_version) {
  return Rec(415)
      .put(0, "DSKO").put(4, "EUBP ").put(9, sender_of(side)).put(24, receiver_of(side))
      .put(39, new_version ? "03" : "02").put(41, created(new_version)).put(49, "080000000000").put(61, "00")
      .put(63, "12345671").put(93, "Muster Lohn GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Beispiel").put(300, "030 123456").put(340, "lohn@muster-lohn.de").put(410, "JK");
}

Rec eubp_dsko_nine_errors() {
  return eubp_dsko()
      .put(4, "EUBPX").put(24, "12345671").put(49, "250000").put(62, "1").put(63, "12345678")
      .put(93, std::string(30, ' ')).put(269, "F").put(340, "lohn muster-lohn.de").put(410, "N");
}

Rec eubp_ncsz(EubpSide side, bool new_version, const char* count) {
  return Rec(63)
      .put(0, "NCSZ").put(4, side == EubpSide::employer ? "AGBPL" : "RVBPL").put(9, sender_of(side))
      .put(24, receiver_of(side)).put(39, created(new_version)).put(47, "000001").put(53, count).put(61, "01");
}

Rec eubp_data_head(const char* id, int length, EubpSide side, const char* version) {
  Rec rec = Rec(length).put(0, id).put(4, "EUBP ").put(9, sender_of(side)).put(24, receiver_of(side))
                .put(39, version).put(41, "20160710").put(49, "080000000000").put(61, "00");
  if (side == EubpSide::employer) rec.put(63, "Mandant 1");
  return rec;
}

// ---- the payroll record DSLA and its blocks ----

namespace {

constexpr const char* kAmount = "+0000000001";
constexpr const char* kZeroAmount = "+0000000000";

// The variant flag a member accepts ("0" where it accepts "0" and "1").
const char* flag_of(const std::string& id) {
  for (const char* one : {"DBVS", "DBVA", "DBOA", "DBWA"})
    if (id == one) return "1";
  return "0";
}

Rec amounts(Rec rec, int from, int count) {
  for (int i = 0; i < count; ++i) rec.put(from + 11 * i, kAmount);
  return rec;
}

}  // namespace

Rec eubp_amount_block(const char* id, bool new_version) {
  const std::string b = id;
  if (b == "DBKG" || b == "DBVK" || b == "DBVS") {
    Rec rec = amounts(Rec(128).put(0, id).put(4, flag_of(b)), 15, 7)
                  .put(92, new_version ? kAmount : kZeroAmount).put(103, kZeroAmount).put(114, kZeroAmount);
    if (b == "DBKG") rec.put(5, "0000100001");
    return rec;
  }
  if (b == "DBAT" || b == "DBVF" || b == "DBVA") return amounts(Rec(250).put(0, id).put(4, flag_of(b)), 5, 22);
  if (b == "DBS4") return amounts(Rec(159).put(0, id).put(4, "0"), 5, 14);
  if (b == "DBS5") return amounts(Rec(26).put(0, id), 4, 2).put(15, kAmount);
  // The 416/438 family: 37 or 39 amounts, one digit, the reserve.
  const int n = new_version ? 39 : 37;
  return amounts(Rec(new_version ? 438 : 416).put(0, id).put(4, flag_of(b)), 5, n).put(5 + 11 * n, "0");
}

Rec eubp_dbvt(bool new_version, const char* markers) {
  const int shift = new_version ? 1 : 0;
  return amounts(Rec(158 + shift)
                     .put(0, "DBVT2016").put(8, "06").put(10, "12345671").put(25, "001002003004")
                     .put(37, new_version ? "001" : "01").put(39 + shift, "N001").put(43 + shift, "0000"),
                 47 + shift, 9)
      .put(146 + shift, markers);
}

Rec eubp_dbvt_full(bool new_version) {
  Rec rec = eubp_dbvt(new_version, "JJJJJJJJJ");
  for (const char* id : {"DBVK", "DBVS", "DBVF", "DBVA", "DBOS", "DBOA", "DBWS", "DBWA", "DBS5"})
    rec.append(eubp_amount_block(id, new_version));
  return rec;
}

Rec eubp_dsla_group(bool new_version, const char* entries, const char* markers) {
  const int p = new_version ? 522 : 478;
  Rec rec = amounts(Rec(p + 211)
                        .put(0, "201601201601E").put(13, "20160710080000000000").put(33, "1N0102030405N"),
                    49, (p + 110 - 49) / 11);
  return rec.put(p + 110, "+0000100001+0000100001").put(p + 132, kAmount).put(p + 143, kAmount)
      .put(p + 154, "+01+01+00001+01+00001+00001+00001").put(p + 187, kAmount).put(p + 198, entries)
      .put(p + 201, markers);
}

Rec eubp_dsla_entry(bool new_version) {
  const int x = new_version ? 108 : 48;
  return Rec(x + 68)
      .put(0, "LOHNART1").put(8, "Gehalt").put(x, "001   00")
      .put(x + 13, "+000001+00000001+00001").put(x + 35, kAmount).put(x + 46, kAmount).put(x + 57, kAmount);
}

Rec eubp_dsla(bool new_version, int groups) {
  Rec rec = eubp_data_head("DSLA", 124, EubpSide::employer, new_version ? "04" : "03");
  rec.put(83, "AZ-4711").put(103, "12150480M003").put(115, "J");
  rec.put(121, std::string(groups < 10 ? "00" : "0") + std::to_string(groups));
  for (int g = 0; g < groups; ++g) {
    rec.append(eubp_dsla_group(new_version)).append(eubp_dsla_entry(new_version));
    for (const char* id : {"DBKG", "DBAT", "DBWO", "DBWW", "DBS4"}) rec.append(eubp_amount_block(id, new_version));
  }
  return rec.append(eubp_dbvt_full(new_version)).append("E");
}

Rec eubp_dsla_nine_errors() {
  return eubp_dsla()
      .put(83, std::string(32, ' ')).put(116, "X")
      .put(124 + 4, "13").put(124 + 10, "00").put(124 + 12, "X").put(124 + 33, "XX").put(124 + 35, "X");
}

}  // namespace tvr::testkit
