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

}  // namespace tvr::xml

#endif
