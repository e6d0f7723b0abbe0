#include "xml/field_sequence.h"

namespace tvr::xml {
namespace {

void write_sequence_not_found(char* message, std::span<const FieldRow> rows, std::size_t from) noexcept {
  MessageText out(message, kXmlMessageBufferSize);
  compose_sequence_not_found(out, rows, from);
}

}  // namespace

bool read_field_sequence(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                         std::span<const FieldRow> rows, char* message) noexcept {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    const int width = row.field.width;
    FieldResult result = FieldResult::ok;
    switch (row.step) {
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
        // The run's first optional field reads the element the run tests.
        if ((i == 0 || rows[i - 1].step != FieldStep::optional) && !read_next_element(reader, current)) {
          write_sequence_not_found(message, rows, i);
          return false;
        }
        result = optional_field(reader, current, row.element, record, width);
        break;
      case FieldStep::current:
        result = copy_current_text(current, row.element, record, width);
        break;
    }
    switch (result) {
      case FieldResult::ok:
        continue;
      case FieldResult::no_memory:
        return false;
      case FieldResult::next_missing:
        write_sequence_not_found(message, rows, i + 1);
        return false;
      default:
        write_not_evaluable(message, row.element);
        return false;
    }
  }
  return true;
}

}  // namespace tvr::xml
