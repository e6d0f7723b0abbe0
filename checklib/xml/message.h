// The records built from one XML message: the VOSX header, the DXKO
// communication record or none, the NCSX trailer and the data records in
// document order. The record checks then run over them as over the records of
// a flat file.
//
// Every record is a text of `size` built bytes with a NUL behind them. Its
// length for a record check is the count before its first NUL: a date element
// shorter than its field leaves NUL bytes in the record, which end it early,
// while all built bytes stay readable (the record identifications are read
// from them).
#ifndef TVR_XML_MESSAGE_H
#define TVR_XML_MESSAGE_H

namespace tvr::xml {

struct XmlRecord {
  char* text = nullptr;  // size bytes and a NUL; owned, freed with free_xml_record
  int size = 0;
};

// The record's length for a record check: the characters before its first NUL.
int record_check_length(const XmlRecord& record) noexcept;
// Frees the record's text and leaves it empty.
void free_xml_record(XmlRecord& record) noexcept;

struct XmlRecordNode {
  XmlRecord record;
  XmlRecordNode* next = nullptr;
};

struct XmlMessage {
  XmlRecord vosx;
  XmlRecord dxko;  // no text when the message has no Kommunikationsdaten
  XmlRecord ncsx;
  XmlRecordNode* head = nullptr;  // the data records, in document order
  XmlRecordNode* tail = nullptr;  // where the builders append
};

// A message with no records; null when there is no memory for it.
XmlMessage* new_xml_message() noexcept;
// Appends an empty node at the tail; null, with nothing changed, when there is
// no memory for it.
XmlRecordNode* append_record_node(XmlMessage* message) noexcept;
// Frees the three records, every node with its record, and the message; null
// is ignored.
void free_xml_message(XmlMessage* message) noexcept;

}  // namespace tvr::xml

#endif
