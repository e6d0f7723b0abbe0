// DSLW version 06 (processing dates 20110701 to 20150100): its fixed part
// from byte 98 with the contact person, the receivers that its ABGABEGRUNDs
// ask for from 20120701, its seventeen MM flags with their date conditions,
// and its DataBlockChain, which refuses every block but DBNA, DBAN and DBAL
// when it stands in the record against a flag "N".
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
namespace {

constexpr const DslwV06Layout& L = kDslwV06Fixed;
using B = DslwBlock;

bool from_employer(const DslwContext& c) noexcept { return c.sender_kind == kAgeel; }
// MM-UNFALL is required for the accident reports from 20120701, and from
// 20130101 only when the report is no cancellation.
bool accident_needs_dbun(const DslwContext& c) noexcept {
  return from(c.date, kJul2012) && (before(c.date, kJan2013) || !c.cancelled());
}
bool before_jul_2012(const DslwContext& c) noexcept { return before(c.date, kJul2012); }

// The MM flags in offset order: the J/N error (after which the flag counts as
// "N"), then the ABGABEGRUNDs for which it must be "J" and those for which it
// must be "N".
constexpr FlagStep kFlags[] = {
    flag(L.mm_name, B::dbna, DSLW210_),
    always_j(DSLW211_, from_employer),
    flag(L.mm_anschrift, B::dban, DSLW220_),
    always_j(DSLW221_, from_employer),
    flag(L.mm_allgemein, B::dbal, DSLW230_),
    must_be_j(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31>, DSLW232_),
    must_be_n(kGds<3, 41, 51, 61, 71>, DSLW233_),
    flag(L.mm_entgelt, B::dbae, DSLW240_),
    must_be_j(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31>, DSLW242_),
    must_be_n(kGds<41, 51, 61, 71>, DSLW243),
    flag(L.mm_zeitkg, B::dbza, DSLW250_),
    must_be_n(kGds<2, 23, 41, 51, 61, 71>, DSLW252_),
    flag(L.mm_zeitkind, B::dbze, DSLW260_),
    must_be_j(kGds<2, 23>, DSLW262_),
    must_be_n(kGds<1, 3, 4, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW263_),
    flag(L.mm_fehlzeit, B::dbaw, DSLW270_),
    must_be_n(kGds<41, 51, 61, 71>, DSLW272_),
    flag(L.mm_freistell, B::dbfr, DSLW280_),
    must_be_j(kGds<2, 23>, DSLW282_),
    must_be_n(kGds<1, 3, 4, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW283),
    flag(L.mm_unfall, B::dbun, DSLW290_),
    must_be_j(kGds<21, 22, 23>, DSLW294_, accident_needs_dbun),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 31, 41, 51, 61, 71>, DSLW292_),
    flag(L.mm_entmu, B::dbmu, DSLW300_),
    must_be_j(kGds<3>, DSLW302_),
    must_be_n(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71>, DSLW303_),
    flag(L.mm_anfvoer, B::dbav, DSLW310_),
    must_be_j(kGds<41>, DSLW312_),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 51, 61, 71>, DSLW313_),
    flag(L.mm_voer, B::dbvo, DSLW320_),
    must_be_j(kGds<61>, DSLW322_),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 71>, DSLW323),
    flag(L.mm_hoeent, B::dbhe, DSLW330_),
    must_be_j(kGds<71>, DSLW332_),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61>, DSLW333_),
    flag(L.mm_beiein, B::dbbe, DSLW340_),
    must_be_j(kGds<51>, DSLW342_),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 61, 71>, DSLW343_),
    flag(L.mm_ueglta, B::dblt, DSLW350_),
    must_be_j(kGds<11, 12, 22, 31>, DSLW352_),
    must_be_n(kGds<1, 2, 3, 4, 21, 23, 41, 51, 61, 71>, DSLW353),
    flag(L.mm_entsee, B::dbsf, DSLW360),
    must_be_n(kGds<41, 51, 61, 71>, DSLW362),
    must_be_n(kGds<22>, DSLW362, before_jul_2012),
    flag(L.mm_trakug, B::dbtk, DSLW370),
    must_be_n(kGds<11, 12, 31, 41, 51, 61, 71>, DSLW372),
};

