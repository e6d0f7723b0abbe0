// The processing result of an earlier delivery (body Verarbeitungsergebnis):
// its rejection with the errors found per record, one DXVD per Kernpruefung,
// or one DXVE for a forwarding confirmation, a parser error or a file error.
// These records are counted in the trailer but never checked, so a text
// longer than its field is cut to the width, and every failure is silent.
#include <cstring>
#include <span>

#include "xml/data_records.h"
#include "xml/field_sequence.h"
#include "xml/rvbea_layouts.h"

namespace tvr::xml {
namespace {

// The room each record is begun with: a DXVD of nine error codes, a whole DXVE.
inline constexpr int kDxvdBufferSize = 1722;
inline constexpr int kDxveBufferSize = 2158;

// ---- DXVD --------------------------------------------------------------------------
inline constexpr FieldRow kDxvdResponse[] = {
    {"Response_ID", kXmlDxvdHead.response_id, FieldStep::text},
};
// Fehlermeldungen and Datensatzabweisung (containers) stand between these two.
inline constexpr FieldRow kDxvdDelivery[] = {
    {"Dateifolgenummer_Original", kXmlDxvdHead.dateifolgenummer_original, FieldStep::text},
};
// Kernpruefung (the current element):
inline constexpr FieldRow kDxvdRecord[] = {
    {"Datensatz_ID", kXmlDxvdHead.datensatz_id, FieldStep::text},
};
static_assert(rows_chain(kDxvdResponse, kRecordFieldsStart, kXmlDxvdHead.dateifolgenummer_original.offset));
static_assert(rows_chain(kDxvdDelivery, kXmlDxvdHead.dateifolgenummer_original.offset, kXmlDxvdSharedLength));
static_assert(rows_chain(kDxvdRecord, kXmlDxvdSharedLength, kXmlDxvdHead.error_codes.offset));
// Fehlercode (the current element):
inline constexpr FieldRow kErrorCodeFields[] = {
    {"Fehlernummer", kXmlErrorCode.fehlernummer, FieldStep::text},
    {"Fehlertext", kXmlErrorCode.fehlertext, FieldStep::text},
};
static_assert(rows_chain(kErrorCodeFields, 0, kXmlErrorCode.reserve.offset));
inline constexpr CountedGroup kErrorCodes{"Fehlercode", kXmlDxvdHead.error_codes.width, '0', 0, 9};
static_assert(count_fits(kErrorCodes));

// ---- DXVE --------------------------------------------------------------------------
inline constexpr FieldRow kDxveResponse[] = {
    {"Response_ID", kXmlDxve.response_id, FieldStep::text},
};
static_assert(rows_chain(kDxveResponse, kRecordFieldsStart, kXmlDxve.kind.offset));
static_assert(kXmlDxveParser.response_id.offset == kXmlDxve.response_id.offset &&
              kXmlDxveParser.kind.offset == kXmlDxve.kind.offset);
// Weiterleitungsbestaetigung: the delivery confirmed, the error fields blank.
inline constexpr FieldRow kForwardedFields[] = {
    {"Dateifolgenummer_Original", kXmlDxve.dateifolgenummer_original, FieldStep::text},
};
static_assert(rows_chain(kForwardedFields, kXmlDxve.dateifolgenummer_original.offset,
                         kXmlDxve.fehlernummer.offset));
inline constexpr int kForwardedBlank = kXmlDxve.fehlernummer.width + kXmlDxve.fehlertext.width;
// Parser_Fehler: the parser's text behind seven blanks.
inline constexpr FieldRow kParserErrorFields[] = {
    {"Fehlertext_Parser", kXmlDxveParser.fehlertext_parser, FieldStep::text},
};
static_assert(rows_chain(kParserErrorFields, kXmlDxveParser.fehlertext_parser.offset,
                         kXmlDxveParser.reserve.offset));
// Dateifehler: the delivery, then the container Fehlercode with the error.
inline constexpr FieldRow kFileErrorDelivery[] = {
    {"Dateifolgenummer_Original", kXmlDxve.dateifolgenummer_original, FieldStep::text},
};
inline constexpr FieldRow kFileErrorFields[] = {
    {"Fehlernummer", kXmlDxve.fehlernummer, FieldStep::text},
    {"Fehlertext", kXmlDxve.fehlertext, FieldStep::text},
};
static_assert(rows_chain(kFileErrorDelivery, kXmlDxve.dateifolgenummer_original.offset,
                         kXmlDxve.fehlernummer.offset));
static_assert(rows_chain(kFileErrorFields, kXmlDxve.fehlernummer.offset, kXmlDxve.reserve.offset));

// The rows' elements, each the next element, their texts cut to their fields.
bool read_texts(XmlReader* reader, RecordBuilder& record, std::span<const FieldRow> rows) noexcept {
  for (const FieldRow& row : rows) {
    if (read_text_field(reader, row.element, record, row.field.width, LongText::cut) != FieldResult::ok) {
      return false;
    }
  }
  return true;
}

// One Kernpruefung (the current element) into the record begun for it: its
// Datensatz_ID, up to nine Fehlercode entries and their count, and the
// element behind the last entry read into `current`.
bool read_rejected_record(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                          XmlRecordNode* node) noexcept {
  if (!read_texts(reader, record, kDxvdRecord) || !read_element_or_end(reader, current)) return false;
  if (read_counted_group(current, record, kErrorCodes, [&] {
        return read_texts(reader, record, kErrorCodeFields) &&
               record.next_field(kXmlErrorCode.reserve.width) && read_element_or_end(reader, current);
      }) != GroupResult::ok) {
    return false;
  }
  return record.finish_into(node->record);
}

// A one-character field: the kind of a DXVE.
bool put_kind(RecordBuilder& record, char kind) noexcept {
  FieldWriter out = record.next_field(kXmlDxve.kind.width);
  if (!out) return false;
  out.put(0, kind);
  return true;
}

}  // namespace

bool build_dxvd_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_data_record(record, "DXVD", kDxvdBufferSize, records, *current, &node, &version)) return false;
  if (!read_texts(reader, record, kDxvdResponse)) return false;
  if (expect_container(reader, "Fehlermeldungen") != FieldResult::ok ||
      expect_container(reader, "Datensatzabweisung") != FieldResult::ok) {
    return false;
  }
  if (!read_texts(reader, record, kDxvdDelivery) || !read_element_or_end(reader, *current)) return false;
  // A rejection without any Kernpruefung: its head fields and the reserve.
  if (!element_named(*current, "Kernpruefung")) return record.finish_into(node->record);

  // Every later record repeats the first one's identifier, version, Response_ID
  // and Dateifolgenummer_Original.
  char shared[kXmlDxvdSharedLength];
  const FieldWriter first = record.field({0, kXmlDxvdSharedLength});
  if (!first) return false;
  std::memcpy(shared, first.data(), sizeof shared);
  for (;;) {
    if (!read_rejected_record(reader, record, *current, node)) return false;
    if (reader->state == ReaderState::ended || !element_named(*current, "Kernpruefung")) return true;
    if (!record.begin("DXVD", kDxvdBufferSize)) return false;
    node = append_record_node(records);
    if (node == nullptr) return false;
    record.field({0, kRecordFieldsStart}).put_left(shared, kRecordFieldsStart);
    FieldWriter rest = record.next_field(kXmlDxvdSharedLength - kRecordFieldsStart);
    if (!rest) return false;
    rest.put_left(shared + kRecordFieldsStart, rest.width());
  }
}

