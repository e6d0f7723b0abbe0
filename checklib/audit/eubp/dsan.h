// The euBP DSAN record (employees): after the head, MANDANT, the
// AKTENZEICHEN-VERURSACHER and the VERSICHERUNGSNUMMER a counted list of
// person groups of 606 bytes, each followed by its accident-insurance
// entries (29 bytes in VERNR 03, 61 in 04) and, as its markers announce, a
// DBKN and a DBS3 block. Layouts of the fixed part (one per version), the
// person group, the entries (one per version) and the blocks, and the
// context the blocks share.
#ifndef TVR_AUDIT_EUBP_DSAN_H
#define TVR_AUDIT_EUBP_DSAN_H

#include "audit/eubp/record_head.h"
#include "core/record_view.h"

namespace tvr::eubp {

// The fixed part: the group count has two digits in VERNR 03, three in 04.
struct DsanFixedLayout : EmployerHeadLayout {
  Field aktenzeichen{83, 20};  // AKTENZEICHEN-VERURSACHER
  Field vsnr{103, 12};         // VERSICHERUNGSNUMMER
};
struct DsanFixed03Layout : DsanFixedLayout {
  Field group_count{115, 2};
};
struct DsanFixed04Layout : DsanFixedLayout {
  Field group_count{115, 3};
};
inline constexpr DsanFixed03Layout kDsanFixed03{};
inline constexpr DsanFixed04Layout kDsanFixed04{};
inline constexpr int kDsanFixed03Length = 117;
inline constexpr int kDsanFixed04Length = 118;
static_assert(fields_chain(kDsanFixed03, kDsanFixed03Length));
static_assert(fields_chain(kDsanFixed04, kDsanFixed04Length));

// The person group, the same 606 bytes in both versions (the versions
// differ in the rules of a few fields).
struct DsanGroupLayout {
  Field validity{0, 8};  // Gueltigkeitsdatum
  Field changed{8, 20};  // Aenderungsdatum: date, time, six digits (kStamp)
  Field free{28, 40};
  Field first_entry{68, 8};  // Ersteintrittsdatum
  Field entry{76, 8};        // Eintrittsdatum
  Field leaving{84, 8};      // Austrittsdatum
  Field name{92, 30};
  Field free2{122, 60};
  Field sex{182, 1};
  Field country{183, 3};
  Field postcode{186, 10};
  Field free3{196, 96};
  Field birth{292, 8};  // Geburtsdatum
  Field free4{300, 37};
  Field death{337, 8};  // Todesdatum
  Field indicator345{345, 1};
  Field indicator346{346, 1};
  Field number347{347, 10};
  Field number357{357, 8};
  Field free5{365, 45};
  Field digit410{410, 1};
  Field indicator411{411, 1};
  Field number412{412, 3};
  Field number415{415, 10};
  Field free6{425, 25};
  Field occupation{450, 9};  // Taetigkeitsschluessel
  Field personengruppe{459, 3};
  Field digit462{462, 1};
  Field digit463{463, 1};
  Field digit464{464, 1};
  Field digit465{465, 1};
  Field indicator466{466, 1};
  Field indicator467{467, 1};
  Field indicator468{468, 1};
  Field indicator469{469, 1};
  Field establishment{470, 15};  // number and 7 blanks (kNumberField)
  Field amount485{485, 11};  // a sign and ten digits or blanks
  Field amount496{496, 11};  // the same
  Field establishment507{507, 15};  // number and 7 blanks (kNumberField)
  Field digit522{522, 1};
  Field free7{523, 35};
  Field indicator558{558, 1};
  Field number559{559, 4};
  Field kennzgle{563, 1};
  Field kennzverzgle{564, 1};
  Field kennzverzrvfgb{565, 1};
  Field kennzverzrvpgb{566, 1};
  Field indicator567{567, 1};
  Field indicator568{568, 1};
  Field indicator569{569, 1};
  Field indicator570{570, 1};
  Field indicator571{571, 1};
  Field digit572{572, 1};
  Field indicator573{573, 1};
  Field begin{574, 8};  // Beginndatum
  Field end{582, 8};    // Endedatum
  Field date590{590, 8};
  Field mmkn{598, 1};
  Field mms2{599, 1};
  Field reserve{600, 5};
  Field entry_count{605, 1};
};
inline constexpr DsanGroupLayout kDsanGroup{};
inline constexpr int kDsanGroupLength = 606;
static_assert(fields_chain(kDsanGroup, kDsanGroupLength));

// The old form of the occupation key: five characters, then blanks from
// the key's sixth byte on.
inline constexpr Field kOccupationFeatures{5, 3};

// An accident-insurance entry of VERNR 03 (29 bytes) ...
struct DsanEntry03Layout {
  Field uv_grund{0, 3};
  Field establishment{3, 15};  // number and 7 blanks (kNumberField)
  Field gefahrtarifstelle{18, 8};
  Field number{26, 3};
};
// ... and of VERNR 04 (61 bytes).
struct DsanEntry04Layout {
  Field bbnruv{0, 15};  // number and 7 blanks (kNumberField), or blank
  Field free{15, 20};
  Field bbnrgtst{35, 15};  // as BBNRUV
  Field free2{50, 8};
  Field number{58, 3};
};
inline constexpr DsanEntry03Layout kDsanEntry03{};
inline constexpr DsanEntry04Layout kDsanEntry04{};
inline constexpr int kDsanEntry03Length = 29;
inline constexpr int kDsanEntry04Length = 61;
static_assert(fields_chain(kDsanEntry03, kDsanEntry03Length));
static_assert(fields_chain(kDsanEntry04, kDsanEntry04Length));

// The DBKN block: 26 bytes, down to 4 with RecordFlags 1.
struct DbknLayout {
  Field kennung{0, 4};
  Field text{4, 12};
  Field date{16, 8};
  Field number{24, 2};
};
inline constexpr DbknLayout kDbkn{};
inline constexpr int kDbknLength = 26;
inline constexpr int kDbknMinimum = 4;
static_assert(fields_chain(kDbkn, kDbknLength));

// The DBS3 block: 27 bytes, its identifier and seven digit fields.
struct Dbs3Layout {
  Field kennung{0, 4};
  Field number04{4, 2};
  Field number06{6, 2};
  Field number08{8, 2};
  Field number10{10, 2};
  Field digit12{12, 1};
  Field number13{13, 4};
  Field number17{17, 10};
};
inline constexpr Dbs3Layout kDbs3{};
inline constexpr int kDbs3Length = 27;
static_assert(fields_chain(kDbs3, kDbs3Length));

// What a person group hands its blocks: whether MMKN announces a DBKN block
// and MMS2 a DBS3 block.
struct DsanContext {
  bool dbkn = false;
  bool dbs3 = false;
};

// The DBKN and DBS3 blocks at `block`, with `remaining` bytes from there.
// Each answers the count, 9 at the ninth error.
int check_eubp_dbkn(CheckState& st, const char* block, int remaining) noexcept;
int check_eubp_dbs3(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::eubp

#endif
