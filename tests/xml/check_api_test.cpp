// The XML check through its five exports: the handle's capacities and bounds,
// the statuses of missing arguments, unreadable files and documents that are
// no message, and whole A1 answer files checked into one handle.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "xml/check_kit.h"
#include "xml/message_kit.h"

namespace tvr::xml {
namespace {

using testkit::approval_xml;
using testkit::check_file;
using testkit::CheckOutcome;
using testkit::entries;
using testkit::Entry;
using testkit::frame_id;
using testkit::kKommunikationsdaten;
using testkit::make_handle;
using testkit::refusal_xml;
using testkit::replaced;
using testkit::RueckmeldungenXml;
using testkit::TempFolder;
using testkit::XmlHandle;

// The check writes these texts into its message buffer, and the cases below compare them byte for
// byte, so each must match the library's wording exactly.
constexpr char kCannotRead[] = "Fehler beim Einlesen der Datei!";
constexpr char kCannotParse[] = "Feher beim Parsen der Datei!";

// The Datensatz_ID of the answers of the message kit, as the record holds it.
const std::string kAnswerId = "A1-2019-000123" + std::string(18, ' ');

// Each export must test its pointer arguments before doing anything else. Every null tried here
// answers 6, and the starting contents of the message, the output pointer, both counts and the
// three reader buffers must all survive unchanged.
TEST(XmlCheckHandle, MissingArgumentsAnswer6AndWriteNothing) {
  XmlHandle handle = make_handle(2, 1);
  char message[TVR_XML_MESSAGE_LEN] = "untouched";
  XmlCheckHandle* out = reinterpret_cast<XmlCheckHandle*>(&message);  // any address: must stay
  // A null message buffer is refused even though out is valid, and the comparison after it proves
  // init left *out at its starting address.
  EXPECT_EQ(tvr_dtval_xml_init(&out, 1, 0, nullptr), 6);
  EXPECT_EQ(out, reinterpret_cast<XmlCheckHandle*>(&message));
  // The reverse case is a valid message buffer with no place for the handle, after which message
  // must still read "untouched".
  EXPECT_EQ(tvr_dtval_xml_init(nullptr, 1, 0, message), 6);

  int errors = -7, hints = -7;
  // A null message is refused even with a path that does not exist, so the arguments are tested
  // before any file access; a read failure would have answered 11.
  EXPECT_EQ(tvr_dtval_xml_check(handle.get(), "/no/such/file", 0, nullptr, &errors, &hints, nullptr), 6);
  EXPECT_EQ(tvr_dtval_xml_check(nullptr, "/no/such/file", 0, nullptr, &errors, &hints, message), 6);
  // A null path with a valid handle and message answers 6 as well, not a read status.
  EXPECT_EQ(tvr_dtval_xml_check(handle.get(), nullptr, 0, nullptr, &errors, &hints, message), 6);
  EXPECT_STREQ(message, "untouched");
  EXPECT_EQ(errors, -7);
  EXPECT_EQ(hints, -7);

  char dbfe[TVR_HANDLE_BLOCK_LEN] = "block";
  char hint[TVR_HANDLE_HINT_LEN] = "hint";
  char id[TVR_XML_RECORD_ID_LEN] = "id";
  // For both readers, the handle and each output buffer are tried as null in turn; index 1 would
  // otherwise be valid for this handle of capacities 2 and 1.
  EXPECT_EQ(tvr_dtval_xml_get_error(nullptr, 1, dbfe, id), 6);
  EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 1, nullptr, id), 6);
  EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 1, dbfe, nullptr), 6);
  EXPECT_EQ(tvr_dtval_xml_get_hint(nullptr, 1, hint, id), 6);
  EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), 1, nullptr, id), 6);
  EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), 1, hint, nullptr), 6);
  EXPECT_STREQ(dbfe, "block");
  EXPECT_STREQ(hint, "hint");
  EXPECT_STREQ(id, "id");
  tvr_dtval_xml_cleanup(nullptr);  // ignored
}

