// The layouts of the ALG employer block DBAG and workplace block DBAB. The
// name and address blocks DBNA and DBAN have the layouts every procedure
// shares (core/person_blocks.h).
#ifndef TVR_EMPLOYER_ALG_PERSON_BLOCKS_H
#define TVR_EMPLOYER_ALG_PERSON_BLOCKS_H

#include "core/record_view.h"

namespace tvr::alg {

// DBAG, the employer: name, address and the two contact persons.
struct DbagLayout {
  Field kennung{0, 4};
  Field name1ag{4, 30};
  Field no_rule{34, 60};
  Field agldkz{94, 3};     // country code
  Field agplz{97, 10};
  Field agort{107, 34};
  Field agstr{141, 33};
  Field aghausnr{174, 9};
  Field agadrzu{183, 40};  // address supplement
  Field agape{223, 60};    // contact person
  Field agapp{283, 60};    // second contact person
  Field agtele{343, 25};   // telephone of AGAPE
  Field agtelp{368, 25};   // telephone of AGAPP
  Field agemaile{393, 70};
  Field agemailp{463, 70};
};
inline constexpr DbagLayout kDbag{};
inline constexpr int kDbagLength = 533;
static_assert(fields_chain(kDbag, kDbagLength));

// DBAB, a workplace that differs from the employer's address.
struct DbabLayout {
  Field kennung{0, 4};
  Field bortldkz{4, 3};  // country code
  Field bplz{7, 10};
  Field bort{17, 34};
};
inline constexpr DbabLayout kDbab{};
inline constexpr int kDbabLength = 51;
static_assert(fields_chain(kDbab, kDbabLength));

// With RecordFlags 1 the blocks DBAN, DBAG and DBAB may end after their
// identifier, DBNA after FMNA (the missing tail reads as blanks).
inline constexpr int kDbnaMinimum = 36;
inline constexpr int kAddressMinimum = 4;

}  // namespace tvr::alg

#endif
