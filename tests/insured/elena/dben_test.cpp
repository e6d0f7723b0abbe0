// DBEN called directly: AVBEG handed back, the cancellation stop, the
// wage-tax fields, the activity key with its date limits and BBNRVU
// exemption, the contribution-group rules in their order, the amounts with
// their "not 0" rules and signs, and STAPAG of version 02.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/dben.h"
#include "insured/elena/elena.h"
#include "insured/elena/mvds_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using elena::kMessages;

// The MVDS values DBEN reads; the defaults are those of the valid reports.
struct DbenCall {
  // The default date is also the reference for the AVBEG range. 19110315, exactly 100 years back,
  // passes and 19110314 records DBEN014. 20110415 passes and 20110416 records DBEN013.
  int date = 20110315;
  // A sender kind of 51 records DBEN004, while 50 and 52 pass.
  int sender_kind = 50;
  // true stands for BEAM J. Under it every amount that is not 0 and every contribution group other
  // than 0000 is refused.
  bool beam_j = false;
  int persgr = 101;
  bool cancellation = false;
  // The first three digits of BBNRVU as a number, so "098" is passed as 98. -1 stands for a BBNRVU
  // that is not valid.
  int bbnrvu_prefix = 123;
  int version = 2;
  int flags = 0;
};

struct DbenResult {
  Codes codes;
  int avbeg;
};

DbenResult dben(const Rec& block, const DbenCall& call = {}) {
  // avbeg starts at 0, so the -1 the tests expect is written by the check itself.
  int avbeg = 0;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        // The literal 0 and the 20110201, 1, 28 arguments are the same for every case, so no test
        // here varies them.
        return elena::check_elena_dben(st, block.data(), block.size(), call.sender_kind, call.beam_j, call.persgr,
                                       call.cancellation, 0, call.date, &avbeg, 20110201, 1, 28,
                                       call.bbnrvu_prefix, call.version);
      },
      kMessages, BlockOptions{.flags = call.flags});
  return {r.codes, avbeg};
}

// Each case patches this valid block with with(block, offset, text), which overwrites the bytes
// from that offset, so one row changes one field.
Rec v02() { return elena_dben(2); }

// A table of one-field changes: the block, the call and the codes it records.
struct DbenCase {
  const char* what;
  Rec block;
  DbenCall call;
  Codes codes;
};

// Only the codes are compared; AVBEG is checked only in ValidBlocksHandAvbegBack.
void run_cases(std::initializer_list<DbenCase> cases) {
  for (const DbenCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dben(c.block, c.call).codes, c.codes);
  }
}

TEST(ElenaDben, ValidBlocksHandAvbegBack) {
  for (int version : {1, 2}) {
    const DbenResult r = dben(elena_dben(version), {.version = version});
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.avbeg, 20050401);
  }
  // AVBEG is handed back also when later rules fail, and -1 when unread.
  DbenResult r = dben(with(v02(), 12, "X"));
  EXPECT_EQ(r.codes, Codes({"DBEN020"}));
  EXPECT_EQ(r.avbeg, 20050401);
  // 20050231 has eight digits but is no date, so DBEN012 is recorded and AVBEG comes back as -1.
  r = dben(with(v02(), 4, "20050231"));
  EXPECT_EQ(r.codes, Codes({"DBEN012"}));
  EXPECT_EQ(r.avbeg, -1);
  // A wrong KENNUNG leaves AVBEG unread. The code it records is checked in
  // CancellationStopsAfter20100913.
  r = dben(with(v02(), 0, "DBEX"));
  EXPECT_EQ(r.avbeg, -1);
}

// Only a cancellation dated after 20100913 silences the field rules. The same faulty block records
// DBEN020 in a cancellation of 20100913, and on 20100914 without a cancellation.
TEST(ElenaDben, CancellationStopsAfter20100913) {
  const Rec faulty = with(v02(), 12, "X");
  EXPECT_EQ(dben(faulty, {.date = 20100914, .cancellation = true}).codes, Codes());
  EXPECT_EQ(dben(faulty, {.date = 20100913, .cancellation = true}).codes, Codes({"DBEN020"}));
  EXPECT_EQ(dben(faulty, {.date = 20100914}).codes, Codes({"DBEN020"}));
  // Length and KENNUNG still hold.
  EXPECT_EQ(dben(with(v02(), 0, "DBEX"), {.date = 20100914, .cancellation = true}).codes, Codes({"DBEN001"}));
}

