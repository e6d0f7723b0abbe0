/*
 * Exercises the check handle: tvr_dtval_init allocates it with charset, flags, a timestamp cut to
 * 16 characters and error and hint lists of given capacities, and reports failure through a
 * caller's message buffer. tvr_dtval_get_error and tvr_dtval_get_hint read entries by 1-based
 * index up to the capacity, returning 10 when out of range and 6 for a null handle or output.
 * append_errors_to_handle copies a CheckState into the next free entries until the list is full.
 * tvr_dtval_clear resets lists and settings, and tvr_dtval_cleanup frees the handle.
 */
#include "core/handle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace tvr {
namespace {

// Three texts followed by a null terminator, with a table count of 3; the underscore in TSTH003_X
// shows how a code suffix is rendered.
constexpr const char* kTexts[] = {"TSTH001 Erster Fehler", "TSTH002",
                                  "TSTH003_X Dritter Fehler mit Zusatz", nullptr};
constexpr MessageTable kTable{kTexts, 3};

// Ties every handle from make() to tvr_dtval_cleanup, so a failing ASSERT still frees it.
struct HandleDeleter {
  void operator()(CheckHandle* h) const { tvr_dtval_cleanup(h); }
};
using HandlePtr = std::unique_ptr<CheckHandle, HandleDeleter>;

HandlePtr make(int errors, int hints, const char* ts = "20190101120000") {
  // Prefilled with "garbage" so the following STREQ proves that a successful init empties the
  // message.
  char message[TVR_INIT_MESSAGE_LEN] = "garbage";
  HandlePtr h(tvr_dtval_init(1, 2, ts, errors, hints, message));
  EXPECT_STREQ(message, "");
  return h;
}

TEST(HandleInit, StoresSettingsAndCapacities) {
  HandlePtr h = make(5, 2);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->charset, 1);
  EXPECT_EQ(h->flags, 2);
  EXPECT_STREQ(h->timestamp, "20190101120000");
  EXPECT_EQ(h->record_number, 1);
  EXPECT_EQ(h->error_capacity, 5);
  EXPECT_EQ(h->errors_used, 0);
  EXPECT_EQ(h->hint_capacity, 2);
  EXPECT_NE(h->hints, nullptr);
}

TEST(HandleInit, CapacityRules) {
  HandlePtr zero = make(0, 0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->error_capacity, 1);  // 0 is taken as 1
  EXPECT_EQ(zero->hints, nullptr);
  char out[TVR_HANDLE_HINT_LEN];
  // A capacity of 0 still gets one error slot, but no hint list is allocated, so every hint index,
  // 0 through 2, is refused with 10.
  for (unsigned i : {0u, 1u, 2u}) EXPECT_EQ(tvr_dtval_get_hint(zero.get(), i, out, nullptr, nullptr), 10);

  HandlePtr negative_hints = make(1, -4);  // counts as 0
  ASSERT_TRUE(negative_hints);
  EXPECT_EQ(negative_hints->hint_capacity, 0);
  // Clearing a handle without hints must not touch the missing list; reads afterwards are still
  // refused.
  tvr_dtval_clear(negative_hints.get(), 1, 0, nullptr);
  EXPECT_EQ(tvr_dtval_get_hint(negative_hints.get(), 1, out, nullptr, nullptr), 10);
}

TEST(HandleInit, NegativeErrorCapacityIsRefusedLikeExhaustedMemory) {
  char message[TVR_INIT_MESSAGE_LEN];
  EXPECT_EQ(tvr_dtval_init(1, 0, nullptr, -1, 0, message), nullptr);
  EXPECT_STREQ(message, "Nicht genuegend Arbeitsspeicher.");
}

TEST(HandleInit, HugeCapacityRunsOutOfMemoryCleanly) {
  char message[TVR_INIT_MESSAGE_LEN];
  // 2^31-1 entries of 85 bytes cannot be had here; nothing stays allocated.
  CheckHandle* h = tvr_dtval_init(1, 0, nullptr, 1, 0x7fffffff, message);
  if (h) {
    tvr_dtval_cleanup(h);  // a machine that really has the memory
    GTEST_SKIP();
  }
  EXPECT_STREQ(message, "Nicht genuegend Arbeitsspeicher.");
}

TEST(HandleInit, NullMessageReturnsNull) {
  EXPECT_EQ(tvr_dtval_init(1, 0, nullptr, 5, 5, nullptr), nullptr);
}

TEST(HandleInit, TimestampCutToSixteen) {
  HandlePtr h = make(1, 0, "20190101120000ABCDEF");
  EXPECT_STREQ(h->timestamp, "20190101120000AB");
  HandlePtr none = make(1, 0, nullptr);
  EXPECT_STREQ(none->timestamp, "");
  // An empty stored timestamp makes handle_timestamp return null.
  EXPECT_EQ(handle_timestamp(*none), nullptr);
}

