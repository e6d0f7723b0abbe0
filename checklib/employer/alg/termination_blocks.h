// The layouts of the ALG termination blocks: DBKE behind a DSAB (172 bytes
// before 20150101, 175 from then) and DBKU behind a DSEU (62 bytes before
// 20150101, then 101 in version 2 and 103 in version 3).
#ifndef TVR_EMPLOYER_ALG_TERMINATION_BLOCKS_H
#define TVR_EMPLOYER_ALG_TERMINATION_BLOCKS_H

#include "core/record_view.h"

namespace tvr::alg {

// The fields both DBKE layouts share, bytes 0 to 159.
struct DbkeHeadLayout {
  Field kennung{0, 4};
  Field avend{4, 8};        // end of the employment relationship
  Field bvend{12, 8};       // end of the employment
  Field avbfr{20, 1};       // fixed-term
  Field avbfschr{21, 1};
  Field avbfursp{22, 8};
  Field avbfabschl{30, 8};
  Field vlbav{38, 1};
  Field avbfabvl{39, 8};
  Field avbfrl{47, 1};
  Field avkueam{48, 8};     // date of the notice
  Field avuwfwz{56, 1};
  Field avuwfwzbeg{57, 8};
  Field avletztrl{65, 6};   // last month of pay, JJJJMM
  Field avkuedu{71, 1};     // kind of termination
  Field avkuesch{72, 1};
  Field avkuebetr{73, 1};
  Field avkueschukl{74, 1};
  Field avkuezust{75, 1};
  Field avkueal{76, 1};
  Field avkuealam{77, 1};
  Field avamdat{78, 8};
  Field avkuezvb{86, 1};
  Field saw{87, 1};
  Field sawprsc{88, 3};     // office key
  Field agkueam{91, 8};
  Field agkuezu{99, 8};
  Field kf{107, 3};         // notice period
  Field kfze{110, 1};
  Field kfbz{111, 1};
  Field ka{112, 1};
  Field kau{113, 1};
  Field kauaug{114, 1};
  Field okgl{115, 1};
  Field okglfg{116, 1};
  Field avenlz{117, 1};
  Field avenlzg{118, 2};
  Field abf{120, 1};        // severance pay
  Field abfhoe{121, 10};
  Field betzu{131, 2};
  Field bvegen{133, 1};
  Field bvegenb{134, 8};
  Field avenuag{142, 1};
  Field bvenur{143, 8};
  Field avenvl{151, 1};
  Field avenvgb{152, 8};
};

// DBKE before 20150101: AVENVG of 10 digits, no BFHG.
struct DbkeV01Layout : DbkeHeadLayout {
  Field avenvg{160, 10};
  Field abfmonat{170, 1};
  Field abfgez{171, 1};
};
inline constexpr DbkeV01Layout kDbkeV01{};
inline constexpr int kDbkeV01Length = 172;
inline constexpr int kDbkeV01Minimum = 170;  // with RecordFlags 1
static_assert(fields_chain(kDbkeV01, kDbkeV01Length));

// DBKE from 20150101: AVENVG of 5 digits, then BFHG.
struct DbkeV02Layout : DbkeHeadLayout {
  Field avenvg{160, 5};
  Field abfmonat{165, 1};
  Field abfgez{166, 1};
  Field bfhg{167, 8};
};
inline constexpr DbkeV02Layout kDbkeV02{};
inline constexpr int kDbkeV02Length = 175;
static_assert(fields_chain(kDbkeV02, kDbkeV02Length));

// DBKU before 20150101.
struct DbkuV01Layout {
  Field kennung{0, 4};
  Field avend{4, 8};
  Field bvend{12, 8};
  Field avbfr{20, 1};
  Field avuwfwz{21, 1};
  Field avuwfwzbeg{22, 8};
  Field avkuedu{30, 1};
  Field avkuebetr{31, 1};
  Field avkueschukl{32, 1};
  Field avkueal{33, 1};
  Field avenlz{34, 1};
  Field avenlzg{35, 2};
  Field abf{37, 1};
  Field abfhoe{38, 10};
  Field bvegen{48, 1};
  Field bvegenb{49, 8};
  Field avenuag{57, 1};
  Field urltageav{58, 3};
  Field avverz{61, 1};
};
inline constexpr DbkuV01Layout kDbkuV01{};
inline constexpr int kDbkuV01Length = 62;
static_assert(fields_chain(kDbkuV01, kDbkuV01Length));

// The fields both DBKU layouts from 20150101 share, bytes 0 to 63.
struct DbkuHeadLayout {
  Field kennung{0, 4};
  Field avend{4, 8};
  Field bvend{12, 8};
  Field avbfr{20, 1};
  Field avbfursp{21, 8};
  Field avuwfwz{29, 1};
  Field avuwfwzbeg{30, 8};
  Field avkueam{38, 8};
  Field avkuedu{46, 1};
  Field avkuebetr{47, 1};
  Field avkueschukl{48, 1};
  Field avkueal{49, 1};
  Field avenlz{50, 1};
  Field avenlzg{51, 2};
  Field abf{53, 1};
  Field abfhoe{54, 10};
};

// DBKU from 20150101, version 2.
struct DbkuV02Layout : DbkuHeadLayout {
  Field bvegen{64, 1};
  Field bvegenb{65, 8};
  Field avenuag{73, 1};
  Field urltageav{74, 3};
  Field avenur{77, 8};
  Field uaghoe{85, 10};
  Field avverz{95, 1};
  Field kf{96, 3};
  Field kfze{99, 1};
  Field kfbz{100, 1};
};
inline constexpr DbkuV02Layout kDbkuV02{};
inline constexpr int kDbkuV02Length = 101;
static_assert(fields_chain(kDbkuV02, kDbkuV02Length));

// DBKU from 20150101, version 3: BETZU behind ABFHOE.
struct DbkuV03Layout : DbkuHeadLayout {
  Field betzu{64, 2};
  Field bvegen{66, 1};
  Field bvegenb{67, 8};
  Field avenuag{75, 1};
  Field urltageav{76, 3};
  Field avenur{79, 8};
  Field uaghoe{87, 10};
  Field avverz{97, 1};
  Field kf{98, 3};
  Field kfze{101, 1};
  Field kfbz{102, 1};
};
inline constexpr DbkuV03Layout kDbkuV03{};
inline constexpr int kDbkuV03Length = 103;
static_assert(fields_chain(kDbkuV03, kDbkuV03Length));

}  // namespace tvr::alg

#endif
