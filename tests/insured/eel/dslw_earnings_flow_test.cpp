// The earnings context through the export: what DBAE gives changes what
// DBZA, DBZE, DBFZ and DBAW record, a record without DBAE leaves them the
// context of no DBAE, DBZA's period starts reach DBAW, and DBAL's
// AE-VERGLEICHNETTO and MM-KUG reach DBAE.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_records.h"

namespace tvr::testkit {
namespace {

// Where the block with the identifier starts in the record.
int block_at(const Rec& rec, const char* id) {
  const std::size_t at = rec.str().find(id, 98);
  EXPECT_NE(at, std::string::npos) << id;
  return static_cast<int>(at);
}

// The record with `text` put at `offset` inside its block `id`.
Rec in_block(const Rec& rec, const char* id, int offset, const char* text) {
  return with(rec, block_at(rec, id) + offset, text);
}

// The record with the block `id` of `length` bytes taken out.
Rec without_block(const Rec& rec, const char* id, int length) {
  const int at = block_at(rec, id);
  return Rec(rec.str().substr(0, static_cast<std::size_t>(at)) + rec.str().substr(static_cast<std::size_t>(at + length)));
}

TEST(EelDslwEarningsFlow, DbaeReachesTheLaterBlocks) {
  // Version 05: DBAE's second period starts a day later than DBZA's, DBFZ's
  // and DBUN's tax-free period.
  EXPECT_EQ(dslw_wordings(in_block(dslw_v05(21), "DBAE", 85, "20100902"), 1, kEelV05Date),
            Codes({"DBZA072", "DBFZ051", "DBUN081"}));
  // Version 06: DBAE's first period starts a day later than DBZA's and DBAW's.
  EXPECT_EQ(dslw_wordings(in_block(dslw_v06(21), "DBAE", 28, "20131002"), 1, kEelV06Date),
            Codes({"DBZA042", "DBAW021"}));
  // Version 06: it ends a day earlier than DBZE's.
  EXPECT_EQ(dslw_wordings(in_block(dslw_v06(23), "DBAE", 36, "20131030"), 1, kEelV06Date), Codes({"DBZE052"}));
  // Version 07: DBZE counts days of a second period that DBAE does not have.
  EXPECT_EQ(dslw_wordings(in_block(dslw_v07_gd23(), "DBZE", 7, "05"), 1, kEelV07Date), Codes({"DBZE094"}));
}

// Without DBAE the later blocks read the context of no DBAE: present 0, the
// dates -1 (no date equals them, and no rule on a period of DBAE applies).
TEST(EelDslwEarningsFlow, RecordWithoutDbae) {
  Rec v05 = without_block(dslw_v05(21), "DBAE", 181).put(248, "N");
  EXPECT_EQ(dslw_wordings(v05, 1, kEelV05Date),
            Codes({"DSLW232", "DBFZ021", "DBFZ031", "DBFZ051", "DBFZ061", "DBFZ081", "DBFZ091"}));
  Rec v07 = in_block(without_block(dslw_v07_gd23(), "DBAE", 173).put(190, "N"), "DBZE", 7, "05");
  EXPECT_EQ(dslw_wordings(v07, 1, kEelV07Date), Codes({"DSLW242_"}));
}

// DBZA's AZBEGINN-2 reaches DBAW: days of a second period with ENTGART 1 need
// a second working-time period.
TEST(EelDslwEarningsFlow, DbzaReachesDbaw) {
  for (const int version : {8, 9}) {
    SCOPED_TRACE(version);
    const char* date = version == 8 ? kEelV08Date : kEelDate;
    const Rec days = in_block(dslw_v08_gd21(version), "DBAW", 6, "03");
    EXPECT_EQ(dslw_wordings(days, 1, date), Codes({"DBAW072"}));
    EXPECT_EQ(dslw_wordings(in_block(days, "DBZA", 18, "201509012015093016000"), 1, date), Codes());
  }
}

// DBAL hands AE-VERGLEICHNETTO and MM-KUG to DBAE (DBAL's own codes left
// aside).
TEST(EelDslwEarningsFlow, DbalReachesDbae) {
  const auto dbae_codes = [](const Rec& rec, const char* date) {
    return only(dslw_wordings(rec, 1, date), {"DBAE041", "DBAE042", "DBAE071", "DBAE072", "DBAE082", "DBAE083"});
  };
  // AE-VERGLEICHNETTO "J" asks for WAEHREEL-BRUTTO (versions 05 to 08).
  EXPECT_EQ(dbae_codes(in_block(dslw_v05(11), "DBAL", 28, "J"), kEelV05Date), Codes({"DBAE042"}));
  EXPECT_EQ(dbae_codes(in_block(dslw_v07_gd11(), "DBAL", 21, "J"), kEelV07Date), Codes({"DBAE042"}));
  EXPECT_EQ(dbae_codes(in_block(dslw_v08_gd11(8), "DBAL", 21, "J"), kEelV08Date), Codes({"DBAE042"}));
  // MM-KUG 3 wants no BRUTTO-1 and NETTO-1 (from version 06).
  EXPECT_EQ(dbae_codes(in_block(dslw_v06(11), "DBAL", 57, "3"), kEelV06Date), Codes({"DBAE072", "DBAE083"}));
  EXPECT_EQ(dbae_codes(in_block(dslw_v08_gd11(9), "DBAL", 41, "3"), kEelDate), Codes({"DBAE072", "DBAE083"}));
  // MM-KUG 1 wants them; with them the record passes.
  EXPECT_EQ(dbae_codes(in_block(dslw_v07_gd11(), "DBAL", 50, "1"), kEelV07Date), Codes());
  EXPECT_EQ(dbae_codes(in_block(in_block(dslw_v07_gd11(), "DBAL", 50, "1"), "DBAE", 44, "0000000000000000"),
                       kEelV07Date),
            Codes({"DBAE071", "DBAE082"}));
}

}  // namespace
}  // namespace tvr::testkit