// In the two-change rows a "*" sign byte and an "X" in the amount right after it each record their
// own code, while a "-" sign passes. FAKTOR is refused with STEUERKLASSE 3 but accepted with 4.
TEST(ElenaDben, OneFieldChanges) {
  run_cases({
      {"SenderKind 51", v02(), {.sender_kind = 51}, {"DBEN004"}},
      {"SenderKind 52", v02(), {.sender_kind = 52}, {}},
      {"AVBEG not digits", with(v02(), 4, "2005040X"), {}, {"DBEN010"}},
      {"AVBEG 100 years back and a day", with(v02(), 4, "19110314"), {}, {"DBEN014"}},
      {"AVBEG 100 years back", with(v02(), 4, "19110315"), {}, {}},
      {"AVBEG a month ahead", with(v02(), 4, "20110415"), {}, {}},
      {"AVBEG a month ahead and a day", with(v02(), 4, "20110416"), {}, {"DBEN013"}},
      {"STEUERKLASSE 7", with(v02(), 12, "7"), {}, {"DBEN022"}},
      {"FAKTOR not digits", with(v02(), 13, "09X0"), {}, {"DBEN025"}},
      {"FAKTOR with STEUERKLASSE 3", with(with(v02(), 12, "3"), 13, "0950"), {}, {"DBEN028"}},
      {"FAKTOR with STEUERKLASSE 4", with(with(v02(), 12, "4"), 13, "0950"), {}, {}},
      {"KINDERFREIBETRAG 015", with(v02(), 17, "015"), {}, {}},
      {"KINDERFREIBETRAG 012", with(v02(), 17, "012"), {}, {"DBEN032"}},
      {"KINDERFREIBETRAG not digits", with(v02(), 17, "0X5"), {}, {"DBEN030"}},
      {"KENNZRK O", with(v02(), 29, "O"), {}, {}},
      {"KENNZRK X", with(v02(), 29, "X"), {}, {"DBEN045"}},
      {"AZWOECH not digits", with(v02(), 34, "40X0"), {}, {"DBEN070"}},
      {"VSTBREGLF -", with(v02(), 38, "-"), {}, {}},
      {"VSTBREGLF X", with(v02(), 38, "X"), {}, {"DBEN074"}},
      {"STBREGLF not digits", with(v02(), 39, "X"), {}, {"DBEN075"}},
      {"VSTBREGSO and STBREGSO", with(with(v02(), 49, "*"), 50, "X"), {}, {"DBEN079", "DBEN080"}},
      {"VGSBREG and GSBREG", with(with(v02(), 80, "*"), 81, "X"), {}, {"DBEN109", "DBEN110"}},
      {"VLSTLF and LSTLF", with(with(v02(), 171, "*"), 172, "X"), {}, {"DBEN199", "DBEN200"}},
      {"VLSTSOB and LSTSOB", with(with(v02(), 182, "*"), 183, "X"), {}, {"DBEN209", "DBEN210"}},
      {"VSOLILF and SOLILF", with(with(v02(), 193, "*"), 194, "X"), {}, {"DBEN219", "DBEN220"}},
      {"VSOLISOB and SOLISOB", with(with(v02(), 204, "*"), 205, "X"), {}, {"DBEN229", "DBEN230"}},
      {"VKISTLF and KISTLF", with(with(v02(), 215, "*"), 216, "X"), {}, {"DBEN239", "DBEN240"}},
      {"VKISTSOB and KISTSOB", with(with(v02(), 226, "*"), 227, "X"), {}, {"DBEN249", "DBEN250"}},
      {"STAPAG J", with(v02(), 237, "J"), {}, {}},
      {"STAPAG X", with(v02(), 237, "X"), {}, {"DBEN260"}},
  });
}

