// The euBP record builders of the suites, the benchmark and the fuzz seeds
// (declared and described in eubp_records.h), compiled once into the record
// kit.
#include "audit/eubp/eubp_records.h"

namespace tvr::testkit {
namespace {

// The two sides mirror each other: each side's sender is the other side's receiver.
const char* sender_of(EubpSide side) { return side == EubpSide::employer ? kEubpEmployer : kEubpPension; }
const char* receiver_of(EubpSide side) { return side == EubpSide::employer ? kEubpPension : kEubpEmployer; }
const char* created(bool new_version) { return new_version ? "20160710" : "20151210"; }

}  // namespace

// A 153-byte prefix record whose kind, program version and data version (04 or 03) follow the side
// and the version.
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

// Nine fields of the valid record are altered, each with one put.
Rec eubp_dsko_nine_errors() {
  return eubp_dsko()
      .put(4, "EUBPX").put(24, "12345671").put(49, "250000").put(62, "1").put(63, "12345678")
      .put(93, std::string(30, ' ')).put(269, "F").put(340, "lohn muster-lohn.de").put(410, "N");
}

// The caller's count is written at offset 53, within the 8 bytes before the final "01".
Rec eubp_ncsz(EubpSide side, bool new_version, const char* count) {
  return Rec(63)
      .put(0, "NCSZ").put(4, side == EubpSide::employer ? "AGBPL" : "RVBPL").put(9, sender_of(side))
      .put(24, receiver_of(side)).put(39, created(new_version)).put(47, "000001").put(53, count).put(61, "01");
}

// The head shared by the data records; the caller gives the fixed length and appends groups and
// the end mark. MANDANT at 63 is filled only on the employer side, and pension-side builders write
// their own field there.
Rec eubp_data_head(const char* id, int length, EubpSide side, const char* version) {
  Rec rec = Rec(length).put(0, id).put(4, "EUBP ").put(9, sender_of(side)).put(24, receiver_of(side))
                .put(39, version).put(41, "20160710").put(49, "080000000000").put(61, "00");
  if (side == EubpSide::employer) rec.put(63, "Mandant 1");
  return rec;
}

// ---- the records without data blocks ----

Rec eubp_dsek() {
  // One announced entry of 30 bytes follows the 100-byte fixed part, so the tests see a length of
  // 130 before the "E".
  return eubp_data_head("DSEK", 100, EubpSide::employer, "02")
      .put(83, "12345671").put(98, "01")
      .append("20160101" "20160301120000000000" "01").append("E");
}

Rec eubp_dskb(bool new_version) {
  // 25 digits, which fill each amount field of the fixed part behind its sign.
  const char* big = "0000000000000000001234567";
  if (new_version) {
    Rec group = Rec(173).put(0, "20160115").put(8, "20160120").put(16, "Gehalt Januar").put(136, "1")
                    .put(137, "+00000000123456").put(152, "-00000000001200").put(167, "1").put(168, "01900");
    // Version 03 ends with one group and a blank end mark, at 397 + 173 = 570.
    return eubp_data_head("DSKB", 397, EubpSide::employer, "03")
        .put(83, "0").put(84, "4711 0815").put(119, "20160101").put(127, "20160131").put(135, "Lohnbuchung Januar")
        .put(285, "+").put(286, big).put(311, "-").put(312, big).put(337, " ").put(363, "+").put(364, big)
        .put(389, "00000001").append(group).append(" ");
  }
  Rec group = Rec(172).put(0, "20150115").put(8, "20150120").put(16, "Gehalt Januar")
                  .put(136, "+00000000123456").put(151, "-00000000001200").put(166, "1").put(167, "01900");
  return eubp_data_head("DSKB", 281, EubpSide::employer, "02")
      .put(83, "4711 0815").put(118, "20150101").put(126, "20150131").put(134, "Lohnbuchung Januar")
      .put(169, "+").put(170, big).put(195, "-").put(196, big).put(221, " ").put(247, "+").put(248, big)
      .put(273, "00000001").append(group).append(" ");
}

Rec eubp_dsgm(bool new_version, int groups) {
  Rec rec = eubp_data_head("DSGM", 231, EubpSide::pension, new_version ? "02" : "01")
                .put(63, "12345671").put(98, "AZ-4711").put(118, "12150180M001").put(130, "Mustermann")
                .put(190, "Erika").put(220, "19800115").put(228, std::string(2, '0') + std::to_string(groups));
  const Rec entry = Rec(80).put(0, "12345671").put(35, "12345671").put(58, "+0000000000+0000012345");
  for (int i = 0; i < groups; ++i) {
    // Version 02 groups are one byte longer, and the extra leading "0" at 35 shifts the two
    // amounts that follow.
    Rec group = Rec(new_version ? 59 : 58).put(0, "2015010120151231" "1111" "12345671");
    if (new_version)
      group.put(35, "0+0000012345+00000001001");
    else
      group.put(35, "+0000012345+00000001001");
    rec.append(group).append(entry);
  }
  return rec.append("E");
}

Rec eubp_dssm(bool new_version) {
  if (new_version)
    return eubp_data_head("DSSM", 250, EubpSide::pension, "02").put(63, "000001").put(97, "A01")
        .put(100, "Mitteilung zur Pruefung").append("E");
  // Version 01 has an 8-byte shorter fixed part, so its key and text sit 8 bytes earlier, at 89
  // and 92.
  return eubp_data_head("DSSM", 242, EubpSide::pension, "01").put(63, "000001").put(89, "A01")
      .put(92, "Mitteilung zur Pruefung").append("E");
}

Rec eubp_dsum(bool new_version, int groups) {
  Rec rec = eubp_data_head("DSUM", 191, EubpSide::pension, new_version ? "02" : "01")
                .put(63, "12345671").put(78, "AZ0000000001").put(90, "Mustermann").put(150, "Erika")
                .put(180, "19800115").put(188, std::string(2, '0') + std::to_string(groups));
  const Rec group = Rec(104).put(36, "2015010120151231" "+0000012345" "1111" "12345671")
                        .put(82, "101" "10" "000000001" "J1WJ" "000" "1");
  const Rec entry = Rec(76).put(0, "B01" "12345671").put(38, "12345671").put(61, "+0000012345" "0001");
  // Each group is followed by its 76-byte entry, the same for every group.
  for (int i = 0; i < groups; ++i) rec.append(group).append(entry);
  return rec.append("E");
}

Rec eubp_dsek_nine_errors() {
  // VERFAHREN, MANDANT, the number and its tail; the first entry's change
  // date and time and its number; the second entry's date and stamp.
  return eubp_dsek().put(4, "EUBPX").put(63, std::string(20, ' ')).put(83, "12345670XX").put(98, "02")
      .put(100, "2016013120161301250000000000XX").resize(130)
      .append("20161332" "2016030112000000000X" "01").append("E");
}

Rec eubp_dskb_nine_errors() {
  // Nine fields of the fixed part, one put each; the group is left valid.
  return eubp_dskb().put(83, "2").put(84, "47A1").put(119, "20161301").put(127, "2016013X")
      .put(135, std::string(150, ' ')).put(285, "*").put(286, "12X").put(311, "?").put(312, "X");
}

Rec eubp_dsgm_nine_errors() {
  return eubp_dsgm().put(63, "12345670").put(98, std::string(32, ' ')).put(130, std::string(30, ' '))
      .put(190, std::string(30, ' ')).put(220, "1980011X").put(231, "2015013X2015133X" "X111").put(266, "9");
}

Rec eubp_dssm_nine_errors() {
  // VERFAHREN, the receiver and its tail, the creation date and time,
  // FEHLER-ANZAHL with FEKZ 0, the number and the key (the text not reached).
  return eubp_dssm().put(4, "EUBPX").put(24, "1234567X").put(32, "X").put(41, "20161301250000000000")
      .put(61, "01").put(63, "00000X").put(97, "   ").put(100, std::string(150, ' '));
}

Rec eubp_dsum_nine_errors() {
  return eubp_dsum().put(63, "12345670").put(78, std::string(12, ' ')).put(90, std::string(30, ' '))
      .put(150, std::string(30, ' ')).put(180, "X").put(191 + 36, "2015013X2015133X" "*X");
}

// ---- the payroll record DSLA and its blocks ----

namespace {

// Amounts are 11 bytes, a sign and 10 digits, and amounts() writes them side by side at that
// stride.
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
    // 15 + 7 × 11 = 92; the amounts at 92, 103 and 114 then end at 125 of 128, and only version 04
    // gets a non-zero amount at 92.
    Rec rec = amounts(Rec(128).put(0, id).put(4, flag_of(b)), 15, 7)
                  .put(92, new_version ? kAmount : kZeroAmount).put(103, kZeroAmount).put(114, kZeroAmount);
    // Only DBKG fills the ten bytes from offset 5.
    if (b == "DBKG") rec.put(5, "0000100001");
    return rec;
  }
  // 5 + 22 × 11 = 247 of the 250 bytes; DBS4's 14 amounts fill its 159 bytes exactly.
  if (b == "DBAT" || b == "DBVF" || b == "DBVA") return amounts(Rec(250).put(0, id).put(4, flag_of(b)), 5, 22);
  if (b == "DBS4") return amounts(Rec(159).put(0, id).put(4, "0"), 5, 14);
  if (b == "DBS5") return amounts(Rec(26).put(0, id), 4, 2).put(15, kAmount);
  // The 416/438 family: 37 or 39 amounts, one digit, the reserve.
  const int n = new_version ? 39 : 37;
  // For 04: 5 + 39 × 11 = 434, the digit at 434, and 3 bytes to 438; for 03: 37 amounts end at
  // 412, followed by the digit and 3 bytes to 416.
  return amounts(Rec(new_version ? 438 : 416).put(0, id).put(4, flag_of(b)), 5, n).put(5 + 11 * n, "0");
}

