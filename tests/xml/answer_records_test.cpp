// The A1 answers built from a Rueckmeldungen message: each A1_Bewilligung
// into a DXAB record, each A1_Ablehnung into a DXAA record, read through the
// message recognition and checked by the A1 exports.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "support/record_kit.h"
#include "xml/message_kit.h"

namespace tvr::xml {
namespace {

using testkit::approval_xml;
using testkit::parse;
using testkit::Parsed;
using testkit::refusal_xml;
using testkit::replaced;
using testkit::RueckmeldungenXml;
using tvr::testkit::Codes;
using tvr::testkit::Rec;

// The one record built from a message holding the answer; none when refused.
std::optional<std::string> built(const std::string& answer) {
  // The answer goes into an otherwise default Rueckmeldungen document, and the whole text goes
  // through the message recognition.
  RueckmeldungenXml doc;
  doc.answers = answer;
  const Parsed parsed = parse(doc.str());
  // A refused message gives nullopt without checking records, which is how the edit cases expect a
  // refusal.
  if (!parsed.ok) return std::nullopt;
  // An accepted message must give exactly one record and no message. If there is no record,
  // nullopt is still returned, so the caller fails its check instead of reading an empty list.
  EXPECT_EQ(parsed.records.size(), 1U);
  EXPECT_EQ(parsed.message, "");
  return parsed.records.empty() ? std::nullopt : std::optional<std::string>(parsed.records.front());
}

TEST(A1AnswerRecords, ApprovalAndRefusalAtTheirLayouts) {
  EXPECT_EQ(built(approval_xml()), tvr::testkit::a1_dxab().str());
  EXPECT_EQ(built(refusal_xml()), tvr::testkit::a1_dxaa().str());
  // Both spellings of the version give layout 010100. "1.1.0" without leading zeros and "01.01.00"
  // with them are both accepted.
  EXPECT_EQ(built(approval_xml("1.1.0")), tvr::testkit::a1_dxab("010100").str());
  EXPECT_EQ(built(refusal_xml("01.01.00")), tvr::testkit::a1_dxaa("010100").str());
}

// One change to a valid answer and what it gives: the bytes expected at an
// offset of the record, or a refused message (nullopt).
struct EditCase {
  const char* what;
  std::string answer;
  // The offset is only read when bytes is set; nullopt in bytes means the whole message must be
  // refused.
  int offset;
  std::optional<std::string> bytes;
};

// The text is inserted as it is, without escaping, so the tests must only pass text that is
// already valid XML content.
std::string element(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}

std::vector<EditCase> edit_cases() {
  // These are the exact element texts of approval_xml. replaced() finds them by these strings, so
  // a change in the kit's values must be made here too.
  const std::string vsnr = element("Versicherungsnummer", "15070649C103");
  const std::string hint = element("Hinweistext", "Die Bescheinigung A1 wurde ausgestellt.");
  const std::string id = element("Datensatz_ID", "A1-2019-000123");
  const std::string storno = element("Stornokennzeichen", "N");
  const std::string names = element("Familienname", "Mustermann");
  // The offsets follow one another. Without Datensatz_ID, 32 blanks fill 60..91 and
  // Stornokennzeichen sits at 92, which is why the empty flag is also checked at 92. The three
  // name parts take 20 bytes each from 154 (3+17, 8+12, 3+17), so Versicherungsnummer starts at
  // 214, and there 010100 writes 12 blanks when it is missing. Hinweistext takes 1500 bytes at 293
  // with one byte on each side, and 1501 is refused. In a refusal, the reason code sits at 293,
  // then Fehlertext fills 1000 bytes from 295, after which "Bitte" follows.
  return {
      {"010000 without Versicherungsnummer", replaced(approval_xml(), vsnr, ""), 0, std::nullopt},
      {"010100 without Versicherungsnummer", replaced(approval_xml("1.1.0"), vsnr, ""), 214,
       std::string(12, ' ')},
      {"a refusal without Versicherungsnummer in 010000", replaced(refusal_xml(), vsnr, ""), 0, std::nullopt},
      {"a refusal with the approval's person container",
       replaced(refusal_xml(), "Angaben_zur_Arbeitnehmer", "Angaben_Arbeitnehmer"), 0, std::nullopt},
      {"an approval with the refusal's person container",
       replaced(approval_xml(), "Angaben_Arbeitnehmer", "Angaben_zur_Arbeitnehmer"), 0, std::nullopt},
      {"without Datensatz_ID and Stornokennzeichen", replaced(replaced(approval_xml(), id, ""), storno, ""),
       60, std::string(32, ' ') + "N"},
      {"Stornokennzeichen J without Datensatz_ID",
       replaced(replaced(approval_xml(), id, ""), storno, element("Stornokennzeichen", "J")), 60,
       std::string(32, ' ') + "J"},
      {"an empty Stornokennzeichen stays blank", replaced(approval_xml(), storno, "<Stornokennzeichen/>"), 92,
       " "},
      {"the optional name parts",
       replaced(approval_xml(), names + "</Grundangabe_Name>",
                names + "</Grundangabe_Name>" + element("Vorsatzwort", "von") +
                    element("Namenszusatz", "Freiherr") + element("Namenstitel", "Dr.")),
       154,
       "von" + std::string(17, ' ') + "Freiherr" + std::string(12, ' ') + "Dr." + std::string(17, ' ') +
           "15070649C103"},
      {"a name part behind Versicherungsnummer",
       replaced(approval_xml(), vsnr, vsnr + element("Namenstitel", "Dr.")), 0, std::nullopt},
      {"without AZVU_Ursprungsmeldung",
       replaced(approval_xml(), element("AZVU_Ursprungsmeldung", "AZ 4711"), ""), 258,
       std::string(20, ' ') + "12345671"},
      {"without Betriebsnummer_VU", replaced(approval_xml(), element("Betriebsnummer_VU", "12345671"), ""), 0,
       std::nullopt},
      {"without Steuerungsdaten",
       replaced(replaced(approval_xml(), "<Steuerungsdaten>", ""), "</Steuerungsdaten>", ""), 0,
       std::nullopt},
      {"without Grundangabe_Name",
       replaced(replaced(approval_xml(), "<Grundangabe_Name>", ""), "</Grundangabe_Name>", ""), 0,
       std::nullopt},
      {"a Vorname of 31 characters", replaced(approval_xml(), ">Erika<", ">" + std::string(31, 'E') + "<"), 0,
       std::nullopt},
      {"a Hinweistext of 1500 characters",
       replaced(approval_xml(), hint, element("Hinweistext", std::string(1500, 'h'))), 292,
       " " + std::string(1500, 'h') + " "},
      {"a Hinweistext of 1501 characters",
       replaced(approval_xml(), hint, element("Hinweistext", std::string(1501, 'h'))), 0, std::nullopt},
      {"an approval without Hinweistext", replaced(approval_xml(), hint, ""), 0, std::nullopt},
      {"a refusal without Gruende_Ablehnung",
       replaced(replaced(refusal_xml(), "<Gruende_Ablehnung>", ""), "</Gruende_Ablehnung>", ""), 0,
       std::nullopt},
      {"a refusal without Fehlertext",
       replaced(refusal_xml(), element("Fehlertext", "Die Entsendung dauert laenger als 24 Monate."), ""), 0,
       std::nullopt},
      {"a refusal's texts at their offsets",
       replaced(replaced(refusal_xml(), ">03<", ">16<"), "Die Entsendung dauert laenger als 24 Monate.", "F"),
       293, "16F" + std::string(999, ' ') + "Bitte"},
      {"a version with a group of three digits", replaced(approval_xml(), "\"1.0.0\"", "\"1.000\""), 0,
       std::nullopt},
  };
}

TEST(A1AnswerRecords, ElementsIntoFields) {
  for (const EditCase& c : edit_cases()) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> record = built(c.answer);
    // ASSERT returns from the whole test, so the first case whose acceptance is wrong also stops
    // the cases behind it. SCOPED_TRACE names that case.
    ASSERT_EQ(record.has_value(), c.bytes.has_value());
    if (record) {
      // Only as many bytes as expected are compared, starting at the offset, so each case pins one
      // field or one run of fields.
      EXPECT_EQ(record->substr(static_cast<std::size_t>(c.offset), c.bytes->size()), *c.bytes);
    }
  }
}

// The built records through the A1 exports: the codes their values call for.
struct CheckedCase {
  const char* what;
  std::string answer;
  // The timestamp the export check runs under; it is written into the check's options.
  const char* date;
  // The codes the check must report; an empty list means the record passes without findings.
  Codes codes;
};

TEST(A1AnswerRecords, BuiltAnswersCheckThroughTheA1Exports) {
  const std::string vsnr = element("Versicherungsnummer", "15070649C103");
  // The two 010100 cases are checked at this stamp instead of kA1Date, while every other case
  // keeps kA1Date.
  const char* july = "20190701120000";
  const std::vector<CheckedCase> cases = {
      {"approval", approval_xml(), tvr::testkit::kA1Date, {}},
      {"refusal", refusal_xml(), tvr::testkit::kA1Date, {}},
      {"approval 010100 without Versicherungsnummer", replaced(approval_xml("1.1.0"), vsnr, ""), july, {}},
      {"refusal 010100 with reason 16", replaced(refusal_xml("1.1.0"), ">03<", ">16<"), july, {}},
      {"approval without Datensatz_ID and Stornokennzeichen",
       replaced(replaced(approval_xml(), element("Datensatz_ID", "A1-2019-000123"), ""),
                element("Stornokennzeichen", "N"), ""),
       tvr::testkit::kA1Date,
       {}},
      {"approval with Geschlecht D and a blank Hinweistext",
       replaced(replaced(approval_xml(), ">W<", ">D<"), "Die Bescheinigung A1 wurde ausgestellt.", ""),
       tvr::testkit::kA1Date,
       {"DXAB100", "DXABP70"}},
      {"approval with a creation stamp cut short",
       replaced(approval_xml(), "2019-06-15T10:30:00", "2019-06-15"),
       tvr::testkit::kA1Date,
       {"DXAB910"}},
      {"refusal with reason 16 in 010000 and an empty Fehlertext",
       replaced(replaced(refusal_xml(), ">03<", ">16<"), "Die Entsendung dauert laenger als 24 Monate.", ""),
       tvr::testkit::kA1Date,
       {"DXAA200", "DXAAP70"}},
  };
  for (const CheckedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> record = built(c.answer);
    ASSERT_TRUE(record.has_value());
    // The record as a caller hands it over: its characters before the first NUL.
    const Rec rec(std::string_view(record->c_str()));
    tvr::testkit::Options options;
    options.timestamp = c.date;
    // The first four bytes choose the export: DXAB goes to the approval check, and anything else
    // to the refusal check.
    const bool approval = record->compare(0, 4, "DXAB") == 0;
    EXPECT_EQ(tvr::testkit::run_check(approval ? tvr_dtval_a1_dxab : tvr_dtval_a1_dxaa, rec, options).codes,
              c.codes);
  }
}

}  // namespace
}  // namespace tvr::xml
