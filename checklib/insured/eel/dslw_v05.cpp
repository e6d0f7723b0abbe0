// DSLW version 05 (processing dates before 20110701): its fixed part from
// byte 98 with the contact person, its sixteen MM flags and its
// DataBlockChain, which refuses no block against a flag "N" and whose DBAV
// the version checker tests itself.
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
namespace {

constexpr const DslwV05Layout& L = kDslwV05Fixed;
using B = DslwBlock;

// MM-NAME and MM-ANSCHRIFT must be "J" in an employer's report; like every
// flag rule of this version they hold only for an ABGABEGRUND of the list.
bool employer_with_listed_gd(const DslwContext& c) noexcept { return c.sender_kind == kAgeel && c.gd_listed; }

// The MM flags in offset order: the J/N error (after which the flag counts as
// "N"), then the ABGABEGRUNDs for which it must be "J" and those for which it
// must be "N".
constexpr FlagStep kFlags[] = {
    flag(L.mm_name, B::dbna, DSLW200),
    always_j(DSLW201, employer_with_listed_gd),
    flag(L.mm_anschrift, B::dban, DSLW210),
    always_j(DSLW211, employer_with_listed_gd),
    flag(L.mm_allgemein, B::dbal, DSLW220),
    must_be_j(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31>, DSLW222),
    must_be_n(kGds<3, 41, 51, 61, 71>, DSLW223),
    flag(L.mm_entgelt, B::dbae, DSLW230),
    must_be_j(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31>, DSLW232),
    must_be_n(kGds<3, 41, 51, 61, 71>, DSLW233),
    flag(L.mm_zeitkg, B::dbza, DSLW240),
    must_be_n(kGds<2, 3, 23, 41, 51, 61, 71>, DSLW242),
    flag(L.mm_zeitkind, B::dbze, DSLW250),
    must_be_j(kGds<2, 23>, DSLW252),
    must_be_n(kGds<1, 3, 4, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW253),
    flag(L.mm_fehlzeit, B::dbfz, DSLW260),
    must_be_n(kGds<3, 41, 51, 61, 71>, DSLW262),
    flag(L.mm_freistell, B::dbfr, DSLW270),
    must_be_j(kGds<2, 23>, DSLW272),
    must_be_n(kGds<1, 3, 4, 11, 12, 21, 22, 31, 41, 51, 61, 71>, DSLW273),
    flag(L.mm_unfall, B::dbun, DSLW280),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 31, 41, 51, 61, 71>, DSLW282),
    flag(L.mm_entmu, B::dbmu, DSLW290),
    must_be_j(kGds<3>, DSLW292),
    must_be_n(kGds<1, 2, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71>, DSLW293),
    flag(L.mm_anfoer, B::dbav, DSLW300),
    must_be_j(kGds<41>, DSLW302),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 51, 61, 71>, DSLW303),
    flag(L.mm_voer, B::dbvo, DSLW310),
    must_be_j(kGds<61>, DSLW312),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 71>, DSLW313),
    flag(L.mm_hoeet, B::dbhe, DSLW320),
    must_be_j(kGds<71>, DSLW322),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61>, DSLW323),
    flag(L.mm_beiein, B::dbbe, DSLW330),
    must_be_j(kGds<51>, DSLW332),
    must_be_n(kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 61, 71>, DSLW333),
    flag(L.mm_ueglta, B::dblt, DSLW340),
    must_be_j(kGds<11, 12, 22, 31>, DSLW342),
    must_be_n(kGds<1, 2, 3, 4, 21, 23, 41, 51, 61, 71>, DSLW343),
    flag(L.mm_entsee, B::dbse, DSLW350),
    must_be_n(kGds<3, 22, 41, 51, 61, 71>, DSLW352),
};

// From byte 98, in offset order.
int check_fixed_part(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  // 98-117 carry no rule. An employer's BBNR-KK names the receiver.
  TVR_STOP_AT_NINE(check_bbnr_kk(st, field_at(fixed, L.bbnr_kk), c, true));
  // 133-152 carry no rule.
  TVR_STOP_AT_NINE(check_billing_office(st, field_at(fixed, L.bbnr_abrechnungsstelle)));
  // The contact person.
  const char anrede = field_at(fixed, L.anrede).ch();
  if (anrede != 'M' && anrede != 'W') TVR_RECORD(st, DSLW130);
  if (field_at(fixed, L.name).blank()) TVR_RECORD(st, DSLW140);
  if (field_at(fixed, L.telefon).blank()) TVR_RECORD(st, DSLW150);
  // 219-238 carry no rule. RUECKMELDUNGENTGELDERSATZLEISTUNG: "J" or "N"
  // from an employer, "N" from an insurance body, free from the others.
  const char rueckmeldung = field_at(fixed, L.rueckmeldung).ch();
  c.rueckmeldung = rueckmeldung == 'J' ? 1 : 0;
  if (c.sender_kind == kAgeel && rueckmeldung != 'J' && rueckmeldung != 'N') TVR_RECORD(st, DSLW160);
  if (c.sender_kind == kSveel && rueckmeldung != 'N') TVR_RECORD(st, DSLW161);
  if (!field_at(fixed, L.reserve).blank()) TVR_RECORD(st, DSLW170);

  // ABGABEGRUND: two digits of the version's list; any other value leaves
  // every flag without its rules.
  TVR_STOP_AT_NINE(
      check_listed_abgabegrund(st, field_at(fixed, L.abgabegrund), kGdsV05ToV07, DSLW180, DSLW181, c));
  // KENNZ-STORNO: "J" or "N". The blocks of this version know no
  // cancellation: they all receive it as "N".
  const char storno = field_at(fixed, L.kennz_storno).ch();
  if (storno != 'J' && storno != 'N') TVR_RECORD(st, DSLW190);
  c.storno = 0;

  return check_mm_flags<kFlags>(st, fixed, c);
}

