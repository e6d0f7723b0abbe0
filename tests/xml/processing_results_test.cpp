// The processing results built from XML: a rejection into one DXVD per
// Kernpruefung, a confirmation, a parser error or a file error into one DXVE;
// counted in the trailer, never checked.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/record_kit.h"
#include "xml/rvbea_message_kit.h"

namespace tvr::xml {
namespace {

using testkit::el;
using testkit::parse;
using testkit::Parsed;
using testkit::rejected_record_xml;
using testkit::rejection_xml;
using testkit::result_message;
using tvr::testkit::Rec;

// A DXVD of the record `id` with error codes 1 to `codes` (as rejected_record_xml writes them).
Rec dxvd(const char* id, int codes, const char* version = "010000") {
  // The size is 81 bytes of head and count, 171 bytes for each Fehlercode and 100 trailing bytes;
  // for two codes that is 81 + 342 + 100 = 523. With no codes it is 181.
  Rec r(181 + 171 * codes);
  // The Datensatz_ID starts at 48 and runs up to the count at 80, so it gets 32 bytes, as the cut
  // case with 40 'D' shows.
  r.put(0, "DXVD").put(4, version).put(10, "ANTWORT-0815").put(42, "000042").put(48, id);
  // The count takes the single byte at 80. It can therefore hold only up to 9, which is why the
  // case with ten Fehlercode expects dxvd(..., 9).
  r.put(80, std::to_string(codes));
  for (int i = 1; i <= codes; ++i) {
    // Entry i starts 171 bytes after entry i - 1; for example, the second entry is at 81 + 171 =
    // 252.
    const int entry = 81 + 171 * (i - 1);
    // The Fehlernummer field is 7 bytes, so "DXEB0" plus two digits fills it exactly. The
    // Fehlertext starts right behind it, and the cut case shows it holds 64 bytes.
    r.put(entry, "DXEB0" + std::to_string(10 + i)).put(entry + 7, "Fehler " + std::to_string(i));
  }
  return r;
}

// A case with no records (std::nullopt) expects parse to fail.
struct ResultCase {
  const char* what;
  std::string result;  // behind the Response_ID
  std::optional<std::vector<std::string>> records;
  // Passed on as the version of the result message; in the expected records "1.0.0" becomes
  // "010000" and "1.1.0" becomes "010100".
  std::string version = "1.0.0";
};

std::vector<ResultCase> result_cases() {
  // Reused by several cases, so the same two-code record appears both alone and in front of a
  // second Kernpruefung.
  const std::string two = rejected_record_xml("DXEB-4711", 2);
  const std::string parser_text = "Zeile 3: Element 'Vsnr' erwartet";
  // The DXVE cases show the kind in the byte at 42: 0 for a confirmation, 1 for a parser error and
  // 2 for a file error. The confirmation and file error are followed there by the number "000042";
  // the parser error's text starts at 50.
  return {
      {"one Kernpruefung with two Fehlercode at the end of the document", rejection_xml(two),
       std::vector<std::string>{dxvd("DXEB-4711", 2).str()}},
      {"two Kernpruefung repeat the head of the first",
       rejection_xml(two + rejected_record_xml("DXEB-4712", 1)),
       std::vector<std::string>{dxvd("DXEB-4711", 2, "010100").str(), dxvd("DXEB-4712", 1, "010100").str()},
       "1.1.0"},
      {"a tenth Fehlercode ends the record after nine", rejection_xml(rejected_record_xml("DXEB-4711", 10)),
       std::vector<std::string>{dxvd("DXEB-4711", 9).str()}},
      {"a Kernpruefung without Fehlercode", rejection_xml(rejected_record_xml("DXEB-4711", 0)),
       std::vector<std::string>{dxvd("DXEB-4711", 0).str()}},
      {"a rejection without Kernpruefung: the head and the reserve", rejection_xml(""),
       std::vector<std::string>{Rec(148).put(0, "DXVD010000ANTWORT-0815").put(42, "000042").str()}},
      {"texts longer than their fields are cut",
       rejection_xml("<Kernpruefung>" + el("Datensatz_ID", std::string(40, 'D')) + "<Fehlercode>" +
                     el("Fehlernummer", "DXEB0111") + el("Fehlertext", std::string(70, 'T')) +
                     "</Fehlercode></Kernpruefung>"),
       std::vector<std::string>{Rec(352)
                                    .put(0, "DXVD010000ANTWORT-0815")
                                    .put(42, "000042")
                                    .put(48, std::string(32, 'D'))
                                    .put(80, "1DXEB011")
                                    .put(88, std::string(64, 'T'))
                                    .str()}},
      {"a rejection without Dateifolgenummer_Original",
       "<Fehlermeldungen><Datensatzabweisung>" + two + "</Datensatzabweisung></Fehlermeldungen>",
       std::nullopt},
      {"a Kernpruefung without Datensatz_ID",
       rejection_xml("<Kernpruefung><Fehlercode>" + el("Fehlernummer", "1") + el("Fehlertext", "x") +
                     "</Fehlercode></Kernpruefung>"),
       std::nullopt},

      {"a forwarding confirmation",
       "<Weiterleitungsbestaetigung>" + el("Dateifolgenummer_Original", "000042") +
           "</Weiterleitungsbestaetigung>",
       std::vector<std::string>{Rec(2156).put(0, "DXVE010000ANTWORT-0815").put(42, "0000042").str()}},
      {"a parser error",
       "<Fehlermeldungen><Parser_Fehler>" + el("Fehlertext_Parser", parser_text) +
           "</Parser_Fehler></Fehlermeldungen>",
       std::vector<std::string>{
           Rec(2150).put(0, "DXVE010000ANTWORT-0815").put(42, "1").put(50, parser_text).str()}},
      {"a file error",
       "<Fehlermeldungen><Dateifehler>" + el("Dateifolgenummer_Original", "000042") + "<Fehlercode>" +
           el("Fehlernummer", "VOSX010") + el("Fehlertext", "Absendernummer falsch") +
           "</Fehlercode></Dateifehler></Fehlermeldungen>",
       std::vector<std::string>{
           Rec(2156).put(0, "DXVE010000ANTWORT-0815").put(42, "2000042VOSX010Absendernummer falsch").str()}},
      {"a parser error of 2046 characters is cut to 2000",
       "<Fehlermeldungen><Parser_Fehler>" + el("Fehlertext_Parser", std::string(2046, 'P')) +
           "</Parser_Fehler></Fehlermeldungen>",
       std::vector<std::string>{
           Rec(2150).put(0, "DXVE010000ANTWORT-0815").put(42, "1").put(50, std::string(2000, 'P')).str()}},
      {"a file error without its Fehlercode container",
       "<Fehlermeldungen><Dateifehler>" + el("Dateifolgenummer_Original", "000042") +
           el("Fehlernummer", "1") + el("Fehlertext", "x") + "</Dateifehler></Fehlermeldungen>",
       std::nullopt},
      {"an unknown kind of error", "<Fehlermeldungen>" + el("Warnung", "x") + "</Fehlermeldungen>",
       std::nullopt},
      {"an unknown result", el("Hinweis", "x"), std::nullopt},
  };
}

TEST(ProcessingResults, RecordsOfEveryKindAndTheirCount) {
  for (const ResultCase& c : result_cases()) {
    SCOPED_TRACE(c.what);
    // Each result is wrapped in a complete message with its version before it is parsed.
    const Parsed parsed = parse(result_message(c.result, c.version).str());
    // The assertion is made first, so that a case with no records never reaches the dereference of
    // c.records below.
    ASSERT_EQ(parsed.ok, c.records.has_value());
    // Neither success nor failure may leave a message text.
    EXPECT_EQ(parsed.message, "");  // silent either way
    if (!parsed.ok) continue;
    EXPECT_EQ(parsed.records, *c.records);
    // Each record must be followed by a NUL byte in the parsed output.
    EXPECT_TRUE(parsed.nul_behind_every_record);
    // The record count sits in six digits at offset 10 of the trailer. The cases here yield at
    // most two records, so five zeros followed by one digit covers them all.
    EXPECT_EQ(parsed.ncsx.substr(10, 6), "00000" + std::to_string(c.records->size()));
  }
}

}  // namespace
}  // namespace tvr::xml
