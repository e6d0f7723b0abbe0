/*
 * Manages one message's records: three frame records and a singly linked list of data records
 * appended at the tail. A handed-on message passes each node to the sink, frees it and keeps the
 * largest buffer as the spare. free_xml_message releases everything.
 */
#include "xml/message.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "xml/allocation.h"

namespace tvr::xml {

int record_check_length(const XmlRecord& record) noexcept {
  if (record.text == nullptr || record.size <= 0) return 0;
  const void* nul = std::memchr(record.text, '\0', static_cast<std::size_t>(record.size));
  // Example: size 10 with a NUL at index 6 gives 6; with no NUL in the 10 bytes it gives 10.
  return nul == nullptr ? record.size : static_cast<int>(static_cast<const char*>(nul) - record.text);
}

void free_xml_record(XmlRecord& record) noexcept {
  std::free(record.text);
  // Resetting leaves null text and size 0, so a second free or a later length check sees an empty
  // record.
  record = XmlRecord{};
}

XmlMessage* new_xml_message() noexcept { return allocate_object<XmlMessage>(); }

XmlRecordNode* append_record_node(XmlMessage* message) noexcept {
  if (message == nullptr) return nullptr;
  auto* node = allocate_object<XmlRecordNode>();
  if (node == nullptr) return nullptr;
  if (message->tail != nullptr) {
    message->tail->next = node;
  } else {
    message->head = node;
  }
  message->tail = node;
  ++message->data_records;
  return node;
}

void hand_over_data_records(XmlMessage& message) noexcept {
  if (message.sink == nullptr) return;
  for (XmlRecordNode* node = message.head; node != nullptr;) {
    XmlRecordNode* next = node->next;
    message.sink->data(node->record);
    // The largest buffer stays: the records of one message are much alike.
    if (node->record.capacity > message.spare.capacity) std::swap(node->record, message.spare);
    free_xml_record(node->record);
    free_object(node);
    node = next;
  }
  message.head = nullptr;
  message.tail = nullptr;
}

void free_xml_message(XmlMessage* message) noexcept {
  if (message == nullptr) return;
  free_xml_record(message->vosx);
  free_xml_record(message->dxko);
  free_xml_record(message->ncsx);
  free_xml_record(message->spare);
  for (XmlRecordNode* node = message->head; node != nullptr;) {
    XmlRecordNode* next = node->next;
    free_xml_record(node->record);
    free_object(node);
    node = next;
  }
  free_object(message);
}

}  // namespace tvr::xml
