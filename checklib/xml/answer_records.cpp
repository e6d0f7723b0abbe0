// The insurer's answers to an A1 application, built from a Rueckmeldungen
// message: each A1_Bewilligung into a DXAB record, each A1_Ablehnung into a
// DXAA record, by the layouts the A1 record checks read. Both records share
// their head (bytes 0-292), read here once: the two differ only in the name
// of the employee's container (Angaben_Arbeitnehmer in an approval,
// Angaben_zur_Arbeitnehmer in a refusal), in their identifier and in what
// follows the head.
//
// The builders write no message: every failure leaves the caller's general
// parse message.
#include <span>

#include "certificates/a1/answers.h"
#include "xml/data_records.h"
#include "xml/field_sequence.h"

namespace tvr::xml {
namespace {

using a1::kAnswerHead;
using a1::kAnswerHeadLength;
using a1::kDxaa;
using a1::kDxab;

// The buffers: the full record and its NUL, and one byte the record does not need.
inline constexpr int kDxabBufferSize = a1::kDxabLength + 2;
inline constexpr int kDxaaBufferSize = a1::kDxaaLength + 2;

// A run of optional elements closed by a container (an element with children,
// no field of its own): the fields follow each other from `first` to `end`.
constexpr bool optional_run_chains(std::span<const FieldRow> rows, int first, int end) noexcept {
  int position = first;
  for (const FieldRow& row : rows) {
    if (row.step != FieldStep::optional || row.field.offset != position || row.field.width <= 0) return false;
    position += row.field.width;
  }
  return !rows.empty() && position == end;
}

// ---- the head, in the order of its elements ----------------------------------------
// Steuerungsdaten (container):
inline constexpr FieldRow kControlFields[] = {
    {"Absendernummer", kAnswerHead.absendernummer, FieldStep::text},
    {"Empfaengernummer", kAnswerHead.empfaengernummer, FieldStep::text},
    {"Datum_Erstellung", kAnswerHead.datum_erstellung, FieldStep::datetime},
};
inline constexpr FieldRow kControlOptions[] = {
    {"Datensatz_ID", kAnswerHead.datensatz_id, FieldStep::optional},
    {"Stornokennzeichen", kAnswerHead.stornokennzeichen, FieldStep::optional},  // "N" when absent
};
inline constexpr int kStornokennzeichenRow = 1;
// The person container (the current element), Grundangabe_Name (container):
inline constexpr FieldRow kNameFields[] = {
    {"Geschlecht", kAnswerHead.geschlecht, FieldStep::text},
    {"Vorname", kAnswerHead.vorname, FieldStep::text},
    {"Familienname", kAnswerHead.familienname, FieldStep::text},
};
inline constexpr FieldRow kNameOptions[] = {
    {"Vorsatzwort", kAnswerHead.vorsatzwort, FieldStep::optional},
    {"Namenszusatz", kAnswerHead.namenszusatz, FieldStep::optional},
    {"Namenstitel", kAnswerHead.namenstitel, FieldStep::optional},
    {"Versicherungsnummer", kAnswerHead.versicherungsnummer, FieldStep::optional},  // required below 010100
};
inline constexpr int kVersicherungsnummerRow = 3;
// Angaben_Arbeitgeber (the current element):
inline constexpr FieldRow kEmployerFields[] = {
    {"Datensatz_ID_Ursprungsmeldung", kAnswerHead.datensatz_id_ursprungsmeldung, FieldStep::text},
    {"AZVU_Ursprungsmeldung", kAnswerHead.azvu_ursprungsmeldung, FieldStep::optional},
    {"Betriebsnummer_VU", kAnswerHead.betriebsnummer_vu, FieldStep::current},
};
static_assert(rows_chain(kControlFields, kRecordFieldsStart, kAnswerHead.datensatz_id.offset));
static_assert(optional_run_chains(kControlOptions, kAnswerHead.datensatz_id.offset,
                                  kAnswerHead.geschlecht.offset));
static_assert(rows_chain(kNameFields, kAnswerHead.geschlecht.offset, kAnswerHead.vorsatzwort.offset));
static_assert(optional_run_chains(kNameOptions, kAnswerHead.vorsatzwort.offset,
                                  kAnswerHead.datensatz_id_ursprungsmeldung.offset));
static_assert(rows_chain(kEmployerFields, kAnswerHead.datensatz_id_ursprungsmeldung.offset,
                         kAnswerHeadLength));

// ---- the bodies --------------------------------------------------------------------
// DXAB: the note, then blanks to the record's end.
inline constexpr FieldRow kDxabFields[] = {
    {"Hinweistext", kDxab.hinweistext, FieldStep::text},
};
static_assert(rows_chain(kDxabFields, kAnswerHeadLength, kDxab.no_rule.offset));
inline constexpr int kDxabReserve = a1::kDxabLength - kDxab.no_rule.offset;

// DXAA: Gruende_Ablehnung (container), then the reason and the two texts.
inline constexpr FieldRow kDxaaFields[] = {
    {"Ablehnungsgrund", kDxaa.ablehnungsgrund, FieldStep::text},
    {"Fehlertext", kDxaa.fehlertext, FieldStep::text},
    {"Hinweistext", kDxaa.hinweistext, FieldStep::text},
};
static_assert(rows_chain(kDxaaFields, kAnswerHeadLength, kDxaa.reserve.offset));
inline constexpr int kDxaaReserve = kDxaa.reserve.width;

struct AnswerKind {
  const char (&identifier)[5];
  int buffer_size;
  const char* person_container;
};
inline constexpr AnswerKind kApproval{"DXAB", kDxabBufferSize, "Angaben_Arbeitnehmer"};
inline constexpr AnswerKind kRefusal{"DXAA", kDxaaBufferSize, "Angaben_zur_Arbeitnehmer"};

// The optional rows in turn over the next element, read into `current`; bit i
// of *taken tells whether row i's element stood there.
bool read_optional_run(XmlReader* reader, RecordBuilder& record, XmlElement& current,
                       std::span<const FieldRow> rows, unsigned* taken) noexcept {
  *taken = 0;
  if (!read_next_element(reader, current)) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool present = element_name_is(&current, rows[i].element) == 0;
    if (optional_field(reader, current, rows[i].element, record, rows[i].field.width) != FieldResult::ok) {
      return false;
    }
    if (present) *taken |= 1U << i;
  }
  return true;
}

bool is_taken(unsigned taken, int row) noexcept { return (taken & (1U << row)) != 0; }

// The head: from Steuerungsdaten to Betriebsnummer_VU.
bool read_answer_head(XmlReader* reader, RecordBuilder& record, XmlElement& current, const AnswerKind& kind,
                      int version) noexcept {
  unsigned taken = 0;
  if (expect_container(reader, "Steuerungsdaten") != FieldResult::ok) return false;
  if (!read_field_sequence(reader, record, current, kControlFields, nullptr)) return false;
  if (!read_optional_run(reader, record, current, kControlOptions, &taken)) return false;
  if (!is_taken(taken, kStornokennzeichenRow)) record.field(kAnswerHead.stornokennzeichen).put(0, 'N');

  if (element_name_is(&current, kind.person_container) != 0) return false;
  if (expect_container(reader, "Grundangabe_Name") != FieldResult::ok) return false;
  if (!read_field_sequence(reader, record, current, kNameFields, nullptr)) return false;
  if (!read_optional_run(reader, record, current, kNameOptions, &taken)) return false;
  if (!is_taken(taken, kVersicherungsnummerRow) && version < a1::kVersion010100) return false;

  if (element_name_is(&current, "Angaben_Arbeitgeber") != 0) return false;
  return read_field_sequence(reader, record, current, kEmployerFields, nullptr);
}

// The record begun and its head read; *node is where the record goes.
bool begin_answer(XmlReader* reader, XmlMessage* records, XmlElement* current, const AnswerKind& kind,
                  RecordBuilder& record, XmlRecordNode** node) noexcept {
  if (reader == nullptr || current == nullptr) return false;
  int version = 0;
  if (!begin_data_record(record, kind.identifier, kind.buffer_size, records, *current, node, &version)) {
    return false;
  }
  return read_answer_head(reader, record, *current, kind, version);
}

}  // namespace

bool build_dxab_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept {
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  if (!begin_answer(reader, records, current, kApproval, record, &node)) return false;
  if (!read_field_sequence(reader, record, *current, kDxabFields, nullptr)) return false;
  return record.finish_into(node->record, kDxabReserve);
}

bool build_dxaa_record(XmlReader* reader, XmlMessage* records, XmlElement* current) noexcept {
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  if (!begin_answer(reader, records, current, kRefusal, record, &node)) return false;
  if (expect_container(reader, "Gruende_Ablehnung") != FieldResult::ok) return false;
  if (!read_field_sequence(reader, record, *current, kDxaaFields, nullptr)) return false;
  return record.finish_into(node->record, kDxaaReserve);
}

}  // namespace tvr::xml
