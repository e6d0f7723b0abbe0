// DXAV never reads past the given length: valid records, and records whose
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
      const int count = tvr_dtval_a1_dxav(1, flags, bytes.get(), &length, errors, 0, nullptr, date);
      ASSERT_GE(count, 0) << cut << " " << flags;
      ASSERT_LE(count, 9) << cut << " " << flags;
      ASSERT_GE(length, 2459) << cut << " " << flags;
    }
  }
}

TEST(A1DxavSweep, ValidRecordsCutAtEveryLength) {
  sweep(a1_dxav("010100"), kA1Date);
  sweep(a1_dxav("010200"), kDxavDate0102);
  sweep(a1_dxav("010100", kDxavAllGroups), kA1Date);
}

TEST(A1DxavSweep, RefusedAndOverlongCountsCutAtEveryLength) {
  const Rec full = a1_dxav("010100", kDxavAllGroups);
  const DxavOffsets o = dxav_offsets(kDxavAllGroups);
  for (const int offset : {336, o.contact_count, o.earlier - 1, o.place_count, o.contact_person - 1}) {
    SCOPED_TRACE(offset);
    sweep(with(full, offset, "9"), kA1Date);
  }
  // Counts that announce groups the record does not hold.
  const DxavOffsets b = dxav_offsets();
  Rec announcing = a1_dxav("010100");
  announcing.put(336, "2").put(b.contact_count, "1").put(b.earlier - 1, "4").put(b.place_count, "3");
  announcing.put(b.contact_person - 1, "1");
  sweep(announcing, kA1Date);
}

}  // namespace
}  // namespace tvr::testkit
