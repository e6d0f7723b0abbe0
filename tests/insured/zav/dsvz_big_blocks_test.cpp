// The DBZK and DBKZ through the DSVZ's export: at each processing date where
// their rules change, each block variant records through the export what the
// block check records when called with the values the DSVZ hands it (the
// creation date, MMAN, the KVNR and VSNR states, AZVU, BBNRKK, the version).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"
#include "insured/zav/zav_records.h"
#include "support/record_kit.h"

namespace tvr::zav {
namespace {

using testkit::Codes;
using testkit::Rec;

// The processing dates where the blocks' rules change, and one on either side.
constexpr int kDates[] = {20100630, 20100701, 20111231, 20120101, 20120701, 20130101, 20161231, 20170101};

std::string timestamp(int date) { return std::to_string(date) + "120000"; }

// The codes of one block (its own and the DSVZ codes it records).
Codes block_codes(const Codes& codes, const char* block) {
  Codes out;
  for (const std::string& c : codes)
    if (c.rfind(block, 0) == 0 || c == "DSVZ321" || c == "DSVZ400" || c == "DSVZ150") out.push_back(c);
  return out;
}

// A fixed part valid in its window on `date`: version 01 up to 20160331,
// else 02; created on the processing date.
Rec fixed_part(int date, int kind, const char* markers, const char* gd) {
  const bool v01 = date <= 20160331;
  Rec r = v01 ? Rec(testkit::zav_dsvz_v01()).resize(190) : Rec(testkit::zav_dsvz_v02()).resize(237);
  r.put(41, std::to_string(date)).put(165, gd).put(v01 ? 170 : 217, markers);
  if (kind == 6) r.put(9, "47110002").put(24, "12345671");
  return r;
}

TEST(ZavDsvzBigBlocks, DbzkThroughTheExport) {
  const Rec variants[] = {
      testkit::zav_dbzk(),
      Rec(testkit::zav_dbzk()).put(4, "J"),                 // a cancellation
      Rec(testkit::zav_dbzk()).put(15, "20100230"),         // VBEN no valid date
      Rec(testkit::zav_dbzk()).put(63, "999999999999"),     // KAPBETR above 2^31
      Rec(testkit::zav_dbzk()).put(5, "5").put(7, "20160201"),
  };
  for (const int date : kDates) {
    for (const Rec& dbzk : variants) {
      SCOPED_TRACE(std::to_string(date) + " " + dbzk.str().substr(0, 40));
      const Rec record =
          fixed_part(date, 32, "JJJNJN", "01").append(dbzk).append(testkit::zav_dbna()).append(testkit::zav_dbga())
              .append(testkit::zav_dban());
      const testkit::CheckResult whole = testkit::run_zav_dsvz(record, 32, timestamp(date).c_str());
      const int kvnr = date < kJul2012 ? kKvnrBlank : kKvnrNotExamined;
      const int vsnr = date < kJan2012 ? kVsnrNotExamined : kVsnrGiven;
      int mark = kNoCancellationMark;
      const testkit::CheckResult alone = testkit::run_block_with(
          [&](CheckState& st) {
            return check_zav_dbzk(st, dbzk.data(), dbzk.size(), date, 1, date, kvnr, &mark, vsnr,
                                  "RENTE-2016-00001    ");
          },
          kMessages);
      EXPECT_EQ(block_codes(whole.codes, "DBZK"), alone.codes);
    }
  }
}

TEST(ZavDsvzBigBlocks, DbkzThroughTheExport) {
  const Rec variants[] = {
      testkit::zav_dbkz(),
      Rec(testkit::zav_dbkz()).put(4, "J"),
      Rec(testkit::zav_dbkz()).put(5, "5"),
      Rec(testkit::zav_dbkz()).put(15, "20100230"),
      Rec(testkit::zav_dbkz()).put(31, "0000"),
      Rec(testkit::zav_dbkz()).put(5, "6").put(45, "47110002"),
  };
  for (const int date : kDates) {
    for (const Rec& dbkz : variants) {
      SCOPED_TRACE(std::to_string(date) + " " + dbkz.str());
      const Rec record = fixed_part(date, 6, "NJNJNN", "02").append(testkit::zav_dbna()).append(dbkz);
      const testkit::CheckResult whole = testkit::run_zav_dsvz(record, 6, timestamp(date).c_str());
      const int version = date <= 20160331 ? 1 : 2;
      int mark = kNoCancellationMark;
      const testkit::CheckResult alone = testkit::run_block_with(
          [&](CheckState& st) {
            return check_zav_dbkz(st, dbkz.data(), dbkz.size(), 47110002, date, version, &mark);
          },
          kMessages);
      EXPECT_EQ(block_codes(whole.codes, "DBKZ"), alone.codes);
    }
  }
}

}  // namespace
}  // namespace tvr::zav