TEST(HandleGetError, IndexAgainstCapacityNotCount) {
  HandlePtr h = make(3, 0);
  char out[TVR_HANDLE_BLOCK_LEN];
  int value = -1, record = -1;
  EXPECT_EQ(tvr_dtval_get_error(h.get(), 0, out, &value, &record), 10);
  // Indices run from 1 to error_capacity (here 3); both 0 and 4 are refused.
  EXPECT_EQ(tvr_dtval_get_error(h.get(), 4, out, &value, &record), 10);
  // 0xFFFFFFFF is refused as well and does not wrap round to a valid index.
  EXPECT_EQ(tvr_dtval_get_error(h.get(), 0xFFFFFFFFu, out, &value, &record), 10);
  std::memset(out, 'x', sizeof out);
  // Index 3 is within capacity though errors_used is 0, so it reads back as an all-zero block with
  // value and record 0.
  EXPECT_EQ(tvr_dtval_get_error(h.get(), 3, out, &value, &record), 0);  // unused entry: zeros
  EXPECT_EQ(std::string(out, sizeof out), std::string(TVR_HANDLE_BLOCK_LEN, '\0'));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(tvr_dtval_get_error(nullptr, 1, out, nullptr, nullptr), 6);
  EXPECT_EQ(tvr_dtval_get_error(h.get(), 1, nullptr, nullptr, nullptr), 6);
  EXPECT_EQ(tvr_dtval_get_hint(nullptr, 1, out, nullptr, nullptr), 6);
}

TEST(HandleAppend, FillsEntriesAndDropsBeyondCapacity) {
  HandlePtr h = make(2, 0);
  h->record_number = 4;
  CheckState st{};
  record_error_value(st, 0, 11);
  record_error(st, 2);
  record_error(st, 1);
  // With capacity 2, errors 0 and 2 are stored and error 1 is dropped. Each entry takes the value
  // recorded beside its error (11 for the first) and the handle's record_number at the time of the
  // append (4).
  append_errors_to_handle(st, h.get(), kTable);
  EXPECT_EQ(h->errors_used, 2);
  char out[TVR_HANDLE_BLOCK_LEN];
  int value = 0, record = 0;
  ASSERT_EQ(tvr_dtval_get_error(h.get(), 1, out, &value, &record), 0);
  // "DBFE" + 21 characters of text + 51 blanks gives the 76 characters of an entry.
  EXPECT_EQ(std::string(out), "DBFETSTH001 Erster Fehler" + std::string(51, ' '));
  EXPECT_EQ(value, 11);
  EXPECT_EQ(record, 4);
  ASSERT_EQ(tvr_dtval_get_error(h.get(), 2, out, &value, &record), 0);
  EXPECT_EQ(std::string(out).substr(0, 25), "DBFETSTH003 X Dritter Feh");
  EXPECT_EQ(std::strlen(out), 76u);
  EXPECT_EQ(value, 0);
  // The list keeps its first entries when full.
  append_errors_to_handle(st, h.get(), kTable);
  EXPECT_EQ(h->errors_used, 2);
}

TEST(HandleClear, ResetsListsAndSettings) {
  HandlePtr h = make(2, 1);
  CheckState st{};
  record_error(st, 0);
  append_errors_to_handle(st, h.get(), kTable);
  h->record_number = 9;
  h->hints[0].first = 5;
  // Passing a null timestamp empties the stored one; the capacity stays 2 while the used count,
  // the entries and the hints return to zero and record_number to 1.
  tvr_dtval_clear(h.get(), 2, 8, nullptr);
  EXPECT_EQ(h->charset, 2);
  EXPECT_EQ(h->flags, 8);
  EXPECT_STREQ(h->timestamp, "");  // its checks now take the local clock
  EXPECT_EQ(h->record_number, 1);
  EXPECT_EQ(h->errors_used, 0);
  EXPECT_EQ(h->error_capacity, 2);
  EXPECT_EQ(h->hints[0].first, 0);
  char out[TVR_HANDLE_BLOCK_LEN];
  ASSERT_EQ(tvr_dtval_get_error(h.get(), 1, out, nullptr, nullptr), 0);
  EXPECT_EQ(out[0], '\0');
  tvr_dtval_clear(h.get(), 1, 0, "2019010112000099999");
  // The 19-character stamp is cut to its first 16.
  EXPECT_STREQ(h->timestamp, "2019010112000099");
  tvr_dtval_clear(nullptr, 1, 0, nullptr);  // ignored
  tvr_dtval_cleanup(nullptr);               // ignored
}

}  // namespace
}  // namespace tvr
