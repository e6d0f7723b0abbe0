// Which A1 or RV-BEA message a document is, and its records: the VOSX header
// from the Vorlaufsatz, the DXKO communication record from the
// Kommunikationsdaten (when present), one data record per data element of the
// message body and the NCSX trailer, which counts them.
//
// Every message shares one sequence of elements: the root (whose name, when
// it is AGTOSV, requires the Kommunikationsdaten), whatever stands before the
// Vorlaufsatz (passed over), the Vorlaufsatz with its Versionsnummer as its
// last attribute, the Kommunikationsdaten or none, one element enclosing the
// body (passed over unseen), and the body, whose name tells the message kind:
//
//   Antraege                     A1_Antrag_Entsendung (DXA1), A1_Ausnahmevereinbarung (DXAV)
//   Verfahren, Rueckmeldungen    A1_Bewilligung (DXAB), A1_Ablehnung (DXAA), each
//                                optionally followed by a Bescheinigung_PDF (passed over)
//   Verfahren, Rvbea_RVTOAG      one DXAR
//   Rvbea_AGTORV                 DXRR elements, else DXEB elements
//   Verarbeitungsergebnis        DXVD records when the result rejects records, else one DXVE
//
// At most 100 data elements stand in a body. The records of every body that
// is checked must reach the end of the document: anything left behind them
// (a 101st element, an element of another kind, what a builder's own limit
// leaves unread) refuses the message, so that nothing unread is reported as
// checked. A processing result is never checked, and what follows its
// records is not looked at.
#ifndef TVR_XML_MESSAGE_RECOGNITION_H
#define TVR_XML_MESSAGE_RECOGNITION_H

#include "xml/message.h"

namespace tvr::xml {

// Data elements of one body at most.
inline constexpr int kMaxDataElements = 100;
// The records a message may count: the six digits of NCSX's DATENSAETZE.
inline constexpr int kMaxMessageRecords = 999999;

// The records of the whole document (NUL-terminated); null when the document
// is not a message this library understands. message is the caller's message
// buffer (kXmlMessageBufferSize bytes), where the builders that take it write
// why they failed; the recognition itself writes none. Whatever was built is
// freed when the parse fails; the result is freed with free_xml_message.
//
// With a sink the message is handed on (message.h): each record goes to the
// sink as soon as it is finished, and the data records do not stay in the
// result. A document refused after some records went on has handed them all
// the same: the sink learns of the refusal from the null result.
XmlMessage* parse_xml_message(const char* text, char* message, RecordSink* sink = nullptr) noexcept;

// The number of records into NCSX's DATENSAETZE (bytes 10-15), right-aligned
// with "0" on the left. false, with nothing written, when it is negative or
// above kMaxMessageRecords, or the record is not an NCSX of its full length.
bool write_record_count(XmlRecord& ncsx, int count) noexcept;

}  // namespace tvr::xml

#endif
