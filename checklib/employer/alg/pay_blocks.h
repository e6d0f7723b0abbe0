// The layouts of the ALG working-time, pay and absence blocks (DBAZ, DBEZ,
// DBEN, DBEE, DBFZ, DBHA) and of the DSNE's secondary-income blocks (DBNE,
// DBNB, DBHN), one per block and length.
#ifndef TVR_EMPLOYER_ALG_PAY_BLOCKS_H
#define TVR_EMPLOYER_ALG_PAY_BLOCKS_H

#include "core/record_view.h"

namespace tvr::alg {

// DBAZ, the working time of a DSAB.
struct DbazLayout {
  Field kennung{0, 4};
  Field azwoech{4, 4};  // weekly hours
  Field azvg{8, 4};
  Field azaegr{12, 2};   // reason of the change
  Field azaebeg{14, 8};  // begin of the change
};
inline constexpr DbazLayout kDbaz{};
inline constexpr int kDbazLength = 22;
static_assert(fields_chain(kDbaz, kDbazLength));

// DBEZ, the working time of a DSEU, before 20150101: ATDUWOE one digit.
struct DbezV01Layout {
  Field kennung{0, 4};
  Field azwoech{4, 4};
  Field azaegr{8, 2};
  Field azaebeg{10, 8};
  Field azduwoech{18, 4};  // average weekly hours
  Field atduwoe{22, 1};    // average working days a week
};
inline constexpr DbezV01Layout kDbezV01{};
inline constexpr int kDbezV01Length = 23;
static_assert(fields_chain(kDbezV01, kDbezV01Length));

// DBEZ from 20150101: ATDUWOE in hundredths of days.
struct DbezV02Layout {
  Field kennung{0, 4};
  Field azwoech{4, 4};
  Field azaegr{8, 2};
  Field azaebeg{10, 8};
  Field azduwoech{18, 4};
  Field atduwoe{22, 3};
};
inline constexpr DbezV02Layout kDbezV02{};
inline constexpr int kDbezV02Length = 25;
static_assert(fields_chain(kDbezV02, kDbezV02Length));

// DBEN, a month's pay of a DSAB.
struct DbenLayout {
  Field kennung{0, 4};
  Field monatbeg{4, 8};
  Field monatend{12, 8};
  Field ttsc{20, 9};      // activity key
  Field kennzrk{29, 1};   // legal area
  Field stbreglf{30, 10};
  Field stbregso{40, 10};
  Field svbreglf{50, 10};
  Field svbrege{60, 10};
  Field fibr{70, 10};
  Field stsobart{80, 2};
  Field stsob{82, 10};
  Field tatsurltage{92, 3};
  Field urleg{95, 10};    // holiday pay
  Field urleggez{105, 1};
  Field mia{106, 1};
  Field miabeg{107, 8};
  Field miaend{115, 8};
};
inline constexpr DbenLayout kDben{};
inline constexpr int kDbenLength = 123;
static_assert(fields_chain(kDben, kDbenLength));

// DBEE, a month's pay of a DSEU (bytes 49-70 carry no rule from 20150101).
struct DbeeLayout {
  Field kennung{0, 4};
  Field monatbegeu{4, 8};
  Field monatendeu{12, 8};
  Field ttsc{20, 9};
  Field stbreglfeu{29, 10};
  Field stbregsoeu{39, 10};
  Field stsobart{49, 2};
  Field stsob{51, 10};
  Field svbrege{61, 10};
};
inline constexpr DbeeLayout kDbee{};
inline constexpr int kDbeeLength = 71;
static_assert(fields_chain(kDbee, kDbeeLength));

// DBFZ, an absence period.
struct DbfzLayout {
  Field kennung{0, 4};
  Field fehlbeg{4, 8};
  Field fehlart{12, 2};  // kind of absence
  Field fehlend{14, 8};
};
inline constexpr DbfzLayout kDbfz{};
inline constexpr int kDbfzLength = 22;
static_assert(fields_chain(kDbfz, kDbfzLength));

// DBHA, the home worker of a DSAB.
struct DbhaLayout {
  Field kennung{0, 4};
  Field urltage{4, 3};
};
inline constexpr DbhaLayout kDbha{};
inline constexpr int kDbhaLength = 7;
static_assert(fields_chain(kDbha, kDbhaLength));

// DBNE, the secondary-income data, before 20150101.
struct DbneV01Layout {
  Field kennung{0, 4};
  Field avend{4, 8};
  Field monatbeg{12, 8};
  Field monatend{20, 8};
  Field ttsc{28, 9};
  Field svbreglf{37, 10};
  Field svbrege{47, 10};
  Field svbregebeg{57, 8};
  Field svbregeend{65, 8};
  Field nettolfd{73, 10};
  Field azwoech{83, 4};
  Field bvunvfort{87, 1};
};
inline constexpr DbneV01Layout kDbneV01{};
inline constexpr int kDbneV01Length = 88;
inline constexpr int kDbneV01Minimum = 87;  // with RecordFlags 1
static_assert(fields_chain(kDbneV01, kDbneV01Length));

// DBNE from 20150101 (TTAUFENT is read in version 3 only).
struct DbneV02Layout {
  Field kennung{0, 4};
  Field avend{4, 8};
  Field monatbeg{12, 8};
  Field monatend{20, 8};
  Field ttsc{28, 9};
  Field svbreglf{37, 10};
  Field svbrege{47, 10};
  Field svbregebeg{57, 8};
  Field svbregeend{65, 8};
  Field nettolfd{73, 10};
  Field nettoeinmal{83, 10};
  Field azwoech{93, 4};
  Field ttaufent{97, 1};
  Field bvunvfort{98, 1};
  Field bvunfortu{99, 1};
};
inline constexpr DbneV02Layout kDbneV02{};
inline constexpr int kDbneV02Length = 100;
inline constexpr int kDbneV02Minimum = 97;  // with RecordFlags 1
static_assert(fields_chain(kDbneV02, kDbneV02Length));

// DBNB, the hours of a secondary job in six calendar weeks.
struct DbnbLayout {
  Field kennung{0, 4};
  Field stu1kw{4, 4};
  Field stu2kw{8, 4};
  Field stu3kw{12, 4};
  Field stu4kw{16, 4};
  Field stu5kw{20, 4};
  Field stu6kw{24, 4};
};
inline constexpr DbnbLayout kDbnb{};
inline constexpr int kDbnbLength = 28;
static_assert(fields_chain(kDbnb, kDbnbLength));

// DBHN, the home worker of a DSNE, before 20150101: two texts.
struct DbhnV01Layout {
  Field kennung{0, 4};
  Field text1{4, 40};
  Field text2{44, 40};
};
inline constexpr DbhnV01Layout kDbhnV01{};
inline constexpr int kDbhnV01Length = 84;
inline constexpr int kDbhnV01Minimum = 4;  // with RecordFlags 1
static_assert(fields_chain(kDbhnV01, kDbhnV01Length));

// DBHN from 20150101: the home work's handing out and delivery dates.
struct DbhnV02Layout {
  Field kennung{0, 4};
  Field heimarbausg{4, 8};
  Field heimarbabl{12, 8};
};
inline constexpr DbhnV02Layout kDbhnV02{};
inline constexpr int kDbhnV02Length = 20;
static_assert(fields_chain(kDbhnV02, kDbhnV02Length));

}  // namespace tvr::alg

#endif
