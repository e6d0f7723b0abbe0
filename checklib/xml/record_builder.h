// The toolkit of the record builders: a record under construction, the field
// readers that take one XML element into one field, the conversions of dates
// and versions, the optional-element step and the counted group.
//
// A record under construction is blanks, the record identifier in bytes 0-3,
// the version in bytes 4-9 ("000000" until a builder sets it) and a write
// position that starts at byte 10 and only moves forward. Each field reader
// takes the next `width` bytes from the record through a FieldWriter, the one
// writer of the toolkit, which writes nothing outside its field; the record
// grows with its content, so no field is written beyond the record's end
// either. A text longer than its field is refused (LongText::cut, for records
// that are never checked, cuts it to the width instead): a text cut to fit
// would pass the record check unseen.
//
//   RecordBuilder record;
//   if (!record.begin("VOSX", kVosxBufferSize)) return false;      // no memory: no message
//   if (read_text_field(reader, "Verfahrensmerkmal", record, 5) != FieldResult::ok) {
//     write_not_evaluable(message, "Verfahrensmerkmal");
//     return false;
//   }
//   ...
//   return record.finish_into(message_records->vosx);              // 100 blanks and a NUL
#ifndef TVR_XML_RECORD_BUILDER_H
#define TVR_XML_RECORD_BUILDER_H

#include "core/record_view.h"
#include "xml/message.h"
#include "xml/reader.h"

namespace tvr::xml {

inline constexpr Field kRecordIdentifier{0, 4};
inline constexpr Field kRecordVersion{4, 6};
inline constexpr int kRecordFieldsStart = kRecordVersion.end();
inline constexpr int kRecordReserve =
    100;  // the blanks behind the last field, unless a builder says otherwise

// The bytes of one field of a record under construction. Every write stays
// inside them. Valid until the record takes its next field (the record may
// move when it grows). An empty writer (no bytes) stands for a record that
// could not grow.
class FieldWriter {
 public:
  FieldWriter() = default;
  FieldWriter(char* data, int width) noexcept
      : data_(data), width_(data != nullptr && width > 0 ? width : 0) {}

  explicit operator bool() const noexcept { return data_ != nullptr; }
  int width() const noexcept { return width_; }
  const char* data() const noexcept { return data_; }

  void fill(char c) noexcept;
  // One byte at index; ignored outside the field.
  void put(int index, char c) noexcept;
  // The text from the field's start; false, with nothing written, when it is
  // longer than the field.
  bool put_left(const char* text, int length) noexcept;
  // The text at the field's end, the bytes before it filled with pad; false,
  // with nothing written, when it is longer than the field.
  bool put_right(const char* text, int length, char pad) noexcept;
  // A count in decimal, right-aligned, pad on the left; false, with nothing
  // written, when it is negative or has more digits than the field.
  bool put_number(int value, char pad) noexcept;

 private:
  char* data_ = nullptr;
  int width_ = 0;
};

// A record under construction; it owns its bytes until finish_into hands the
// finished record over.
class RecordBuilder {
 public:
  RecordBuilder() = default;
  ~RecordBuilder();
  RecordBuilder(const RecordBuilder&) = delete;
  RecordBuilder& operator=(const RecordBuilder&) = delete;

  // Blanks, the identifier (four characters) in bytes 0-3, "000000" in bytes
  // 4-9, the position at byte 10. expected_size bytes are allocated at once;
  // the record grows beyond them when its content needs it. false when there
  // is no memory.
  bool begin(const char (&identifier)[5], int expected_size) noexcept;
  // The same in the buffer of a record no longer needed (a message's spare,
  // which is then empty), so that the records of a message handed on are
  // built in one buffer in turn: blanks again up to the spare's NUL, the bytes
  // behind it are blanks still.
  bool begin(const char (&identifier)[5], int expected_size, XmlRecord& spare) noexcept;
  int position() const noexcept { return position_; }
  // The next `width` bytes (blanks) as a field; the position moves behind
  // them. An empty writer when the record cannot grow.
  FieldWriter next_field(int width) noexcept;
  // A field already passed (the version, a count written after its entries);
  // an empty writer for bytes not yet taken.
  FieldWriter field(Field f) noexcept;
  // Ends the record with `reserve` blanks and a NUL and hands it to target
  // (whose former record is freed). false when there is no memory; target is
  // then unchanged.
  bool finish_into(XmlRecord& target, int reserve = kRecordReserve) noexcept;

 private:
  bool grow(int needed) noexcept;

