// The RV-BEA records built from XML: the employer's registrations (DXRR) and
// earnings certificates (DXEB) of an Rvbea_AGTORV message, and the pension
// insurer's request (DXAR) of an Rvbea_RVTOAG message, by the layouts the
// RV-BEA record checks read (rvbea_layouts.h).
//
// DXRR and DXEB read one element beyond their data element (the element that
// tells them their list has ended) and leave it in the message-level element,
// where the message recognition looks for the next DXRR or DXEB; they write
// why they failed into the caller's message buffer. DXAR is silent.
//
// Certificates and requests share their head: Steuerungsdaten with Ds_Id,
// Bbnras and Bbnrvu, then Bezugs_Id (optional), Vsnr, Azvu (optional), Anfgr
// and the request's version Anfgr_Vers, written as six digits.
#include <span>
#include <string_view>

#include "xml/data_records.h"
#include "xml/eb_value_names.h"
#include "xml/field_sequence.h"
#include "xml/rvbea_layouts.h"

namespace tvr::xml {
namespace {

// The room each record is begun with: the whole DXRR and DXAR as far as their
// lists can reach, a DXEB of a few months with their values. Each record
// grows beyond it with its content (a certificate of 48 months of 999 values
// each is built whole).
inline constexpr int kDxrrBufferSize = 13145;
inline constexpr int kDxarBufferSize = 7046;
inline constexpr int kDxebBufferSize = 8192;

// From this version the certificates' container is spelled Entgeltbescheinigungen
// (before it, Entgeltbescheiningungen); from version 010000 the values carry their codes.
inline constexpr int kVersion010100 = 10100;
inline constexpr int kVersion010000 = 10000;
inline constexpr int kMostMonths = 48;
inline constexpr int kMostValues = 999;  // the values of a DXEB month and of a DXAR

// ---- the head of all three records ---------------------------------------------------
// Steuerungsdaten (container):
inline constexpr FieldRow kControlFields[] = {
    {"Ds_Id", kXmlRequestHead.ds_id, FieldStep::text},
    {"Bbnras", kXmlRequestHead.bbnras, FieldStep::text},
    {"Bbnrvu", kXmlRequestHead.bbnrvu, FieldStep::text},
};
static_assert(rows_chain(kControlFields, kRecordFieldsStart, kXmlRequestHead.bezugs_id.offset));
static_assert(kXmlDxrrHead.ds_id.offset == kXmlRequestHead.ds_id.offset &&
              kXmlDxrrHead.bbnrvu.end() == kXmlDxrrHead.registrations.offset &&
              kXmlDxrrHead.bbnrvu.end() == kXmlRequestHead.bbnrvu.end());

// The person and the request, DXAR and DXEB (Anfgr_Vers read on its own):
inline constexpr FieldRow kRequestFields[] = {
    {"Bezugs_Id", kXmlRequestHead.bezugs_id, FieldStep::optional},
    {"Vsnr", kXmlRequestHead.vsnr, FieldStep::current},
    {"Azvu", kXmlRequestHead.azvu, FieldStep::optional},
    {"Anfgr", kXmlRequestHead.anfgr, FieldStep::current},
};
static_assert(rows_chain(kRequestFields, kXmlRequestHead.bezugs_id.offset,
                         kXmlRequestHead.anfgr_vers.offset));
static_assert(longest_sequence_message(kRequestFields) < kXmlMessageBufferSize);

// ---- DXRR --------------------------------------------------------------------------
inline constexpr FieldRow kRegistrationFields[] = {
    {"Hauptverfahren", kXmlRegistration.hauptverfahren, FieldStep::text},
    {"Teilverfahren", kXmlRegistration.teilverfahren, FieldStep::text},
    {"Teilnahme", kXmlRegistration.teilnahme, FieldStep::text},
};
static_assert(rows_chain(kRegistrationFields, 0, kXmlRegistration.reserve.offset));
inline constexpr CountedGroup kRegistrations{"Registrierung", kXmlDxrrHead.registrations.width, '0', 1, 99};
static_assert(count_fits(kRegistrations));

// ---- DXEB --------------------------------------------------------------------------
inline constexpr FieldRow kDxebMonthFields[] = {
    {"Eb_Jahr", kXmlDxebMonthHead.eb_jahr, FieldStep::text},
    {"Eb_Monat", kXmlDxebMonthHead.eb_monat, FieldStep::zero_padded},
};
static_assert(rows_chain(kDxebMonthFields, 0, kXmlDxebMonthHead.hinderungsgrund.offset));
inline constexpr CountedGroup kDxebMonths{"Ebdaten_Kalendermonat", kXmlDxebBody.months.width, '0', 0,
                                          kMostMonths};
static_assert(count_fits(kDxebMonths));
static_assert(kXmlDxebBody.months.end() == kXmlDxebBodyLength);  // the months follow their count
static_assert(kXmlDxebMonthHead.values.end() == kXmlDxebMonthHeadLength);
static_assert(kMostValues < 1000 && kXmlDxebMonthHead.values.width == 3);
inline constexpr std::string_view kValuesEnd = "Ebwerte_Typ";  // the message of every failing value

// ---- DXAR --------------------------------------------------------------------------
inline constexpr CountedGroup kDxarValues{"Eb_Wert", kXmlDxarValueCountWidth, '0', 0, kMostValues};
inline constexpr CountedGroup kDxarMonths{"Ebdaten_Kalendermonat", kXmlDxarMonthCountWidth, '0', 0,
                                          kMostMonths};
static_assert(count_fits(kDxarValues) && count_fits(kDxarMonths));
inline constexpr FieldRow kDxarMonthFields[] = {
    {"Eb_Jahr", kXmlDxarMonth.eb_jahr, FieldStep::text},
    {"Eb_Monat", kXmlDxarMonth.eb_monat, FieldStep::zero_padded},
};
static_assert(rows_chain(kDxarMonthFields, 0, kXmlDxarMonth.reserve.offset));
inline constexpr FieldRow kRvwebFields[] = {
    {"Url", kXmlRvweb.url, FieldStep::text},
    {"Pin", kXmlRvweb.pin, FieldStep::text},
};
static_assert(rows_chain(kRvwebFields, 0, kXmlRvwebLength));

// ---- reading ---------------------------------------------------------------------------

bool ended(const XmlReader* reader) noexcept { return reader->state == ReaderState::ended; }

std::string_view text_of(const XmlElement& element) noexcept {
  const int length = element.text_length < 0                  ? 0
                     : element.text_length > kMaxXmlTextChars ? kMaxXmlTextChars
                                                              : element.text_length;
  return {element.text, static_cast<std::size_t>(length)};
}

// Steuerungsdaten and its three fields.
bool read_control_data(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                       char* message) noexcept {
  if (expect_container(reader, "Steuerungsdaten") != FieldResult::ok) {
    write_not_found(message, {"Steuerungsdaten"});
    return false;
  }
  return read_field_sequence(reader, record, current, kControlFields, message);
}

// The head of DXAR and DXEB, up to Anfgr_Vers (the element behind Anfgr),
// whose dotted version goes into bytes 151-156.
bool read_request_head(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                       char* message) noexcept {
  if (!read_control_data(reader, record, current, message)) return false;
  if (!read_field_sequence(reader, record, current, kRequestFields, message)) return false;
  XmlElement element;
  if (!read_next_element(reader, element)) {
    write_not_found(message, {"Anfgr_Vers"});
    return false;
  }
  FieldWriter version = record.next_field(kXmlRequestHead.anfgr_vers.width);
  if (!version) return false;
  if (element_name_is(&element, "Anfgr_Vers") != 0 ||
      !convert_dotted_version(version, element.text, static_cast<int>(text_of(element).size()))) {
    write_not_evaluable(message, "Anfgr_Vers");
    return false;
  }
  return true;
}

// The entry of the value name in the list of the record's version, or -1.
int value_entry(std::string_view name, int version) noexcept {
  return find_eb_value_name(name.data(), static_cast<int>(name.size()), version);
}

// The code of the entry into a field of 15 bytes; blank below version 010000.
bool put_value_code(RecordBuilder& record, int entry, int version) noexcept {
  FieldWriter code = record.next_field(kEbValueCodeWidth);
  if (!code) return false;
  if (version < kVersion010000) return true;
  const std::string_view text = kEbValueNames[static_cast<std::size_t>(entry)].code;
  return code.put_left(text.data(), static_cast<int>(text.size()));
}

// One value of a DXEB month, the current element, which names the list's
// entry: its code and its value (a date as JJJJMMTT), then the element behind
// it.
bool read_dxeb_value(XmlReader* reader, RecordBuilder& record, XmlElement& current, int entry, int version,
                     char* message) noexcept {
  if (!put_value_code(record, entry, version)) {
    write_not_evaluable(message, kValuesEnd);
    return false;
  }
  const std::string_view text = text_of(current);
  FieldWriter value = record.next_field(kXmlDxebValue.value.width);
  if (!value) return false;
  if (entry == kEbBbegtagEntry || entry == kEbBendtagEntry) {
    pick_xml_date(value, text.data(), static_cast<int>(text.size()));
  } else if (!value.put_left(text.data(), static_cast<int>(text.size()))) {
    write_not_evaluable(message, kValuesEnd);
    return false;
  }
  if (!read_element_or_end(reader, current)) {
    write_not_evaluable(message, kValuesEnd);
    return false;
  }
  return true;
}

// The values of a month, from the element behind Eb_Werte to the next month,
// the next DXEB or the end of the document; *values counts them. Each element
// is looked up as a value first: no value is named like either end.
bool read_dxeb_values(XmlReader* reader, RecordBuilder& record, XmlElement& current, int version, int* values,
                      char* message) noexcept {
  while (!ended(reader)) {
    const int entry = value_entry(std::string_view(current.name != nullptr ? current.name : "",
                                                   static_cast<std::size_t>(current.name_length)),
                                  version);
    if (entry < 0 && (element_named(current, "Ebdaten_Kalendermonat") || element_named(current, "DXEB"))) {
      return true;
    }
    if (entry < 0 || *values == kMostValues) {
      write_not_evaluable(message, kValuesEnd);
      return false;
    }
    if (!read_dxeb_value(reader, record, current, entry, version, message)) return false;
    ++*values;
  }
  return true;
}

// One Ebdaten_Kalendermonat (the current element) and the element behind it:
// Eb_Jahr, Eb_Monat, then a Hinderungsgrund or Eb_Werte with the values, the
// count of the values and 500 blanks.
bool read_dxeb_month(XmlReader* reader, RecordBuilder& record, XmlElement& current, int version,
                     char* message) noexcept {
  const int head = record.position();
  if (!read_field_sequence(reader, record, current, kDxebMonthFields, message)) return false;
  const Field hindrance{head + kXmlDxebMonthHead.hinderungsgrund.offset,
                        kXmlDxebMonthHead.hinderungsgrund.width};
  const Field count{head + kXmlDxebMonthHead.values.offset, kXmlDxebMonthHead.values.width};
  if (!record.next_field(hindrance.width + count.width)) return false;
  if (!read_element_or_end(reader, current)) {
    write_not_found(message, {"Hinderungsgrund", "Eb_Werte"});
    return false;
  }
  int values = 0;
  if (element_named(current, "Hinderungsgrund")) {
    const std::string_view text = text_of(current);
    if (!record.field(hindrance).put_left(text.data(), static_cast<int>(text.size()))) {
      write_not_evaluable(message, "Hinderungsgrund");
      return false;
    }
    if (!read_element_or_end(reader, current)) {
      write_not_found(message, {"Ebdaten_Kalendermonat", "DXEB"});
      return false;
    }
  } else {
    record.field(hindrance).put_left("00", 2);
    if (!element_named(current, "Eb_Werte")) {
      write_not_found(message, {"Eb_Werte"});
      return false;
    }
    if (!read_element_or_end(reader, current)) {
      write_not_evaluable(message, kValuesEnd);
      return false;
    }
    if (!read_dxeb_values(reader, record, current, version, &values, message)) return false;
  }
  return record.field(count).put_number(values, '0') && record.next_field(kXmlDxebMonthReserve);
}

}  // namespace

bool build_dxrr_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_data_record(record, "DXRR", kDxrrBufferSize, records, *current, &node, &version)) return false;
  if (!read_control_data(reader, record, *current, message)) return false;
  if (!read_element_or_end(reader, *current)) {
    write_not_found(message, {"Registrierung"});
    return false;
  }
  const GroupResult registrations = read_counted_group(*current, record, kRegistrations, [&] {
    if (!read_field_sequence(reader, record, *current, kRegistrationFields, message)) return false;
    if (!record.next_field(kXmlRegistration.reserve.width)) return false;
    if (read_element_or_end(reader, *current)) return true;
    write_not_found(message, {"Registrierung"});
    return false;
  });
  if (registrations == GroupResult::too_few) write_not_found(message, {"Registrierung"});
  if (registrations != GroupResult::ok) return false;
  return record.finish_into(node->record);
}