// The receiver rules of ABGABEGRUND, from 20120701 (none before):
// 1. a listed ABGABEGRUND and an EMPFAENGERNUMMER value other than 0: the
//    receiver that the GD asks for (before 20130101 with their own codes and
//    without the second receiver of GD 22);
// 2. the receivers of GD 11/12 and of GD 31 take no other GD;
// 3. an employer asks for no reply with GD 41.
int check_receiver_rules(CheckState& st, const DslwContext& c) noexcept {
  if (before(c.date, kJul2012)) return st.count;
  if (from(c.date, kJan2013)) {
    TVR_STOP_AT_NINE(check_receiver_for_gd(st, c));
  } else if (c.gd_listed && c.receiver != 0) {
    const int r = c.receiver;
    if ((c.gd == 11 || c.gd == 12) && r != kReceiverGd11And12) TVR_RECORD(st, DSLWv22);
    if (c.gd == 22 && r != kReceiverGd22) TVR_RECORD(st, DSLWv23);
    if (c.gd == 31 && r != kReceiverGd31) TVR_RECORD(st, DSLWv24);
  }
  if (c.receiver == kReceiverGd11And12 && c.gd != 11 && c.gd != 12) {
    TVR_RECORD(st, DSLW192_);
  } else if (c.receiver == kReceiverGd31 && c.gd != 31) {
    TVR_RECORD(st, DSLW193_);
  }
  if (c.sender_kind == kAgeel && c.gd == 41 && c.rueckmeldung == 1) TVR_RECORD(st, DSLW172_);
  return st.count;
}

// From byte 98, in offset order. KENNZ-STORNO other than "J" and "N" counts
// as "N" in this version.
int check_fixed_part(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  c.storno_invalid_is_n = true;
  // 98-137 carry no rule.
  TVR_STOP_AT_NINE(check_bbnr_kk(st, field_at(fixed, L.bbnr_kk), c));
  // 153-172 carry no rule.
  TVR_STOP_AT_NINE(check_billing_office(st, field_at(fixed, L.bbnr_abrechnungsstelle)));
  if (!field_at(fixed, L.reserve_1).blank()) TVR_RECORD(st, DSLW130_);
  // The contact person.
  const char anrede = field_at(fixed, L.anrede).ch();
  if (anrede != 'M' && anrede != 'W') TVR_RECORD(st, DSLW140_);
  if (field_at(fixed, L.name).blank()) TVR_RECORD(st, DSLW150_);
  if (field_at(fixed, L.telefon).blank()) TVR_RECORD(st, DSLW160_);
  // 250-269 carry no rule.
  TVR_STOP_AT_NINE(check_rueckmeldung(st, field_at(fixed, L.rueckmeldung), c));
  if (!field_at(fixed, L.reserve_2).blank()) TVR_RECORD(st, DSLW180_);

  // ABGABEGRUND: two digits (else 0) of the version's list, then the
  // receiver rules.
  TVR_STOP_AT_NINE(
      check_listed_abgabegrund(st, field_at(fixed, L.abgabegrund), kGdsV05ToV07, DSLW190_, DSLW191_, c));
  TVR_STOP_AT_NINE(check_receiver_rules(st, c));

  // KENNZ-STORNO: "J" or "N"; from 20130101 an insurance body sends no
  // cancellation.
  c.storno = read_cancel_mark(field_at(fixed, L.kennz_storno).ch());
  if (c.storno < 0) {
    TVR_RECORD(st, DSLW200_);
  } else if (c.storno == 1 && c.sender_kind == kSveel && from(c.date, kJan2013)) {
    TVR_RECORD(st, DSLW201_);
  }

  return check_mm_flags<kFlags>(st, fixed, c);
}

// The ABGABEGRUND 03 rule right after DBMU, from 20130101: a report on GD 03
// whose DBMU gives BV-GEKUEND 0 announces no working time (DSLW254) and no
// absence days (DSLW274); up to 20130317 only from senders other than
// employers, after that only without a cancellation.
int after_dbmu(CheckState& st, DslwContext& c) noexcept {
  if (before(c.date, kJan2013) || c.gd != 3 || c.bv_gekuend != 0) return st.count;
  if (until(c.date, kMar2013Day17) ? c.sender_kind == kAgeel : c.cancelled()) return st.count;
  if (c.mm_zeitkg() == 1) TVR_RECORD(st, DSLW254_);
  if (c.mm_fehlzeit() == 1) TVR_RECORD(st, DSLW274_);
  return st.count;
}

