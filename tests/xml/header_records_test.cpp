/*
 * Tests the two header-record builders, one for the Vorlaufsatz and one for the
 * Kommunikationsdaten, and the messages they write. Each case wraps child elements in a small
 * AGTOSV document and opens a reader at the container's start tag. It then calls the builder with
 * a fresh XmlMessage and a message buffer of exactly kXmlMessageBufferSize bytes. It compares the
 * stored record, including its NUL, with a blank-filled Rec that has values put at their offsets.
 * The field tables are also checked at compile time, and every message the tables can produce is
 * checked against the buffer size.
 */
#include "xml/header_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "support/record_kit.h"
#include "xml/xml_kit.h"

namespace tvr::xml {
namespace {

using testkit::ReaderAt;
using testkit::xml_doc;
using tvr::testkit::Rec;

struct Child {
  std::string name;
  std::string text;
};

// Writes the children one after another with no separator; a child with empty text becomes a
// self-closing element, so {"Absendernummer", ""} gives "<Absendernummer/>" rather than an empty
// pair of tags.
std::string elements(const std::vector<Child>& children) {
  std::string out;
  for (const Child& c : children) {
    out += c.text.empty() ? "<" + c.name + "/>" : "<" + c.name + ">" + c.text + "</" + c.name + ">";
  }
  return out;
}

// What a builder gave: its answer, the record it stored (with its NUL) and its message.
struct Built {
  bool ok = false;
  std::string record;
  std::string message;
};

// A message whose Vorlaufsatz or Kommunikationsdaten holds the children; the
// builder starts behind the start tag, as the message recognition calls it.
Built build(bool (*builder)(XmlReader*, XmlMessage*, char*), const char* container,
            const std::vector<Child>& children, const std::string& behind = "<Nachricht/>") {
  // When the container's start tag cannot be found, found() is false and the result below stays ok
  // == false with an empty record and message.
  ReaderAt at(xml_doc("<AGTOSV><" + std::string(container) + ">" + elements(children) + "</" + container +
                      ">" + behind + "</AGTOSV>"),
              container);
  Built built;
  if (!at.found()) return built;
  auto records = std::unique_ptr<XmlMessage, void (*)(XmlMessage*)>(new_xml_message(), free_xml_message);
  auto message = std::make_unique<char[]>(kXmlMessageBufferSize);  // exactly the buffer's size
  built.ok = builder(at.get(), records.get(), message.get());
  // The builder is told apart by comparing the function pointer, so only build_vosx_record reads
  // the vosx slot; any other builder reads dxko.
  const XmlRecord& record = builder == build_vosx_record ? records->vosx : records->dxko;
  // Copies size + 1 bytes so that the record's terminating NUL is compared too, which is why
  // expected records go through with_nul. A builder that stored nothing leaves record empty, and
  // the failure cases check for that.
  if (record.text != nullptr) built.record.assign(record.text, static_cast<std::size_t>(record.size) + 1);
  // The buffer is read only on failure, because a successful build is not expected to write a
  // message.
  if (!built.ok) built.message = message.get();
  return built;
}

Built vosx(const std::vector<Child>& children) { return build(build_vosx_record, "Vorlaufsatz", children); }
Built dxko(const std::vector<Child>& children) {
  return build(build_dxko_record, "Kommunikationsdaten", children);
}

std::string with_nul(const Rec& rec) { return rec.str() + '\0'; }

TEST(VosxBuilder, BuildsTheHeaderByteForByte) {
  // The ns1: prefix on Absendernummer must be accepted like the plain name.
  const Built full = vosx({{"Verfahrensmerkmal", "A1A"},
                           {"ns1:Absendernummer", "12345678"},
                           {"Empfaengernummer", "A12345678901234"},
                           {"Datum_Erstellung", "2019-07-01T10:20:30"},
                           {"Dateifolgenummer", "000001"}});
  ASSERT_TRUE(full.ok) << full.message;
  // The creation stamp 2019-07-01T10:20:30 loses its separators and becomes 20190701102030 plus
  // six zeros, 20 bytes at offset 45, and the Dateifolgenummer follows at 65.
  EXPECT_EQ(full.record, with_nul(Rec(171)
                                      .put(0, "VOSX000000A1A")
                                      .put(15, "12345678")
                                      .put(30, "A12345678901234")
                                      .put(45, "20190701102030000000")
                                      .put(65, "000001")));
  // Empty elements: blank fields, and the creation stamp's missing characters
  // are NUL bytes, which end the record at byte 45 for its check.
  const Built minimal = vosx({{"Verfahrensmerkmal", ""},
                              {"Absendernummer", ""},
                              {"Empfaengernummer", ""},
                              {"Datum_Erstellung", ""},
                              {"Dateifolgenummer", ""}});
  ASSERT_TRUE(minimal.ok) << minimal.message;
  // An empty date leaves 14 NUL bytes at 45 with "000000" still at 59, and the empty
  // Verfahrensmerkmal and Dateifolgenummer stay blank.
  EXPECT_EQ(minimal.record,
            with_nul(Rec(171).put(0, "VOSX000000").put(45, std::string(14, '\0')).put(59, "000000")));
}

TEST(VosxBuilder, AShortCreationDateLeavesNulBytesWhereTheTimeBelongs) {
  const Built built = vosx({{"Verfahrensmerkmal", "A1A"},
                            {"Absendernummer", "12345678"},
                            {"Empfaengernummer", "87654321"},
                            {"Datum_Erstellung", "2019-07-01"},
                            {"Dateifolgenummer", "000001"}});
  ASSERT_TRUE(built.ok);
  // "2019-07-01" fills only the 8 date digits. The 6 time bytes stay NUL, and the 6 zeros at 59
  // are written anyway.
  EXPECT_EQ(built.record.substr(45, 20), "20190701" + std::string(6, '\0') + "000000");
  // 65 + 6 + 100 = 171: the Dateifolgenummer, then blanks up to the record's length, then the
  // stored NUL.
  EXPECT_EQ(built.record.substr(65), "000001" + std::string(100, ' ') + '\0');
}

TEST(VosxBuilder, FailsAtTheFirstFieldItCannotTake) {
  struct FailCase {
    const char* what;
    std::vector<Child> children;
    const char* message;
  };
  // The first case also shows that a Datum_Erstellung of "x" is taken, because the failure names
  // the next element. Its document still carries the default <Nachricht/>, which stands where
  // Dateifolgenummer is expected. "&#49;" fails because the reader refuses numeric references.
  const FailCase cases[] = {
      {"Dateifolgenummer missing",
       {{"Verfahrensmerkmal", "A1A"},
        {"Absendernummer", "1"},
        {"Empfaengernummer", "2"},
        {"Datum_Erstellung", "x"}},
       "Das Element 'Dateifolgenummer' konnte nicht ausgewertet werden."},
      {"Verfahrensmerkmal longer than its field",
       {{"Verfahrensmerkmal", "A1A123"}},
       "Das Element 'Verfahrensmerkmal' konnte nicht ausgewertet werden."},
      {"Absendernummer misnamed",
       {{"Verfahrensmerkmal", "A1A"}, {"Absender", "1"}},
       "Das Element 'Absendernummer' konnte nicht ausgewertet werden."},
      {"Empfaengernummer unreadable",
       {{"Verfahrensmerkmal", "A1A"}, {"Absendernummer", "1"}, {"Empfaengernummer", "&#49;"}},
       "Das Element 'Empfaengernummer' konnte nicht ausgewertet werden."},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Built built = vosx(c.children);
    EXPECT_FALSE(built.ok);
    EXPECT_EQ(built.message, c.message);
    EXPECT_EQ(built.record, "");  // nothing stored
  }
}

// The DXKO elements with the offsets of their fields.
struct DxkoField {
  const char* name;
  int offset;
  const char* value;  // a short value
  int width;
};
// Each offset is the previous offset plus its width, for example 10 + 7 = 17 and 17 + 8 = 25, so
// the fields run without a gap from 10 to 272 + 70 = 342.
constexpr DxkoField kProdId{"Prod_ID", 10, "P1", 7};
constexpr DxkoField kModId{"Mod_ID", 17, "M1", 8};
constexpr DxkoField kName1{"Name_Dateiersteller", 25, "Firma", 30};
constexpr DxkoField kName2{"Name_Dateiersteller_2", 55, "Zweig", 30};
constexpr DxkoField kName3{"Name_Dateiersteller_3", 85, "Abt", 30};
constexpr DxkoField kPlz{"PLZ_Betrieb", 115, "10115", 10};
constexpr DxkoField kOrt{"Ort_Betrieb", 125, "Berlin", 34};
constexpr DxkoField kStrasse{"Strasse_Betrieb", 159, "Hauptstr.", 33};
constexpr DxkoField kHausnummer{"Hausnummer_Betrieb", 192, "1a", 9};
constexpr DxkoField kAnrede{"Anrede_Ansprechpartner", 201, "W", 1};
constexpr DxkoField kNameAp{"Name_Ansprechpartner", 202, "Meier", 30};
constexpr DxkoField kTelefon{"Telefonnummer_Ansprechpartner", 232, "030-1", 20};
constexpr DxkoField kFax{"Faxnummer_Ansprechpartner", 252, "030-2", 20};
constexpr DxkoField kEmail{"EMail_Ansprechpartner", 272, "a@b.de", 70};

// The Kommunikationsdaten in element order, the optional ones by the bits of
// `present` (1 Name_Dateiersteller_2, 2 _3, 4 Strasse, 8 Hausnummer, 16 Fax),
// and the record they must give.
struct DxkoInput {
  std::vector<Child> children;
  // 442 bytes: the fields end at 342, and 100 bytes of reserve follow.
  Rec record{442};
};

// With full_width, each value is padded with '9' to its field's width, for example "P1" becomes
// "P199999". Without it, the short values are used. Required slots are always emitted, and
// optional slots only when their bit is set in present.
DxkoInput dxko_input(unsigned present, bool full_width) {
  struct Slot {
    const DxkoField* field;
    unsigned bit;  // 0: required
  };
  const Slot order[] = {{&kProdId, 0}, {&kModId, 0},   {&kName1, 0},   {&kName2, 1},      {&kName3, 2},
                        {&kPlz, 0},    {&kOrt, 0},     {&kStrasse, 4}, {&kHausnummer, 8}, {&kAnrede, 0},
                        {&kNameAp, 0}, {&kTelefon, 0}, {&kFax, 16},    {&kEmail, 0}};
  DxkoInput in;
  in.record.put(0, "DXKO000000");
  for (const Slot& slot : order) {
    if (slot.bit != 0 && (present & slot.bit) == 0) continue;
    const DxkoField& f = *slot.field;
    std::string value = f.value;
    if (full_width) value.resize(static_cast<std::size_t>(f.width), '9');
    in.children.push_back({f.name, value});
    // A skipped optional field is not put, so it keeps the Rec's fill, which is what the builder
    // must leave for an absent element.
    in.record.put(f.offset, value);
  }
  return in;
}

TEST(DxkoBuilder, BuildsEachCombinationOfTheOptionalFieldsByteForByte) {
  // 0 to 31 covers every subset of the five optional bits.
  for (unsigned present = 0; present < 32; ++present) {
    SCOPED_TRACE(present);
    const DxkoInput in = dxko_input(present, false);
    const Built built = dxko(in.children);
    ASSERT_TRUE(built.ok) << built.message;
    EXPECT_EQ(built.record, with_nul(in.record));
  }
  // Every field at its full width, the names with a prefix.
  DxkoInput full = dxko_input(31, true);
  for (Child& c : full.children) c.name = "ns1:" + c.name;
  const Built built = dxko(full.children);
  ASSERT_TRUE(built.ok) << built.message;
  EXPECT_EQ(built.record, with_nul(full.record));
  // All fields filled to width means the first blank after the "DXKO000000" prefix is the
  // reserve's first byte, 342.
  EXPECT_EQ(built.record.find(' ', 10), 342u);  // no blank before the reserve
}

TEST(DxkoBuilder, LeavesTheElementBehindTheRecordUnread) {
  const DxkoInput in = dxko_input(0, false);
  ReaderAt at(xml_doc("<AGTOSV><Kommunikationsdaten>" + elements(in.children) +
                      "</Kommunikationsdaten><Nachricht/></AGTOSV>"),
              "Kommunikationsdaten");
  ASSERT_TRUE(at.found());
  auto records = std::unique_ptr<XmlMessage, void (*)(XmlMessage*)>(new_xml_message(), free_xml_message);
  char message[kXmlMessageBufferSize] = {};
  // The builder must stop after the closing Kommunikationsdaten tag, so the next element read is
  // Nachricht. The test expects 0 from element_name_is on a match.
  ASSERT_TRUE(build_dxko_record(at.get(), records.get(), message));
  auto next = std::make_unique<XmlElement>();
  ASSERT_EQ(xml_read_element(at.get(), next.get()), ReaderCode::ok);
  EXPECT_EQ(element_name_is(next.get(), "Nachricht"), 0);
}

std::vector<Child> children_up_to(const std::vector<const DxkoField*>& fields) {
  std::vector<Child> out;
  for (const DxkoField* f : fields) out.push_back({f->name, f->value});
  return out;
}

// Each not-found message stands where the document lacks what it names: here
// the Kommunikationsdaten, and with them the document, end early.
TEST(DxkoBuilder, WritesEachNotFoundMessageWhereTheElementsAreMissing) {
  struct MessageCase {
    std::vector<const DxkoField*> given;
    const char* message;
  };
  const std::vector<const DxkoField*> head{&kProdId, &kModId, &kName1};
  auto plus = [](std::vector<const DxkoField*> a, std::initializer_list<const DxkoField*> b) {
    a.insert(a.end(), b);
    return a;
  };
  const auto address = plus(head, {&kPlz, &kOrt});
  const auto contact = plus(address, {&kAnrede, &kNameAp, &kTelefon});
  // A not-found message lists the optional elements that may still come, followed by the next
  // required one. After Name_Dateiersteller_3, Name_Dateiersteller_2 is no longer listed, because
  // it cannot follow _3.
  const MessageCase cases[] = {
      {head,
       "Das Element 'Name_Dateiersteller_2', 'Name_Dateiersteller_3' oder 'PLZ_Betrieb' konnte nicht "
       "gefunden "
       "werden."},
      {plus(head, {&kName2}),
       "Das Element 'Name_Dateiersteller_3' oder 'PLZ_Betrieb' konnte nicht gefunden werden."},
      {plus(head, {&kName3}), "Das Element 'PLZ_Betrieb' konnte nicht gefunden werden."},
      {address,
       "Das Element 'Strasse_Betrieb', 'Hausnummer_Betrieb' oder 'Anrede_Ansprechpartner' konnte nicht "
       "gefunden "
       "werden."},
      {plus(address, {&kStrasse}),
       "Das Element 'Hausnummer_Betrieb' oder 'Anrede_Ansprechpartner' konnte nicht gefunden werden."},
      {plus(address, {&kHausnummer}), "Das Element 'Anrede_Ansprechpartner' konnte nicht gefunden werden."},
      {contact,
       "Das Element 'Faxnummer_Ansprechpartner' oder 'EMail_Ansprechpartner' konnte nicht gefunden werden."},
      {plus(contact, {&kFax}), "Das Element 'EMail_Ansprechpartner' konnte nicht gefunden werden."},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.message);
    // The document ends behind the last element given.
    const Built built = build(build_dxko_record, "Kommunikationsdaten", children_up_to(c.given), "");
    EXPECT_FALSE(built.ok);
    EXPECT_EQ(built.message, c.message);
  }
  // A read the reader refuses at the same place gives the same message.
  std::vector<Child> refused = children_up_to(head);
  // The bare ampersand makes the reader refuse the element's text.
  refused.push_back({"Name_Dateiersteller_2", "a & b"});
  EXPECT_EQ(
      dxko(refused).message,
      "Das Element 'Name_Dateiersteller_2', 'Name_Dateiersteller_3' oder 'PLZ_Betrieb' konnte nicht gefunden "
      "werden.");
}

TEST(DxkoBuilder, WritesTheNotEvaluableMessageOfTheFieldItCannotTake) {
  struct FailCase {
    const char* what;
    std::vector<Child> children;
    const char* message;
  };
  auto without = [](const DxkoField& missing) {
    std::vector<Child> out = dxko_input(31, false).children;
    std::erase_if(out, [&](const Child& c) { return c.name == missing.name; });
    return out;
  };
  auto with_text = [](const DxkoField& field, std::string text) {
    std::vector<Child> out = dxko_input(31, false).children;
    for (Child& c : out) {
      if (c.name == field.name) c.text = text;
    }
    return out;
  };
  // With every optional element present, a missing required element meets the following element
  // instead of the document's end. That gives the not-evaluable form, for example Ort_Betrieb
  // where PLZ_Betrieb belongs. Each over-long text is one byte past its width: 8 > 7, 34 > 33, 71
  // > 70.
  const FailCase cases[] = {
      {"Name_Ansprechpartner missing", without(kNameAp),
       "Das Element 'Name_Ansprechpartner' konnte nicht ausgewertet werden."},
      {"PLZ_Betrieb missing", without(kPlz), "Das Element 'PLZ_Betrieb' konnte nicht ausgewertet werden."},
      {"Anrede_Ansprechpartner missing", without(kAnrede),
       "Das Element 'Anrede_Ansprechpartner' konnte nicht ausgewertet werden."},
      {"EMail_Ansprechpartner missing", without(kEmail),
       "Das Element 'EMail_Ansprechpartner' konnte nicht ausgewertet werden."},
      {"Prod_ID longer than its field", with_text(kProdId, "12345678"),
       "Das Element 'Prod_ID' konnte nicht ausgewertet werden."},
      {"an optional text longer than its field", with_text(kStrasse, std::string(34, 's')),
       "Das Element 'Strasse_Betrieb' konnte nicht ausgewertet werden."},
      {"a current text longer than its field", with_text(kEmail, std::string(71, 'e')),
       "Das Element 'EMail_Ansprechpartner' konnte nicht ausgewertet werden."},
      {"Mod_ID unreadable", with_text(kModId, "\x01<"),
       "Das Element 'Mod_ID' konnte nicht ausgewertet werden."},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Built built = dxko(c.children);
    EXPECT_FALSE(built.ok);
    EXPECT_EQ(built.message, c.message);
  }
}

// A field table proves its order when it is compiled: the fields follow each
// other, and every optional run ends at the current field it reads for.
constexpr FieldRow kRun[] = {{"A", Field{10, 2}, FieldStep::optional},
                             {"B", Field{12, 2}, FieldStep::current}};
// A covers 10 to 12 and B covers 12 to 14, ending at 14; the optional A is closed by the current
// B.
static_assert(rows_chain(kRun, 10, 14));
constexpr FieldRow kGap[] = {{"A", Field{10, 2}, FieldStep::text}, {"B", Field{13, 2}, FieldStep::text}};
// A ends at 12 but B starts at 13, a one-byte gap.
static_assert(!rows_chain(kGap, 10, 15));
constexpr FieldRow kOpenRun[] = {{"A", Field{10, 2}, FieldStep::optional},
                                 {"B", Field{12, 2}, FieldStep::text}};
// The optional run is followed by a text row, so no current row closes it.
static_assert(!rows_chain(kOpenRun, 10, 14));
constexpr FieldRow kLoneCurrent[] = {{"A", Field{10, 2}, FieldStep::text},
                                     {"B", Field{12, 2}, FieldStep::current}};
// A current row with no optional row before it fails as well.
static_assert(!rows_chain(kLoneCurrent, 10, 14));

// Every message the builders can write fits the caller's message buffer with
// its NUL, and is written whole into a buffer of exactly that size.
TEST(BuilderMessages, EveryMessageFitsTheMessageBuffer) {
  const std::span<const FieldRow> tables[] = {kVosxFields, kDxkoFields};
  int messages = 0;
  for (std::span<const FieldRow> rows : tables) {
    // Each table yields every message it can produce. The length it reports must match the text
    // and must be less than the buffer's size, so the NUL still fits.
    for_each_sequence_message(rows, [&](std::string_view text, int length) {
      SCOPED_TRACE(std::string(text));
      ++messages;
      EXPECT_LT(length, kXmlMessageBufferSize);
      EXPECT_EQ(static_cast<int>(text.size()), length);
      auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
      // MessageText writes into a buffer of the stated capacity, and finish terminates it. Reading
      // the buffer back proves the whole text arrived.
      MessageText out(buffer.get(), kXmlMessageBufferSize);
      out.append(text);
      out.finish();
      EXPECT_EQ(std::string(buffer.get()), text);
    });
  }
  // 5 + 14 + 10 = 29 messages in all.
  EXPECT_EQ(messages, 5 + 14 + 2 * 5);  // each row's not-evaluable form, two not-found forms per optional row
  // The longest of them, written by the builder itself.
  auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
  // Three names give the longest not-found form of these tables.
  write_not_found(buffer.get(), {"Strasse_Betrieb", "Hausnummer_Betrieb", "Anrede_Ansprechpartner"});
  EXPECT_EQ(std::string(buffer.get()),
            "Das Element 'Strasse_Betrieb', 'Hausnummer_Betrieb' oder 'Anrede_Ansprechpartner' konnte nicht "
            "gefunden werden.");
}

// The longest messages of the builders of the A1 applications (each of
// their messages is compared whole, through a buffer of this size, by their
// suites) fit the buffer with their NUL.
TEST(BuilderMessages, TheApplicationBuildersLongestMessagesFit) {
  // Each list is one not-found message of those builders, passed to the shared writer.
  const std::initializer_list<std::string_view> longest[] = {
      {"Beschaeftigungsstelle", "Keine_feste_Beschaeftigungsstelle", "Angaben_Entsendung_Arbeitnehmer"},
      {"Anschrift", "Kontaktanschrift", "Zustaendigkeit_DRV_ABV", "Angaben_Entsendung"},
      {"Vorsatzwort", "Namenszusatz", "Namenstitel", "Namens_Ergaenzungen"},
      {"Anschrift", "Kontaktanschrift", "Angaben_Arbeitgeber_Deutschland_AV"},
  };
  for (const auto& names : longest) {
    auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
    write_not_found(buffer.get(), names);
    const std::string text(buffer.get());
    SCOPED_TRACE(text);
    // A message cut to the buffer would lose its end.
    EXPECT_EQ(text.substr(text.size() - 29), "konnte nicht gefunden werden.");
  }
  auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
  // The longest single name goes through the not-evaluable form.
  write_not_evaluable(buffer.get(), "Informationspflichten_bei_anderen_Arbeitgeber_oder_Versetzung");
  EXPECT_EQ(std::string(buffer.get()),
            "Das Element 'Informationspflichten_bei_anderen_Arbeitgeber_oder_Versetzung' konnte nicht "
            "ausgewertet werden.");
}

TEST(BuilderMessages, AMessageLongerThanTheBufferIsCutToIt) {
  auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
  const std::string name(200, 'N');
  write_not_evaluable(buffer.get(), name);
  // A 200-character name overflows the buffer, so the text is cut to kXmlMessageBufferSize - 1
  // bytes and the last byte holds the NUL.
  EXPECT_EQ(std::string(buffer.get()).size(), static_cast<std::size_t>(kXmlMessageBufferSize - 1));
  write_not_evaluable(nullptr, name);  // no buffer: nothing written
}

}  // namespace
}  // namespace tvr::xml