bool build_dxeb_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_data_record(record, "DXEB", kDxebBufferSize, records, *current, &node, &version)) return false;
  if (!read_request_head(reader, record, *current, message)) return false;

  const char* container = version < kVersion010100 ? "Entgeltbescheiningungen" : "Entgeltbescheinigungen";
  if (expect_container(reader, container) != FieldResult::ok) {
    write_not_found(message, {container});
    return false;
  }
  const Field hindrance{record.position() + kXmlDxebBody.hinderungsgrund.offset,
                        kXmlDxebBody.hinderungsgrund.width};
  if (!record.next_field(hindrance.width)) return false;
  if (!read_element_or_end(reader, *current)) {
    write_not_found(message, {"Hinderungsgrund", "Ebdaten_Kalendermonat"});
    return false;
  }
  if (element_named(*current, "Hinderungsgrund")) {
    // A certificate hindered as a whole has no months.
    const std::string_view text = text_of(*current);
    if (!record.field(hindrance).put_left(text.data(), static_cast<int>(text.size()))) {
      write_not_evaluable(message, "Hinderungsgrund");
      return false;
    }
    FieldWriter months = record.next_field(kXmlDxebBody.months.width);
    if (!months) return false;
    months.put_number(0, '0');
    if (!read_element_or_end(reader, *current)) {
      write_not_found(message, {"DXEB"});
      return false;
    }
  } else {
    record.field(hindrance).put_left("00", 2);
    // Any other first element ends the certificate without months and stays
    // current for the message recognition.
    if (read_counted_group(*current, record, kDxebMonths, [&] {
          return read_dxeb_month(reader, record, *current, version, message);
        }) != GroupResult::ok) {
      return false;
    }
  }
  return record.finish_into(node->record);
}

