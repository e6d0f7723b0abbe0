// The ELENA blocks of the employer and further data, each of fixed length:
// DBAG (the employer's address and contact), DBAB (a different place of
// employment), DBAS (training), DBZD (additional amounts), DBNB (secondary
// employment of the unemployed) and DBHA (home workers' holiday data).
#ifndef TVR_INSURED_ELENA_EMPLOYER_BLOCKS_H
#define TVR_INSURED_ELENA_EMPLOYER_BLOCKS_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::elena {

// DBAG: 348 bytes in version 01, 378 in version 02 (a wider e-mail address);
// with RecordFlags 1 at least 5.
inline constexpr int kDbagV01Length = 348;
inline constexpr int kDbagV02Length = 378;
inline constexpr int kDbagMinimum = 5;
struct DbagHead {
  Field kennung{0, 4};
  Field name1ag{4, 30};
  Field no_rule{34, 60};
  Field agldkz{94, 3};
  Field agplz{97, 10};
  Field agort{107, 34};
  Field agstr{141, 33};
  Field aghausnr{174, 9};
  Field agadrzu{183, 40};
  Field agap{223, 60};  // contact name
  Field agtel{283, 25};
};
struct DbagV01Layout : DbagHead {
  Field agemail{308, 40};
};
struct DbagV02Layout : DbagHead {
  Field agemail{308, 70};
};
inline constexpr DbagV01Layout kDbagV01{};
inline constexpr DbagV02Layout kDbagV02{};
static_assert(fields_chain(kDbagV01, kDbagV01Length));
static_assert(fields_chain(kDbagV02, kDbagV02Length));

// DBAB: 51 bytes, with RecordFlags 1 at least 4.
inline constexpr int kDbabLength = 51;
inline constexpr int kDbabMinimum = 4;
struct DbabLayout {
  Field kennung{0, 4};
  Field bortldkz{4, 3};
  Field bplz{7, 10};
  Field bort{17, 34};
};
inline constexpr DbabLayout kDbab{};
static_assert(fields_chain(kDbab, kDbabLength));

// DBAS: 29 bytes.
inline constexpr int kDbasLength = 29;
struct DbasLayout {
  Field kennung{0, 4};
  Field mmartas{4, 1};  // 1 training under way, 2 training ended
  Field asbeg{5, 8};
  Field asvorend{13, 8};
  Field tatasend{21, 8};
};
inline constexpr DbasLayout kDbas{};
static_assert(fields_chain(kDbas, kDbasLength));

// DBZD: 135 bytes.
inline constexpr int kDbzdLength = 135;
struct DbzdLayout {
  Field kennung{0, 4};
  Field fibr{4, 10};
  Field vpaulsb{14, 1};
  Field paulsb{15, 10};
  Field vpaulger{25, 1};
  Field paulger{26, 10};
  Field vpaulso{36, 1};
  Field paulso{37, 10};
  Field agfreiwkv{47, 10};
  Field agfreiwpv{57, 10};
  Field byfreiwkvlfe{67, 10};
  Field byfreiwpvlfe{77, 10};
  Field pbrvbervers{87, 10};
  Field vlstpau{97, 1};
  Field lstpau{98, 10};
  Field vsolipau{108, 1};
  Field solipau{109, 10};
  Field vkistpau{119, 1};
  Field kistpau{120, 10};
  Field azaegr{130, 1};
  Field azvg{131, 4};
};
inline constexpr DbzdLayout kDbzd{};
static_assert(fields_chain(kDbzd, kDbzdLength));

// DBNB: 108 bytes, with RecordFlags 1 at least 28.
inline constexpr int kDbnbLength = 108;
inline constexpr int kDbnbMinimum = 28;
struct DbnbLayout {
  Field kennung{0, 4};
  Field stu1kw{4, 4};  // weekly hours, week 1 to 6
  Field stu2kw{8, 4};
  Field stu3kw{12, 4};
  Field stu4kw{16, 4};
  Field stu5kw{20, 4};
  Field stu6kw{24, 4};
  Field no_rule{28, 80};
};
inline constexpr DbnbLayout kDbnb{};
static_assert(fields_chain(kDbnb, kDbnbLength));

// DBHA: 21 bytes.
inline constexpr int kDbhaLength = 21;
struct DbhaLayout {
  Field kennung{0, 4};
  Field urltage{4, 3};
  Field tatsurltage{7, 3};
  Field urleg{10, 10};
  Field urleggez{20, 1};
};
inline constexpr DbhaLayout kDbha{};
static_assert(fields_chain(kDbha, kDbhaLength));

// Each answers the error count, 9 at the ninth error; the length error and a
// wrong KENNUNG end the block check. `cancellation`: KENNZST is "J".
int check_elena_dbag(CheckState& st, const char* block, int remaining, int date, bool cancellation,
                     int version) noexcept;
int check_elena_dbab(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept;
int check_elena_dbas(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept;
// `persgr` is not read.
int check_elena_dbzd(CheckState& st, const char* block, int remaining, int sender_kind, int persgr, int date,
                     bool cancellation) noexcept;
int check_elena_dbnb(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept;
int check_elena_dbha(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept;

}  // namespace tvr::elena

#endif
