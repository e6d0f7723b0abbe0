/*
 * Checks the three frame records of the certificate-request procedures against a caller's profile,
 * records each refused rule in the CheckState and answers its error count. Each check settles the
 * record length first and returns early if check_record_length refuses it. Otherwise it tests
 * fields in record order over a view of at most the layout's length, and leaves the bytes beyond
 * that to check_surplus. check_vosx also derives the processing date and the VFMM's SenderKind and
 * passes both to the profile's sender and receiver hooks, so the marker test must come before
 * them.
 */
#include "core/framing_vosx.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"

namespace tvr {
namespace {

// The view of a frame record whose length rules passed: its bytes up to the
// full length, a shortened record's missing tail read as blanks.
int view_length(const RecordArg& arg, const FrameRecordShape& shape) noexcept {
  // The smaller of the given length and the layout length: a 150-byte VOSX gives 150 and a
  // 200-byte one gives 171, the 29 extra bytes being left to check_surplus.
  return arg.given < shape.length ? arg.given : shape.length;
}

// The SenderKind of the VFMM's 3 characters by the profile's markers (0: unlisted).
int vosx_sender_kind(const VosxProfile& profile, const FieldBytes& marker) noexcept {
  // A linear scan in profile order, so with a duplicated marker the first entry's SenderKind wins;
  // with marker_count 0 every marker is unlisted.
  for (int i = 0; i < profile.marker_count; ++i)
    if (marker.equals_bytes(profile.markers[i].marker)) return profile.markers[i].sender_kind;
  return 0;
}

}  // namespace

int check_frame_number(CheckState& st, const FieldBytes& field, ANumberForm form,
                       const NumberFieldCodes& codes) noexcept {
  // The number is read from offset 0 of the 15-byte field; tail_blank tells whether the bytes
  // behind it are blank.
  const NumberField number = read_number_field(field, 0, form);
  // An unreadable number and a refused one share the `refused` code; only an A number with a wrong
  // check digit gets its own code.
  switch (check_number_field(number, kBbnrAnyPrefix, 0)) {
    case NumberFieldCheck::valid: break;
    case NumberFieldCheck::refused_a_number: TVR_RECORD(st, codes.refused_a_number); break;
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_number: TVR_RECORD(st, codes.refused); break;
  }
  // The tail test runs whatever verdict the number got.
  if (!number.tail_blank) TVR_RECORD(st, codes.refused);
  return st.count;
}

int check_vosx(CheckState& st, const VosxProfile& profile, const char* record, int* length,
               int* sender_kind_out, const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  const VosxCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  // Zeroed before the length check, so an early return leaves the caller a SenderKind of 0.
  if (sender_kind_out) *sender_kind_out = 0;
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  const FrameView rec(arg.data, view_length(arg, shape));

  if (!rec.field(kVosx.kennung).equals_bytes(shape.kennung)) TVR_RECORD(st, codes.kennung);
  if (!rec.field(kVosx.versionsnummer).equals_bytes(profile.version)) TVR_RECORD(st, codes.version);

  // VFMM: the marker gives the SenderKind; its 2 further bytes are blank.
  const FieldBytes vfmm = rec.field(kVosx.verfahrensmerkmal);
  const int sender_kind = vosx_sender_kind(profile, vfmm.part(kVosxVfmm.procedure));
  // An unlisted marker and non-blank trailing bytes record the same code, each on its own.
  if (sender_kind == 0) TVR_RECORD(st, codes.vfmm);
  if (!vfmm.part(kVosxVfmm.rest).blank()) TVR_RECORD(st, codes.vfmm);
  if (sender_kind_out) *sender_kind_out = sender_kind;

  const VosxContext ctx{rec, sender_kind, date};
  // The hooks see the SenderKind and processing date through ctx; by the profile's contract a hook
  // answers 9 when the ninth error ended its check.
  TVR_STOP_AT_NINE(profile.check_sender(st, ctx));
  TVR_STOP_AT_NINE(profile.check_receiver(st, ctx));

  // DATUM-ERSTELLUNG: every rule records the same code; the date lies within
  // the six months up to the processing date.
  const CreationStampCodes stamp_codes{codes.creation, codes.creation, codes.creation, codes.creation};
  CreationStamp stamp{};
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kVosx.datum_erstellung), date, stamp_codes, &stamp));
  // The six-month test applies only to a stamp date that is non-negative and not after the
  // processing date; a date before the processing date moved back six months records the code once
  // more.
  if (stamp.date >= 0 && stamp.date <= date && before(stamp.date, date_minus_6_months(date)))
    TVR_RECORD(st, codes.creation);

  if (!rec.field(kVosx.dateifolgenummer).numeric()) TVR_RECORD(st, codes.file_number);
  if (!rec.field(kVosx.reserve).blank()) TVR_RECORD(st, codes.reserve);
  // Bytes beyond the 171-byte layout are judged last, after every field test.
  check_surplus(st, arg, shape.length, codes.length);
  return st.count;
}

