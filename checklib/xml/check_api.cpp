// The five exports of the XML check and the file reading and dispatch behind
// them. The handle and the file text are malloc'ed; every path frees what it
// took, and no export lets an exception or a null dereference escape.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "xml/check_api.h"
#include "xml/message_recognition.h"

namespace tvr::xml {
namespace {

constexpr char kOutOfMemory[] = "Nicht genuegend Arbeitsspeicher.";
constexpr char kCannotRead[] = "Fehler beim Einlesen der Datei!";
constexpr char kCannotParse[] = "Feher beim Parsen der Datei!";  // spelt as the system has always spelt it
constexpr char kUnknownProcedure[] = "Ungueltiges Verfahrensmerkmal!";

template <std::size_t N>
void write_message(char* message, const char (&text)[N]) noexcept {
  static_assert(N <= TVR_XML_MESSAGE_LEN);
  std::memcpy(message, text, N);
}

// Closes the file descriptor on every path out of read_whole_file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const noexcept { return fd_; }

 private:
  int fd_;
};

// Sizes of the handle's arrays, computed in 64 bits.
std::size_t array_size(std::int32_t capacity, int width) noexcept {
  return static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width);
}

// Entry index (counted from 1) of one of the handle's lists into text (width
// bytes and a NUL) and record_id (32 characters and a NUL). The bound is the
// capacity, not the count: entries not yet filled are zero bytes.
int copy_entry(const char* entries, const char* record_ids, std::int32_t capacity, int width, unsigned index,
               char* text, char* record_id) noexcept {
  if (text == nullptr || record_id == nullptr) return kXmlMissingArgument;
  if (index == 0 || entries == nullptr || record_ids == nullptr || index > static_cast<unsigned>(capacity))
    return kXmlBadIndex;
  const std::size_t at = index - 1;
  std::memcpy(text, entries + at * static_cast<std::size_t>(width), static_cast<std::size_t>(width));
  text[width] = '\0';
  std::memcpy(record_id, record_ids + at * kRecordIdWidth, kRecordIdWidth);
  record_id[kRecordIdWidth] = '\0';
  return kXmlOk;
}

void free_handle(XmlCheckHandle* handle) noexcept {
  if (handle == nullptr) return;
  std::free(handle->hint_record_ids);
  std::free(handle->hints);
  std::free(handle->error_record_ids);
  std::free(handle->errors);
  std::free(handle);
}

}  // namespace

