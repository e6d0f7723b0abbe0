// DSLW versions 08 (processing dates 20160101 to 20180331) and 09 (from
// 20180101): the fixed part from byte 98 that both share, with the record
// identification; their eighteen MM flags, where rules naming ABGABEGRUND 99
// hold in version 09 alone; and their DataBlockChain, whose block lengths
// differ between the two and which refuses only DBEE, DBID and (from
// 20180701) DBAP against a flag "N".
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
namespace {

constexpr const DslwV08Layout& L = kDslwV08Fixed;
using B = DslwBlock;

// The ABGABEGRUNDs of versions 08 and 09; version 08 refuses 99.
constexpr GdSet kValidGds = kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 42, 51, 61, 62, 71, 99>;

bool not_cancelled(const DslwContext& c) noexcept { return !c.cancelled(); }
bool before_jul_2016(const DslwContext& c) noexcept { return before(c.date, kJul2016); }
bool before_jul_2018(const DslwContext& c) noexcept { return before(c.date, kJul2018); }
bool from_jul_2018(const DslwContext& c) noexcept { return from(c.date, kJul2018); }
// From 20160701 the accident receiver expects MM-UNFALL "J" in every report
// to it; from 20180701 nobody else receives a GD 99 report with DBUN.
bool to_accident_receiver(const DslwContext& c) noexcept {
  return from(c.date, kJul2016) && c.receiver == kReceiverAccident;
}
bool gd99_elsewhere(const DslwContext& c) noexcept {
  return from(c.date, kJul2018) && c.receiver != kReceiverAccident;
}

// The MM flags in offset order: MM-NAME and MM-ANSCHRIFT must be "J"; every
// other flag has its J/N error (after which it counts as "N") and its rules
// by ABGABEGRUND.
constexpr FlagStep kFlags[] = {
    flag(L.mm_name, B::dbna, kNoCode),
    always_j(DSLW210_dot_),
    flag(L.mm_anschrift, B::dban, kNoCode),
    always_j(DSLW220_dot_),
    flag(L.mm_allgemein, B::dbal, DSLW230_),
    must_be_j(kGds<1, 11, 12, 21, 22, 31>, DSLW232_),
    must_be_n(kGds<2, 3, 23, 41, 42, 51, 61, 62, 71>, DSLW233_),
    flag(L.mm_entgelt, B::dbae, DSLW240_),
    must_be_j(kGds<1, 11, 12, 21, 22, 31>, DSLW242_),
    must_be_n(kGds<2, 23, 41, 42, 51, 61, 62, 71, 99>, DSLW243),
    flag(L.mm_zeitkg, B::dbza, DSLW250_),
    must_be_n(kGds<2, 23, 41, 42, 51, 61, 62, 71>, DSLW252_),
    flag(L.mm_eelende, B::dbee, DSLW260_dot_),
    must_be_j(kGds<42, 62>, DSLW264),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71, 99>, DSLW262_dot_),
    flag(L.mm_fehlzeit, B::dbaw, DSLW270_),
    must_be_n(kGds<2, 23, 41, 42, 51, 61, 62, 71, 99>, DSLW272_),
    flag(L.mm_freistell, B::dbfr, DSLW280_),
    must_be_j(kGds<2, 23>, DSLW282_),
    must_be_n(kGds<1, 3, 11, 12, 21, 22, 31, 41, 42, 51, 61, 62, 71, 99>, DSLW283),
    flag(L.mm_unfall, B::dbun, DSLW290_),
    must_be_j(kGds<21, 22, 23>, DSLW294, not_cancelled),
    must_be_n(kGds<1, 2, 3, 11, 12, 31, 61, 62, 71>, DSLW292_),
    must_be_n(kGds<51>, DSLW292_, before_jul_2016),
    must_be_n(kGds<99>, DSLW292_, before_jul_2018),
    always_j(DSLW295, to_accident_receiver),
    must_be_n(kGds<99>, DSLW297, gd99_elsewhere),
    flag(L.mm_entmu, B::dbmu, DSLW300_),
    must_be_j(kGds<3>, DSLW302_),
    must_be_n(kGds<1, 2, 11, 12, 21, 22, 23, 31, 41, 42, 51, 61, 62, 71, 99>, DSLW303_),
    flag(L.mm_voer, B::dbvo, DSLW320_),
    must_be_j(kGds<41, 61>, DSLW322_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 42, 51, 62, 71, 99>, DSLW323),
    flag(L.mm_hoeent, B::dbhe, DSLW330_),
    must_be_j(kGds<71>, DSLW332_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 42, 51, 61, 62, 99>, DSLW333_),
    flag(L.mm_beiein, B::dbbe, DSLW340_),
    must_be_j(kGds<51>, DSLW342_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 42, 61, 62, 71, 99>, DSLW343_),
    flag(L.mm_ueglta, B::dblt, DSLW350_),
    must_be_j(kGds<11, 12, 22, 31>, DSLW352_),
    must_be_n(kGds<1, 2, 3, 21, 23, 41, 42, 51, 61, 62, 71, 99>, DSLW353),
    flag(L.mm_entsee, B::dbsf, DSLW360),
    must_be_n(kGds<2, 23, 41, 42, 51, 61, 62, 71, 99>, DSLW362),
    flag(L.mm_trakug, B::dbtk, DSLW370),
    must_be_n(kGds<2, 22, 23, 31, 41, 42, 51, 61, 62, 71, 99>, DSLW372),
    must_be_n(kGds<11, 12>, DSLW372, before_jul_2018),
    // MM-ANSPRECH: "J" alone before 20180701, "J" or "N" from then on.
    flag(L.mm_ansprech, B::dbap, DSLW380, from_jul_2018),
    always_j(DSLW380_dot_, before_jul_2018),
    flag(L.mm_id, B::dbid, DSLW390),
};