// The DataBlockChain: identifier, announced, missing code, block check, rule
// after the block, code of a block that stands against its flag "N" (none
// for DBNA, DBAN and DBAL: the next identifier or the tail meets them).
constexpr DslwStep kChain[] = {
    {"DBNA", announced<B::dbna>, DSLW212_, walk_fixed_block<check_eel_dbna, kDbnaLength, DslwContext>, nullptr},
    {"DBAN", announced<B::dban>, DSLW222_, walk_fixed_block<check_eel_dban, kDbanLength, DslwContext>, nullptr},
    {"DBAL", announced<B::dbal>, DSLW231_, walk_fixed_block<check_eel_dbal_v06, kDbalLength.v06, DslwContext>,
     nullptr},
    {"DBAE", announced<B::dbae>, DSLW241_, walk_fixed_block<check_eel_dbae_v05, kDbaeLength.v06, DslwContext>,
     nullptr, DSLW246},
    {"DBZA", announced<B::dbza>, DSLW251_, walk_fixed_block<check_eel_dbza, kDbzaV05Length, DslwContext>, nullptr,
     DSLW253_},
    {"DBZE", announced<B::dbze>, DSLW261_, walk_fixed_block<check_eel_dbze, kDbzeV05Length, DslwContext>, nullptr,
     DSLW264_},
    {"DBAW", announced<B::dbaw>, DSLW271_, walk_fixed_block<check_eel_dbaw, kDbawV06Length, DslwContext>, nullptr,
     DSLW273_},
    {"DBFR", announced<B::dbfr>, DSLW281_, walk_fixed_block<check_eel_dbfr_v05, kDbfrV05Length, DslwContext>,
     nullptr, DSLW284},
    {"DBUN", announced<B::dbun>, DSLW291_, walk_fixed_block<check_eel_dbun, kDbunV05Length, DslwContext>, nullptr,
     DSLW293_},
    {"DBMU", announced<B::dbmu>, DSLW301_, walk_fixed_block<check_eel_dbmu_v05, kDbmuLength.v06, DslwContext>,
     after_dbmu, DSLW304},
    {"DBAV", announced<B::dbav>, DSLW311_, walk_fixed_block<check_eel_dbav, kDbavLength, DslwContext>, nullptr,
     DSLW314},
    {"DBVO", announced<B::dbvo>, DSLW321_, walk_fixed_block<check_eel_dbvo_v05, kDbvoV05Length, DslwContext>,
     nullptr, DSLW324},
    {"DBHE", announced<B::dbhe>, DSLW331_, walk_fixed_block<check_eel_dbhe, kDbheV06Length, DslwContext>, nullptr,
     DSLW334},
    {"DBBE", announced<B::dbbe>, DSLW341_, walk_fixed_block<check_eel_dbbe, kDbbeLength, DslwContext>, nullptr,
     DSLW344},
    {"DBLT", announced<B::dblt>, DSLW351_, walk_fixed_block<check_eel_dblt, kDbltV05Length, DslwContext>, nullptr,
     DSLW354},
    {"DBSF", announced<B::dbsf>, DSLW361, walk_fixed_block<check_eel_dbsf, kDbsfV06Length, DslwContext>, nullptr,
     DSLW363},
    {"DBTK", announced<B::dbtk>, DSLW371, walk_fixed_block<check_eel_dbtk, kDbtkV06Length, DslwContext>, nullptr,
     DSLW374},
};

bool walk(CheckState& st, RecordArg& arg, ChainCursor& chain, DslwContext& c) noexcept {
  return walk_chain<kChain>(st, arg, chain, c);
}

}  // namespace

int check_eel_dslw_v06(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  return check_version_frame<kDslwV06, check_fixed_part, walk>(st, arg, c);
}

}  // namespace tvr::eel
