// The two records every A1 and RV-BEA message begins with: the VOSX header
// from the Vorlaufsatz and the DXKO communication record from the
// Kommunikationsdaten. Each builder reads the element's children in the order
// of its field table and writes them at the offsets of the record's layout;
// the version stays "000000" (the message recognition writes the
// Vorlaufsatz's version into both).
#ifndef TVR_XML_HEADER_RECORDS_H
#define TVR_XML_HEADER_RECORDS_H

#include "core/framing_vosx.h"
#include "xml/field_sequence.h"
#include "xml/message.h"
#include "xml/reader.h"

namespace tvr::xml {

// The bytes allocated at once; the records grow beyond them if ever needed.
inline constexpr int kVosxBufferSize = 173;
inline constexpr int kDxkoBufferSize = 444;

// The children of Vorlaufsatz, in this order.
inline constexpr FieldRow kVosxFields[] = {
    {"Verfahrensmerkmal", kVosx.verfahrensmerkmal, FieldStep::text},
    {"Absendernummer", kVosx.absendernummer, FieldStep::text},
    {"Empfaengernummer", kVosx.empfaengernummer, FieldStep::text},
    {"Datum_Erstellung", kVosx.datum_erstellung, FieldStep::datetime},  // the last six digits stay "0"
    {"Dateifolgenummer", kVosx.dateifolgenummer, FieldStep::text},
};
static_assert(rows_chain(kVosxFields, kRecordFieldsStart, kVosx.reserve.offset));
static_assert(longest_sequence_message(kVosxFields) < kXmlMessageBufferSize);

// The children of Kommunikationsdaten, in this order.
inline constexpr FieldRow kDxkoFields[] = {
    {"Prod_ID", kDxko.prod_id, FieldStep::text},
    {"Mod_ID", kDxko.mod_id, FieldStep::text},
    {"Name_Dateiersteller", kDxko.name_dateiersteller, FieldStep::text},
    {"Name_Dateiersteller_2", kDxko.name_dateiersteller_2, FieldStep::optional},
    {"Name_Dateiersteller_3", kDxko.name_dateiersteller_3, FieldStep::optional},
    {"PLZ_Betrieb", kDxko.plz_betrieb, FieldStep::current},
    {"Ort_Betrieb", kDxko.ort_betrieb, FieldStep::text},
    {"Strasse_Betrieb", kDxko.strasse_betrieb, FieldStep::optional},
    {"Hausnummer_Betrieb", kDxko.hausnummer_betrieb, FieldStep::optional},
    {"Anrede_Ansprechpartner", kDxko.anrede_ansprechpartner, FieldStep::current},
    {"Name_Ansprechpartner", kDxko.name_ansprechpartner, FieldStep::text},
    {"Telefonnummer_Ansprechpartner", kDxko.telefonnummer_ansprechpartner, FieldStep::text},
    {"Faxnummer_Ansprechpartner", kDxko.faxnummer_ansprechpartner, FieldStep::optional},
    {"EMail_Ansprechpartner", kDxko.email_ansprechpartner, FieldStep::current},
};
static_assert(rows_chain(kDxkoFields, kRecordFieldsStart, kDxko.reserve.offset));
static_assert(longest_sequence_message(kDxkoFields) < kXmlMessageBufferSize);

// Reads the Vorlaufsatz's children (the reader stands behind its start tag)
// and stores the VOSX record in the message. false at the first field that
// fails, with its message written; false without a message when there is no
// memory.
bool build_vosx_record(XmlReader* reader, XmlMessage* message_records, char* message) noexcept;
// The same for the Kommunikationsdaten and the DXKO record. The element
// behind EMail_Ansprechpartner is not read.
bool build_dxko_record(XmlReader* reader, XmlMessage* message_records, char* message) noexcept;

}  // namespace tvr::xml

#endif
