// DXA1 never reads past the given length: valid records, and records whose
// counts are refused or announce groups their bytes do not hold, cut at every
// length and checked with and without RecordFlags 1 and 2, each from a heap
// buffer of exactly the given length (the sanitizer build reports a read
// beyond it).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "certificates/a1/a1_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

void sweep(const Rec& record, const char* date) {
  char errors[9 * 76];
  for (int cut = 0; cut <= record.size() + 2; ++cut) {
    std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(cut > 0 ? cut : 1)]);
    std::memset(bytes.get(), ' ', static_cast<std::size_t>(cut > 0 ? cut : 1));
    std::memcpy(bytes.get(), record.data(), static_cast<std::size_t>(cut < record.size() ? cut : record.size()));
    for (int flags = 0; flags <= 3; ++flags) {
      int length = cut;
      const int count = tvr_dtval_a1_dxa1(1, flags, bytes.get(), &length, errors, 0, nullptr, date);
      ASSERT_GE(count, 0) << cut << " " << flags;
      ASSERT_LE(count, 9) << cut << " " << flags;
      ASSERT_GE(length, 1423) << cut << " " << flags;
    }
  }
}

TEST(A1Dxa1Sweep, ValidRecordsCutAtEveryLength) {
  sweep(a1_dxa1("010200"), kA1Date);
  sweep(a1_dxa1("010300"), kDxa1Date0103);
  sweep(a1_dxa1("010200", kDxa1AllGroups), kA1Date);
}

TEST(A1Dxa1Sweep, RefusedAndOverlongCountsCutAtEveryLength) {
  const Rec full = a1_dxa1("010200", kDxa1AllGroups);
  const Dxa1Offsets o = dxa1_offsets(kDxa1AllGroups);
  for (const int offset : {336, o.contact_count, o.zustaendigkeit, o.posting + 25, o.deployment + 1,
                           o.replacement + 1, o.employment + 314}) {
    SCOPED_TRACE(offset);
    sweep(with(full, offset, "9"), kA1Date);
  }
  // Counts that announce groups the record does not hold.
  const Dxa1Offsets b = dxa1_offsets();
  Rec announcing = a1_dxa1("010200");
  announcing.put(336, "2").put(b.contact_count, "1").put(b.zustaendigkeit, "2").put(b.posting + 25, "3");
  announcing.put(b.deployment, "J5").put(b.replacement + 1, "1").put(b.employment + 314, "1");
  sweep(announcing, kA1Date);
}

}  // namespace
}  // namespace tvr::testkit
