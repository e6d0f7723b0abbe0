// The layouts of the three ALG certificates DSAB, DSEU and DSNE: the head
// they share, in the version-01 layout (processing dates before 20150101)
// and the version-02/03 layout (from 20150101), and each record's fixed
// length in both.
#ifndef TVR_EMPLOYER_ALG_CERTIFICATES_H
#define TVR_EMPLOYER_ALG_CERTIFICATES_H

#include "core/record_view.h"
#include "employer/alg/alg.h"

namespace tvr::alg {

// The head before 20150101: VERSIONS-NR stands behind ABSENDERNUMMER.
struct CertificateHeadV01 {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field versions_nr{24, 2};
  Field datum_erstellung{26, 20};
  Field fehler_kennz{46, 1};
  Field fehler_anzahl{47, 1};
  Field vsnr{48, 12};
  Field bbnrvu{60, 15};
  Field no_rule_1{75, 20};
  Field bbnras{95, 15};
  Field no_rule_2{110, 40};
  Field avbeg{150, 8};
  Field mmna{158, 1};
  Field mman{159, 1};
  Field mmag{160, 1};
  Field mmab{161, 1};
};

// The head from 20150101: VERSIONS-NR stands behind KENNUNG.
struct CertificateHeadV02 {
  Field kennung{0, 4};
  Field versions_nr{4, 2};
  Field verfahren{6, 5};
  Field absendernummer{11, 15};
  Field datum_erstellung{26, 20};
  Field fehler_kennz{46, 1};
  Field fehler_anzahl{47, 1};
  Field vsnr{48, 12};
  Field bbnrvu{60, 15};
  Field no_rule_1{75, 20};
  Field bbnras{95, 15};
  Field no_rule_2{110, 40};
  Field avbeg{150, 8};
  Field mmna{158, 1};
  Field mman{159, 1};
  Field mmag{160, 1};
  Field mmab{161, 1};
};

inline constexpr int kCertificateHeadLength = 162;
inline constexpr CertificateHeadV01 kHeadV01{};
inline constexpr CertificateHeadV02 kHeadV02{};
static_assert(fields_chain(kHeadV01, kCertificateHeadLength));
static_assert(fields_chain(kHeadV02, kCertificateHeadLength));

// Each record's markers behind the head, one layout per record and layout.
// A marker "J" announces one block, a two-digit count that many.
struct DsabV01Layout : CertificateHeadV01 {
  Field mmse{162, 2};
  Field mmsv{164, 2};
  Field mmaz{166, 2};
  Field mmen{168, 2};
  Field mmfz{170, 2};
  Field mmha{172, 1};
  Field mmke{173, 1};
};
struct DsabV02Layout : CertificateHeadV02 {
  Field mmse{162, 2};
  Field no_rule_3{164, 2};
  Field mmsa{166, 1};
  Field mmsb{167, 2};
  Field mmaz{169, 2};
  Field mmen{171, 2};
  Field mmfz{173, 2};
  Field mmha{175, 1};
  Field mmke{176, 1};
};
struct DseuV01Layout : CertificateHeadV01 {
  Field mmsv{162, 2};
  Field mmez{164, 2};
  Field mmee{166, 2};
  Field mmfz{168, 2};
  Field mmku{170, 1};
};
struct DseuV02Layout : CertificateHeadV02 {
  Field mmse{162, 2};
  Field no_rule_3{164, 2};
  Field mmsa{166, 1};
  Field mmsb{167, 2};
  Field mmez{169, 2};
  Field mmee{171, 2};
  Field mmfz{173, 2};
  Field mmku{175, 1};
};
struct DsneV01Layout : CertificateHeadV01 {
  Field mmne{162, 1};
  Field mmsv{163, 2};
  Field mmnb{165, 1};
  Field mmhn{166, 1};
};
struct DsneV02Layout : CertificateHeadV02 {
  Field mmne{162, 1};
  Field no_rule_3{163, 2};
  Field mmsa{165, 1};
  Field mmnb{166, 1};
  Field mmhn{167, 1};
};
inline constexpr DsabV01Layout kDsabV01{};
inline constexpr DsabV02Layout kDsabV02{};
inline constexpr DseuV01Layout kDseuV01{};
inline constexpr DseuV02Layout kDseuV02{};
inline constexpr DsneV01Layout kDsneV01{};
inline constexpr DsneV02Layout kDsneV02{};

// Each certificate's fixed length (head and markers) in the two layouts.
struct CertificateLengths {
  int before_2015;
  int from_2015;
  constexpr int on(int date) const noexcept { return before(date, kJan2015) ? before_2015 : from_2015; }
};
inline constexpr CertificateLengths kDsabLength{174, 177};
inline constexpr CertificateLengths kDseuLength{171, 176};
inline constexpr CertificateLengths kDsneLength{167, 168};
static_assert(fields_chain(kDsabV01, kDsabLength.before_2015) && fields_chain(kDsabV02, kDsabLength.from_2015));
static_assert(fields_chain(kDseuV01, kDseuLength.before_2015) && fields_chain(kDseuV02, kDseuLength.from_2015));
static_assert(fields_chain(kDsneV01, kDsneLength.before_2015) && fields_chain(kDsneV02, kDsneLength.from_2015));

}  // namespace tvr::alg

#endif
