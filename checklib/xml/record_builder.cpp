/*
 * Builds fixed-width records from elements read one after another from an XmlReader. RecordBuilder
 * owns a growing malloc buffer: begin writes the identifier and a zeroed version, each next_field
 * appends a slice of the requested width and hands it out as a FieldWriter, and finish_into
 * NUL-terminates the buffer and moves it into an XmlRecord. The field readers each pull the next
 * element, check its local name and copy its text into a new field. Fields are appended in call
 * order, so the order of reads fixes the record layout.
 */
#include "xml/record_builder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace tvr::xml {
namespace {

// The characters of JJJJ-MM-TT and JJJJ-MM-TTThh:mm:ss that make JJJJMMTT and
// JJJJMMTThhmmss.
constexpr int kDateChars[] = {0, 1, 2, 3, 5, 6, 8, 9};
// Skips the dashes at 4 and 7, the "T" at 10 and the colons at 13 and 16.
constexpr int kDateTimeChars[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
constexpr int kXmlDateLength = 10;
constexpr int kMaxDottedVersionLength = 15;
constexpr int kVersionGroupWidth = 2;

// Slot i of the field gets text[indexes[i]]; put drops slots beyond the width, so a narrower field
// keeps only the first characters.
template <int N>
void put_chars(FieldWriter out, const char* text, const int (&indexes)[N]) noexcept {
  for (int i = 0; i < N; ++i) out.put(i, text[indexes[i]]);
}

// The element's text, bounded by its buffer whatever its length field says.
int text_length_of(const XmlElement& element) noexcept {
  // A text_length of 5000 gives 2047, and a negative one gives 0.
  const int length = element.text_length;
  return length < 0 ? 0 : (length > kXmlTextBufferSize - 1 ? kXmlTextBufferSize - 1 : length);
}

// Reads the next element into a fresh element, which must be named `name`.
FieldResult read_named(XmlReader* reader, const char* name, XmlElement& element) noexcept {
  // At the document end xml_read_element still answers ok with a null name, which element_name_is
  // rejects, so this returns wrong_name.
  if (xml_read_element(reader, &element) != ReaderCode::ok) return FieldResult::unreadable;
  return element_name_is(&element, name) == 0 ? FieldResult::ok : FieldResult::wrong_name;
}

FieldResult put_text(const XmlElement& element, RecordBuilder& record, int width,
                     LongText long_text) noexcept {
  // With LongText other than refuse, text longer than the field is cut to its width. put_left
  // writes only these bytes and leaves the rest of the field untouched.
  int length = text_length_of(element);
  if (length > width) {
    if (long_text == LongText::refuse) return FieldResult::too_long;
    length = width;
  }
  // An empty writer tests false; next_field returns one when the buffer cannot grow.
  FieldWriter out = record.next_field(width);
  if (!out) return FieldResult::no_memory;
  out.put_left(element.text, length);
  return FieldResult::ok;
}

// The next element named `name`: the field filled with `fill`, then the
// characters of its text at the given indexes from the field's start. The
// text buffer is zero-filled, so characters beyond the text are NUL bytes.
template <int N>
FieldResult read_picked_chars(XmlReader* reader, const char* name, RecordBuilder& record, int width,
                              char fill, const int (&indexes)[N]) noexcept {
  XmlElement element;
  const FieldResult result = read_named(reader, name, element);
  if (result != FieldResult::ok) return result;
  FieldWriter out = record.next_field(width);
  if (!out) return FieldResult::no_memory;
  // The fill remains in every slot that the picked characters do not reach. A 14-wide datetime
  // field is fully overwritten, but a wider one keeps '0' at its end.
  out.fill(fill);
  put_chars(out, element.text, indexes);
  return FieldResult::ok;
}

}  // namespace

// ---- FieldWriter ----------------------------------------------------------------

void FieldWriter::fill(char c) noexcept {
  if (width_ > 0) std::memset(data_, c, static_cast<std::size_t>(width_));
}

// Indexes outside the field are ignored, which keeps every write inside the slice.
void FieldWriter::put(int index, char c) noexcept {
  if (index >= 0 && index < width_) data_[index] = c;
}

bool FieldWriter::put_left(const char* text, int length) noexcept {
  if (length < 0 || length > width_) return false;
  if (length > 0) std::memcpy(data_, text, static_cast<std::size_t>(length));
  return true;
}

// Width 5, "42" and pad '0' give "00042". It returns false, writing nothing, when the text is
// wider than the field.
bool FieldWriter::put_right(const char* text, int length, char pad) noexcept {
  if (length < 0 || length > width_) return false;
  if (width_ > length) std::memset(data_, pad, static_cast<std::size_t>(width_ - length));
  if (length > 0) std::memcpy(data_ + (width_ - length), text, static_cast<std::size_t>(length));
  return true;
}

// Ten digits hold any non-negative int. The do-while writes "0" for 0, and 305 in width 5 with pad
// ' ' gives "  305".
bool FieldWriter::put_number(int value, char pad) noexcept {
  constexpr int kMaxDigits = 10;
  char digits[kMaxDigits];
  int first = kMaxDigits;
  if (value < 0) return false;
  do {
    digits[--first] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  return put_right(digits + first, kMaxDigits - first, pad);
}

// ---- RecordBuilder --------------------------------------------------------------

RecordBuilder::~RecordBuilder() { std::free(data_); }

// Keeps capacity strictly above needed, so the byte at needed can hold a NUL. With capacity 100
// and needed 120 it doubles to 200; with capacity 10 it goes to 121. On failure data_ stays as it
// was.
bool RecordBuilder::grow(int needed) noexcept {
  if (needed < capacity_) return true;
  if (needed >= INT_MAX) return false;
  // At least doubled, so that a record growing field by field is copied a
  // bounded number of times.
  const int capacity = capacity_ > needed / 2 && capacity_ <= INT_MAX / 2 ? capacity_ * 2 : needed + 1;
  auto* data = static_cast<char*>(std::realloc(data_, static_cast<std::size_t>(capacity)));
  if (data == nullptr) return false;
  // New bytes are blanks, so fields that are never written read as blanks.
  std::memset(data + capacity_, ' ', static_cast<std::size_t>(capacity - capacity_));
  data_ = data;
  capacity_ = capacity;
  return true;
}

bool RecordBuilder::begin(const char (&identifier)[5], int expected_size) noexcept {
  XmlRecord none;
  return begin(identifier, expected_size, none);
}

// Drops any previous buffer. A spare with room beyond its size is reused, its first size+1 bytes
// blanked, and is emptied; otherwise it is freed.
bool RecordBuilder::begin(const char (&identifier)[5], int expected_size, XmlRecord& spare) noexcept {
  std::free(data_);
  data_ = nullptr;
  capacity_ = 0;
  position_ = 0;
  if (spare.text != nullptr && spare.size >= 0 && spare.capacity > spare.size) {
    data_ = spare.text;
    capacity_ = spare.capacity;
    std::memset(data_, ' ', static_cast<std::size_t>(spare.size) + 1);
    spare = XmlRecord{};
  } else {
    free_xml_record(spare);
  }
  // An expected size of 300 grows to 299 and so to a capacity of at least 300.
  if (!grow(expected_size > kRecordFieldsStart ? expected_size - 1 : kRecordFieldsStart)) return false;
  std::memcpy(data_ + kRecordIdentifier.offset, identifier, kRecordIdentifier.width);
  std::memset(data_ + kRecordVersion.offset, '0', kRecordVersion.width);
  position_ = kRecordFieldsStart;
  return true;
}

FieldWriter RecordBuilder::next_field(int width) noexcept {
  // The width is bounded so that position_ + width stays below INT_MAX and grow can never be asked
  // for INT_MAX or more.
  if (data_ == nullptr || width < 0 || width > INT_MAX - 1 - position_) return {};
  if (!grow(position_ + width)) return {};
  FieldWriter out(data_ + position_, width);
  position_ += width;
  return out;
}

// Reaches back to an already appended field; offset + width must not pass position_, tested as a
// subtraction so it cannot overflow.
FieldWriter RecordBuilder::field(Field f) noexcept {
  if (data_ == nullptr || f.offset < 0 || f.width < 0 || f.offset > position_ - f.width) return {};
  return FieldWriter(data_ + f.offset, f.width);
}

// Appends reserve bytes first, and this also makes room for the NUL. Afterwards the builder is
// empty and needs begin before the next record.
bool RecordBuilder::finish_into(XmlRecord& target, int reserve) noexcept {
  if (!next_field(reserve)) return false;
  data_[position_] = '\0';  // the capacity stays above the position
  free_xml_record(target);
  target.text = data_;
  target.size = position_;
  target.capacity = capacity_;
  data_ = nullptr;
  capacity_ = 0;
  position_ = 0;
  return true;
}

// ---- field readers --------------------------------------------------------------

FieldResult read_text_field(XmlReader* reader, const char* name, RecordBuilder& record, int width,
                            LongText long_text) noexcept {
  XmlElement element;
  const FieldResult result = read_named(reader, name, element);
  return result == FieldResult::ok ? put_text(element, record, width, long_text) : result;
}

FieldResult read_zero_padded_field(XmlReader* reader, const char* name, RecordBuilder& record,
                                   int width) noexcept {
  XmlElement element;
  const FieldResult result = read_named(reader, name, element);
  if (result != FieldResult::ok) return result;
  const int length = text_length_of(element);
  if (length > width) return FieldResult::too_long;
  FieldWriter out = record.next_field(width);
  if (!out) return FieldResult::no_memory;
  out.put_right(element.text, length, '0');
  return FieldResult::ok;
}

FieldResult read_date_field(XmlReader* reader, const char* name, RecordBuilder& record, int width) noexcept {
  return read_picked_chars(reader, name, record, width, ' ', kDateChars);
}

FieldResult read_datetime_field(XmlReader* reader, const char* name, RecordBuilder& record,
                                int width) noexcept {
  return read_picked_chars(reader, name, record, width, '0', kDateTimeChars);
}

// Uses the element already read and does not move the reader.
FieldResult copy_current_text(const XmlElement& current, const char* name, RecordBuilder& record, int width,
                              LongText long_text) noexcept {
  if (element_name_is(&current, name) != 0) return FieldResult::wrong_name;
  return put_text(current, record, width, long_text);
}

// For an element with children xml_read_element reports ok, so afterwards the reader stands at the
// first child.
FieldResult expect_container(XmlReader* reader, const char* name) noexcept {
  XmlElement element;
  return read_named(reader, name, element);
}

// Checks only the length, not the separators.
bool split_xml_date(FieldWriter out, const char* text, int length) noexcept {
  if (text == nullptr || length != kXmlDateLength) return false;
  put_chars(out, text, kDateChars);
  return true;
}

// Positions the text does not reach get NUL.
void pick_xml_date(FieldWriter out, const char* text, int length) noexcept {
  for (int i = 0; i < static_cast<int>(std::size(kDateChars)); ++i) {
    out.put(i, text != nullptr && kDateChars[i] < length ? text[kDateChars[i]] : '\0');
  }
}

// "1.10.3" gives "011003": a single character is zero-padded to two, and the rest of the field
// stays '0'. Groups longer than two characters are rejected before anything is written.
bool convert_dotted_version(FieldWriter out, const char* text, int length) noexcept {
  if (length < 0 || length > kMaxDottedVersionLength || (text == nullptr && length > 0)) return false;
  for (int i = 0, group = 0; i < length; ++i) {
    group = text[i] == '.' ? 0 : group + 1;
    if (group > kVersionGroupWidth) return false;
  }
  out.fill('0');
  int used = 0;
  for (int i = 0; i < length && used < out.width();) {
    if (text[i] == '.') {
      ++i;
      continue;
    }
    const bool two = i + 1 < length && text[i + 1] != '.';
    out.put(used, two ? text[i] : '0');
    out.put(used + 1, two ? text[i + 1] : text[i]);
    used += kVersionGroupWidth;
    i += two ? 2 : 1;
  }
  return true;
}

bool read_next_element(XmlReader* reader, XmlElement& current) noexcept {
  return xml_read_element(reader, &current) == ReaderCode::ok && reader->state != ReaderState::ended;
}

// Clears the text because an element with children leaves the text fields unwritten, and the
// previous text would otherwise remain.
bool read_element_or_end(XmlReader* reader, XmlElement& current) noexcept {
  current.text[0] = '\0';
  current.text_length = 0;
  return xml_read_element(reader, &current) == ReaderCode::ok;
}

// When the current element has another name, it reserves an empty field and keeps current for the
// next reader. When the name matches, it writes the text and moves to the next element, answering
// next_missing when none follows.
FieldResult optional_field(XmlReader* reader, XmlElement& current, const char* name, RecordBuilder& record,
                           int width, LongText long_text) noexcept {
  if (element_name_is(&current, name) != 0) {
    return record.next_field(width) ? FieldResult::ok : FieldResult::no_memory;
  }
  const FieldResult result = put_text(current, record, width, long_text);
  if (result != FieldResult::ok) return result;
  return read_next_element(reader, current) ? FieldResult::ok : FieldResult::next_missing;
}

}  // namespace tvr::xml
