// The builders of the data records: each turns one data element of a message
// body into one fixed-width record (DXVD: one per Kernpruefung) and appends it
// at the message's tail, in document order. Each is called with the reader
// standing behind the data element's start tag and with the message-level
// element, which holds that start tag: its last attribute (or the one the
// message-level element kept from an earlier element) gives the record's
// version. The builders read optional elements into the message-level element
// and leave there the element they read last, where the message recognition
// goes on.
//
// The builders that take the message buffer write why they failed into it
// (builder_messages.h); the others fail silently, and the caller reports its
// general parse message.
#ifndef TVR_XML_DATA_RECORDS_H
#define TVR_XML_DATA_RECORDS_H

#include "xml/message.h"
#include "xml/reader.h"
#include "xml/record_builder.h"

namespace tvr::xml {

// The start every data-record builder shares: the record begun with its
// identifier (in the message's spare buffer when it has one, else
// buffer_size bytes allocated at once; either grows with its content), the version in bytes 4-9
// converted from the last attribute the current element holds, and an empty
// node appended at the message's tail, which the finished record goes into.
// *version gets the six version digits as a number (-1 when they are not
// digits: below every version). false when there is no memory or the version
// cannot be converted; a node already appended stays for the message to free.
bool begin_data_record(RecordBuilder& record, const char (&identifier)[5], int buffer_size,
                       XmlMessage* records, const XmlElement& current, XmlRecordNode** node,
                       int* version) noexcept;

// ---- A1: the employer's applications (body Antraege) --------------------------------
bool build_dxa1_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept;
bool build_dxav_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept;

// ---- A1: the insurer's answers (body Verfahren, Rueckmeldungen) --------------------------
// An A1_Bewilligung into a DXAB record, an A1_Ablehnung into a DXAA record.
// Silent on every failure. The element behind the answer's last field is not
// read: the recognition reads on from there.
bool build_dxab_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept;
bool build_dxaa_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept;

// ---- RV-BEA: the employer's registrations and certificates (body Rvbea_AGTORV) ------
bool build_dxrr_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept;
bool build_dxeb_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept;

// ---- RV-BEA: the pension insurer's request (body Verfahren, Rvbea_RVTOAG) ------------
bool build_dxar_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept;

// ---- the processing result (body Verarbeitungsergebnis) ------------------------------
// DXVD when the result rejects records (one record per Kernpruefung), else DXVE.
bool build_dxvd_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept;
bool build_dxve_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept;

}  // namespace tvr::xml

#endif
