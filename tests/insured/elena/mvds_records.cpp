// The ELENA record builders of the suites and benchmarks (declared and
// described in mvds_records.h), compiled once into the record kit.
#include "insured/elena/mvds_records.h"

namespace tvr::testkit {

Rec elena_vosz() {
  return Rec(105)
      .put(0, "VOSZ")
      .put(4, "AGELE")
      .put(9, "12345671")
      .put(24, "77772222")
      .put(39, "20110301")
      .put(47, "000001")
      .put(103, "01");
}

Rec elena_dsko() {
  return Rec(415)
      .put(0, "DSKO")
      .put(4, "ELENA")
      .put(9, "12345671")
      .put(24, "77772222")
      .put(39, "02")
      .put(41, "20110301080000000000")
      .put(61, "00")
      .put(63, "12345671")
      .put(93, "Musterfirma GmbH")
      .put(183, "10115")
      .put(193, "Berlin")
      .put(269, "W")
      .put(270, "Erika Muster")
      .put(300, "030 1234567")
      .put(340, "lohn@musterfirma.de")
      .put(410, "JK");
}

// `count` goes to offset 53, ahead of the field at 61. The eight-digit default fills that gap
// exactly.
Rec elena_ncsz(const char* count) {
  return Rec(63)
      .put(0, "NCSZ")
      .put(4, "AGELE")
      .put(9, "12345671")
      .put(24, "77772222")
      .put(39, "20110301")
      .put(47, "000001")
      .put(53, count)
      .put(61, "01");
}

namespace {

// The fixed part of both versions: the employer 12345671 reports on Carl
// Clausen (VSNR 15070649C103) of its establishment 12345671, insured with the
// health insurer 47110002.
Rec mvds_fixed(const char* version, const char* monatbeg, const char* monatend) {
  // Both versions share this 245-byte layout and differ only in the version at 39 and the month at
  // 171 and 179. The fourteen markers start at 217, one byte per block in chain order, and
  // with_announced_blocks reads them from there. "JJJJJNNNNNNNNN" announces DBEN, DBNA, DBGB, DBAN
  // and DBAG.
  return Rec(245)
      .put(0, "MVDS")
      .put(4, "ELENA")
      .put(9, "12345671")
      .put(24, "77772222")
      .put(39, version)
      .put(41, "20110301080000000000")
      .put(61, "00")
      .put(63, "15070649C103")
      .put(77, "12345671")
      .put(112, "47110002")
      .put(162, "101")
      .put(165, "00")
      .put(170, "N")
      .put(171, monatbeg)
      .put(179, monatend)
      .put(216, "N")
      .put(217, "JJJJJNNNNNNNNN");
}

}  // namespace

// A February 2011 report, so MONATEND is 28.
Rec mvds_fixed_v02() { return mvds_fixed("02", "20110201", "28"); }
// A December 2010 report, so MONATEND is 31.
Rec mvds_fixed_v01() { return mvds_fixed("01", "20101201", "31"); }

// A month's pay of 3000.00 euros under contribution group 1111, tax class 1.
Rec elena_dben(int version) {
  Rec dben = Rec(237)
                 .put(0, "DBEN")
                 .put(4, "20050401")
                 .put(12, "1")
                 .put(13, "0000")
                 .put(17, "000")
                 .put(20, "78142")
                 .put(29, "W")
                 .put(30, "1111")
                 .put(34, "4000")
                 .put(39, "0000300000")
                 .put(50, "0000000000")
                 .put(60, "0000300000")
                 .put(70, "0000000000")
                 .put(81, "0000300000")
                 .put(91, "0000024600")
                 .put(101, "0000000000")
                 .put(111, "0000029850")
                 .put(121, "0000000000")
                 .put(131, "0000004500")
                 .put(141, "0000000000")
                 .put(151, "0000002925")
                 .put(161, "0000000000")
                 .put(172, "0000045000")
                 .put(183, "0000000000")
                 .put(194, "0000002475")
                 .put(205, "0000000000")
                 .put(216, "0000003600")
                 .put(227, "0000000000");
  // Writing at 237 grows the version-02 block to 238 bytes. A version-02 walk over a 237-byte DBEN
  // therefore takes the next block's first byte as this field.
  if (version == 2) dben.put(237, "N");
  return dben;
}

Rec elena_dbna() { return Rec(125).put(0, "DBNA").put(4, "Clausen").put(34, "Carl"); }

Rec elena_dbgb() {
  return Rec(117).put(0, "DBGB").put(4, "Clausen").put(74, "19490715").put(82, "M").put(83, "Hamburg");
}

Rec elena_dban() {
  return Rec(133)
      .put(0, "DBAN")
      .put(4, "D")
      .put(7, "10115")
      .put(17, "Berlin")
      .put(51, "Hauptstrasse")
      .put(84, "1");
}

Rec elena_dbag(int version) {
  // Any version other than 1 gets the 378-byte form. Every field filled here ends before byte 348,
  // so both forms hold the same values.
  return Rec(version == 1 ? 348 : 378)
      .put(0, "DBAG")
      .put(4, "Musterfirma GmbH")
      .put(94, "D")
      .put(97, "10115")
      .put(107, "Berlin")
      .put(141, "Friedrichstrasse")
      .put(174, "100")
      .put(223, "Erika Muster")
      .put(283, "030 1234567")
      .put(308, "lohn@musterfirma.de");
}

// The person works in Potsdam, not at the employer's address.
Rec elena_dbab() { return Rec(51).put(0, "DBAB").put(4, "D").put(7, "14467").put(17, "Potsdam"); }

// Five days of incapacity for work in the reporting month (JJJJMM).
Rec elena_dbfz(const std::string& month) {
  // The head "DBFZ01" counts one 18-byte entry starting at 6 (6 + 18 = 24). The absence runs from
  // the 7th to the 11th of `month`, with "01" between the two dates.
  return Rec(24).put(0, "DBFZ01").put(6, month + "07").put(14, "01").put(16, month + "11");
}

// A Christmas bonus of 1500.00 euros.
Rec elena_dbse() { return Rec(49).put(0, "DBSE01").put(7, "0000150000").put(17, "02"); }

// Same layout as elena_dbse: a six-byte counted head, then one 43-byte payment with its amount at
// 7 and its two-digit value at 17.
Rec elena_dbsb() { return Rec(49).put(0, "DBSB01").put(7, "0000010000").put(17, "01"); }

Rec elena_dbas() {
  // The three eight-digit dates follow a five-character head at 5, 13 and 21, so the record ends
  // at 29.
  return Rec(29).put(0, "DBAS1").put(5, "20090801").put(13, "20120731").put(21, "00000000");
}

Rec elena_dbzd() {
  Rec dbzd = Rec(135).put(0, "DBZD").put(4, "0000000000");
  // With the field at 4, twelve zero-filled amounts. The gaps between them are eleven or ten
  // bytes, so the offsets are listed rather than computed.
  for (int at : {15, 26, 37, 47, 57, 67, 77, 87, 98, 109, 120}) dbzd.put(at, "0000000000");
  return dbzd.put(130, "0").put(131, "0000");
}

Rec elena_dbnb() { return Rec(108).put(0, "DBNB").put(4, "100010001000100010001000"); }

Rec elena_dbha() { return Rec(21).put(0, "DBHA").put(4, "024010").put(10, "0000050000").put(20, "1"); }

// The 85-byte head is shared by both versions; only its tail differs in offset and length.
Rec elena_dbke(int version) {
  // The employer gave notice on 15 January 2011 to the end of February, with
  // six weeks' notice; no fixed term, no compensation, no benefits.
  const Rec head = Rec(85)
                       .put(0, "DBKE")
                       .put(4, "20110228")
                       .put(12, "N")
                       .put(14, "000000000000000000000000")
                       .put(39, "20110115")
                       .put(47, "N")
                       .put(48, "0000000000000000")
                       .put(64, "201102")
                       .put(70, "2")
                       .put(74, "0")
                       .put(77, "00000000");
  // Version 1 spreads its further fields over a 522-byte block starting at 340.
  if (version == 1) {
    return Rec(head)
        .resize(522)
        .put(340, "N0")
        .put(372, "20110115")
        .put(380, "20110228")
        .put(388, "00621N")
        .put(455, "N")
        .put(457, "N")
        .put(488, "N00000000N00000000N0000000000000NN");
  }
  // Any version other than 1 packs the same values from offset 85 into 153 bytes.
  return Rec(head)
      .resize(153)
      .put(85, "N0000")
      .put(90, "20110115")
      .put(98, "20110228")
      .put(106, "00621N")
      .put(114, "N")
      .put(116, "N00N00000000N00000000N0000000000000NN");
}

Codes shown_codes(const CheckResult& r) {
  Codes shown;
  // Each text's opening word, up to its first space, is kept; e.g. "MVDS746 MMKE bei GD..." gives
  // "MVDS746". A text without a space is kept whole, because find returns npos and substr takes
  // everything.
  for (const std::string& text : r.texts) shown.push_back(text.substr(0, text.find(' ')));
  return shown;
}

Rec with_announced_blocks(const Rec& fixed) {
  // Only "01" at offset 39 selects the version-1 forms; any other value builds the version-2
  // forms.
  const int version = fixed.at(39, 2) == "01" ? 1 : 2;
  // Entry i belongs to the marker at 217 + i. DBFZ's absence lies in the month from MONATBEG's
  // first six characters, e.g. "201102" for version 02.
  const Rec blocks[] = {elena_dben(version),
                        elena_dbna(),
                        elena_dbgb(),
                        elena_dban(),
                        elena_dbag(version),
                        elena_dbab(),
                        elena_dbfz(fixed.at(171, 6)),
                        elena_dbse(),
                        elena_dbsb(),
                        elena_dbas(),
                        elena_dbzd(),
                        elena_dbnb(),
                        elena_dbha(),
                        elena_dbke(version)};
  Rec rec = fixed;
  // The size check lets a fixed part cut below 231 bytes skip the markers beyond its end. Only "J"
  // appends a block; "N", a blank or any other value leaves it out.
  for (int i = 0; i < 14; ++i)
    if (fixed.size() > 217 + i && fixed.at(217 + i, 1) == "J") rec.append(blocks[i]);
  return rec;
}

// 245 + 238 + 125 + 117 + 133 + 378 = 1236 bytes.
Rec mvds_v02() {
  return mvds_fixed_v02()
      .append(elena_dben(2))
      .append(elena_dbna())
      .append(elena_dbgb())
      .append(elena_dban())
      .append(elena_dbag(2));
}

Rec mvds_v02_nine_errors() {
  // Eight writes yield nine errors because FEKZ "1" at 61 brings the FEAN error with it. Every
  // write overlays bytes of the fixed part, so the length stays 1236.
  Rec rec = mvds_v02();
  rec.put(17, "X")
      .put(24, "47110002")
      .put(41, "20110316")
      .put(61, "1")
      .put(63, "15070649C104")
      .put(77, "12345678")
      .put(170, "X")
      .put(179, "32");
  return rec;
}

Rec mvds_v01() {
  // MMAB at 222 and MMSE at 224 set to "J", so DBAB and then DBSE follow DBAG in chain order.
  return mvds_fixed_v01()
      .put(222, "J")
      .put(224, "J")
      .append(elena_dben(1))
      .append(elena_dbna())
      .append(elena_dbgb())
      .append(elena_dban())
      .append(elena_dbag(1))
      .append(elena_dbab())
      .append(elena_dbse());
}

Rec elena_dsvv_fixed() {
  // The same 245-byte layout as the MVDS fixed part, with no VSNR at 63. "NJJJNNNNNNNNNN"
  // announces only DBNA, DBGB and DBAN, which elena_dsvv appends.
  return Rec(245)
      .put(0, "DSVV")
      .put(4, "ELENA")
      .put(9, "12345671")
      .put(24, "77772222")
      .put(39, "01")
      .put(41, "20110301080000000000")
      .put(61, "00")
      .put(77, "12345671")
      .put(112, "47110002")
      .put(162, "00000")
      .put(167, "000")
      .put(170, "N")
      .put(171, "0000000000")
      .put(216, "N")
      .put(217, "NJJJNNNNNNNNNN");
}

Rec elena_dsvv() { return elena_dsvv_fixed().append(elena_dbna()).append(elena_dbgb()).append(elena_dban()); }

Rec elena_dsvv_nine_errors() {
  Rec rec = elena_dsvv();
  // Six of the nine errors sit in the fixed part; the two writes below add the errors in DBNA and
  // DBGB, with offsets counted from the block starts at 245 and 245 + 125.
  rec.put(17, "X").put(61, "1").put(75, "X").put(162, "101").put(165, "01").put(170, "X");
  rec.put(245 + 4, "X                             ");             // DBNA: FMNA "X"
  // DBGB's birthplace starts at its offset 83 (see elena_dbgb).
  rec.put(245 + 125 + 83, std::string(34, ' '));                   // DBGB: GBOT blank
  return rec;
}

Rec mvds_v02_further_blocks() {
  // "JJJJ" at 226 sets MMAS, MMZD, MMNB and MMHA in one write. Together with MMAB at 222, DBAB,
  // DBAS, DBZD, DBNB and DBHA are appended behind the five standard blocks.
  return with_announced_blocks(Rec(mvds_fixed_v02()).put(222, "J").put(226, "JJJJ"));
}

}  // namespace tvr::testkit