// DATUM-VERARBEITUNG: twenty zeros (not processed yet), or 20 digits with a
// valid date (DSLW106) not before the record's creation (DSLW107) and a
// valid time (DSLW108).
int check_processing_stamp(CheckState& st, const FieldBytes& field, const DslwContext& c) noexcept {
  if (field.equals("00000000000000000000")) return st.count;
  const CreationStamp stamp = read_creation_stamp(field);
  if (stamp.date < 0) {
    TVR_RECORD(st, DSLW106);
  } else if (c.created >= 0 && stamp.date < c.created) {
    TVR_RECORD(st, DSLW107);
  }
  if (stamp.digits && stamp.time < 0) TVR_RECORD(st, DSLW108);
  return st.count;
}

// ABGABEGRUND, two digits (else 0), and its rules in order: a value outside
// the list (version 08: 99 whatever KENNZ-STORNO holds; any other only
// without a cancellation, KENNZ-STORNO read ahead); the receiver it asks
// for; no reply asked for by an employer with GD 41 or 42; the receivers
// that refuse GD 41 and 42.
int check_abgabegrund(CheckState& st, const FieldBytes& field, DslwContext& c) noexcept {
  const int gd = field.digits();
  if (gd < 0) {
    TVR_RECORD(st, c.version == 8 ? DSLW190_ : DSLW190_gt_);
  } else {
    c.gd = gd;
    c.gd_listed = tables::in_bitmap(kValidGds, gd) && !(gd == 99 && c.version == 8);
    if (gd == 99 && c.version == 8) {
      TVR_RECORD(st, DSLW191_gt_);
    } else if (!c.gd_listed && c.storno == 0) {
      TVR_RECORD(st, DSLW191);
    }
  }
  TVR_STOP_AT_NINE(check_receiver_for_gd(st, c));
  const bool gd_41_or_42 = c.gd == 41 || c.gd == 42;
  if (c.sender_kind == kAgeel && c.rueckmeldung == 1 && gd_41_or_42) TVR_RECORD(st, DSLW172_);
  if (c.receiver == kReceiverGd31 && gd_41_or_42) {
    TVR_RECORD(st, DSLW193_dot_);
  } else if (c.receiver == kReceiverGd11And12 && c.gd == 41) {
    TVR_RECORD(st, DSLW195);
  }
  return st.count;
}

// From byte 98, in offset order; the record identification fields are tested
// at KENNZ-STORNO. KENNZ-STORNO other than "J" and "N" counts as neither.
int check_fixed_part(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  c.storno_invalid_is_n = false;
  c.storno = read_cancel_mark(field_at(fixed, L.kennz_storno).ch());
  TVR_STOP_AT_NINE(check_processing_stamp(st, field_at(fixed, L.datum_verarbeitung), c));
  // NEBENVERSIONS-NR: "00" in version 08; a reserve of blanks in version 09.
  const FieldBytes nebenversion = field_at(fixed, L.nebenversions_nr);
  if (c.version == 8 && !nebenversion.equals("00")) TVR_RECORD(st, DSLW109);
  if (c.version == 9 && !nebenversion.blank()) TVR_RECORD(st, DSLW109_gt_);
  TVR_STOP_AT_NINE(check_bbnr_kk(st, field_at(fixed, L.bbnr_kk), c));
  TVR_STOP_AT_NINE(check_billing_office(st, field_at(fixed, L.bbnr_abrechnungsstelle)));
  TVR_STOP_AT_NINE(check_rueckmeldung(st, field_at(fixed, L.rueckmeldung), c));
  TVR_STOP_AT_NINE(check_abgabegrund(st, field_at(fixed, L.abgabegrund), c));

  // KENNZ-STORNO: version 08 takes no cancellation from an insurance body; a
  // report that is no cancellation names its payroll program (an employer's)
  // and carries a record identification of reference characters.
  if (c.storno == 1) {
    if (c.version == 8 && c.sender_kind == kSveel) TVR_RECORD(st, DSLW201_);
  } else if (c.storno == 0) {
    if (c.sender_kind == kAgeel && field_at(fixed, L.produkt_id).blank()) TVR_RECORD(st, DSLW104);
    if (c.sender_kind == kAgeel && field_at(fixed, L.modifikations_id).blank()) TVR_RECORD(st, DSLW105_dot_);
    if (check_reference_chars(field_at(fixed, L.datensatz_id), L.datensatz_id.width) != 0) TVR_RECORD(st, DSLW102);
  } else {
    TVR_RECORD(st, DSLW200_);
  }

  return check_mm_flags<kFlags>(st, fixed, c);
}