// Reader indexes are 1-based, and any index outside the range init allowed answers 10.
TEST(XmlCheckHandle, CapacitiesAndTheBoundsOfTheReaders) {
  char dbfe[TVR_HANDLE_BLOCK_LEN];
  char hint[TVR_HANDLE_HINT_LEN];
  char id[TVR_XML_RECORD_ID_LEN];
  const auto zeros = [](const char* bytes, int n) {
    return std::all_of(bytes, bytes + n, [](char c) { return c == '\0'; });
  };
  {
    SCOPED_TRACE("error capacity 0 gives one entry; hint capacity 0 answers 10 for every index");
    XmlHandle handle = make_handle(0, 0);
    // An error capacity of 0 still gives one slot, so index 1 answers 0 and index 2 is the first
    // refused; a hint capacity of 0 gives none.
    EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 1, dbfe, id), 0);
    EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 2, dbfe, id), 10);
    // Index 0 and the largest unsigned value are refused along with 1 and 2, so no index reaches a
    // hint slot.
    for (unsigned index : {0u, 1u, 2u, 0xffffffffu}) EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), index, hint, id), 10);
  }
  {
    SCOPED_TRACE("the bound is the capacity, not the count: entries not yet filled are zero bytes");
    XmlHandle handle = make_handle(5, 2);
    // Filling the buffers with 'x' makes both outcomes visible: a refused index leaves the 'x' in
    // place, while an accepted one overwrites every byte of both buffers.
    std::memset(dbfe, 'x', sizeof dbfe);
    std::memset(id, 'x', sizeof id);
    // Index 0 lies below the 1-based range, and 6 is one past the capacity 5.
    EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 0, dbfe, id), 10);
    EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 6, dbfe, id), 10);
    EXPECT_EQ(dbfe[0], 'x') << "a refused index writes nothing";
    EXPECT_EQ(id[0], 'x');
    // Index 5 equals the capacity and is accepted although no check ran on this handle, so it
    // hands back an unfilled entry.
    EXPECT_EQ(tvr_dtval_xml_get_error(handle.get(), 5, dbfe, id), 0);
    EXPECT_TRUE(zeros(dbfe, TVR_HANDLE_BLOCK_LEN));
    EXPECT_TRUE(zeros(id, TVR_XML_RECORD_ID_LEN));
    std::memset(hint, 'x', sizeof hint);
    std::memset(id, 'x', sizeof id);
    // With a hint capacity of 2 the last valid index is 2, so 3 answers 10 and 2 answers 0 with
    // the hint and id zeroed.
    EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), 3, hint, id), 10);
    EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), 2, hint, id), 0);
    EXPECT_TRUE(zeros(hint, TVR_HANDLE_HINT_LEN));
    EXPECT_TRUE(zeros(id, TVR_XML_RECORD_ID_LEN));
  }
  {
    SCOPED_TRACE("a negative error capacity: out of memory, nothing allocated, the output not written");
    XmlCheckHandle* out = nullptr;
    char message[TVR_XML_MESSAGE_LEN] = "";
    // Init answers 1 for capacity -1 and writes its memory message, but it leaves out at null, so
    // no handle needs cleanup.
    EXPECT_EQ(tvr_dtval_xml_init(&out, -1, 0, message), 1);
    EXPECT_STREQ(message, "Nicht genuegend Arbeitsspeicher.");
    EXPECT_EQ(out, nullptr);
  }
  {
    SCOPED_TRACE("a negative hint capacity counts as 0");
    // A hint capacity of -5 acts as 0, so even index 1 is refused, whereas a negative error
    // capacity makes init fail.
    XmlHandle handle = make_handle(1, -5);
    EXPECT_EQ(tvr_dtval_xml_get_hint(handle.get(), 1, hint, id), 10);
  }
}

