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
//
// A message is either kept whole (the records stay in it until it is freed)
// or handed on record by record to a RecordSink: then each data record goes
// to the sink as soon as it is finished, and its buffer, no longer needed,
// becomes the one the next data record is built in. A message of a hundred
// certificates is then checked in the room of one certificate rather than of
// a hundred, and checking one message after another takes no fresh memory
// from the system each time.
#ifndef TVR_XML_MESSAGE_H
#define TVR_XML_MESSAGE_H

namespace tvr::xml {

struct XmlRecord {
  char* text = nullptr;  // size bytes and a NUL; owned, freed with free_xml_record
  int size = 0;
  int capacity = 0;  // bytes allocated at text: above size; blanks behind the NUL
};

// The record's length for a record check: the characters before its first NUL.
int record_check_length(const XmlRecord& record) noexcept;
// Frees the record's text and leaves it empty.
void free_xml_record(XmlRecord& record) noexcept;

struct XmlRecordNode {
  XmlRecord record;
  XmlRecordNode* next = nullptr;
};

// Where the records of a message handed on go, each as soon as it is
// finished: the header once it carries its version, the communication record
// likewise, every data record in document order, and the trailer once it
// counts the records. A record is lent for the call only.
class RecordSink {
 public:
  virtual void header(const XmlRecord& vosx) noexcept = 0;
  virtual void communication(const XmlRecord& dxko) noexcept = 0;
  virtual void data(const XmlRecord& record) noexcept = 0;
  virtual void trailer(const XmlRecord& ncsx) noexcept = 0;

 protected:
  RecordSink() = default;
  RecordSink(const RecordSink&) = default;
  RecordSink& operator=(const RecordSink&) = default;
  ~RecordSink() = default;
};

struct XmlMessage {
  XmlRecord vosx;
  XmlRecord dxko;  // no text when the message has no Kommunikationsdaten
  XmlRecord ncsx;
  XmlRecordNode* head = nullptr;  // the data records not handed on, in document order
  XmlRecordNode* tail = nullptr;  // where the builders append
  int data_records = 0;           // every data record appended, handed on or not
  RecordSink* sink = nullptr;     // not owned; null: the message is kept whole
  XmlRecord spare;                // the buffer of the record handed on last, for the next one
};

// A message with no records; null when there is no memory for it.
XmlMessage* new_xml_message() noexcept;
// Appends an empty node at the tail; null, with nothing changed, when there is
// no memory for it.
XmlRecordNode* append_record_node(XmlMessage* message) noexcept;
// In a message handed on: the data records appended since the last hand-over
// go to the sink in their order, and the buffer of the last becomes the
// spare. A message kept whole keeps them.
void hand_over_data_records(XmlMessage& message) noexcept;
// Frees the three records, every node with its record, the spare and the
// message; null is ignored.
void free_xml_message(XmlMessage* message) noexcept;

}  // namespace tvr::xml

#endif
