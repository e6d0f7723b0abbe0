// The runners of the XML check over messages built by hand: which check each
// record goes to, the identification its errors carry, the records counted
// for the trailer, and the end of the run when the handle is full.
#include "xml/check_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "certificates/rvbea/rvbea_records.h"
#include "support/record_kit.h"
#include "xml/check_kit.h"
#include "xml/message.h"

namespace tvr::xml {
namespace {

using testkit::entries;
using testkit::Entry;
using testkit::frame_id;
using testkit::make_handle;
using testkit::XmlHandle;
using tvr::testkit::a1_dxa1_nine_errors;
using tvr::testkit::a1_dxaa;
using tvr::testkit::a1_dxab;
using tvr::testkit::a1_dxab_nine_errors;
using tvr::testkit::a1_dxav_nine_errors;
using tvr::testkit::a1_dxko;
using tvr::testkit::a1_ncsx;
using tvr::testkit::a1_vosx;
using tvr::testkit::Rec;
using tvr::testkit::rvbea_dxar;
using tvr::testkit::rvbea_dxeb;
using tvr::testkit::rvbea_dxko;
using tvr::testkit::rvbea_dxrr;
using tvr::testkit::rvbea_ncsx;
using tvr::testkit::rvbea_vosx;
using tvr::testkit::with;

constexpr const char* kDate = "20190615120000";  // the A1 and RV-BEA records' processing date

// The record's bytes are copied into a new malloc buffer with a NUL behind them, and size counts
// the bytes without the NUL. The buffer is stored in the returned XmlRecord and is not freed here.
XmlRecord record_of(const Rec& rec) {
  XmlRecord record;
  record.size = rec.size();
  record.text = static_cast<char*>(std::malloc(static_cast<std::size_t>(rec.size()) + 1));
  std::memcpy(record.text, rec.data(), static_cast<std::size_t>(rec.size()));
  record.text[rec.size()] = '\0';
  return record;
}

// This deleter lets a unique_ptr release a message built here through free_xml_message.
struct MessageDeleter {
  void operator()(XmlMessage* message) const noexcept { free_xml_message(message); }
};
using Message = std::unique_ptr<XmlMessage, MessageDeleter>;

// A message of these records; no DXKO when dxko is empty.
Message message_of(const Rec& vosx, const Rec& dxko, const std::vector<Rec>& data, const Rec& ncsx) {
  // The header and trailer are always set, the DXKO only when it has a size, and the data records
  // are appended in the order given.
  Message message(new_xml_message());
  message->vosx = record_of(vosx);
  if (dxko.size() > 0) message->dxko = record_of(dxko);
  for (const Rec& rec : data) append_record_node(message.get())->record = record_of(rec);
  message->ncsx = record_of(ncsx);
  return message;
}

using Runner = void (*)(XmlCheckHandle*, const XmlMessage*, int, const char*);

// A fresh handle is made with the given error capacity and hint capacity 0, and the runner is
// called with flags 0 and kDate. Every entry that the handle's error_count reports is then read
// back.
std::vector<Entry> run(Runner runner, const XmlMessage& message, int capacity = 100) {
  XmlHandle handle = make_handle(capacity);
  runner(handle.get(), &message, 0, kDate);
  return entries(handle.get(), handle->error_count);
}

// These are the 32 bytes from offset, the width of the record identification in each entry.
std::string id_at(const Rec& rec, int offset) { return rec.at(offset, 32); }

// The entries of the data records alone (the frame records' set apart).
std::vector<Entry> data_entries(const std::vector<Entry>& all) {
  // Frame records are identified by their identifier and 28 blanks, so entries bearing any of the
  // three frame ids are left out.
  std::vector<Entry> out;
  for (const Entry& e : all) {
    if (e.record_id != frame_id("VOSX") && e.record_id != frame_id("DXKO") && e.record_id != frame_id("NCSX"))
      out.push_back(e);
  }
  return out;
}

TEST(XmlCheckRunners, EachDataRecordGoesToItsCheckWithItsOwnIdentification) {
  const Rec dxa1 = a1_dxa1_nine_errors();
  const Rec dxav = a1_dxav_nine_errors();
  const Rec dxab = a1_dxab_nine_errors();
  // The same six bytes written from offset 4 make each record yield errors, because the loop
  // requires at least one data entry per case.
  const Rec dxaa = with(a1_dxaa(), 4, "019999");
  const Rec dxrr = with(rvbea_dxrr(), 4, "019999");
  const Rec dxar = with(rvbea_dxar(), 4, "019999");
  const Rec dxeb = with(rvbea_dxeb(), 4, "019999");
  struct Case {
    const char* what;
    const char* marker;  // the Verfahrensmerkmal that picks the procedure
    Rec record;
    std::string check;  // the identifier the error codes begin with
    std::string id;
  };
  // The identification comes from each record's own layout: offset 75 for DXA1 and DXAV, 60 for
  // DXAB and DXAA, and 10 for the RV-BEA records. A record sent to another procedure's check keeps
  // its own offset.
  const std::vector<Case> cases = {
      {"A1: DXA1", "A1A", dxa1, "DXA1", id_at(dxa1, 75)},
      {"A1: DXAV", "A1S", dxav, "DXAV", id_at(dxav, 75)},
      {"A1: DXAB", "A1A", dxab, "DXAB", id_at(dxab, 60)},
      {"A1: DXAA", "A1A", dxaa, "DXAA", id_at(dxaa, 60)},
      {"A1: a DXRR goes to the DXAA check, identified as a DXRR", "A1A", dxrr, "DXAA", id_at(dxrr, 10)},
      {"RV-BEA: DXRR", "ARV", dxrr, "DXRR", id_at(dxrr, 10)},
      {"RV-BEA: DXAR", "RVA", dxar, "DXAR", id_at(dxar, 10)},
      {"RV-BEA: DXEB", "ARV", dxeb, "DXEB", id_at(dxeb, 10)},
      {"RVA over an answer: the DXAB goes to the DXEB check, identified as a DXAB", "RVA", dxab, "DXEB",
       id_at(dxab, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The marker goes to offset 10 of the A1 header, there is no DXKO, and the trailer counts one
    // record.
    const Message message = message_of(with(a1_vosx(), 10, c.marker), Rec(), {c.record}, a1_ncsx("000001"));
    XmlHandle handle = make_handle(100);
    char text[TVR_XML_MESSAGE_LEN] = "";
    // Dispatch must answer 0 for every marker used in these cases.
    ASSERT_EQ(dispatch_by_vfmm(handle.get(), message.get(), 0, kDate, text), 0);
    const std::vector<Entry> found = data_entries(entries(handle.get(), handle->error_count));
    ASSERT_FALSE(found.empty());
    for (const Entry& e : found) {
      EXPECT_EQ(e.code.substr(0, 4), c.check) << e.dbfe;
      EXPECT_EQ(e.record_id, c.id);
    }
  }
}

TEST(XmlCheckRunners, FrameRecordsAndProcessingResultsAreCountedNotChecked) {
  // These two 40-byte results hold only their first ten bytes and must yield no entries of their
  // own.
  const Rec dxvd = Rec(40).put(0, "DXVD010000");
  const Rec dxve = Rec(40).put(0, "DXVE010000");
  {
    SCOPED_TRACE("A1: DXKO, two results and an answer make four records");
    const Rec dxko = with(a1_dxko(), 0, "DSKO");
    // The change at offset 15 yields VOSXv15, the DSKO identifier yields DXKOP10, and the X at
    // trailer offset 16 yields an NCSX error. The trailer's 000004 matches the four records.
    const Message message = message_of(with(a1_vosx(), 15, "12345672"), dxko, {dxvd, a1_dxab(), dxve},
                                       with(a1_ncsx("000004"), 16, "X"));
    // Exactly three entries are allowed, one per frame record and none from the two results or the
    // answer.
    const std::vector<Entry> found = run(run_a1_checks, *message);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].code, "VOSXv15");
    EXPECT_EQ(found[0].record_id, frame_id("VOSX"));
    EXPECT_EQ(found[1].code, "DXKOP10");
    EXPECT_EQ(found[1].record_id, frame_id("DXKO"));
    EXPECT_EQ(found[2].code.substr(0, 4), "NCSX");
    EXPECT_EQ(found[2].record_id, frame_id("NCSX"));
  }
  {
    SCOPED_TRACE("RV-BEA: a processing result alone, the trailer counting it");
    // A lone DXVE against a trailer of 000001 gives no entries, so the result counts as one
    // record.
    const Message message = message_of(rvbea_vosx("RVA", "66667777", "12345671"), Rec(), {dxve}, rvbea_ncsx("000001"));
    EXPECT_TRUE(run(run_rvbea_checks, *message).empty());
    // Adding a DXKO makes two records against a trailer of 000001, and the trailer's entry is the
    // only one.
    const Message miscounted =
        message_of(rvbea_vosx("RVA", "66667777", "12345671"), rvbea_dxko(), {dxvd}, rvbea_ncsx("000001"));
    const std::vector<Entry> found = run(run_rvbea_checks, *miscounted);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].record_id, frame_id("NCSX"));
  }
}