  char* data_ = nullptr;
  int capacity_ = 0;  // bytes allocated, always above the position (room for the NUL)
  int position_ = 0;
};

// What a field reader answers.
enum class FieldResult {
  ok,
  unreadable,       // the reader refused the element (a reader code other than ok)
  wrong_name,       // the element is not the one required, or the document has ended
  too_long,         // the text is longer than the field
  not_convertible,  // the text is not a date or version of the form the field takes
  no_memory,        // the record could not grow; the builder fails without a message
  next_missing,     // the element behind an optional one could not be read (the not-found message)
};

// What a text longer than its field gets.
enum class LongText { refuse, cut };

// The next element, which must be named `name` (a prefix is allowed): its
// text left-aligned in the next `width` bytes.
FieldResult read_text_field(XmlReader* reader, const char* name, RecordBuilder& record, int width,
                            LongText long_text = LongText::refuse) noexcept;
// The next element named `name`: its text right-aligned, "0" on the left.
FieldResult read_zero_padded_field(XmlReader* reader, const char* name, RecordBuilder& record,
                                   int width) noexcept;
// The next element named `name`: characters 1-4, 6-7 and 9-10 of its text
// (JJJJMMTT from JJJJ-MM-TT) at the field's start; the position moves by
// width. Neither separators nor digits are tested (the record check does).
// Characters the text does not have are the NUL bytes of the zero-filled text
// buffer: they end the record early, and its check reports the length.
FieldResult read_date_field(XmlReader* reader, const char* name, RecordBuilder& record, int width) noexcept;
// As read_date_field, for JJJJ-MM-TTThh:mm:ss: the field filled with "0",
// then characters 1-4, 6-7, 9-10, 12-13, 15-16 and 18-19 (JJJJMMTThhmmss).
FieldResult read_datetime_field(XmlReader* reader, const char* name, RecordBuilder& record,
                                int width) noexcept;
// The current element, which must be named `name`: its text left-aligned.
FieldResult copy_current_text(const XmlElement& current, const char* name, RecordBuilder& record, int width,
                              LongText long_text = LongText::refuse) noexcept;
// The next element, which must be named `name`: a container whose children follow.
FieldResult expect_container(XmlReader* reader, const char* name) noexcept;

// JJJJMMTT from a text JJJJ-MM-TT of exactly 10 characters into the field's
// first 8 bytes; false, with nothing written, for any other length.
bool split_xml_date(FieldWriter out, const char* text, int length) noexcept;
// JJJJMMTT from characters 1-4, 6-7 and 9-10 of a text of `length`
// characters, as read_date_field takes them from an element it reads: the
// characters the text does not have are NUL bytes, which end the record early.
void pick_xml_date(FieldWriter out, const char* text, int length) noexcept;
// A dotted version into the six-digit form: the field filled with "0", then
// each group between dots (empty groups skipped) takes the next two positions
// while the field has room, one character with a "0" before it. 1.0.0 gives
// 010000, 1.3 gives 010300, 1.1.0.5 gives 010100 in six positions. Refused
// (false, nothing written): a text of 16 characters or more, a group of more
// than two characters (such as 010000 written without dots).
bool convert_dotted_version(FieldWriter out, const char* text, int length) noexcept;

// Reads the next element into `current`; false when the reader refused it or
// the document has ended.
bool read_next_element(XmlReader* reader, XmlElement& current) noexcept;
// Reads the next element into `current`, where the end of the document may
// come instead (the reader's state then says so); false only when the reader
// refused it. The text is emptied first, so that an element with children
// does not carry the text of the element read before it.
bool read_element_or_end(XmlReader* reader, XmlElement& current) noexcept;
// The optional-element step at the current element: when `current` is named
// `name`, its text goes into the next `width` bytes and the next element is
// read into `current` (next_missing when that read fails); otherwise the field
// stays blank. Either way the position moves by width.
FieldResult optional_field(XmlReader* reader, XmlElement& current, const char* name, RecordBuilder& record,
                           int width, LongText long_text = LongText::refuse) noexcept;

// A counted group: a count field, then the entries one after the other while
// the current element carries the entry name and fewer than `maximum` entries
// are written. Only present entries take room; the count is written into its
// field after them.
struct CountedGroup {
  const char* entry;  // the element name of an entry
  int count_width;
  char count_pad;  // what fills the count field on the left: '0' or ' '
  int minimum;     // 0 or 1
  int maximum;
};
// The maximum has no more digits than the count field holds.
constexpr bool count_fits(const CountedGroup& group) noexcept {
  int digits = 1;
  for (int rest = group.maximum / 10; rest > 0; rest /= 10) ++digits;
  return group.minimum >= 0 && group.maximum >= group.minimum && digits <= group.count_width;
}

enum class GroupResult {
  ok,
  too_few,       // fewer entries than the minimum
  entry_failed,  // an entry could not be read (its reader wrote its message)
  no_memory,
};

// read_entry() reads one entry's fields into the record and the element after
// the entry into `current`, and answers false when it fails.
template <class ReadEntry>
GroupResult read_counted_group(const XmlElement& current, RecordBuilder& record, const CountedGroup& group,
                               ReadEntry&& read_entry) noexcept {
  const Field count{record.position(), group.count_width};
  if (!record.next_field(group.count_width)) return GroupResult::no_memory;
  int entries = 0;
  while (entries < group.maximum && element_name_is(&current, group.entry) == 0) {
    if (!read_entry()) return GroupResult::entry_failed;
    ++entries;
  }
  if (!record.field(count).put_number(entries, group.count_pad)) return GroupResult::no_memory;
  return entries < group.minimum ? GroupResult::too_few : GroupResult::ok;
}

}  // namespace tvr::xml

#endif