bool build_dxve_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_data_record(record, "DXVE", kDxveBufferSize, records, *current, &node, &version)) return false;
  if (!read_texts(reader, record, kDxveResponse) || !read_next_element(reader, *current)) return false;

  if (element_named(*current, "Weiterleitungsbestaetigung")) {
    if (!put_kind(record, '0') || !read_texts(reader, record, kForwardedFields)) return false;
    if (!record.next_field(kForwardedBlank)) return false;
    return record.finish_into(node->record, kXmlDxve.reserve.width);
  }
  if (!element_named(*current, "Fehlermeldungen") || !read_next_element(reader, *current)) return false;
  if (element_named(*current, "Parser_Fehler")) {
    if (!put_kind(record, '1') || !record.next_field(kXmlDxveParser.blank.width)) return false;
    if (!read_texts(reader, record, kParserErrorFields)) return false;
    return record.finish_into(node->record, kXmlDxveParser.reserve.width);
  }
  if (element_named(*current, "Dateifehler")) {
    if (!put_kind(record, '2') || !read_texts(reader, record, kFileErrorDelivery)) return false;
    if (expect_container(reader, "Fehlercode") != FieldResult::ok) return false;
    if (!read_texts(reader, record, kFileErrorFields)) return false;
    return record.finish_into(node->record, kXmlDxve.reserve.width);
  }
  return false;
}

}  // namespace tvr::xml