TEST(XmlCheckRunners, AFullHandleEndsTheRun) {
  // Two VOSX errors (sender refused, receiver's check digit), two DXKO errors
  // (KENNUNG, PROD-ID), then an answer with nine errors and a miscounted trailer.
  const Message message =
      message_of(with(with(a1_vosx(), 30, "A1234567"), 15, "12345672"), with(with(a1_dxko(), 0, "DSKO"), 12, " "),
                 {a1_dxab_nine_errors()}, a1_ncsx("000009"));
  // With capacity 100 all 14 errors fit: 2 + 2 + 9 + 1.
  const std::vector<Entry> all = run(run_a1_checks, *message);
  ASSERT_EQ(all.size(), 2u + 2u + 9u + 1u);
  EXPECT_EQ(all[0].code, "VOSXv15");
  EXPECT_EQ(all[1].code, "VOSXv21");
  EXPECT_EQ(all[2].code, "DXKOP10");
  EXPECT_EQ(all[3].code, "DXKOv80");

  // Capacity 3 keeps the first three errors of the full run byte for byte, so the run stops at the
  // limit without reordering or skipping.
  const std::vector<Entry> three = run(run_a1_checks, *message, 3);
  ASSERT_EQ(three.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(three[static_cast<std::size_t>(i)].dbfe, all[static_cast<std::size_t>(i)].dbfe);

  // A handle already full adds nothing, whatever the message.
  XmlHandle handle = make_handle(3);
  // The first run fills the three slots, so the second adds nothing and the third entry stays
  // DXKOP10.
  run_a1_checks(handle.get(), message.get(), 0, kDate);
  run_a1_checks(handle.get(), message.get(), 0, kDate);
  EXPECT_EQ(handle->error_count, 3);
  EXPECT_EQ(entries(handle.get(), 3)[2].code, "DXKOP10");
}

TEST(XmlCheckRunners, DispatchByTheProcedureMarker) {
  struct Case {
    const char* marker;
    int result;
    std::string first_code;  // the header check that ran: the A1 one refuses RV-BEA markers
  };
  const std::vector<Case> cases = {
      {"ARV", 0, ""}, {"RVA", 0, "VOSXv15"}, {"A1A", 0, ""}, {"A1S", 0, ""}, {"A1X", -1, ""}, {"BEA", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    // An ARV header of the employer: valid for RV-BEA's "ARV" and for A1.
    const Message message = message_of(with(rvbea_vosx(), 10, c.marker), Rec(), {}, a1_ncsx("000000"));
    XmlHandle handle = make_handle(20);
    char text[TVR_XML_MESSAGE_LEN] = "";
    // A1X and BEA answer -1 with the marker message and leave the handle empty, while the other
    // markers answer 0.
    EXPECT_EQ(dispatch_by_vfmm(handle.get(), message.get(), 0, kDate, text), c.result);
    EXPECT_STREQ(text, c.result == 0 ? "" : "Ungueltiges Verfahrensmerkmal!");
    const std::vector<Entry> found = entries(handle.get(), handle->error_count);
    if (c.first_code.empty()) {
      // The text after << is built only when the expectation fails, which means found is not
      // empty, so front() is never called on an empty vector.
      EXPECT_TRUE(found.empty()) << found.front().dbfe;
    } else {
      ASSERT_FALSE(found.empty());
      EXPECT_EQ(found[0].code, c.first_code);
    }
  }
}

}  // namespace
}  // namespace tvr::xml
