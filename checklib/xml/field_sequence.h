// A builder's fields as a table in field order: the element name, the
// record's field (from the record's layout) and the step that takes it. The
// shared walk reads the elements in that order and writes each field, and
// writes the builder's message at the first failure.
//
// Optional fields stand in runs: the run's first step reads the next element
// into the builder's current element, each optional field takes it when it
// carries its name (and reads the next one), and the run ends at a `current`
// field, which must be the element read last. Where a read fails inside a run,
// the message names the elements that could have stood there: the optional
// ones not yet passed and the required one behind them.
//
//   inline constexpr FieldRow kDxkoFields[] = {
//       {"Name_Dateiersteller", kDxko.name_dateiersteller, FieldStep::text},
//       {"Name_Dateiersteller_2", kDxko.name_dateiersteller_2, FieldStep::optional},
//       {"PLZ_Betrieb", kDxko.plz_betrieb, FieldStep::current},
//       ...
//   };
//   static_assert(rows_chain(kDxkoFields, kRecordFieldsStart, kDxko.reserve.offset));
//   static_assert(longest_sequence_message(kDxkoFields) < kXmlMessageBufferSize);
#ifndef TVR_XML_FIELD_SEQUENCE_H
#define TVR_XML_FIELD_SEQUENCE_H

#include <span>
#include <string_view>

#include "core/record_view.h"
#include "xml/builder_messages.h"
#include "xml/reader.h"
#include "xml/record_builder.h"

namespace tvr::xml {

enum class FieldStep {
  text,               // the next element, its text left-aligned (read_text_field)
  zero_padded,        // the next element, its text right-aligned with "0" (read_zero_padded_field)
  date,               // the next element, JJJJMMTT from JJJJ-MM-TT (read_date_field)
  datetime,           // the next element, JJJJMMTThhmmss and "0" (read_datetime_field)
  optional,           // an optional element (optional_field), in a run ended by a `current` field
  current,            // the element the optional run before it read last (copy_current_text)
  container,          // the next element, whose children follow (no field)
  current_container,  // the element read last must be this container (no field)
  optional_date,      // optional as above, a date of exactly 10 characters (split_xml_date); "00000000" when
                      // absent
  current_date,       // the element read last, a date of exactly 10 characters (split_xml_date)
};

constexpr bool is_optional_step(FieldStep step) noexcept {
  return step == FieldStep::optional || step == FieldStep::optional_date;
}
constexpr bool is_container_step(FieldStep step) noexcept {
  return step == FieldStep::container || step == FieldStep::current_container;
}
// The steps that take the element read last, and so end an optional run.
constexpr bool is_current_step(FieldStep step) noexcept {
  return step == FieldStep::current || step == FieldStep::current_date ||
         step == FieldStep::current_container;
}

struct FieldRow {
  const char* element;
  Field field;  // no bytes for a container
  FieldStep step;
  bool spaced = false;  // named in the not-found messages with a blank before the comma behind it
};

// The rows' fields follow each other from byte `first` to byte `end`
// (containers take no bytes), no element name is empty, every run of optional
// fields ends at a current step, and a current step either ends such a run or
// stands first (taking the element the builder read before the rows).
constexpr bool rows_chain(std::span<const FieldRow> rows, int first, int end) noexcept {
  int position = first;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow& row = rows[i];
    if (row.element == nullptr || row.element[0] == '\0') return false;
    if (is_container_step(row.step)) {
      if (row.field.width != 0) return false;
    } else {
      if (row.field.offset != position || row.field.width <= 0) return false;
      position += row.field.width;
    }
    const bool after_optional = i > 0 && is_optional_step(rows[i - 1].step);
    if (is_optional_step(row.step) && i + 1 == rows.size()) return false;
    if (is_current_step(row.step) && i > 0 && !after_optional) return false;
    if (after_optional && !is_optional_step(row.step) && !is_current_step(row.step)) return false;
  }
  return position == end;
}

// The not-found message where the read before row `from` failed: the names
// from that row to the current step that ends the run (rows_chain holds).
constexpr void compose_sequence_not_found(MessageText& out, std::span<const FieldRow> rows,
                                          std::size_t from) noexcept {
  std::size_t to = from;
  while (to + 1 < rows.size() && !is_current_step(rows[to].step)) ++to;
  compose_not_found(
      out, static_cast<int>(to - from + 1),
      [&](int i) { return std::string_view(rows[from + static_cast<std::size_t>(i)].element); },
      [&](int i) { return rows[from + static_cast<std::size_t>(i)].spaced; });
}

// Every message the walk over these rows can write, each handed to
// fn(text, length): the text as composed into a buffer of `Size` bytes, the
// length the whole message has. The messages are the
// not-evaluable form of every field row, the not-found form of every
// container and, for every optional row, the not-found forms of the reads
// before and behind it.
template <int Size = 256, class Fn>
constexpr void for_each_sequence_message(std::span<const FieldRow> rows, Fn&& fn) {
  auto emit = [&](auto compose) {
    char text[Size] = {};
    MessageText out(text, Size);
    compose(out);
    fn(std::string_view(text, static_cast<std::size_t>(out.length() < Size ? out.length() : Size - 1)),
       out.length());
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (is_container_step(rows[i].step)) {
      emit([&](MessageText& out) {
        compose_not_found(out, 1, [&](int) { return std::string_view(rows[i].element); });
      });
    } else {
      emit([&](MessageText& out) { compose_not_evaluable(out, rows[i].element); });
    }
    if (!is_optional_step(rows[i].step)) continue;
    emit([&](MessageText& out) { compose_sequence_not_found(out, rows, i); });
    emit([&](MessageText& out) { compose_sequence_not_found(out, rows, i + 1); });
  }
}

// The length of the longest message of the walk over these rows.
constexpr int longest_sequence_message(std::span<const FieldRow> rows) noexcept {
  int longest = 0;
  for_each_sequence_message(rows, [&](std::string_view, int length) {
    if (length > longest) longest = length;
  });
  return longest;
}

// Reads the rows' elements in order into the record, `current` holding the
// element each optional run reads. false at the first failure, with its
// message written (none when the record could not grow). *taken, when given,
// gets bit i for each optional row i whose element stood there.
bool read_field_sequence(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                         std::span<const FieldRow> rows, char* message, unsigned* taken = nullptr) noexcept;

}  // namespace tvr::xml

#endif
