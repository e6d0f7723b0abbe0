// The XML check of the public header: the XmlCheckHandle, reading a message
// file whole, and the runners that hand the records of one message to the A1
// or RV-BEA record checks and collect their errors in the handle.
//
// The runners call those checks through the public header, as any calling
// program would: the XML module does not reach into the procedure modules.
#ifndef TVR_XML_CHECK_API_H
#define TVR_XML_CHECK_API_H

#include <cstdint>

#include "tvrdtval.h"
#include "xml/message.h"

// The handle's lists, each entry's identification at the same index as the
// entry. All four arrays are zero-filled when created, so entries not yet
// filled read as zero bytes. No operation empties them.
struct XmlCheckHandle {
  std::int32_t error_count;     // entries used; only ever grows
  std::int32_t error_capacity;  // at least 1
  char* errors;                 // error_capacity DbfeBlocks of 76 bytes, no NUL
  char* error_record_ids;       // error_capacity identifications of 32 characters
  std::int32_t hint_count;      // always 0: no check adds hints
  std::int32_t hint_capacity;   // 0 allowed
  char* hints;                  // hint_capacity texts of 512 bytes; null for 0
  char* hint_record_ids;        // hint_capacity identifications; null for 0
};

namespace tvr::xml {

inline constexpr int kXmlEntryWidth = TVR_DBFE_WIDTH;             // one error entry
inline constexpr int kXmlHintWidth = TVR_HANDLE_HINT_LEN - 1;     // one hint entry
inline constexpr int kRecordIdWidth = TVR_XML_RECORD_ID_LEN - 1;  // one identification

// The statuses of the XML check.
enum XmlStatus : int {
  kXmlOk = 0,
  kXmlNoMemory = 1,
  kXmlMissingArgument = 6,
  kXmlBadIndex = 10,
  kXmlCannotOpen = 11,
  kXmlCannotSize = 13,
  kXmlShortRead = 14,
  kXmlNotUnderstood = 22,
};

// The largest file taken: one of 2^31 - 1 bytes or more is refused
// (kXmlCannotSize), as its bytes and the NUL behind them do not fit the
// 32-bit lengths of the reader.
inline constexpr std::int64_t kMaxXmlFileSize = 0x7fffffffLL - 1;

// The bytes of the file file_name followed by one NUL, malloc'ed (the caller
// frees it), or null with the reason in *status: kXmlCannotOpen (no such file,
// or not a regular file: directories, FIFOs and devices are refused without
// blocking), kXmlCannotSize, kXmlNoMemory or kXmlShortRead. The text is not
// converted; a NUL inside the file ends it for the parser.
char* read_whole_file(const char* file_name, int* status) noexcept;

// Runs the checks of the procedure that the VOSX record's Verfahrensmerkmal
// (bytes 10-12) names over the message: 0 when they ran, -1 with
// "Ungueltiges Verfahrensmerkmal!" in message for an unknown marker.
int dispatch_by_vfmm(XmlCheckHandle* handle, const XmlMessage* message, int flags, const char* timestamp,
                     char* message_text) noexcept;

// One procedure's record checks over the message, appending their errors to
// the handle until it is full (then the run ends at once).
void run_a1_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags, const char* timestamp) noexcept;
void run_rvbea_checks(XmlCheckHandle* handle, const XmlMessage* message, int flags,
                      const char* timestamp) noexcept;

// The checks of the whole text of a message file (NUL-terminated) into the
// handle, each record checked as soon as it is built: kXmlOk, or
// kXmlNotUnderstood with the reason in message ("Ungueltiges
// Verfahrensmerkmal!" for an unknown marker; a builder's message, or none,
// for a document that is no message). A message not understood leaves the
// handle as it was.
int check_message_text(XmlCheckHandle* handle, const char* text, int flags, const char* timestamp,
                       char* message) noexcept;

struct ProcedureChecks;

// The 32 characters stored beside each error of a record.
struct Identification {
  char text[kRecordIdWidth];
};

// The record checks of one message, run on its records as they come in file
// order (VOSX, DXKO, the data records, NCSX): each with CharsetId 1 and the
// caller's flags and timestamp, the header's SenderKind handed to every later
// check, the trailer given the number of records between header and trailer.
// Every error is appended to the handle with its record's identification;
// once the handle is full no later record is checked.
class MessageCheck final : public RecordSink {
 public:
  enum class Procedure {
    by_marker,  // the one the header's Verfahrensmerkmal names; none for an unknown marker
    a1,
    rvbea,
  };
  MessageCheck(XmlCheckHandle* handle, int flags, const char* timestamp, Procedure procedure) noexcept;

  void header(const XmlRecord& vosx) noexcept override;
  void communication(const XmlRecord& dxko) noexcept override;
  void data(const XmlRecord& record) noexcept override;
  void trailer(const XmlRecord& ncsx) noexcept override;

  // false once a header named no procedure: nothing was checked.
  bool procedure_known() const noexcept { return checks_ != nullptr; }
  // Takes the errors of this message out of the handle again, the entries
  // zero bytes as before, and checks nothing more: for a document that turns
  // out not to be a message after its first records were checked.
  void withdraw() noexcept;

 private:
  void check(RecordCheckFn check_fn, const XmlRecord& record, const Identification& id) noexcept;
  void append(int count, const Identification& id) noexcept;

  XmlCheckHandle* handle_;
  int flags_;
  const char* timestamp_;
  const ProcedureChecks* checks_;
  bool by_marker_;
  bool ended_;       // no record is checked any more
  int first_error_;  // the handle's error count before this message
  int record_count_ = 0;
  int sender_kind_ = 0;
  char summary_[TVR_VOSZ_SUMMARY_LEN] = {};  // no A1 or RV-BEA check fills or reads it
  char errors_[TVR_DBFE_ENTRIES * kXmlEntryWidth] = {};
};

// The records of a message kept whole through the check, in file order.
void check_kept_message(const XmlMessage& message, MessageCheck& check) noexcept;

}  // namespace tvr::xml

#endif
