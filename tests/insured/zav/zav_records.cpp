// The ZAV record builders of the suites and benchmarks (declared and
// described in zav_records.h), compiled once into the record kit.
#include "insured/zav/zav_records.h"

#include "tvrdtval.h"

namespace tvr::testkit {

// Each put writes its string at the given byte offset of a record of the stated length, here 105
// bytes for the header.
Rec zav_vosz() {
  return Rec(105).put(0, "VOSZ").put(4, "AGDAZ").put(9, "12345671").put(24, "66667777").put(39, "20160104")
      .put(47, "000001").put(103, "01");
}

Rec zav_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "ZAHLS").put(9, "12345671").put(24, "66667777").put(39, "04")
      .put(41, "20160104080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Versorgungswerk Muster").put(183, "10115").put(193, "Berlin").put(269, "M")
      .put(270, "Max Muster").put(300, "030 7654321").put(340, "zahlstelle@versorgung-muster.de");
}

// This starts from the version-04 record, changes the version at byte 39 to "02" and puts "J" and
// "K" into bytes 410 and 411.
Rec zav_dsko_v02() { return zav_dsko().put(39, "02").put(410, "JK"); }

Rec zav_dsko_nine_errors() {
  // Each put plants one of the nine errors listed in the header, in record order. The e-mail text
  // without "@" and the blank name at 93 are two of them.
  return zav_dsko()
      .put(4, "ZAHLX").put(32, "X").put(41, "2016013108000000000X").put(61, "01").put(63, "12345678")
      .put(93, std::string(30, ' ')).put(269, "F").put(340, "zahlstelle versorgung-muster.de").put(410, "J");
}

Rec zav_ncsz(const char* count) {
  // The record count is written at byte 53, and its default is "00000003".
  return Rec(63).put(0, "NCSZ").put(4, "AGDAZ").put(9, "12345671").put(24, "66667777").put(39, "20160104")
      .put(47, "000001").put(53, count).put(61, "01");
}

Rec zav_dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"); }

Rec zav_dbga() { return Rec(13).put(0, "DBGA").put(4, "19490715").put(12, "W"); }

Rec zav_dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

namespace {

// The fields of the DSVZ that both versions share (bytes 0-166).
Rec dsvz_head(int length, const char* version) {
  // The length covers only the fixed part. The versions share bytes 0 to 166 and differ from byte
  // 167 on.
  return Rec(length)
      .put(0, "DSVZ").put(4, "ZAHLS").put(9, "12345671").put(24, "47110002").put(39, version)
      .put(41, "20160104080000000000").put(61, "00").put(77, "10612345").put(92, "RENTE-2016-00001")
      .put(112, "47110002").put(165, "01");
}

// The blocks of a new pension: DBZK, DBNA, DBGA, DBAN.
Rec with_blocks(Rec fixed) {
  // The blocks are appended in this order behind the fixed part. In a version-02 record, DBZK (91
  // bytes) starts at 237, DBNA (125) at 328, DBGA (13) at 453 and DBAN at 466.
  return fixed.append(zav_dbzk()).append(zav_dbna()).append(zav_dbga()).append(zav_dban());
}

}  // namespace

// Version 01 has no program identifiers, so the flags and VSNR sit 47 bytes earlier than in
// version 02, at 170 and 176 instead of 217 and 223.
Rec zav_dsvz_v01() { return with_blocks(dsvz_head(190, "01").put(170, "JJJNJN").put(176, "15070649C103")); }

Rec zav_dsvz_v02() {
  return with_blocks(dsvz_head(237, "02")
                         .put(167, "PROD001").put(174, "MOD00001").put(182, "ZAHL0000000000000000000000000001")
                         .put(217, "JJJNJN").put(223, "15070649C103"));
}

Rec zav_dsvz_v02_insurer() {
  // Sender and receiver are swapped at bytes 9 and 24 relative to the shared head, and byte 165 is
  // set to "02". Only DBNA, DBKZ, a 20-byte DBBF and a 72-byte data block are appended.
  return dsvz_head(237, "02")
      .put(9, "47110002").put(24, "12345671").put(165, "02")
      .put(167, "PROD001").put(174, "MOD00001").put(182, "ZAHL0000000000000000000000000001")
      .put(217, "NJNJNJ").put(223, "15070649C103")
      .append(zav_dbna())
      .append(zav_dbkz())
      .append(Rec(20).put(0, "DBBF").put(4, "1"))
      .append(Rec(72).put(0, "BESTANDSDATEN"));
}

Rec zav_dsvz_nine_errors() {
  Rec r = zav_dsvz_v02().put(17, "X").put(41, "20160230").put(62, "1").put(77, "12345671").put(147, "10612345X")
              .put(182, "ZAHL#");
  // The blocks: DBZK at 237, DBNA at 328, DBGA at 453, DBAN at 466.
  return r.put(328 + 4, "Muster--mann").put(453 + 4, "19491315").put(466 + 7, "1011 ");
}

CheckResult run_zav_dsvz(const Rec& rec, int kind, const char* timestamp, int flags, std::optional<int> length,
                         const char* summary) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.length = length;
  o.summary = summary;
  // The options carry the SenderKind, timestamp, flags, length and summary into run_check for the
  // DSVZ export.
  return run_check(tvr_dtval_zav_dsvz, rec, o);
}

Rec zav_dbzk() {
  // The adjacent literals form one 56-byte run from byte 7 up to byte 63, where the next put
  // starts. The fourth 8-digit group is the monthly amount.
  return Rec(91).put(0, "DBZK").put(4, "N1J")
      .put(7, "20160101" "00000000" "00000000" "00050000" "00000000" "00000000" "00000000")
      .put(63, "000000000000" "00000000" "00000000");
}

Rec zav_dbkz() {
  // "0146" is the rate of 14.6 % named in the header. The run from byte 31 ends at byte 43.
  return Rec(60).put(0, "DBKZ").put(4, "N12").put(7, "20160101" "00000000" "00000000")
      .put(31, "0146" "1" "0050000");
}

}  // namespace tvr::testkit