bool build_dxar_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_data_record(record, "DXAR", kDxarBufferSize, records, *current, &node, &version)) return false;
  if (!read_request_head(reader, record, *current, nullptr)) return false;
  if (!read_element_or_end(reader, *current)) return false;

  // The requested values: the text of each Eb_Wert names one. A thousandth
  // Eb_Wert stays current, which the message recognition refuses.
  if (element_named(*current, "Ebdaten_Anforderung")) {
    if (!read_element_or_end(reader, *current)) return false;
    if (read_counted_group(*current, record, kDxarValues, [&] {
          const int entry = value_entry(text_of(*current), version);
          return entry >= 0 && put_value_code(record, entry, version) &&
                 read_element_or_end(reader, *current);
        }) != GroupResult::ok) {
      return false;
    }
  } else {
    FieldWriter none = record.next_field(kDxarValues.count_width);
    if (!none || !none.put_number(0, kDxarValues.count_pad)) return false;
  }

  if (read_counted_group(*current, record, kDxarMonths, [&] {
        return read_field_sequence(reader, record, *current, kDxarMonthFields, nullptr) &&
               record.next_field(kXmlDxarMonth.reserve.width) && read_element_or_end(reader, *current);
      }) != GroupResult::ok) {
    return false;
  }

  // Rvweb: the web address and access number of the answer, else blanks.
  // Url and Pin are its last elements: nothing is read behind them.
  if (!ended(reader) && element_named(*current, "Rvweb")) {
    if (!read_field_sequence(reader, record, *current, kRvwebFields, nullptr)) return false;
  } else if (!record.next_field(kXmlRvwebLength)) {
    return false;
  }
  return record.finish_into(node->record);
}

}  // namespace tvr::xml