Rec eubp_dbvt(bool new_version, const char* markers) {
  // Version 04 widens the field at 37 from 2 to 3 digits, which moves every later field back by
  // one byte.
  const int shift = new_version ? 1 : 0;
  // Nine amounts from 47 end at 146, and the nine markers end at 155 (plus the shift), leaving 3
  // bytes: cutting an 03 DBVT to 155 drops exactly those.
  return amounts(Rec(158 + shift)
                     .put(0, "DBVT2016").put(8, "06").put(10, "12345671").put(25, "001002003004")
                     .put(37, new_version ? "001" : "01").put(39 + shift, "N001").put(43 + shift, "0000"),
                 47 + shift, 9)
      .put(146 + shift, markers);
}

Rec eubp_dbvt_full(bool new_version) {
  Rec rec = eubp_dbvt(new_version, "JJJJJJJJJ");
  // Each marker announces one block in this order, so the "J" in the third marker position (as in
  // "NNJNNNNNN") stands for DBVF.
  for (const char* id : {"DBVK", "DBVS", "DBVF", "DBVA", "DBOS", "DBOA", "DBWS", "DBWA", "DBS5"})
    rec.append(eubp_amount_block(id, new_version));
  return rec;
}

Rec eubp_dsla_group(bool new_version, const char* entries, const char* markers) {
  // The group is p + 211 bytes (733 or 689); the run of amounts from 49 ends exactly at p + 110:
  // (632 − 49) / 11 = 53 for 04, and (588 − 49) / 11 = 49 for 03.
  const int p = new_version ? 522 : 478;
  Rec rec = amounts(Rec(p + 211)
                        .put(0, "201601201601E").put(13, "20160710080000000000").put(33, "1N0102030405N"),
                    49, (p + 110 - 49) / 11);
  // The entry count goes at p + 198 and the markers at p + 201; the first marker is the one whose
  // invalid value DSLA590 reports.
  return rec.put(p + 110, "+0000100001+0000100001").put(p + 132, kAmount).put(p + 143, kAmount)
      .put(p + 154, "+01+01+00001+01+00001+00001+00001").put(p + 187, kAmount).put(p + 198, entries)
      .put(p + 201, markers);
}

