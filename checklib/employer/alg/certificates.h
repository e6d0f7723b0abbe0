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

// Each certificate's fixed length (head and markers) in the two layouts.
struct CertificateLengths {
  int before_2015;
  int from_2015;
  constexpr int on(int date) const noexcept { return before(date, kJan2015) ? before_2015 : from_2015; }
};
inline constexpr CertificateLengths kDsabLength{174, 177};
inline constexpr CertificateLengths kDseuLength{171, 176};
inline constexpr CertificateLengths kDsneLength{167, 168};

}  // namespace tvr::alg

#endif
