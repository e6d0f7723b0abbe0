// Antraege messages through the XML check: the DXA1 and DXAV records built
// from them go to the A1 checks, each error entry identified by the
// record's Datensatz_ID (bytes 75-106).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "xml/application_xml.h"
#include "xml/check_kit.h"
#include "xml/message_kit.h"

namespace tvr::xml {
namespace {

using testkit::antraege_message;
using testkit::check_file;
using testkit::CheckOutcome;
using testkit::dxa1_xml;
using testkit::dxav_xml;
using testkit::element;
using testkit::entries;
using testkit::Entry;
using testkit::make_handle;
using testkit::replaced;
using testkit::TempFolder;
using testkit::XmlHandle;

// Four applications in one message: a DXA1 at 010200 and a DXAV at 010100, each with all groups,
// then both at their defaults. Each must build and check without status, message or error entry.
TEST(ApplicationCheck, MaximalApplicationsOfBothKindsCheckClean) {
  TempFolder folder;
  const std::string path = folder.write(
      "antraege.xml", antraege_message(dxa1_xml("010200", tvr::testkit::kDxa1AllGroups) +
                                       dxav_xml("010100", tvr::testkit::kDxavAllGroups) + dxa1_xml() + dxav_xml()));
  XmlHandle handle = make_handle(100);
  const CheckOutcome outcome = check_file(handle.get(), path, tvr::testkit::kA1Date);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.error_count, 0);
}

TEST(ApplicationCheck, EntriesCarryTheIdentificationOfTheirRecord) {
  TempFolder folder;
  // A posting with a GESCHLECHT the check refuses, then an exception
  // agreement of its own Datensatz_ID with the same fault.
  const std::string dxa1 = replaced(dxa1_xml(), element("Geschlecht", "W"), element("Geschlecht", "Q"));
  const std::string dxav =
      replaced(replaced(dxav_xml(), element("Geschlecht", "W"), element("Geschlecht", "Q")),
               element("Datensatz_ID", "A1-2019-000123"), element("Datensatz_ID", "AV-2019-000007"));
  const std::string path = folder.write("antraege.xml", antraege_message(dxa1 + dxav));
  XmlHandle handle = make_handle(100);
  const CheckOutcome outcome = check_file(handle.get(), path, tvr::testkit::kA1Date);
  EXPECT_EQ(outcome.status, 0);
  // ASSERT keeps the reads of found[0] and found[1] in range.
  ASSERT_EQ(outcome.error_count, 2);
  const std::vector<Entry> found = entries(handle.get(), outcome.error_count);
  EXPECT_EQ(found[0].code, "DXA1100");
  // The ID arrives as the record's 32-byte field, padded with blanks: 14 characters plus 18
  // blanks.
  EXPECT_EQ(found[0].record_id, "A1-2019-000123" + std::string(18, ' '));
  EXPECT_EQ(found[1].code, "DXAV100");
  // The entries come in the order of the applications in the message: first DXA1, then DXAV.
  EXPECT_EQ(found[1].record_id, "AV-2019-000007" + std::string(18, ' '));
}

TEST(ApplicationCheck, ARefusedApplicationGivesTheBuildersMessage) {
  TempFolder folder;
  const std::string path = folder.write(
      "antraege.xml", antraege_message(dxa1_xml() + replaced(dxav_xml(), "<Rahmenbedingungen>", "<Rahmen>")));
  XmlHandle handle = make_handle(100);
  const CheckOutcome outcome = check_file(handle.get(), path, tvr::testkit::kA1Date);
  EXPECT_NE(outcome.status, 0);
  EXPECT_EQ(outcome.message, "Das Element 'Rahmenbedingungen' konnte nicht gefunden werden.");
}

}  // namespace
}  // namespace tvr::xml