int check_dxko(CheckState& st, const DxkoProfile& profile, const char* record, int* length) noexcept {
  const DxkoCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  const FrameView rec(arg.data, view_length(arg, shape));

  if (!rec.field(kDxko.kennung).equals_bytes(shape.kennung)) TVR_RECORD(st, codes.kennung);
  if (!rec.field(kDxko.versionsnummer).equals_bytes(profile.version)) TVR_RECORD(st, codes.version);
  // A profile may switch off the PROD-ID and MOD-ID tests; when on, each ID must fill its whole
  // width with non-blank bytes.
  if (profile.ids_without_blank) {
    const FieldBytes prod_id = rec.field(kDxko.prod_id);
    if (!has_no_blank(prod_id, prod_id.width)) TVR_RECORD(st, codes.prod_id);
    const FieldBytes mod_id = rec.field(kDxko.mod_id);
    if (!has_no_blank(mod_id, mod_id.width)) TVR_RECORD(st, codes.mod_id);
  }
  if (rec.field(kDxko.name_dateiersteller).blank()) TVR_RECORD(st, codes.name);
  if (rec.field(kDxko.plz_betrieb).blank()) TVR_RECORD(st, codes.postcode);
  if (rec.field(kDxko.ort_betrieb).blank()) TVR_RECORD(st, codes.place);
  const char anrede = rec.field(kDxko.anrede_ansprechpartner).ch();
  // A blank salutation is refused too, since only these three letters pass.
  if (anrede != 'M' && anrede != 'W' && anrede != 'X') TVR_RECORD(st, codes.salutation);
  if (rec.field(kDxko.name_ansprechpartner).blank()) TVR_RECORD(st, codes.contact_name);
  if (rec.field(kDxko.telefonnummer_ansprechpartner).blank()) TVR_RECORD(st, codes.telephone);
  const FieldBytes email = rec.field(kDxko.email_ansprechpartner);
  // The profile maps check_email's result to a code (kNoCode for none). If recording it reaches
  // kMaxErrors, the check ends before RESERVE and surplus.
  if (record_mapped(st, profile.email_code(check_email(email, email.width, st.charset))) == kMaxErrors)
    return kMaxErrors;
  if (!rec.field(kDxko.reserve).blank()) TVR_RECORD(st, codes.reserve);
  check_surplus(st, arg, shape.length, codes.length);
  return st.count;
}

int check_ncsx(CheckState& st, const NcsxProfile& profile, const char* record, int* length,
               int record_count) noexcept {
  const NcsxCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  const FrameView rec(arg.data, view_length(arg, shape));

  if (!rec.field(kNcsx.kennung).equals_bytes(shape.kennung)) TVR_RECORD(st, codes.kennung);
  if (!rec.field(kNcsx.versionsnummer).equals_bytes(profile.version)) TVR_RECORD(st, codes.version);
  // A negative result marks a non-numeric field: it records count_not_numeric and skips the
  // comparison.
  const int count = rec.field(kNcsx.datensaetze).digits();
  if (count < 0) {
    TVR_RECORD(st, codes.count_not_numeric);
  } else if (record_count != 0 && count != record_count) {
    TVR_RECORD(st, codes.count);
  }
  if (!rec.field(kNcsx.reserve).blank()) TVR_RECORD(st, codes.reserve);
  check_surplus(st, arg, shape.length, codes.length);
  return st.count;
}

}  // namespace tvr