Rec eubp_dsla_entry(bool new_version) {
  // The text at 8 is 100 bytes in 04 and 40 in 03, which makes entries of 176 and 116 bytes.
  const int x = new_version ? 108 : 48;
  return Rec(x + 68)
      .put(0, "LOHNART1").put(8, "Gehalt").put(x, "001   00")
      .put(x + 13, "+000001+00000001+00001").put(x + 35, kAmount).put(x + 46, kAmount).put(x + 57, kAmount);
}

Rec eubp_dsla(bool new_version, int groups) {
  Rec rec = eubp_data_head("DSLA", 124, EubpSide::employer, new_version ? "04" : "03");
  rec.put(83, "AZ-4711").put(103, "12150480M003").put(115, "J");
  // This gives three digits for up to 99 groups: 2 gives "002", 12 gives "012".
  rec.put(121, std::string(groups < 10 ? "00" : "0") + std::to_string(groups));
  for (int g = 0; g < groups; ++g) {
    // Each group is followed by its entry and five blocks, the layout whose total group_size gives
    // in the DSLA tests.
    rec.append(eubp_dsla_group(new_version)).append(eubp_dsla_entry(new_version));
    for (const char* id : {"DBKG", "DBAT", "DBWO", "DBWW", "DBS4"}) rec.append(eubp_amount_block(id, new_version));
  }
  // The DBVT with all nine nested blocks and the "E" close the record after the last group.
  return rec.append(eubp_dbvt_full(new_version)).append("E");
}

Rec eubp_dsla_nine_errors() {
  return eubp_dsla()
      .put(83, std::string(32, ' ')).put(116, "X")
      .put(124 + 4, "13").put(124 + 10, "00").put(124 + 12, "X").put(124 + 33, "XX").put(124 + 35, "X");
}

}  // namespace tvr::testkit
