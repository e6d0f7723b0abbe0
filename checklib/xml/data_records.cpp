/*
 * Implements the start that every data-record builder shares: begin the record, append its node at
 * the message's tail, then convert the version.
 */
#include "xml/data_records.h"

#include "core/numbers.h"

namespace tvr::xml {

bool begin_data_record(RecordBuilder& record, const char (&identifier)[5], int buffer_size,
                       XmlMessage* records, const XmlElement& current, XmlRecordNode** node,
                       int* version) noexcept {
  if (records == nullptr || node == nullptr || version == nullptr) return false;
  if (!record.begin(identifier, buffer_size, records->spare)) return false;
  *node = append_record_node(records);
  if (*node == nullptr) return false;
  const FieldWriter digits = record.field(kRecordVersion);
  // The version's six digits are written into the record first and then read back from that field,
  // so *version always matches bytes 4-9 of the record.
  if (!convert_dotted_version(digits, current.attribute_value, current.attribute_value_length)) return false;
  *version = digits_to_int(digits.data(), digits.width());
  return true;
}

}  // namespace tvr::xml
