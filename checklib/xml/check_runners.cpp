// The runners of the XML check: one procedure's record checks over the records
// of a message, in file order (VOSX, DXKO, the data records, NCSX), each with
// CharsetId 1 and the caller's flags and timestamp, the header's SenderKind
// handed to every later check, and the trailer given the number of records
// between header and trailer. Every error is appended to the handle with the
// identification of its record.
#include <cstddef>
#include <cstring>
#include <iterator>

#include "xml/check_api.h"

namespace tvr::xml {
namespace {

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

// The 32 characters that identify a record: "VOSX", "DXKO", "NCSX" and 28
// blanks for the frame records, else the Datensatz_ID field of the record's
// kind read from its built bytes (a NUL that shortened the record does not
// shorten them); bytes beyond the record read as blanks.
struct Identification {
  char text[kRecordIdWidth];
};

Identification frame_identification(const char* identifier) noexcept {
  Identification id;
  std::memset(id.text, ' ', sizeof id.text);
  std::memcpy(id.text, identifier, 4);
  return id;
}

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

// The state of one run: the handle, the arguments every check receives, and
// the buffers that the checks fill.
class Run {
 public:
  Run(XmlCheckHandle* handle, int flags, const char* timestamp) noexcept
      : handle_(handle), flags_(flags), timestamp_(timestamp) {}

  // Each step answers false when the handle is full: the run ends at once.
  bool header(HeaderCheckFn check, const XmlRecord& record) noexcept {
    int length = record_check_length(record);
    const int count =
        check(TVR_CHARSET_LATIN1, flags_, record.text, &length, errors_, &sender_kind_, summary_, timestamp_);
    return append(count, frame_identification("VOSX"));
  }
  bool record(RecordCheckFn check, const XmlRecord& record, const Identification& id) noexcept {
    int length = record_check_length(record);
    const int count =
        check(TVR_CHARSET_LATIN1, flags_, record.text, &length, errors_, sender_kind_, summary_, timestamp_);
    return append(count, id);
  }
  bool trailer(TrailerCheckFn check, const XmlRecord& record, int record_count) noexcept {
    int length = record_check_length(record);
    const int count = check(TVR_CHARSET_LATIN1, flags_, record.text, &length, errors_, sender_kind_, summary_,
                            timestamp_, record_count);
    return append(count, frame_identification("NCSX"));
  }

 private:
  // Appends the check's errors in their order. The run ends the moment the
  // list is full: before an entry when no room is left, and after the entry
  // that fills it.
  bool append(int count, const Identification& id) noexcept {
    if (count > TVR_DBFE_ENTRIES) count = TVR_DBFE_ENTRIES;
    for (int i = 0; i < count; ++i) {
      if (handle_->error_count >= handle_->error_capacity) return false;
      const auto at = static_cast<std::size_t>(handle_->error_count);
      std::memcpy(handle_->errors + at * kXmlEntryWidth, errors_ + static_cast<std::size_t>(i) * kXmlEntryWidth,
                  kXmlEntryWidth);
      std::memcpy(handle_->error_record_ids + at * kRecordIdWidth, id.text, kRecordIdWidth);
      ++handle_->error_count;
      if (handle_->error_count >= handle_->error_capacity) return false;
    }
    return true;
  }

  XmlCheckHandle* handle_;
  int flags_;
  const char* timestamp_;
  int sender_kind_ = 0;
  char summary_[TVR_VOSZ_SUMMARY_LEN] = {};  // no A1 or RV-BEA check fills or reads it
  char errors_[TVR_DBFE_ENTRIES * kXmlEntryWidth] = {};
};

const DataCheck* data_check(const ProcedureChecks& checks, const XmlRecord& record) noexcept {
  for (int i = 0; i < checks.data_rows; ++i) {
    if (has_identifier(record, checks.data[i].identifier)) return &checks.data[i];
  }
  return nullptr;
}

void run_checks(const ProcedureChecks& checks, XmlCheckHandle* handle, const XmlMessage* message, int flags,
                const char* timestamp) noexcept {
  if (handle == nullptr || message == nullptr || handle->errors == nullptr) return;
  Run run(handle, flags, timestamp);
  if (!run.header(checks.header, message->vosx)) return;
  int record_count = 0;
  if (message->dxko.text != nullptr) {
    if (!run.record(checks.communication, message->dxko, frame_identification("DXKO"))) return;
    record_count = 1;
  }
  for (const XmlRecordNode* node = message->head; node != nullptr; node = node->next) {
    ++record_count;
    const DataCheck* row = data_check(checks, node->record);
    const RecordCheckFn check = row != nullptr ? row->check : checks.other;
    if (check == nullptr) continue;
    if (!run.record(check, node->record, data_identification(node->record, checks.other_identifier))) return;
  }
  run.trailer(checks.trailer, message->ncsx, record_count);
}

}  // namespace

void run_a1_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags, const char* timestamp) noexcept {
  run_checks(kA1Checks, handle, message, flags, timestamp);
}

void run_rvbea_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags,
                      const char* timestamp) noexcept {
  run_checks(kRvbeaChecks, handle, message, flags, timestamp);
}

}  // namespace tvr::xml
