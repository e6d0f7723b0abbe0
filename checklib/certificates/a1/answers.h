// The answers to an A1 application: DXAB (approval) and DXAA (refusal). They
// share their head (offsets 0-292): sender, receiver, creation stamp, the
// employee's names and insurance number, and the application they answer.
#ifndef TVR_CERTIFICATES_A1_ANSWERS_H
#define TVR_CERTIFICATES_A1_ANSWERS_H

#include "certificates/a1/a1.h"
#include "core/record_view.h"

namespace tvr::a1 {

inline constexpr int kAnswerHeadLength = 293;

// The head DXAB and DXAA share.
struct AnswerHeadLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field absendernummer{10, 15};    // 8 characters and 7 blanks (kNumberField)
  Field empfaengernummer{25, 15};  // 8 characters and 7 blanks (kNumberField)
  Field datum_erstellung{40, 20};  // date JJJJMMTT, time HHMMSS, six bytes not tested (kStamp)
  Field datensatz_id{60, 32};
  Field stornokennzeichen{92, 1};
  Field geschlecht{93, 1};
  Field vorname{94, 30};
  Field familienname{124, 30};
  Field vorsatzwort{154, 20};
  Field namenszusatz{174, 20};
  Field namenstitel{194, 20};
  Field versicherungsnummer{214, 12};
  Field datensatz_id_ursprungsmeldung{226, 32};
  Field azvu_ursprungsmeldung{258, 20};
  Field betriebsnummer_vu{278, 15};  // 8 characters and 7 blanks (kNumberField)
};
inline constexpr AnswerHeadLayout kAnswerHead{};
static_assert(fields_chain(kAnswerHead, kAnswerHeadLength));

// DXAB: the head, then the note.
struct DxabLayout {
  Field head{0, kAnswerHeadLength};
  Field hinweistext{293, 1500};
  Field no_rule{1793, 64};
  Field reserve{1857, 500};
};
inline constexpr DxabLayout kDxab{};
static_assert(fields_chain(kDxab, kDxabLength));

// DXAA: the head, then the reason, the error text and the note.
struct DxaaLayout {
  Field head{0, kAnswerHeadLength};
  Field ablehnungsgrund{293, 2};
  Field fehlertext{295, 1000};
  Field hinweistext{1295, 1500};
  Field reserve{2795, 500};
};
inline constexpr DxaaLayout kDxaa{};
static_assert(fields_chain(kDxaa, kDxaaLength));

}  // namespace tvr::a1

#endif