// The cut keeps bytes 0 to 236 and ends right before STAPAG at offset 237. Without TVR_FLAG_SHORT
// the length rule records DBEN910. With it the missing STAPAG records DBEN260, while a full
// version 01 block passes.
TEST(ElenaDben, StapagByLength) {
  // A version 02 block cut before STAPAG passes the length rule under
  // RecordFlags 1 and lacks STAPAG; version 01 has none.
  const Rec cut = Rec(v02()).resize(237);
  EXPECT_EQ(dben(cut, {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBEN260"}));
  EXPECT_EQ(dben(cut).codes, Codes({"DBEN910"}));
  EXPECT_EQ(dben(elena_dben(1), {.version = 1, .flags = TVR_FLAG_SHORT}).codes, Codes());
}

// The key is 9 bytes at offset 20: five digits and four bytes that must stay blank, as "78142ABCD"
// records DBEN042. A blank key records DBEN044 in these rows unless the report is from 20111201,
// or from 20100701 with one of the listed BBNRVU beginnings. Prefix 993 and an invalid BBNRVU
// still record it.
TEST(ElenaDben, ActivityKey) {
  const Rec blank_key = with(v02(), 20, "         ");
  run_cases({
      {"empty key, BEAM N", blank_key, {}, {"DBEN044"}},
      {"five zeros, BEAM N", with(v02(), 20, "00000    "), {}, {"DBEN044"}},
      {"features not blank", with(v02(), 20, "78142ABCD"), {}, {"DBEN042"}},
      {"unknown occupation", with(v02(), 20, "00012    "), {}, {"DBEN040"}},
      {"fifth digit 9", with(v02(), 20, "78149    "), {}, {"DBEN040"}},
      // Tested before 20111201 only.
      {"empty key on 20111130", blank_key, {.date = 20111130}, {"DBEN044"}},
      {"empty key on 20111201", blank_key, {.date = 20111201}, {}},
      // From 20100701 not for the establishments whose BBNRVU begins 098,
      // 099, 980, 990, 991 or 992.
      {"BBNRVU 980 on 20100630", blank_key, {.date = 20100630, .bbnrvu_prefix = 980}, {"DBEN044"}},
      {"BBNRVU 980 on 20100701", blank_key, {.date = 20100701, .bbnrvu_prefix = 980}, {}},
      {"BBNRVU 098 on 20100701", blank_key, {.date = 20100701, .bbnrvu_prefix = 98}, {}},
      {"BBNRVU 992 on 20100701", blank_key, {.date = 20100701, .bbnrvu_prefix = 992}, {}},
      {"BBNRVU 993 on 20100701", blank_key, {.date = 20100701, .bbnrvu_prefix = 993}, {"DBEN044"}},
      {"BBNRVU not valid", blank_key, {.date = 20100701, .bbnrvu_prefix = -1}, {"DBEN044"}},
  });
}

// A block whose amounts are all 0, so that a group's rules stand alone.
Rec zero_amounts(const char* group) {
  Rec block = with(v02(), 30, group);
  // The group goes to offset 30. The ten amounts from SVBREGLF at 60 to PVE at 161 become ten
  // zeros, so no "not 0" amount rule fires.
  for (int at : {60, 70, 91, 101, 111, 121, 131, 141, 151, 161}) block.put(at, "0000000000");
  return block;
}

// The group's four digits are read as KV, RV, AV and PV, as "KVLF KV 0" with 0111 and "AVLF AV 0"
// with 1101 show. Codes follow the order the rules run, so DBEN052 comes before a PERSGR rule such
// as DBEN056 or DBEN057.
TEST(ElenaDben, ContributionGroupInOrder) {
  run_cases({
      // Not four digits: DBEN050 alone, and the amount rules see no digit.
      {"not digits", with(v02(), 30, "1X11"), {}, {"DBEN050"}},
      {"not 0000 with PERSGR 190", zero_amounts("1111"), {.persgr = 190}, {"DBEN048", "DBEN052"}},
      {"0000 with PERSGR 190", zero_amounts("0000"), {.persgr = 190}, {}},
      {"not 0000 with BEAM J", zero_amounts("1111"), {.beam_j = true}, {"DBEN048"}},
      {"no valid group", zero_amounts("7111"), {}, {"DBEN051", "DBEN052"}},
      // RV 5 only with PERSGR 109 (then the PERSGR 109 rule follows).
      {"1511 with PERSGR 101", zero_amounts("1511"), {.persgr = 101}, {"DBEN052", "DBEN056"}},
      {"1511 with PERSGR 109", zero_amounts("1511"), {.persgr = 109}, {}},
      {"1531 with PERSGR 109", zero_amounts("1531"), {.persgr = 109}, {"DBEN051", "DBEN052", "DBEN058"}},
      {"RV 2 with PERSGR 101", zero_amounts("1211"), {.persgr = 101}, {"DBEN054"}},
      {"PERSGR 108 fits", zero_amounts("0100"), {.persgr = 108}, {}},
      {"PERSGR 108 AV 1 with RV 1", zero_amounts("1111"), {.persgr = 108}, {"DBEN052", "DBEN057"}},
      {"PERSGR 108 RV 2 is no DBEN054", zero_amounts("0200"), {.persgr = 108}, {}},
      {"PERSGR 110 not 0000", zero_amounts("0100"), {.persgr = 110}, {"DBEN052", "DBEN055"}},
      {"PERSGR 116 fits", zero_amounts("0100"), {.persgr = 116}, {}},
      {"PERSGR 116 KV 1", zero_amounts("1100"), {.persgr = 116}, {"DBEN052", "DBEN059"}},
      {"PERSGR 119 RV 3", zero_amounts("0300"), {.persgr = 119}, {}},
      {"PERSGR 119 RV 1", zero_amounts("0100"), {.persgr = 119}, {"DBEN052", "DBEN060"}},
      // The fit to the PERSGR is not judged in a cancellation.
      {"1511 with PERSGR 101 cancelled", zero_amounts("1511"), {.date = 20100901, .persgr = 101, .cancellation = true},
       {"DBEN056"}},
  });
}

TEST(ElenaDben, AmountsNotZero) {
  const Rec some = zero_amounts("1111");
  // A nonzero ten-digit amount, put into one field at a time.
  const std::string amount = "0000001000";
  run_cases({
      {"amounts not numeric",
       [] {
         Rec b = v02();
         // Every amount except PVE gets an "X" in its ninth digit and records its own not-numeric
         // code; PVE is tested in the next row.
         for (int at : {60, 70, 91, 101, 111, 121, 131, 141, 151}) b.put(at, "00000000X0");
         return b;
       }(),
       {},
       {"DBEN090", "DBEN100", "DBEN130", "DBEN140", "DBEN150", "DBEN160", "DBEN170", "DBEN180", "DBEN190"}},
      {"PVE not numeric", with(v02(), 161, "X"), {}, {"DBEN194"}},
      {"every amount with BEAM J",
       [&] {
         // With group 0000 no group rule fires, so under BEAM J each nonzero amount records only
         // its own "not 0" code.
         Rec b = zero_amounts("0000");
         for (int at : {60, 70, 91, 101, 111, 121, 131, 141, 151}) b.put(at, amount);
         return b;
       }(),
       {.beam_j = true},
       {"DBEN092", "DBEN102", "DBEN132", "DBEN134", "DBEN142", "DBEN152", "DBEN162", "DBEN172", "DBEN174"}},
      {"PVE with BEAM J", with(zero_amounts("0000"), 161, amount), {.beam_j = true}, {"DBEN196"}},
      // SVBREGLF with AV 0: refused before 20100701 and after 20100913.
      {"SVBREGLF AV 0 on 20110315", with(zero_amounts("1101"), 60, amount), {}, {"DBEN092"}},
      {"SVBREGLF AV 0 on 20100630", with(zero_amounts("1101"), 60, amount), {.date = 20100630}, {"DBEN092"}},
      {"SVBREGLF AV 0 on 20100701", with(zero_amounts("1101"), 60, amount), {.date = 20100701}, {}},
      {"SVBREGLF AV 0 on 20100913", with(zero_amounts("1101"), 60, amount), {.date = 20100913}, {}},
      {"SVBREGLF AV 0 on 20100914", with(zero_amounts("1101"), 60, amount), {.date = 20100914}, {"DBEN092"}},
      // SVBREGE with AV 0: before 20100701 and from 20100914 to 20101130.
      {"SVBREGE AV 0 on 20100630", with(zero_amounts("1101"), 70, amount), {.date = 20100630}, {"DBEN102"}},
      {"SVBREGE AV 0 on 20100913", with(zero_amounts("1101"), 70, amount), {.date = 20100913}, {}},
      {"SVBREGE AV 0 on 20100914", with(zero_amounts("1101"), 70, amount), {.date = 20100914}, {"DBEN102"}},
      {"SVBREGE AV 0 on 20101130", with(zero_amounts("1101"), 70, amount), {.date = 20101130}, {"DBEN102"}},
      {"SVBREGE AV 0 on 20101201", with(zero_amounts("1101"), 70, amount), {.date = 20101201}, {}},
      {"KVLF KV 0", with(zero_amounts("0111"), 91, amount), {}, {"DBEN134"}},
      {"KVLF KV 1", with(some, 91, amount), {}, {}},
      {"AVLF AV 0", with(zero_amounts("1101"), 131, amount), {}, {"DBEN174"}},
      {"AVE AV 0 on 20100630", with(zero_amounts("1101"), 141, amount), {.date = 20100630}, {"DBEN184"}},
      {"AVE AV 0 on 20100701", with(zero_amounts("1101"), 141, amount), {.date = 20100701}, {}},
      {"PVLF PV 0", with(zero_amounts("1110"), 151, amount), {}, {"DBEN193"}},
      {"PVE PV 0 on 20100630", with(zero_amounts("1110"), 161, amount), {.date = 20100630}, {"DBEN197"}},
      {"PVE PV 0 on 20100701", with(zero_amounts("1110"), 161, amount), {.date = 20100701}, {}},
      // A group that is no four digits gives no digit to judge by.
      {"AVLF with no group", with(zero_amounts("11X1"), 131, amount), {}, {"DBEN050"}},
  });
}

}  // namespace
}  // namespace tvr::testkit
