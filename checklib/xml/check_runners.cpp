// The runners of the XML check: one procedure's record checks over the records
// of a message, in file order (VOSX, DXKO, the data records, NCSX), as the
// recognition hands them on or from a message kept whole, each with
// CharsetId 1 and the caller's flags and timestamp, the header's SenderKind
// handed to every later check, and the trailer given the number of records
// between header and trailer. Every error is appended to the handle with the
// identification of its record.
#include <cstddef>
#include <cstring>
#include <iterator>

#include "xml/check_api.h"

namespace tvr::xml {

// A data record's check by its identifier (bytes 0-3); no check: counted for
// the trailer, never checked.
struct DataCheck {
  char identifier[5];
  RecordCheckFn check;
};

// One procedure's checks: header, communication record, the data records by
// identifier, the check of every record of no listed kind, trailer.
struct ProcedureChecks {
  HeaderCheckFn header;
  RecordCheckFn communication;
  const DataCheck* data;
  int data_rows;
  RecordCheckFn other;
  const char* other_identifier;  // whose identification a record of no listed kind gets
  TrailerCheckFn trailer;
};

namespace {

constexpr DataCheck kA1Data[] = {
    {"DXA1", tvr_dtval_a1_dxa1}, {"DXAV", tvr_dtval_a1_dxav}, {"DXAB", tvr_dtval_a1_dxab},
    {"DXVE", nullptr},           {"DXVD", nullptr},
};
constexpr ProcedureChecks kA1Checks{tvr_dtval_a1_vosx, tvr_dtval_a1_dxko, kA1Data,      static_cast<int>(std::size(kA1Data)),
                                    tvr_dtval_a1_dxaa, "DXAA",            tvr_dtval_a1_ncsx};

constexpr DataCheck kRvbeaData[] = {
    {"DXRR", tvr_dtval_rvbea_dxrr},
    {"DXAR", tvr_dtval_rvbea_dxar},
    {"DXVE", nullptr},
    {"DXVD", nullptr},
};
constexpr ProcedureChecks kRvbeaChecks{tvr_dtval_rvbea_vosx, tvr_dtval_rvbea_dxko, kRvbeaData,
                                       static_cast<int>(std::size(kRvbeaData)),  tvr_dtval_rvbea_dxeb, "DXEB",
                                       tvr_dtval_rvbea_ncsx};

// Where a data record carries its Datensatz_ID, by its own identifier
// (whichever check it goes to).
struct IdentificationField {
  char identifier[5];
  int offset;
};
constexpr IdentificationField kIdentificationFields[] = {
    {"DXA1", 75}, {"DXAV", 75}, {"DXAB", 60}, {"DXAA", 60}, {"DXRR", 10}, {"DXAR", 10}, {"DXEB", 10},
};

bool has_identifier(const XmlRecord& record, const char* identifier) noexcept {
  return record.text != nullptr && record.size >= 4 && std::memcmp(record.text, identifier, 4) == 0;
}

// The identification of a frame record: its identifier and 28 blanks.
Identification frame_identification(const char* identifier) noexcept {
  Identification id;
  std::memset(id.text, ' ', sizeof id.text);
  std::memcpy(id.text, identifier, 4);
  return id;
}

// The Datensatz_ID field of the record's kind read from its built bytes (a
// NUL that shortened the record does not shorten them); bytes beyond the
// record read as blanks.
Identification data_identification(const XmlRecord& record, const char* other_identifier) noexcept {
  int offset = -1;
  for (const IdentificationField& field : kIdentificationFields) {
    if (has_identifier(record, field.identifier)) offset = field.offset;
  }
  if (offset < 0) {
    for (const IdentificationField& field : kIdentificationFields) {
      if (std::memcmp(field.identifier, other_identifier, 4) == 0) offset = field.offset;
    }
  }
  Identification id;
  std::memset(id.text, ' ', sizeof id.text);
  if (record.text != nullptr && offset >= 0 && record.size > offset) {
    const int available = record.size - offset < kRecordIdWidth ? record.size - offset : kRecordIdWidth;
    std::memcpy(id.text, record.text + offset, static_cast<std::size_t>(available));
  }
  return id;
}

const DataCheck* data_check(const ProcedureChecks& checks, const XmlRecord& record) noexcept {
  for (int i = 0; i < checks.data_rows; ++i) {
    if (has_identifier(record, checks.data[i].identifier)) return &checks.data[i];
  }
  return nullptr;
}

// The procedure that the VOSX record's Verfahrensmerkmal names (bytes 10-12,
// its first three characters); null for an unknown marker.
const ProcedureChecks* procedure_by_marker(const XmlRecord& vosx) noexcept {
  const char* marker = vosx.text != nullptr && vosx.size >= 13 ? vosx.text + 10 : nullptr;
  if (marker == nullptr) return nullptr;
  if (std::memcmp(marker, "ARV", 3) == 0 || std::memcmp(marker, "RVA", 3) == 0) return &kRvbeaChecks;
  if (std::memcmp(marker, "A1A", 3) == 0 || std::memcmp(marker, "A1S", 3) == 0) return &kA1Checks;
  return nullptr;
}

}  // namespace

MessageCheck::MessageCheck(XmlCheckHandle* handle, int flags, const char* timestamp,
                           Procedure procedure) noexcept
    : handle_(handle),
      flags_(flags),
      timestamp_(timestamp),
      checks_(procedure == Procedure::a1      ? &kA1Checks
              : procedure == Procedure::rvbea ? &kRvbeaChecks
                                              : nullptr),
      by_marker_(procedure == Procedure::by_marker),
      ended_(handle == nullptr || handle->errors == nullptr || handle->error_record_ids == nullptr),
      first_error_(ended_ ? 0 : handle->error_count) {}

void MessageCheck::header(const XmlRecord& vosx) noexcept {
  if (by_marker_) checks_ = procedure_by_marker(vosx);
  if (checks_ == nullptr) ended_ = true;
  if (ended_) return;
  int length = record_check_length(vosx);
  const int count = checks_->header(TVR_CHARSET_LATIN1, flags_, vosx.text, &length, errors_, &sender_kind_,
                                    summary_, timestamp_);
  append(count, frame_identification("VOSX"));
}

void MessageCheck::communication(const XmlRecord& dxko) noexcept {
  record_count_ = 1;
  if (!ended_) check(checks_->communication, dxko, frame_identification("DXKO"));
}

void MessageCheck::data(const XmlRecord& record) noexcept {
  ++record_count_;
  if (ended_) return;
  const DataCheck* row = data_check(*checks_, record);
  const RecordCheckFn check_fn = row != nullptr ? row->check : checks_->other;
  if (check_fn != nullptr) check(check_fn, record, data_identification(record, checks_->other_identifier));
}

void MessageCheck::trailer(const XmlRecord& ncsx) noexcept {
  if (ended_) return;
  int length = record_check_length(ncsx);
  const int count = checks_->trailer(TVR_CHARSET_LATIN1, flags_, ncsx.text, &length, errors_, sender_kind_,
                                     summary_, timestamp_, record_count_);
  append(count, frame_identification("NCSX"));
}

void MessageCheck::withdraw() noexcept {
  if (handle_ == nullptr || handle_->errors == nullptr || handle_->error_record_ids == nullptr) return;
  // Entries not filled are zero bytes: so they are again.
  for (auto i = static_cast<std::size_t>(first_error_); i < static_cast<std::size_t>(handle_->error_count);
       ++i) {
    std::memset(handle_->errors + i * kXmlEntryWidth, 0, kXmlEntryWidth);
    std::memset(handle_->error_record_ids + i * kRecordIdWidth, 0, kRecordIdWidth);
  }
  if (handle_->error_count > first_error_) handle_->error_count = first_error_;
  ended_ = true;
}

void MessageCheck::check(RecordCheckFn check_fn, const XmlRecord& record, const Identification& id) noexcept {
  int length = record_check_length(record);
  const int count =
      check_fn(TVR_CHARSET_LATIN1, flags_, record.text, &length, errors_, sender_kind_, summary_, timestamp_);
  append(count, id);
}

// Appends the check's errors in their order. The run ends the moment the list
// is full: before an entry when no room is left, and after the entry that
// fills it.
void MessageCheck::append(int count, const Identification& id) noexcept {
  if (count > TVR_DBFE_ENTRIES) count = TVR_DBFE_ENTRIES;
  for (int i = 0; i < count; ++i) {
    if (handle_->error_count >= handle_->error_capacity) {
      ended_ = true;
      return;
    }
    const auto at = static_cast<std::size_t>(handle_->error_count);
    std::memcpy(handle_->errors + at * kXmlEntryWidth, errors_ + static_cast<std::size_t>(i) * kXmlEntryWidth,
                kXmlEntryWidth);
    std::memcpy(handle_->error_record_ids + at * kRecordIdWidth, id.text, kRecordIdWidth);
    ++handle_->error_count;
    if (handle_->error_count >= handle_->error_capacity) {
      ended_ = true;
      return;
    }
  }
}

void check_kept_message(const XmlMessage& message, MessageCheck& check) noexcept {
  check.header(message.vosx);
  if (message.dxko.text != nullptr) check.communication(message.dxko);
  for (const XmlRecordNode* node = message.head; node != nullptr; node = node->next) check.data(node->record);
  check.trailer(message.ncsx);
}

void run_a1_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags, const char* timestamp) noexcept {
  if (message == nullptr) return;
  MessageCheck check(handle, flags, timestamp, MessageCheck::Procedure::a1);
  check_kept_message(*message, check);
}

void run_rvbea_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags,
                      const char* timestamp) noexcept {
  if (message == nullptr) return;
  MessageCheck check(handle, flags, timestamp, MessageCheck::Procedure::rvbea);
  check_kept_message(*message, check);
}

}  // namespace tvr::xml