// DBAV of this version: fewer than its 12 bytes records DBAV910 and ends the
// block's test; then the identifier (DBAV010) and AU-AB, a valid date
// (DBAV020).
int check_dbav(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbavV05Length, kDbavV05Length, DBAV910)) return st.count;
  if (!field_at(block, kDbavV05.kennung).equals("DBAV")) TVR_RECORD(st, DBAV010);
  if (read_date(field_at(block, kDbavV05.au_ab)) < 0) TVR_RECORD(st, DBAV020);
  return st.count;
}

// The DataBlockChain: identifier, announced, missing code, block check; no
// block is refused against its flag "N" (the next identifier or the tail
// meets it).
constexpr DslwStep kChain[] = {
    {"DBNA", announced<B::dbna>, DSLW202, walk_fixed_block<check_eel_dbna, kDbnaLength, DslwContext>, nullptr},
    {"DBAN", announced<B::dban>, DSLW212, walk_fixed_block<check_eel_dban, kDbanLength, DslwContext>, nullptr},
    {"DBAL", announced<B::dbal>, DSLW221, walk_fixed_block<check_eel_dbal_v05, kDbalLength.v05, DslwContext>,
     nullptr},
    {"DBAE", announced<B::dbae>, DSLW231, walk_fixed_block<check_eel_dbae_v05, kDbaeLength.v05, DslwContext>,
     nullptr},
    {"DBZA", announced<B::dbza>, DSLW241, walk_fixed_block<check_eel_dbza, kDbzaV05Length, DslwContext>, nullptr},
    {"DBZE", announced<B::dbze>, DSLW251, walk_fixed_block<check_eel_dbze, kDbzeV05Length, DslwContext>, nullptr},
    {"DBFZ", announced<B::dbfz>, DSLW261, walk_fixed_block<check_eel_dbfz, kDbfzLength, DslwContext>, nullptr},
    {"DBFR", announced<B::dbfr>, DSLW271, walk_fixed_block<check_eel_dbfr_v05, kDbfrV05Length, DslwContext>,
     nullptr},
    {"DBUN", announced<B::dbun>, DSLW281, walk_fixed_block<check_eel_dbun, kDbunV05Length, DslwContext>, nullptr},
    {"DBMU", announced<B::dbmu>, DSLW291, walk_fixed_block<check_eel_dbmu_v05, kDbmuLength.v05, DslwContext>,
     nullptr},
    {"DBAV", announced<B::dbav>, DSLW301, walk_fixed_block<check_dbav, kDbavV05Length, DslwContext>, nullptr},
    {"DBVO", announced<B::dbvo>, DSLW311, walk_fixed_block<check_eel_dbvo_v05, kDbvoV05Length, DslwContext>,
     nullptr},
    {"DBHE", announced<B::dbhe>, DSLW321, walk_fixed_block<check_eel_dbhe, kDbheV05Length, DslwContext>, nullptr},
    {"DBBE", announced<B::dbbe>, DSLW331, walk_fixed_block<check_eel_dbbe, kDbbeLength, DslwContext>, nullptr},
    {"DBLT", announced<B::dblt>, DSLW341, walk_fixed_block<check_eel_dblt, kDbltV05Length, DslwContext>, nullptr},
    {"DBSE", announced<B::dbse>, DSLW351, walk_fixed_block<check_eel_dbse, kDbseLength, DslwContext>, nullptr},
};

bool walk(CheckState& st, RecordArg& arg, ChainCursor& chain, DslwContext& c) noexcept {
  return walk_chain<kChain>(st, arg, chain, c);
}

}  // namespace

int check_eel_dslw_v05(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  return check_version_frame<kDslwV05, check_fixed_part, walk>(st, arg, c);
}

}  // namespace tvr::eel
