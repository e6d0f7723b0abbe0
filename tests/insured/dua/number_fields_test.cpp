// A number field of eight characters and seven blanks (sender, receiver,
// BBNRVU, BBNR-KK, BBNR-AS, ABSNER) records its code at most once: the blanks
// after the number are tested only on a number that passed its own test.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Fixes the check time to kDsmeDate so that the date-dependent rules give the same codes on every
// run; every call in this file keeps the default SenderKind of 3.
Options at(int sender_kind = 3) {
  Options o;
  o.timestamp = kDsmeDate;
  o.sender_kind = sender_kind;
  return o;
}

TEST(NumberFields, DsmeFieldsRecordTheirCodeOnce) {
  // Writes the fifteen characters at the offset into the fixed DSME part, then appends a DBME
  // built to fit that part, followed by DBNA, DBGB and DBAN, so only the changed field can draw a
  // code.
  const auto dsme = [](int offset, const char* text) {
    // ABSNRV repeats the sender number.
    Rec fixed = dsme_fixed_v04().put(offset, text);
    // Offset 9 is the sender; ABSNRV at 259 gets the same text so that the two fields agree and
    // the only codes come from the text itself.
    if (offset == 9) fixed.put(259, text);
    return fixed.append(dbme_for(fixed)).append(dbna()).append(dbgb()).append(dban());
  };
  // Each text is an eight-character number followed by seven characters that must be blank. The
  // unreadable and wrong-check-digit numbers fail their own test, while the valid ones pass and
  // carry a 1 in the last blank. Either way a field shows one code: BBNRVU gives DSME142 for the
  // bad number and DSME140 for the filled tail, and no case expects both.
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
  } cases[] = {
      {"sender and ABSNRV unreadable, tail filled", dsme(9, "1234567X1234567"), {"DSME020", "DSME647"}},
      {"sender and ABSNRV with a wrong check digit, tail filled",
       dsme(9, "123456721234567"),
       {"DSME020", "DSME647"}},
      {"sender and ABSNRV valid, tail filled", dsme(9, "12345671      1"), {"DSME020", "DSME647"}},
      {"receiver unreadable, tail filled", dsme(24, "4711000X1234567"), {"DSME030", "DSME176"}},
      {"receiver valid, tail filled", dsme(24, "47110002      1"), {"DSME030"}},
      {"BBNRVU unreadable, tail filled", dsme(77, "1234567X1234567"), {"DSME142"}},
      {"BBNRVU valid, tail filled", dsme(77, "12345671      1"), {"DSME140"}},
      {"BBNR-KK unreadable, tail filled", dsme(112, "4711000X1234567"), {"DSME170"}},
      {"BBNR-KK valid, tail filled", dsme(112, "47110002      1"), {"DSME170"}},
      {"BBNR-AS unreadable, tail filled", dsme(147, "1234567X1234567"), {"DSME190"}},
      {"BBNR-AS valid, tail filled", dsme(147, "12345671      1"), {"DSME190"}},
  };
  for (const auto& c : cases) {
    // Labels a failure with the case's text, since all cases share one EXPECT line.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_check(tvr_dtval_dua_dsme, c.rec, at()).codes, c.codes);
  }
}

TEST(NumberFields, FrameRecordsRecordTheirCodeOnce) {
  // Builds a 105-byte VOSZ with the identifier, sender, receiver, timestamp and the field at 103
  // already set, then overwrites one field with the test text.
  const auto vosz = [](int offset, const char* text) {
    return Rec(105)
        .put(0, "VOSZAGDEU12345671")
        .put(24, "66667777")
        .put(39, "20190601000001")
        .put(103, "01")
        .put(offset, text);
  };
  // Offset 9 is the sender number inside the identifier string written at 0. A bad number and a
  // good number with a filled tail both yield only VOSZv20.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz(9, "1234567X1234567"), at()).codes, Codes({"VOSZv20"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz(9, "12345671      1"), at()).codes, Codes({"VOSZv20"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz(24, "6666777X1234567"), at()).codes, Codes({"VOSZv30"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz(24, "66667777      1"), at()).codes, Codes({"VOSZv30"}));

  // Builds a 415-byte DSKO whose fields are all set to readable values, so any code comes from the
  // one field written last at the offset.
  const auto dsko = [](int offset, const char* text) {
    return Rec(415)
        .put(0, "DSKODEUEV12345671")
        .put(24, "66667777")
        .put(39, "0420190601080000000000")
        .put(61, "00")
        .put(63, "12345671")
        .put(93, "Musterfirma GmbH")
        .put(183, "12345")
        .put(193, "Musterstadt")
        .put(269, "WErika Muster")
        .put(300, "0123 456789")
        .put(340, "lohn@musterfirma.de")
        .put(offset, text);
  };
  // The builder already wrote DSKO at offset 0, so this leaves the record unchanged. The result is
  // the baseline: the untouched record draws no code, and each line after it differs only in its
  // field.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(0, "DSKO"), at()).codes, Codes());
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(24, "6666777X1234567"), at()).codes, Codes({"DSKOv20"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(24, "66667777      1"), at()).codes, Codes({"DSKOv20"}));
  // Offset 63 holds the number that the builder set to 12345671; the unreadable form and the
  // filled tail both map to DSKOv80 alone.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(63, "1234567X1234567"), at()).codes, Codes({"DSKOv80"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(63, "12345671      1"), at()).codes, Codes({"DSKOv80"}));
}

}  // namespace
}  // namespace tvr::testkit
