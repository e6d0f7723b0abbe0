// libFuzzer harness of the XML messages: the input is one whole document,
// handed over as the file reader does (exactly its bytes and a NUL, so that
// the address sanitizer sees a read one byte too far). The reader reads it
// element by element until it answers anything but ok or the document ends,
// the VOSX and DXKO builders run over every Vorlaufsatz and
// Kommunikationsdaten in it, and the message recognition turns it into its
// records or refuses it; the records of a message it takes then go through
// the record checks of its procedure into a handle of small capacity, so that
// the list also fills up. Whatever the bytes, every element handed out must
// lie inside the text, every text inside its buffer, every message inside the
// message buffer, every record built at its length and the trailer must count
// the records; checked as the file check does it, record by record as they
// are built, the text must give the same status and lists as the records
// kept whole, and a refused text must leave the handle as it found it;
// anything else traps. Every path frees what it built: the
// sanitizer build's leak check proves it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/framing_vosx.h"
#include "core/numbers.h"
#include "tvrdtval.h"
#include "xml/builder_messages.h"
#include "xml/check_api.h"
#include "xml/header_records.h"
#include "xml/message.h"
#include "xml/message_recognition.h"
#include "xml/reader.h"
#include "xml/record_builder.h"

namespace {

using namespace tvr::xml;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

struct Text {
  const char* begin;
  const char* end;  // the NUL
  bool holds(const char* p, int length) const {
    return p != nullptr && p >= begin && length >= 0 && p + length <= end;
  }
};

// What an element holds after a read: names and values inside the text, the
// text inside its buffer.
void check_element(const Text& text, const XmlElement& e) {
  if (e.name != nullptr) require(text.holds(e.name, e.name_length) && e.name_length > 0);
  if (e.attribute_name != nullptr) {
    require(text.holds(e.attribute_name, e.attribute_name_length));
    require(text.holds(e.attribute_value, e.attribute_value_length));
  }
  require(e.text_length >= 0 && e.text_length <= kMaxXmlTextChars && e.text[e.text_length] == '\0');
}

// The version of a record as the builders take it from an attribute value, into
// a field of exactly six bytes.
void convert_version(const XmlElement& e) {
  if (e.attribute_value == nullptr) return;
  auto field = std::make_unique<char[]>(static_cast<std::size_t>(kRecordVersion.width));
  convert_dotted_version(FieldWriter(field.get(), kRecordVersion.width), e.attribute_value,
                         e.attribute_value_length);
}

void read_every_element(const Text& text) {
  XmlReader* raw = nullptr;
  if (xml_reader_open(text.begin, &raw) != ReaderCode::ok) return;
  XmlReaderPtr reader(raw);
  auto element = std::make_unique<XmlElement>();
  while (xml_read_element(reader.get(), element.get()) == ReaderCode::ok) {
    require(reader->cursor >= text.begin && reader->cursor <= text.end);
    require(reader->depth >= -1 && reader->depth < kMaxOpenElements);
    check_element(text, *element);
    if (reader->state != ReaderState::between_elements) break;  // the end, or a Bescheinigung_PDF passed over
    convert_version(*element);
  }
}

// A builder's outcome: a record of its full length and a NUL, or a message
// that ends inside the buffer.
void check_built(bool built, const XmlRecord& record, int length, const char* message) {
  if (built) {
    require(record.size == length && record.text[length] == '\0');
    require(tvr::xml::record_check_length(record) <= length);
  } else {
    require(std::memchr(message, '\0', kXmlMessageBufferSize) != nullptr);
  }
}

void build_header_records(const Text& text) {
  XmlReader* raw = nullptr;
  if (xml_reader_open(text.begin, &raw) != ReaderCode::ok) return;
  XmlReaderPtr reader(raw);
  std::unique_ptr<XmlMessage, void (*)(XmlMessage*)> records(new_xml_message(), free_xml_message);
  if (!records) return;
  auto element = std::make_unique<XmlElement>();
  auto message = std::make_unique<char[]>(kXmlMessageBufferSize);  // exactly the caller's buffer
  while (xml_read_element(reader.get(), element.get()) == ReaderCode::ok &&
         reader->state == ReaderState::between_elements) {
    message[0] = '\0';
    if (element_name_is(element.get(), "Vorlaufsatz") == 0) {
      check_built(build_vosx_record(reader.get(), records.get(), message.get()), records->vosx,
                  tvr::kVosxLength, message.get());
    } else if (element_name_is(element.get(), "Kommunikationsdaten") == 0) {
      check_built(build_dxko_record(reader.get(), records.get(), message.get()), records->dxko,
                  tvr::kDxkoLength, message.get());
    }
  }
}

// A record of the message: its bytes and the NUL behind them, the identifier
// and version in front (at least), at the length its kind has (0: any).
void check_message_record(const XmlRecord& record, int length) {
  require(record.text != nullptr && record.size >= kRecordVersion.end() && record.text[record.size] == '\0');
  if (length > 0) require(record.size == length);
}

using HandlePtr = std::unique_ptr<XmlCheckHandle, void (*)(XmlCheckHandle*)>;

constexpr int kFuzzErrorCapacity = 3;
constexpr char kFuzzDate[] = "20190615120000";

HandlePtr new_handle() {
  XmlCheckHandle* handle = nullptr;
  char message[kXmlMessageBufferSize] = {};
  if (tvr_dtval_xml_init(&handle, kFuzzErrorCapacity, 1, message) != 0) handle = nullptr;
  return HandlePtr(handle, tvr_dtval_xml_cleanup);
}

bool same_lists(const XmlCheckHandle& a, const XmlCheckHandle& b) {
  return a.error_count == b.error_count &&
         std::memcmp(a.errors, b.errors, std::size_t{kFuzzErrorCapacity} * TVR_DBFE_WIDTH) == 0 &&
         std::memcmp(a.error_record_ids, b.error_record_ids,
                     std::size_t{kFuzzErrorCapacity} * kRecordIdWidth) == 0;
}

// The whole text checked as the file check does, each record as it is built,
// into a handle of three entries; answers the status.
int check_streamed(const Text& text, XmlCheckHandle* handle) {
  auto message = std::make_unique<char[]>(kXmlMessageBufferSize);  // exactly the caller's buffer
  message[0] = '\0';
  const int status = check_message_text(handle, text.begin, 0, kFuzzDate, message.get());
  require(std::memchr(message.get(), '\0', kXmlMessageBufferSize) != nullptr);
  require(status == kXmlOk || (status == kXmlNotUnderstood && message[0] != '\0'));
  return status;
}

// The records through their procedure's checks into a handle of three
// entries: the run ends when the list is full, and the list holds DbfeBlocks
// only. A message of an unknown procedure marker says so. Checking the text
// record by record as it is built gives the same status and the same lists.
void check_records(const Text& text, const XmlMessage& records) {
  HandlePtr handle = new_handle();
  HandlePtr streamed = new_handle();
  if (!handle || !streamed) return;
  char message[kXmlMessageBufferSize] = {};
  const int dispatched = dispatch_by_vfmm(handle.get(), &records, 0, kFuzzDate, message);
  require(dispatched == 0 || (dispatched == -1 && std::strcmp(message, "Ungueltiges Verfahrensmerkmal!") == 0));
  require(handle->error_count >= 0 && handle->error_count <= handle->error_capacity && handle->hint_count == 0);
  for (int i = 0; i < handle->error_count; ++i) require(std::memcmp(handle->errors + i * TVR_DBFE_WIDTH, "DBFE", 4) == 0);
  require(check_streamed(text, streamed.get()) == (dispatched == 0 ? kXmlOk : kXmlNotUnderstood));
  require(same_lists(*handle, *streamed));
}

// A document the recognition refuses: checked record by record, it is refused
// too, and whatever its first records added to the handle is taken back.
void check_refused(const Text& text) {
  HandlePtr fresh = new_handle();
  HandlePtr streamed = new_handle();
  if (!fresh || !streamed) return;
  require(check_streamed(text, streamed.get()) == kXmlNotUnderstood);
  require(same_lists(*fresh, *streamed));
}

// The whole message: refused, or its frame records at their lengths, every
// data record in the list, and the trailer counting them.
void parse_message(const Text& text) {
  auto message = std::make_unique<char[]>(kXmlMessageBufferSize);  // exactly the caller's buffer
  message[0] = '\0';
  std::unique_ptr<XmlMessage, void (*)(XmlMessage*)> records(parse_xml_message(text.begin, message.get()),
                                                             free_xml_message);
  require(std::memchr(message.get(), '\0', kXmlMessageBufferSize) != nullptr);
  if (!records) {
    check_refused(text);
    return;
  }
  check_message_record(records->vosx, tvr::kVosxLength);
  check_message_record(records->ncsx, tvr::kNcsxLength);
  int count = 0;
  if (records->dxko.text != nullptr) {
    check_message_record(records->dxko, tvr::kDxkoLength);
    ++count;
  }
  for (const XmlRecordNode* node = records->head; node != nullptr; node = node->next) {
    check_message_record(node->record, 0);
    require(node->next != nullptr || node == records->tail);
    ++count;
  }
  require(tvr::digits_to_int(records->ncsx.text + tvr::kNcsx.datensaetze.offset,
                             tvr::kNcsx.datensaetze.width) == count);
  check_records(text, *records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A NUL byte ends the text, as in a file read whole.
  const void* nul = size > 0 ? std::memchr(data, 0, size) : nullptr;
  const std::size_t length =
      nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
  auto bytes = std::make_unique<char[]>(length + 1);
  if (length > 0) std::memcpy(bytes.get(), data, length);
  bytes[length] = '\0';
  const Text text{bytes.get(), bytes.get() + length};
  read_every_element(text);
  build_header_records(text);
  parse_message(text);
  return 0;
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed documents.
#include "corpus_replay.h"
#endif
