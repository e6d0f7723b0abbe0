// DSLW version 07 (processing dates 20150101 to 20160100): its fixed part
// from byte 98, its eighteen MM flags and its DataBlockChain, in which every
// block but DBAP is refused when it stands in the record against a flag "N".
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
namespace {

constexpr const DslwV07Layout& L = kDslwV07Fixed;
using B = DslwBlock;

// The ABGABEGRUNDs of version 07 (04 only with a cancellation).
constexpr const GdSet& kValidGds = kGdsV05ToV07;

bool from_employer(const DslwContext& c) noexcept { return c.sender_kind == kAgeel; }
bool not_cancelled(const DslwContext& c) noexcept { return !c.cancelled(); }

// The MM flags in offset order: the J/N error (after which the flag counts as
// "N"), then the ABGABEGRUNDs for which it must be "J" and those for which it
// must be "N".
constexpr FlagStep kFlags[] = {
    flag(L.mm_name, B::dbna, DSLW210_),
    always_j(DSLW211_, from_employer),
    flag(L.mm_anschrift, B::dban, DSLW220_),
    always_j(DSLW221_, from_employer),
    flag(L.mm_allgemein, B::dbal, DSLW230_),
    must_be_j(kGds<1, 2, 11, 12, 21, 22, 23, 31>, DSLW232_),
    must_be_n(kGds<3, 41, 51, 61, 71>, DSLW233_),
    flag(L.mm_entgelt, B::dbae, DSLW240_),
    must_be_j(kGds<1, 2, 11, 12, 21, 22, 23, 31>, DSLW242_),
    must_be_n(kGds<41, 51, 61, 71>, DSLW243),
    flag(L.mm_zeitkg, B::dbza, DSLW250_),
    must_be_n(kGds<2, 23, 41, 51, 61, 71>, DSLW252_),
    flag(L.mm_zeitkind, B::dbze, DSLW260_),
    must_be_j(kGds<2, 23>, DSLW262_),
    must_be_n(kGds<1, 3, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW263_),
    flag(L.mm_fehlzeit, B::dbaw, DSLW270_),
    must_be_n(kGds<41, 51, 61, 71>, DSLW272_),
    flag(L.mm_freistell, B::dbfr, DSLW280_),
    must_be_j(kGds<2, 23>, DSLW282_),
    must_be_n(kGds<1, 3, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW283),
    flag(L.mm_unfall, B::dbun, DSLW290_),
    must_be_j(kGds<21, 22, 23>, DSLW294_, not_cancelled),
    must_be_n(kGds<1, 2, 3, 11, 12, 31, 51, 61, 71>, DSLW292_),
    flag(L.mm_entmu, B::dbmu, DSLW300_),
    must_be_j(kGds<3>, DSLW302_),
    must_be_n(kGds<1, 2, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71>, DSLW303_),
    flag(L.mm_voer, B::dbvo, DSLW320_),
    must_be_j(kGds<41, 61>, DSLW322_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 51, 71>, DSLW323),
    flag(L.mm_hoeent, B::dbhe, DSLW330_),
    must_be_j(kGds<71>, DSLW332_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 51, 61>, DSLW333_),
    flag(L.mm_beiein, B::dbbe, DSLW340_),
    must_be_j(kGds<51>, DSLW342_),
    must_be_n(kGds<1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 61, 71>, DSLW343_),
    flag(L.mm_ueglta, B::dblt, DSLW350_),
    must_be_j(kGds<11, 12, 22, 31>, DSLW352_),
    must_be_n(kGds<1, 2, 3, 21, 23, 41, 51, 61, 71>, DSLW353),
    flag(L.mm_entsee, B::dbsf, DSLW360),
    must_be_n(kGds<41, 51, 61, 71>, DSLW362),
    flag(L.mm_trakug, B::dbtk, DSLW370),
    must_be_n(kGds<11, 12, 31, 41, 51, 61, 71>, DSLW372),
    flag(L.mm_ansprech, B::dbap, DSLW380),
    always_j(DSLW382, not_cancelled),
    flag(L.mm_id, B::dbid, DSLW390),
};

// From byte 98, in offset order. KENNZ-STORNO other than "J" and "N" counts
// as "N" in this version.
int check_fixed_part(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  c.storno_invalid_is_n = true;
  // 98-152 carry no rule.
  TVR_STOP_AT_NINE(check_bbnr_kk(st, field_at(fixed, L.bbnr_kk), c));
  TVR_STOP_AT_NINE(check_billing_office(st, field_at(fixed, L.bbnr_abrechnungsstelle)));
  TVR_STOP_AT_NINE(check_rueckmeldung(st, field_at(fixed, L.rueckmeldung), c));

  // ABGABEGRUND: two digits (else 0) of the version's list; then the
  // receiver it asks for (not for 04) and, from an employer, no reply asked
  // for with GD 41.
  TVR_STOP_AT_NINE(
      check_listed_abgabegrund(st, field_at(fixed, L.abgabegrund), kValidGds, DSLW190_, DSLW191_, c));
  if (c.gd != 4) TVR_STOP_AT_NINE(check_receiver_for_gd(st, c));
  if (c.sender_kind == kAgeel && c.gd == 41 && c.rueckmeldung == 1) TVR_RECORD(st, DSLW172_);

  // KENNZ-STORNO: "J" or "N"; an insurance body sends no cancellation; GD 04
  // is a cancellation's alone.
  c.storno = read_cancel_mark(field_at(fixed, L.kennz_storno).ch());
  if (c.storno < 0) {
    TVR_RECORD(st, DSLW200_);
  } else if (c.storno == 1 && c.sender_kind == kSveel) {
    TVR_RECORD(st, DSLW201_);
  }
  if (c.gd == 4 && !c.cancelled()) TVR_RECORD(st, DSLW192);

  return check_mm_flags<kFlags>(st, fixed, c);
}

// The DataBlockChain: identifier, announced, missing code, block check, rule
// after the block, code of a block that stands against its flag "N".
constexpr DslwStep kChain[] = {
    {"DBNA", announced<B::dbna>, DSLW212_, walk_fixed_block<check_eel_dbna, kDbnaLength, DslwContext>, nullptr,
     DSLW213},
    {"DBAN", announced<B::dban>, DSLW222_, walk_fixed_block<check_eel_dban, kDbanLength, DslwContext>, nullptr,
     DSLW223_},
    {"DBAL", announced<B::dbal>, DSLW231_, walk_fixed_block<check_eel_dbal_v06, kDbalLength.v07, DslwContext>,
     nullptr, DSLW234},
    {"DBAE", announced<B::dbae>, DSLW241_, walk_fixed_block<check_eel_dbae_v07, kDbaeLength.v07, DslwContext>,
     nullptr, DSLW246},
    {"DBZA", announced<B::dbza>, DSLW251_, walk_fixed_block<check_eel_dbza, kDbzaV07Length, DslwContext>, nullptr,
     DSLW253_},
    {"DBZE", announced<B::dbze>, DSLW261_, walk_fixed_block<check_eel_dbze, kDbzeV07Length, DslwContext>, nullptr,
     DSLW264_},
    {"DBAW", announced<B::dbaw>, DSLW271_, walk_fixed_block<check_eel_dbaw, kDbawV07Length, DslwContext>, nullptr,
     DSLW273_},
    {"DBFR", announced<B::dbfr>, DSLW281_, walk_dbfr_v07, nullptr, DSLW284},
    {"DBUN", announced<B::dbun>, DSLW291_, walk_fixed_block<check_eel_dbun, kDbunV07Length, DslwContext>, nullptr,
     DSLW293_},
    {"DBMU", announced<B::dbmu>, DSLW301_, walk_fixed_block<check_eel_dbmu_v07, kDbmuLength.v07, DslwContext>,
     after_dbmu_v07, DSLW304},
    {"DBVO", announced<B::dbvo>, DSLW321_, walk_dbvo_v07, nullptr, DSLW324},
    {"DBHE", announced<B::dbhe>, DSLW331_, walk_fixed_block<check_eel_dbhe, kDbheV06Length, DslwContext>, nullptr,
     DSLW334},
    {"DBBE", announced<B::dbbe>, DSLW341_, walk_fixed_block<check_eel_dbbe, kDbbeLength, DslwContext>, nullptr,
     DSLW344},
    {"DBLT", announced<B::dblt>, DSLW351_, walk_fixed_block<check_eel_dblt, kDbltV07Length, DslwContext>, nullptr,
     DSLW354},
    {"DBSF", announced<B::dbsf>, DSLW361, walk_fixed_block<check_eel_dbsf, kDbsfV07Length, DslwContext>, nullptr,
     DSLW363},
    {"DBTK", announced<B::dbtk>, DSLW371, walk_fixed_block<check_eel_dbtk, kDbtkV07Length, DslwContext>, nullptr,
     DSLW374},
    // A DBAP against MM-ANSPRECH "N" is not refused here: the tail meets it.
    {"DBAP", announced<B::dbap>, DSLW384, walk_fixed_block<check_eel_dbap, kDbapLength, DslwContext>, nullptr},
    {"DBID", announced<B::dbid>, DSLW394, walk_fixed_block<check_eel_dbid, kDbidLength, DslwContext>, nullptr,
     DSLW392},
};

bool walk(CheckState& st, RecordArg& arg, ChainCursor& chain, DslwContext& c) noexcept {
  return walk_chain<kChain>(st, arg, chain, c);
}

}  // namespace

int after_dbmu_v07(CheckState& st, DslwContext& c) noexcept {
  if (c.gd != 3 || c.bv_gekuend != 0 || c.cancelled()) return st.count;
  if (c.mm_zeitkg() == 1) TVR_RECORD(st, DSLW254_);
  if (c.mm_fehlzeit() == 1) TVR_RECORD(st, DSLW274_);
  return st.count;
}

int check_eel_dslw_v07(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  return check_version_frame<kDslwV07, check_fixed_part, walk>(st, arg, c);
}

}  // namespace tvr::eel
