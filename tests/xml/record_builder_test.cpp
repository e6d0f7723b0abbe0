/*
 * These tests cover building fixed-width records. RecordBuilder::begin writes a 4-character
 * identifier and a zero-filled version, 10 bytes in all. next_field then hands out consecutive
 * FieldWriter ranges, which are blank unless written. finish_into appends the requested number of
 * blank bytes plus a NUL into an XmlRecord, which free_xml_record releases. The field readers take
 * the next element from the reader into the next field. optional_field, copy_current_text and
 * read_counted_group work on a current XmlElement that the caller keeps between calls. XmlMessage
 * holds finished records in a linked list of nodes.
 */
#include "xml/record_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/record_kit.h"
#include "xml/message.h"
#include "xml/xml_kit.h"

namespace tvr::xml {
namespace {

using testkit::ReaderAt;
using testkit::xml_doc;
using tvr::testkit::Rec;

// A reader standing behind <R>, whose children are the given elements.
ReaderAt children(const std::string& elements) { return ReaderAt(xml_doc("<R>" + elements + "</R>"), "R"); }

// The bytes of a finished record, its trailing NUL included.
std::string finished(RecordBuilder& record) {
  // No blank bytes are added at the end, so the bytes are exactly the head and the fields.
  XmlRecord out;
  if (!record.finish_into(out, 0)) return "(no record)";
  // size excludes the terminating NUL, so the + 1 brings it into the compared bytes.
  std::string bytes(out.text, static_cast<std::size_t>(out.size) + 1);
  free_xml_record(out);
  return bytes;
}

// "TEST" and a version of six zeros: the head of any record that never writes its version.
std::string started(const char* tail) { return std::string("TEST000000") + tail; }

TEST(RecordBuilder, BeginsWithIdentifierAndVersionAndGrowsWithItsContent) {
  RecordBuilder record;
  // 12 is the number of bytes allocated at the start; the record grows beyond it as needed.
  ASSERT_TRUE(record.begin("TEST", 12));
  EXPECT_EQ(record.position(), kRecordFieldsStart);
  FieldWriter a = record.next_field(3);
  ASSERT_TRUE(a);
  a.put_left("ab", 2);
  // Far beyond the bytes allocated at the start: the record grows, blank-filled.
  ASSERT_TRUE(record.next_field(5000));
  FieldWriter b = record.next_field(2);
  b.put_left("yz", 2);
  // The version field can still be written after other fields have been taken.
  record.field(kRecordVersion).put_left("010300", 6);
  XmlRecord out;
  // Four blank bytes are appended, so the size is 10 + 3 + 5000 + 2 + 4 = 5019.
  ASSERT_TRUE(record.finish_into(out, 4));
  ASSERT_EQ(out.size, 10 + 3 + 5000 + 2 + 4);
  const std::string bytes(out.text, static_cast<std::size_t>(out.size) + 1);
  EXPECT_EQ(bytes, "TEST010300ab " + std::string(5000, ' ') + "yz    " + std::string(1, '\0'));
  // With no NUL inside the record, the check length equals the size.
  EXPECT_EQ(record_check_length(out), out.size);
  free_xml_record(out);
  EXPECT_EQ(out.text, nullptr);
}

TEST(RecordBuilder, WritesNothingOutsideAField) {
  RecordBuilder record;
  ASSERT_TRUE(record.begin("TEST", 32));
  FieldWriter f = record.next_field(4);
  // Writes outside the field's 0..3 range are ignored.
  f.put(-1, 'x');
  f.put(4, 'x');
  // A text longer than the width is refused in full, so the field stays blank.
  EXPECT_FALSE(f.put_left("abcde", 5));
  EXPECT_FALSE(f.put_right("abcde", 5, '0'));
  // 12345 needs five digits for a four-byte field, and negative numbers are refused, so both calls
  // fail.
  EXPECT_FALSE(f.put_number(12345, '0'));
  EXPECT_FALSE(f.put_number(-1, '0'));
  // 7 in two bytes padded with '0' gives "07", and 42 in three bytes padded with blank gives "
  // 42".
  EXPECT_TRUE(record.next_field(2).put_number(7, '0'));
  EXPECT_TRUE(record.next_field(3).put_number(42, ' '));
  // One byte of this range lies past the bytes taken so far, so the whole range is refused.
  EXPECT_FALSE(record.field(Field{record.position() - 1, 2}));  // bytes not yet taken
  EXPECT_FALSE(record.next_field(-1));
  // The four-byte field written only by failed calls stays blank.
  EXPECT_EQ(finished(record), started("    07 42") + '\0');
}

TEST(RecordBuilder, FieldReadersTakeTheNextElementIntoTheirField) {
  ReaderAt at = children(
      "<A>abc</A><ns1:B>42</ns1:B><C>2019-07-01</C><D>2019-07-01T10:20:30</D><E>xyz</E><F>"
      "<G>in</G></F><H/>");
  ASSERT_TRUE(at.found());
  RecordBuilder record;
  ASSERT_TRUE(record.begin("TEST", 64));
  // "abc" is left-aligned in five bytes, giving "abc  ".
  EXPECT_EQ(read_text_field(at.get(), "A", record, 5), FieldResult::ok);
  // The prefix ns1 is accepted, and 42 is zero-padded to "0042".
  EXPECT_EQ(read_zero_padded_field(at.get(), "B", record, 4), FieldResult::ok);
  // The date is written as eight digits, and the two bytes left over stay blank.
  EXPECT_EQ(read_date_field(at.get(), "C", record, 10), FieldResult::ok);  // 8 used, 10 passed
  // "2019-07-01T10:20:30" gives 14 digits, and the rest of the 20 bytes are written as zeros.
  EXPECT_EQ(read_datetime_field(at.get(), "D", record, 20), FieldResult::ok);
  EXPECT_EQ(read_text_field(at.get(), "E", record, 3), FieldResult::ok);  // exactly the width
  EXPECT_EQ(expect_container(at.get(), "F"), FieldResult::ok);
  EXPECT_EQ(read_text_field(at.get(), "G", record, 2), FieldResult::ok);
  // H in the empty form leaves its one byte blank.
  EXPECT_EQ(read_text_field(at.get(), "H", record, 1), FieldResult::ok);  // the empty form: blanks
  EXPECT_EQ(finished(record), started("abc  004220190701  20190701102030000000xyzin ") + '\0');
}

TEST(RecordBuilder, FieldReadersFailOnTheElementTheyCannotTake) {
  struct FailCase {
    const char* what;
    std::string elements;
    FieldResult result;
  };
  const FailCase cases[] = {
      {"another name", "<B>abc</B>", FieldResult::wrong_name},
      {"a name that only begins like it", "<AB>abc</AB>", FieldResult::wrong_name},
      {"a text longer than the field", "<A>abcdef</A>", FieldResult::too_long},
      {"entities making it longer", "<A>abcd&amp;&amp;</A>", FieldResult::too_long},
      {"a text the reader refuses", "<A>a&b</A>", FieldResult::unreadable},
      {"the end of the container and the document", "", FieldResult::wrong_name},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    ReaderAt at = children(c.elements);
    ASSERT_TRUE(at.found());
    RecordBuilder record;
    ASSERT_TRUE(record.begin("TEST", 16));
    EXPECT_EQ(read_text_field(at.get(), "A", record, 5), c.result);
  }
  ReaderAt at = children("<A>123456</A><A>abcdef</A>");
  RecordBuilder record;
  ASSERT_TRUE(record.begin("TEST", 16));
  // The failed read takes no field bytes but uses up the first A, so the next read gets "abcdef".
  EXPECT_EQ(read_zero_padded_field(at.get(), "A", record, 5), FieldResult::too_long);
  // Only where a record is never checked is a long text cut to its field.
  EXPECT_EQ(read_text_field(at.get(), "A", record, 5, LongText::cut), FieldResult::ok);
  EXPECT_EQ(finished(record), started("abcde") + '\0');
}

// Characters a date text does not have are the NUL bytes of the zero-filled
// text buffer: they end the record early, and its check reports the length.
TEST(RecordBuilder, AShortDateLeavesNulBytesThatEndTheRecord) {
  ReaderAt at = children("<C>20190701</C><D>2019-07-01</D>");
  RecordBuilder record;
  ASSERT_TRUE(record.begin("TEST", 64));
  // "20190701" has no dashes, so the characters at offsets 8 and 9 lie past the text. They come
  // out as NULs, and the field becomes "201970" followed by two NUL bytes.
  EXPECT_EQ(read_date_field(at.get(), "C", record, 8), FieldResult::ok);
  // A date without a time leaves the six time digits as NULs, and the remaining six bytes are
  // zeros.
  EXPECT_EQ(read_datetime_field(at.get(), "D", record, 20), FieldResult::ok);
  XmlRecord out;
  ASSERT_TRUE(record.finish_into(out, 2));
  const std::string nul(1, '\0');
  EXPECT_EQ(std::string(out.text, static_cast<std::size_t>(out.size)),
            started("201970") + nul + nul + "20190701" + std::string(6, '\0') + "000000  ");
  // The check stops at the first NUL, which lies at 10 + 6 = 16.
  EXPECT_EQ(record_check_length(out), 16);
  free_xml_record(out);
}

TEST(RecordBuilder, SplitXmlDateTakesExactlyTenCharacters) {
  char bytes[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
  // The dashes at offsets 4 and 7 are dropped, giving eight digits.
  EXPECT_TRUE(split_xml_date(FieldWriter(bytes, 8), "2019-07-01", 10));
  EXPECT_EQ(std::string(bytes, 8), "20190701");
  // Any length other than 10 is refused before anything is written.
  EXPECT_FALSE(split_xml_date(FieldWriter(bytes, 8), "2020-12-31", 9));
  EXPECT_FALSE(split_xml_date(FieldWriter(bytes, 8), "2020-12-31T", 11));
  EXPECT_EQ(std::string(bytes, 8), "20190701");  // nothing written
}

// Each dot-separated group becomes two digits. Only the first width/2 groups are used, missing
// groups become "00" and empty groups are skipped. A group of more than two digits, or a text
// longer than 15 characters, is refused, and then nothing is written.
TEST(RecordBuilder, ConvertDottedVersion) {
  struct VersionCase {
    const char* text;
    int width;
    const char* digits;  // null: refused
  };
  const VersionCase cases[] = {
      {"1.0.0", 6, "010000"},
      {"01.01.00", 6, "010100"},
      {"1.3", 6, "010300"},
      {"1.1.0.5", 6, "010100"},
      {"2.10", 6, "021000"},
      {"1", 6, "010000"},
      {"", 6, "000000"},
      {"..1..2.", 6, "010200"},          // empty groups are skipped
      {"1.1.1.1.1.1.1.1", 6, "010101"},  // 15 characters
      {"1.2.3", 4, "0102"},
      {"010000", 6, nullptr},  // written without dots
      {"1.100", 6, nullptr},
      {"1.1.1.1.1.1.1.11", 6, nullptr},  // 16 characters
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.text);
    char bytes[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    const bool converted =
        convert_dotted_version(FieldWriter(bytes, c.width), c.text, static_cast<int>(std::strlen(c.text)));
    EXPECT_EQ(converted, c.digits != nullptr);
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(c.width)),
              c.digits != nullptr ? c.digits : std::string(static_cast<std::size_t>(c.width), 'x'));
  }
}

TEST(RecordBuilder, OptionalAndCurrentFieldsTakeTheElementReadLast) {
  ReaderAt at = children("<O1>one</O1><Req>r</Req><O2>toolong</O2>");
  RecordBuilder record;
  ASSERT_TRUE(record.begin("TEST", 64));
  // The current element is shared by the calls below. optional_field moves it on only when it
  // takes the element.
  auto current = std::make_unique<XmlElement>();
  ASSERT_TRUE(read_next_element(at.get(), *current));
  // O1 matches, so "one" is written into four bytes and Req is read in as the new current element.
  EXPECT_EQ(optional_field(at.get(), *current, "O1", record, 4), FieldResult::ok);  // taken, Req read
  // O0 is absent, so its two bytes stay blank and Req stays current.
  EXPECT_EQ(optional_field(at.get(), *current, "O0", record, 2), FieldResult::ok);  // absent: blank
  // copy_current_text copies from the current element without reading any further.
  EXPECT_EQ(copy_current_text(*current, "Req", record, 1), FieldResult::ok);
  EXPECT_EQ(copy_current_text(*current, "Other", record, 1), FieldResult::wrong_name);
  ASSERT_TRUE(read_next_element(at.get(), *current));
  // "toolong" has seven characters, too many for four bytes, so no field is taken.
  EXPECT_EQ(copy_current_text(*current, "O2", record, 4), FieldResult::too_long);
  // The element behind a taken optional one cannot be read: the document ends.
  EXPECT_EQ(optional_field(at.get(), *current, "O2", record, 7), FieldResult::next_missing);
  EXPECT_FALSE(read_next_element(at.get(), *current));
  EXPECT_EQ(finished(record), started("one   rtoolong") + '\0');
}

// A counted group: the count field first, entries while the current element
// carries the entry name, up to the maximum; only present entries take room.
TEST(RecordBuilder, CountedGroupWritesItsEntriesAndThenTheirCount) {
  // The group uses the entry name Anschrift, a count of two digits padded with '0', at least one
  // entry and at most two.
  constexpr CountedGroup kGroup{"Anschrift", 2, '0', 1, 2};
  static_assert(count_fits(kGroup));
  // A maximum of 10 needs two digits, so it does not fit a count one byte wide.
  static_assert(!count_fits(CountedGroup{"X", 1, '0', 0, 10}));
  struct GroupCase {
    const char* what;
    std::string elements;
    GroupResult result;
    std::string record;
    const char* current;  // the element current after the group
  };
  const GroupCase cases[] = {
      {"two entries", "<Anschrift><Ort>A</Ort></Anschrift><Anschrift><Ort>B</Ort></Anschrift><Z/>",
       GroupResult::ok, "02AB", "Z"},
      {"the maximum reached: the third stays current",
       "<Anschrift><Ort>A</Ort></Anschrift><Anschrift><Ort>B</Ort></Anschrift>"
       "<Anschrift><Ort>C</Ort></Anschrift>",
       GroupResult::ok, "02AB", "Anschrift"},
      {"one entry, then the document ends", "<Anschrift><Ort>A</Ort></Anschrift>", GroupResult::ok, "01A",
       nullptr},
      {"below the minimum", "<Z/>", GroupResult::too_few, "00", "Z"},
      {"an entry that fails", "<Anschrift><Ort>AB</Ort></Anschrift>", GroupResult::entry_failed, "",
       "Anschrift"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.what);
    ReaderAt at = children(c.elements);
    RecordBuilder record;
    ASSERT_TRUE(record.begin("TEST", 16));
    auto current = std::make_unique<XmlElement>();
    ASSERT_TRUE(read_next_element(at.get(), *current));
    // The entry callback writes one Ort byte and then reads the next element into `current`, which
    // the group checks for the entry name.
    const GroupResult result = read_counted_group(*current, record, kGroup, [&] {
      return read_text_field(at.get(), "Ort", record, 1) == FieldResult::ok &&
             xml_read_element(at.get(), current.get()) == ReaderCode::ok;
    });
    EXPECT_EQ(result, c.result);
    // When an entry fails, the record is left unchecked.
    if (result != GroupResult::entry_failed) {
      EXPECT_EQ(finished(record), started(c.record.c_str()) + '\0');
    }
    if (c.current != nullptr) {
      EXPECT_EQ(element_name_is(current.get(), c.current), 0);
    } else {
      // When the document ends after the last entry, the current element has no name.
      EXPECT_EQ(current->name, nullptr);
    }
  }
}

TEST(XmlMessage, FreesEveryRecordAndNode) {
  // A null message is accepted.
  free_xml_message(nullptr);
  XmlMessage* message = new_xml_message();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->vosx.text, nullptr);
  EXPECT_EQ(message->dxko.text, nullptr);
  EXPECT_EQ(message->head, nullptr);
  for (const char* id : {"DXA1", "DXAV", "DXAB"}) {
    // Each node is appended at the tail, so head-to-tail order matches the order of the calls.
    XmlRecordNode* node = append_record_node(message);
    ASSERT_NE(node, nullptr);
    RecordBuilder record;
    const char identifier[5] = {id[0], id[1], id[2], id[3], '\0'};
    ASSERT_TRUE(record.begin(identifier, 20));
    // Without fields, the record is the 10-byte head plus the default trailing bytes, and its
    // check length is 110.
    ASSERT_TRUE(record.finish_into(node->record));
  }
  // An appended node whose record is never finished keeps a null text.
  XmlRecordNode* empty = append_record_node(message);  // a builder that failed leaves its node
  ASSERT_NE(empty, nullptr);
  std::string order;
  for (const XmlRecordNode* node = message->head; node != nullptr; node = node->next) {
    order += node->record.text != nullptr ? std::string(node->record.text, 4) : "----";
  }
  EXPECT_EQ(order, "DXA1DXAVDXAB----");
  EXPECT_EQ(message->tail, empty);
  EXPECT_EQ(record_check_length(message->head->record), 110);
  // A single call frees every node and every record text, finished or not.
  free_xml_message(message);  // the sanitizer build reports anything left
}

}  // namespace
}  // namespace tvr::xml
