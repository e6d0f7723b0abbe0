/*
 * Builds the VOSX and DXKO frame records. Each public builder checks its pointers, then hands its
 * identifier, buffer size, field table and reserve width to one shared helper. The helper begins a
 * record, reads the element's children in table order and moves the finished record into the
 * message's slot.
 */
#include "xml/header_records.h"

#include <span>

namespace tvr::xml {
namespace {

bool build_frame_record(XmlReader* reader, XmlRecord& target, const char (&identifier)[5], int buffer_size,
                        std::span<const FieldRow> fields, int reserve, char* message) noexcept {
  RecordBuilder record;
  if (!record.begin(identifier, buffer_size)) return false;
  XmlElement current;  // the builder's own: what its optional runs read
  // This stops at the first field that fails, and the target record is then left untouched.
  if (!read_field_sequence(reader, record, current, fields, message)) return false;
  return record.finish_into(target, reserve);
}

}  // namespace

bool build_vosx_record(XmlReader* reader, XmlMessage* message_records, char* message) noexcept {
  if (reader == nullptr || message_records == nullptr) return false;
  return build_frame_record(reader, message_records->vosx, "VOSX", kVosxBufferSize, kVosxFields,
                            kVosx.reserve.width, message);
}

bool build_dxko_record(XmlReader* reader, XmlMessage* message_records, char* message) noexcept {
  if (reader == nullptr || message_records == nullptr) return false;
  return build_frame_record(reader, message_records->dxko, "DXKO", kDxkoBufferSize, kDxkoFields,
                            kDxko.reserve.width, message);
}

}  // namespace tvr::xml