// Files that are no message to check: each answers its status and message,
// writes no count and adds nothing to the handle.
TEST(XmlCheckFile, RefusedFilesAndDocuments) {
  // The folder takes the FIFO and the large file with it when it leaves scope at the end of the
  // test.
  TempFolder folder;
  RueckmeldungenXml unknown_marker;
  // Swapping the text between the tags for BEA gives a header whose procedure marker the check
  // refuses with a message of its own.
  unknown_marker.vorlaufsatz_children =
      replaced(unknown_marker.vorlaufsatz_children, ">A1S<", ">BEA<");
  RueckmeldungenXml no_prod_id;
  // Without Prod_ID the message builder fails and names an element, which the case matches only by
  // the prefix "Das Element '".
  no_prod_id.kommunikationsdaten = replaced(std::string(kKommunikationsdaten), "<Prod_ID>PRD0001</Prod_ID>", "");
  RueckmeldungenXml unknown_body;
  // This is an outer element chain that the parser does not know as a message body, with matching
  // closing tags.
  unknown_body.body_open = "<Nachricht><Verfahren><Antworten>";
  unknown_body.body_close = "</Antworten></Verfahren></Nachricht>";
  const std::string fifo = folder.path("fifo");
  // No process ever writes to this FIFO, so the check must answer 11 without blocking in the open.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // 2^31 - 1 bytes, sparse: the size alone refuses it.
  const std::string huge = folder.write("huge.xml", "");
  // truncate grows the empty file to this length without writing data, so the size test must
  // answer 13 before any read.
  ASSERT_EQ(::truncate(huge.c_str(), 0x7fffffffL), 0);
  const std::string no_message = folder.write("nomessage.xml", "<?xml version=\"1.0\"?>\n<a/>");
  // The records are checked as they are built: the refusal's errors are in
  // the handle when the element behind it turns out to be of no known kind.
  RueckmeldungenXml refused_after_errors;
  // Changing C103 to C104 gives the refusal errors, and the element appended after it then makes
  // the whole file fail with 22. The check after the loop shows that those errors were not kept.
  refused_after_errors.answers =
      replaced(refusal_xml(), "15070649C103", "15070649C104") + "<A1_Unbekannt>x</A1_Unbekannt>";

  struct Case {
    const char* what;
    std::string path;
    int status;
    std::string message;  // empty: a builder's message beginning "Das Element '"
  };
  // The expected statuses are 11 for paths that cannot be read, 13 for the oversized file and 22
  // for any content that yields no message.
  const std::vector<Case> cases = {
      {"a missing file", folder.path("missing.xml"), 11, kCannotRead},
      {"a directory", folder.path(""), 11, kCannotRead},
      {"a FIFO, without waiting for a writer", fifo, 11, kCannotRead},
      {"a file of 2^31 - 1 bytes", huge, 13, kCannotRead},
      {"an empty file", folder.write("empty.xml", ""), 22, kCannotParse},
      {"a byte-order mark", folder.write("bom.xml", "\xEF\xBB\xBF" + RueckmeldungenXml{}.str()), 22,
       kCannotParse},
      {"a document that is no message", no_message, 22, kCannotParse},
      {"an unknown body", folder.write("body.xml", unknown_body.str()), 22, kCannotParse},
      {"a Kommunikationsdaten without Prod_ID", folder.write("dxko.xml", no_prod_id.str()), 22, ""},
      {"an unknown procedure marker", folder.write("marker.xml", unknown_marker.str()), 22,
       "Ungueltiges Verfahrensmerkmal!"},
      {"an element of no known kind behind an answer with errors",
       folder.write("unknown.xml", refused_after_errors.str()), 22, kCannotParse},
  };
  // One handle of error capacity 10 serves all cases, so anything a refused file left behind would
  // show in the valid check after the loop.
  XmlHandle handle = make_handle(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckOutcome outcome = check_file(handle.get(), c.path);
    EXPECT_EQ(outcome.status, c.status);
    if (c.message.empty()) {
      // rfind at position 0 matches only at the start, which makes this a prefix test.
      EXPECT_EQ(outcome.message.rfind("Das Element '", 0), 0u) << outcome.message;
    } else {
      EXPECT_EQ(outcome.message, c.message);
    }
    EXPECT_EQ(outcome.error_count, -7) << "no count is written";
    EXPECT_EQ(outcome.hint_count, -7);
  }
  // Counts are totals over the handle, so a count of 0 for a valid message proves that no refused
  // file left a counted error.
  EXPECT_EQ(check_file(handle.get(), folder.write("valid.xml", RueckmeldungenXml{}.str())).error_count, 0)
      << "nothing was added by the refused files";
  char dbfe[TVR_HANDLE_BLOCK_LEN];
  char id[TVR_XML_RECORD_ID_LEN];
  // Index 1 lies within capacity 10 and answers 0 with nothing counted. The slot that the
  // refusal's first error had filled must read as zero bytes again.
  ASSERT_EQ(tvr_dtval_xml_get_error(handle.get(), 1, dbfe, id), 0);
  EXPECT_EQ(std::string(dbfe, sizeof dbfe), std::string(sizeof dbfe, '\0'))
      << "an entry taken back is zero bytes again";
  EXPECT_EQ(std::string(id, sizeof id), std::string(sizeof id, '\0'));
}

