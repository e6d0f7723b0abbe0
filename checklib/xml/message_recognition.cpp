#include "xml/message_recognition.h"

#include <cstring>
#include <memory>

#include "core/framing_vosx.h"
#include "xml/data_records.h"
#include "xml/header_records.h"
#include "xml/reader.h"
#include "xml/record_builder.h"

namespace tvr::xml {
namespace {

inline constexpr int kNcsxBufferSize = kNcsxLength + 2;

struct MessageDeleter {
  void operator()(XmlMessage* records) const noexcept { free_xml_message(records); }
};
using MessagePtr = std::unique_ptr<XmlMessage, MessageDeleter>;

// The six digits of the Vorlaufsatz's Versionsnummer, which the frame records carry.
struct Version {
  char digits[kRecordVersion.width];
};

// What the walk over the body works with: the reader, the records and the
// message-level element, which every element of the message level is read
// into and which the data-record builders carry on.
struct Walk {
  XmlReader* reader;
  XmlMessage* records;
  XmlElement& element;
  char* message;

  bool ended() const noexcept { return reader->state == ReaderState::ended; }
  bool at(const char* name) const noexcept { return element_name_is(&element, name) == 0; }
  // The next element; false when the reader refuses it. The end of the
  // document is no failure here: ended() tells.
  bool read_on() noexcept { return xml_read_element(reader, &element) == ReaderCode::ok; }
  // The next element, which must be there.
  bool read_required() noexcept { return read_next_element(reader, element); }
};

// A data-record builder, whether it takes the message buffer or not.
using DataBuilder = bool (*)(XmlReader*, XmlMessage*, XmlElement*, char*) noexcept;

struct DataElement {
  const char* name;
  DataBuilder build;
};

void put_version(XmlRecord& record, const Version& version) noexcept {
  if (record.text != nullptr && record.size >= kRecordVersion.end()) {
    std::memcpy(record.text + kRecordVersion.offset, version.digits, sizeof version.digits);
  }
}

// The trailer: "NCSX", the version, DATENSAETZE "000000" until the records are counted, 100 blanks.
bool build_ncsx_record(XmlMessage& records, const Version& version) noexcept {
  RecordBuilder record;
  if (!record.begin("NCSX", kNcsxBufferSize)) return false;
  record.field(kRecordVersion).put_left(version.digits, kRecordVersion.width);
  FieldWriter count = record.next_field(kNcsx.datensaetze.width);
  if (!count) return false;
  count.fill('0');
  return record.finish_into(records.ncsx, kNcsx.reserve.width);
}

// The DXKO record, when there is one, and every data record; counting stops
// beyond the most the trailer can hold.
int count_records(const XmlMessage& records) noexcept {
  const int count = records.dxko.text != nullptr ? 1 : 0;
  return records.data_records > kMaxMessageRecords ? kMaxMessageRecords + 1 : count + records.data_records;
}

// After a data-record builder: the records it built go on to the sink at
// once when the message is handed on. Answers whether it built them.
bool handed_over(Walk& walk, bool built) noexcept {
  if (built) hand_over_data_records(*walk.records);
  return built;
}

bool build_data(Walk& walk, DataBuilder build) noexcept {
  return handed_over(walk, build(walk.reader, walk.records, &walk.element, walk.message));
}

// Data elements of the kinds listed, one record each, while the current
// element is one of them: at most kMaxDataElements, each builder leaving the
// current element where it stops, and the recognition reading the next one
// (and passing over a Bescheinigung_PDF behind an answer). The records must
// reach the end of the document.
template <std::size_t N>
bool read_data_elements(Walk& walk, const DataElement (&kinds)[N], bool certificates_follow) noexcept {
  if (!walk.read_on()) return false;
  for (int built = 0; built < kMaxDataElements; ++built) {
    if (walk.ended()) return true;
    const DataElement* kind = nullptr;
    for (const DataElement& k : kinds) {
      if (walk.at(k.name)) kind = &k;
    }
    if (kind == nullptr || !build_data(walk, kind->build)) return false;
    if (!walk.read_on()) return false;
    if (certificates_follow && !walk.ended() && walk.at("Bescheinigung_PDF")) {
      // The certificate as a document, far longer than an element's text:
      // never stored. Its end tag closes it at the next read.
      const char* markup = std::strchr(walk.reader->cursor, '<');
      if (markup == nullptr) return false;
      walk.reader->cursor = markup;
      walk.reader->state = ReaderState::between_elements;
      if (!walk.read_on()) return false;
    }
  }
  return walk.ended();
}

// Rvbea_AGTORV: DXRR elements, else DXEB elements, each builder leaving the
// element behind its data element current; at least one record, at most
// kMaxDataElements, and then the end of the document.
bool read_employer_rvbea(Walk& walk) noexcept {
  constexpr DataElement kKinds[] = {{"DXRR", build_dxrr_record}, {"DXEB", build_dxeb_record}};
  if (!walk.read_required()) return false;
  for (const DataElement& kind : kKinds) {
    int built = 0;
    while (built < kMaxDataElements && !walk.ended() && walk.at(kind.name)) {
      if (!build_data(walk, kind.build)) return false;
      ++built;
    }
    if (built > 0) return walk.ended();
  }
  return false;
}

bool build_dxab(XmlReader* reader, XmlMessage* records, XmlElement* current, char*) noexcept {
  return build_dxab_record(reader, records, current);
}
bool build_dxaa(XmlReader* reader, XmlMessage* records, XmlElement* current, char*) noexcept {
  return build_dxaa_record(reader, records, current);
}

// Rvbea_RVTOAG: one DXAR, and then the end of the document. A DXAR ending
// with Rvweb reads Url and Pin without reading ahead, so Rvweb is still the
// current element and the recognition reads once more.
bool read_pension_request(Walk& walk) noexcept {
  if (!walk.read_required() || !walk.at("DXAR")) return false;
  if (!handed_over(walk, build_dxar_record(walk.reader, walk.records, &walk.element))) return false;
  if (!walk.ended() && walk.at("Rvweb") && !walk.read_on()) return false;
  return walk.ended();
}

// Verfahren: the A1 answers or the RV-BEA request.
bool read_procedure(Walk& walk) noexcept {
  constexpr DataElement kAnswers[] = {{"A1_Bewilligung", build_dxab}, {"A1_Ablehnung", build_dxaa}};
  if (!walk.read_required()) return false;
  if (walk.at("Rueckmeldungen")) return read_data_elements(walk, kAnswers, true);
  if (walk.at("Rvbea_RVTOAG")) return read_pension_request(walk);
  return false;
}

// Verarbeitungsergebnis: DXVD records when the rest of the document mentions
// a rejected record, else one DXVE. Never checked, so what follows them is
// not looked at.
bool read_processing_result(Walk& walk) noexcept {
  if (std::strstr(walk.reader->cursor, "Datensatzabweisung") != nullptr) {
    return handed_over(walk, build_dxvd_record(walk.reader, walk.records, &walk.element));
  }
  return handed_over(walk, build_dxve_record(walk.reader, walk.records, &walk.element));
}

// The body by its name.
bool read_body(Walk& walk) noexcept {
  constexpr DataElement kApplications[] = {{"A1_Antrag_Entsendung", build_dxa1_record},
                                           {"A1_Ausnahmevereinbarung", build_dxav_record}};
  if (walk.at("Rvbea_AGTORV")) return read_employer_rvbea(walk);
  if (walk.at("Antraege")) return read_data_elements(walk, kApplications, false);
  if (walk.at("Verfahren")) return read_procedure(walk);
  if (walk.at("Verarbeitungsergebnis")) return read_processing_result(walk);
  return false;
}

// Everything from the root to the body's records; false at the first step
// that fails.
bool read_message(XmlReader* reader, XmlMessage& records, char* message) noexcept {
  XmlElement element;  // the message-level element: its attributes persist from read to read
  Walk walk{reader, &records, element, message};

  if (!walk.read_required()) return false;
  const bool agtosv = walk.at("AGTOSV");  // such messages must carry Kommunikationsdaten
  while (!walk.at("Vorlaufsatz")) {
    if (!walk.read_required()) return false;
  }
  // The version: the Vorlaufsatz's last attribute, or the one kept from an
  // earlier element when it has none.
  if (local_name_matches(element.attribute_name, "Versionsnummer", element.attribute_name_length) != 0) {
    return false;
  }
  Version version{};
  if (!convert_dotted_version(FieldWriter(version.digits, kRecordVersion.width), element.attribute_value,
                              element.attribute_value_length)) {
    return false;
  }
  if (!build_vosx_record(reader, &records, message)) return false;
  put_version(records.vosx, version);
  if (records.sink != nullptr) records.sink->header(records.vosx);

  if (!walk.read_required()) return false;
  if (walk.at("Kommunikationsdaten")) {
    if (!build_dxko_record(reader, &records, message)) return false;
    put_version(records.dxko, version);
    if (records.sink != nullptr) records.sink->communication(records.dxko);
    if (!walk.read_required()) return false;
  } else if (agtosv) {
    return false;
  }
  // The element now current encloses the body; its name is not looked at.
  if (!build_ncsx_record(records, version)) return false;
  if (!walk.read_required() || !read_body(walk)) return false;
  if (!write_record_count(records.ncsx, count_records(records))) return false;
  if (records.sink != nullptr) records.sink->trailer(records.ncsx);
  return true;
}

}  // namespace

XmlMessage* parse_xml_message(const char* text, char* message, RecordSink* sink) noexcept {
  if (text == nullptr) return nullptr;
  XmlReader* raw = nullptr;
  if (xml_reader_open(text, &raw) != ReaderCode::ok) return nullptr;
  const XmlReaderPtr reader(raw);
  MessagePtr records(new_xml_message());
  if (!records) return nullptr;
  records->sink = sink;
  if (!read_message(reader.get(), *records, message)) return nullptr;
  return records.release();
}

bool write_record_count(XmlRecord& ncsx, int count) noexcept {
  if (count < 0 || count > kMaxMessageRecords) return false;
  if (ncsx.text == nullptr || ncsx.size != kNcsxLength) return false;
  return FieldWriter(ncsx.text + kNcsx.datensaetze.offset, kNcsx.datensaetze.width).put_number(count, '0');
}

}  // namespace tvr::xml