char* read_whole_file(const char* file_name, int* status) noexcept {
  int ignored = 0;
  if (status == nullptr) status = &ignored;
  *status = kXmlCannotOpen;
  if (file_name == nullptr) return nullptr;
  // Opened without blocking, so that a FIFO without a writer cannot hang the
  // call; only a regular file has a size that says how many bytes it holds.
  FileDescriptor file(::open(file_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return nullptr;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;

  *status = kXmlCannotSize;
  const off_t end = ::lseek(file.get(), 0, SEEK_END);
  if (end < 0 || static_cast<std::int64_t>(end) > kMaxXmlFileSize) return nullptr;
  if (::lseek(file.get(), 0, SEEK_SET) != 0) return nullptr;
  const auto size = static_cast<std::size_t>(end);

  auto* text = static_cast<char*>(std::malloc(size + 1));
  if (text == nullptr) {
    *status = kXmlNoMemory;
    return nullptr;
  }
  std::size_t read_so_far = 0;
  while (read_so_far < size) {
    const ssize_t n = ::read(file.get(), text + read_so_far, size - read_so_far);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    read_so_far += static_cast<std::size_t>(n);
  }
  if (read_so_far < size) {
    std::free(text);
    *status = kXmlShortRead;
    return nullptr;
  }
  text[size] = '\0';
  *status = kXmlOk;
  return text;
}

int dispatch_by_vfmm(XmlCheckHandle* handle, const XmlMessage* message, int flags, const char* timestamp,
                     char* message_text) noexcept {
  MessageCheck check(handle, flags, timestamp, MessageCheck::Procedure::by_marker);
  if (message != nullptr) check_kept_message(*message, check);
  if (message != nullptr && check.procedure_known()) return 0;
  if (message_text != nullptr) write_message(message_text, kUnknownProcedure);
  return -1;
}

int check_message_text(XmlCheckHandle* handle, const char* text, int flags, const char* timestamp,
                       char* message) noexcept {
  // The records go to the checks as they are built, each data record in the
  // buffer of the one before it: the message is never held as records whole.
  MessageCheck check(handle, flags, timestamp, MessageCheck::Procedure::by_marker);
  XmlMessage* records = parse_xml_message(text, message, &check);
  if (records == nullptr) {
    // Records checked before the document failed count for nothing.
    check.withdraw();
    // A builder that failed may have said why; otherwise the general message.
    if (message[0] == '\0') write_message(message, kCannotParse);
    return kXmlNotUnderstood;
  }
  free_xml_message(records);
  if (!check.procedure_known()) {
    write_message(message, kUnknownProcedure);
    return kXmlNotUnderstood;
  }
  return kXmlOk;
}

}  // namespace tvr::xml

using namespace tvr::xml;

extern "C" TVR_API int tvr_dtval_xml_init(XmlCheckHandle** handle_out, int error_capacity, int hint_capacity,
                                          char* message) noexcept {
  if (message == nullptr || handle_out == nullptr) return kXmlMissingArgument;
  if (error_capacity == 0) error_capacity = 1;
  if (hint_capacity < 0) hint_capacity = 0;
  // A negative error capacity is no size: refused like exhausted memory.
  XmlCheckHandle* handle =
      error_capacity > 0 ? static_cast<XmlCheckHandle*>(std::calloc(1, sizeof(XmlCheckHandle))) : nullptr;
  bool complete = handle != nullptr;
  if (complete) {
    handle->errors = static_cast<char*>(std::calloc(array_size(error_capacity, kXmlEntryWidth), 1));
    handle->error_capacity = error_capacity;
    handle->error_record_ids = static_cast<char*>(std::calloc(array_size(error_capacity, kRecordIdWidth), 1));
    complete = handle->errors != nullptr && handle->error_record_ids != nullptr;
  }
  if (complete && hint_capacity > 0) {
    handle->hints = static_cast<char*>(std::calloc(array_size(hint_capacity, kXmlHintWidth), 1));
    handle->hint_capacity = hint_capacity;
    handle->hint_record_ids = static_cast<char*>(std::calloc(array_size(hint_capacity, kRecordIdWidth), 1));
    complete = handle->hints != nullptr && handle->hint_record_ids != nullptr;
  }
  if (!complete) {
    free_handle(handle);
    write_message(message, kOutOfMemory);
    return kXmlNoMemory;
  }
  *handle_out = handle;
  message[0] = '\0';
  return kXmlOk;
}

extern "C" TVR_API int tvr_dtval_xml_check(XmlCheckHandle* handle, const char* file_name, int flags,
                                           const char* timestamp, int* error_count, int* hint_count,
                                           char* message) noexcept {
  if (message == nullptr || handle == nullptr || file_name == nullptr) return kXmlMissingArgument;
  message[0] = '\0';
  int status = kXmlOk;
  char* text = read_whole_file(file_name, &status);
  if (text == nullptr) {
    write_message(message, kCannotRead);
    return status;
  }
  const int checked = check_message_text(handle, text, flags, timestamp, message);
  std::free(text);
  if (checked != kXmlOk) return checked;
  if (error_count != nullptr) *error_count = handle->error_count;
  if (hint_count != nullptr) *hint_count = handle->hint_count;
  return kXmlOk;
}

extern "C" TVR_API int tvr_dtval_xml_get_error(XmlCheckHandle* handle, unsigned index, char* dbfe,
                                               char* record_id) noexcept {
  if (handle == nullptr) return kXmlMissingArgument;
  return copy_entry(handle->errors, handle->error_record_ids, handle->error_capacity, kXmlEntryWidth, index, dbfe,
                    record_id);
}

extern "C" TVR_API int tvr_dtval_xml_get_hint(XmlCheckHandle* handle, unsigned index, char* hint,
                                              char* record_id) noexcept {
  if (handle == nullptr) return kXmlMissingArgument;
  return copy_entry(handle->hints, handle->hint_record_ids, handle->hint_capacity, kXmlHintWidth, index, hint,
                    record_id);
}

extern "C" TVR_API void tvr_dtval_xml_cleanup(XmlCheckHandle* handle) noexcept { free_handle(handle); }