// DBAP against MM-ANSPRECH "N" is refused from 20180701 (before, MM-ANSPRECH
// must be "J" and the tail meets such a block).
bool dbap_refused(const DslwContext& c) noexcept { return from(c.date, kJul2018); }

// The DataBlockChain: identifier, announced, missing code, block check, rule
// after the block, and for DBEE, DBAP and DBID the code of a block that
// stands against its flag "N"; every other block is not refused by itself.
constexpr DslwStep kChain[] = {
    {"DBNA", announced<B::dbna>, DSLW212_, walk_fixed_block<check_eel_dbna, kDbnaLength, DslwContext>, nullptr},
    {"DBAN", announced<B::dban>, DSLW222_, walk_fixed_block<check_eel_dban, kDbanLength, DslwContext>, nullptr},
    {"DBAL", announced<B::dbal>, DSLW231_, walk_versioned_block<check_eel_dbal_v06, kDbalLength>, nullptr},
    {"DBAE", announced<B::dbae>, DSLW241_, walk_versioned_block<check_eel_dbae_v07, kDbaeLength>, nullptr},
    {"DBZA", announced<B::dbza>, DSLW251_, walk_fixed_block<check_eel_dbza, kDbzaV07Length, DslwContext>, nullptr},
    {"DBEE", announced<B::dbee>, DSLW261_dot_, walk_fixed_block<check_eel_dbee, kDbeeLength, DslwContext>, nullptr,
     DSLW263_dot_},
    {"DBAW", announced<B::dbaw>, DSLW271_, walk_fixed_block<check_eel_dbaw, kDbawV07Length, DslwContext>, nullptr},
    {"DBFR", announced<B::dbfr>, DSLW281_, walk_fixed_block<check_eel_dbfr_v08, kDbfrV08Length, DslwContext>,
     nullptr},
    {"DBUN", announced<B::dbun>, DSLW291_, walk_fixed_block<check_eel_dbun, kDbunV08Length, DslwContext>, nullptr},
    {"DBMU", announced<B::dbmu>, DSLW301_, walk_versioned_block<check_eel_dbmu_v07, kDbmuLength>, after_dbmu_v07},
    {"DBVO", announced<B::dbvo>, DSLW321_, walk_dbvo_v07, nullptr},
    {"DBHE", announced<B::dbhe>, DSLW331_, walk_fixed_block<check_eel_dbhe, kDbheV05Length, DslwContext>, nullptr},
    {"DBBE", announced<B::dbbe>, DSLW341_, walk_fixed_block<check_eel_dbbe, kDbbeLength, DslwContext>, nullptr},
    {"DBLT", announced<B::dblt>, DSLW351_, walk_fixed_block<check_eel_dblt, kDbltV07Length, DslwContext>, nullptr},
    {"DBSF", announced<B::dbsf>, DSLW361, walk_fixed_block<check_eel_dbsf, kDbsfV07Length, DslwContext>, nullptr},
    {"DBTK", announced<B::dbtk>, DSLW371, walk_fixed_block<check_eel_dbtk, kDbtkV07Length, DslwContext>, nullptr},
    {"DBAP", announced<B::dbap>, DSLW384, walk_fixed_block<check_eel_dbap, kDbapLength, DslwContext>, nullptr,
     DSLW384_gt_, dbap_refused},
    {"DBID", announced<B::dbid>, DSLW394, walk_fixed_block<check_eel_dbid, kDbidLength, DslwContext>, nullptr,
     DSLW392},
};

bool walk(CheckState& st, RecordArg& arg, ChainCursor& chain, DslwContext& c) noexcept {
  return walk_chain<kChain>(st, arg, chain, c);
}

}  // namespace

int check_eel_dslw_v08(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  return check_version_frame<kDslwV08, check_fixed_part, walk>(st, arg, c);
}

}  // namespace tvr::eel