TEST(XmlCheckFile, AnswersAreCheckedIntoTheHandleAndAccumulate) {
  TempFolder folder;
  RueckmeldungenXml valid;
  valid.kommunikationsdaten = kKommunikationsdaten;
  // A certificate element follows the approval and must add no errors.
  valid.answers = approval_xml() + "<Bescheinigung_PDF>JVBERi0xLjQK</Bescheinigung_PDF>";
  RueckmeldungenXml faulty;
  // A VSNR with a wrong check digit in the refusal.
  faulty.answers = replaced(refusal_xml(), "15070649C103", "15070649C104");
  // An error capacity of 20 holds the faulty file's errors twice over, as long as one pass yields
  // at most 10.
  XmlHandle handle = make_handle(20, 3);

  const CheckOutcome first = check_file(handle.get(), folder.write("valid.xml", valid.str()));
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.message, "");
  EXPECT_EQ(first.error_count, 0);
  EXPECT_EQ(first.hint_count, 0);

  const CheckOutcome second = check_file(handle.get(), folder.write("faulty.xml", faulty.str()));
  ASSERT_EQ(second.status, 0);
  ASSERT_GT(second.error_count, 0);
  // entries expects get_error to answer 0 for each index from 1 to the count.
  const std::vector<Entry> after_one = entries(handle.get(), second.error_count);
  for (const Entry& e : after_one) {
    EXPECT_EQ(e.code.substr(0, 4), "DXAA") << e.dbfe;
    EXPECT_EQ(e.dbfe.substr(0, 4), "DBFE");
    // The expected id is the answers' 14-character Datensatz_ID padded with 18 blanks to the 32
    // bytes an entry carries.
    EXPECT_EQ(e.record_id, kAnswerId);
  }

  // The same file again: its errors stand behind the first ones, the count is the total.
  const CheckOutcome third = check_file(handle.get(), folder.path("faulty.xml"));
  ASSERT_EQ(third.status, 0);
  // The count is a total over the handle, not per file: if one pass yields 3 errors, the second
  // pass answers 6.
  EXPECT_EQ(third.error_count, 2 * second.error_count);
  const std::vector<Entry> after_two = entries(handle.get(), third.error_count);
  // Both halves must equal the first pass in order, which shows the second pass appended behind
  // the first instead of overwriting it.
  for (std::size_t i = 0; i < after_one.size(); ++i) {
    EXPECT_EQ(after_two[i].dbfe, after_one[i].dbfe);
    EXPECT_EQ(after_two[i + after_one.size()].dbfe, after_one[i].dbfe);
  }
}

TEST(XmlCheckFile, AnApprovalWithACertificateOfSeveralMegabytes) {
  TempFolder folder;
  RueckmeldungenXml doc;
  // 5u << 20 gives 5 MiB of 'Q' between the approval and an unaltered refusal, so the check must
  // read past the certificate to reach the second answer.
  doc.answers = approval_xml() + "<Bescheinigung_PDF>" + std::string(5u << 20, 'Q') + "</Bescheinigung_PDF>" +
                refusal_xml();
  XmlHandle handle = make_handle(5);
  const CheckOutcome outcome = check_file(handle.get(), folder.write("pdf.xml", doc.str()));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.error_count, 0) << "both answers checked, the trailer counting two records";
}

TEST(XmlCheckFile, TheTimestampReachesTheChecks) {
  TempFolder folder;
  const std::string file = folder.write("valid.xml", RueckmeldungenXml{}.str());
  // check_file passes 20190615120000 unless told otherwise, and this call gives a date one year
  // later.
  XmlHandle handle = make_handle(20);
  // Created on 15 June 2019: a processing date a year later makes the
  // creation date too old for the header.
  const CheckOutcome late = check_file(handle.get(), file, "20200615120000");
  ASSERT_EQ(late.status, 0);
  const std::vector<Entry> found = entries(handle.get(), late.error_count);
  ASSERT_FALSE(found.empty());
  // The first error is the header's VOSXv30, identified as the VOSX frame record, whose id is its
  // identifier followed by 28 blanks.
  EXPECT_EQ(found[0].code, "VOSXv30");
  EXPECT_EQ(found[0].record_id, frame_id("VOSX"));
}

}  // namespace
}  // namespace tvr::xml
