/*
 * Walks a builder's table of field rows in order and writes each field into the record with the
 * step its row names. Container rows only check an element and take no bytes. A run of optional
 * rows shares the caller's current element: the run's first row reads it, and each row either
 * takes it or leaves it for the next one. The first failing row ends the walk with false and
 * writes one message: the not-found list from a row on, or the not-evaluable message for that row.
 */
#include "xml/field_sequence.h"

namespace tvr::xml {
namespace {

// Writes into the builder's message buffer of kXmlMessageBufferSize bytes, the limit against which
// a table's longest message is checked.
void write_sequence_not_found(char* message, std::span<const FieldRow> rows, std::size_t from) noexcept {
  MessageText out(message, kXmlMessageBufferSize);
  compose_sequence_not_found(out, rows, from);
}

// The current element named `name` as a date JJJJ-MM-TT of exactly 10 characters.
FieldResult take_current_date(const XmlElement& current, const char* name, RecordBuilder& record,
                              int width) noexcept {
  // A wrong name and a text that does not convert both end the walk with the not-evaluable message
  // for this row.
  if (!element_named(current, name)) return FieldResult::wrong_name;
  FieldWriter out = record.next_field(width);
  if (!out) return FieldResult::no_memory;
  return split_xml_date(out, current.text, current.text_length) ? FieldResult::ok
                                                                : FieldResult::not_convertible;
}

// The optional pattern for a date: "00000000" when the current element is
// not named `name`.
FieldResult take_optional_date(XmlReader* reader, XmlElement& current, const char* name,
                               RecordBuilder& record, int width) noexcept {
  // When the element is absent, the field is filled with zeros and current stays unread, so the
  // next optional row or the closing current row can still test it.
  if (!element_named(current, name)) {
    FieldWriter out = record.next_field(width);
    if (!out) return FieldResult::no_memory;
    out.fill('0');
    return FieldResult::ok;
  }
  const FieldResult result = take_current_date(current, name, record, width);
  if (result != FieldResult::ok) return result;
  // When the element is present, its date is taken and the next element is read into current for
  // the following row; if that read fails, the result is next_missing.
  return read_next_element(reader, current) ? FieldResult::ok : FieldResult::next_missing;
}

}  // namespace

bool read_field_sequence(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                         std::span<const FieldRow> rows, char* message, unsigned* taken) noexcept {
  // Cleared first, so that after a failure the bits still describe only the optional rows already
  // passed.
  if (taken != nullptr) *taken = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    const int width = row.field.width;
    FieldResult result = FieldResult::ok;
    switch (row.step) {
      case FieldStep::container:
        if (expect_container(reader, row.element) != FieldResult::ok) {
          write_not_found(message, {row.element});
          return false;
        }
        // These rows skip the result switch because they write no field.
        continue;
      case FieldStep::current_container:
        if (!element_named(current, row.element)) {
          write_not_found(message, {row.element});
          return false;
        }
        continue;
      case FieldStep::text:
        result = read_text_field(reader, row.element, record, width);
        break;
      case FieldStep::zero_padded:
        result = read_zero_padded_field(reader, row.element, record, width);
        break;
      case FieldStep::date:
        result = read_date_field(reader, row.element, record, width);
        break;
      case FieldStep::datetime:
        result = read_datetime_field(reader, row.element, record, width);
        break;
      case FieldStep::optional:
      case FieldStep::optional_date:
        // The run's first optional field reads the element the run tests.
        if ((i == 0 || !is_optional_step(rows[i - 1].step)) && !read_next_element(reader, current)) {
          write_sequence_not_found(message, rows, i);
          return false;
        }
        // The bit is set from the name before the optional step can read past this element.
        if (taken != nullptr && element_named(current, row.element)) *taken |= 1U << i;
        result = row.step == FieldStep::optional
                     ? optional_field(reader, current, row.element, record, width)
                     : take_optional_date(reader, current, row.element, record, width);
        break;
      case FieldStep::current:
        result = copy_current_text(current, row.element, record, width);
        break;
      case FieldStep::current_date:
        result = take_current_date(current, row.element, record, width);
        break;
    }
    switch (result) {
      case FieldResult::ok:
        continue;
      case FieldResult::no_memory:
        return false;
      // The element of row i was taken and the read behind it failed, so the list starts at row i
      // + 1.
      case FieldResult::next_missing:
        write_sequence_not_found(message, rows, i + 1);
        return false;
      // A wrong name, a failed conversion or any other result reports the row's element as not
      // evaluable.
      default:
        write_not_evaluable(message, row.element);
        return false;
    }
  }
  return true;
}

}  // namespace tvr::xml
