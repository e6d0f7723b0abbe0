// BNZ's profile of the contribution-statement kit: its codes, its markers
// BWBNV (49) and, in the 2012 header, KVTZS (60), the processing date that its
// establishment-number tests take, the pay office's number BBNRZA of the
// prefixes 106-108, the reserves of its statement and its values of
// KENNZ-FEHLRUECK. The checks of the four exports are the kit's with this
// profile.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "employer/bnz/bnz.h"

namespace tvr::bnz {
namespace {

constexpr StatementProfile kProfile{
    "BWBNV",
    kBwbnv,
    "KVTZS",
    kKvtzs,
    true,  // check_betriebsnummer with the processing date
    kBbnrPrefix106To108,  // BBNRZA: a pay office
    "BW03",
    // VOSZ, both forms
    {{VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
     VOSZv20,
     VOSZv30,
     VOSZv35,
     VOSZv35,  // a KVTZS file's receiver in test mode
     VOSZv60,
     VOSZv90},
    // NCSZ: the 2012 form's version codes, then the old form's
    {{NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70_minus_,
      NCSZv75_, NCSZv99},
     NCSZv70,
     NCSZv72,
     NCSZv74,
     NCSZv76,
     NCSZv85,
     NCSZv80,
     NCSZv90},
    // DSKO
    {{DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605, DSKO610,
      DSKO612, DSKO900, DSKO910},
     DSKOv20,
     DSKO040,
     DSKO042,
     {DSKO050, DSKO052, DSKO054, DSKO056},
     DSKO060,
     DSKO062,
     kNoCode,  // no code of its own for the pay office's error flag
     DSKO070,
     DSKO072,
     DSKOv50,
     DSKOv80,
     DSKO620,
     // KENNZ-FEHLRUECK: "J" and "K" from 2012, "N" until 2012, "P" always.
     {{'J', kJan2012, 99999999, DSKO635, kNoCode},
      {'K', kJan2012, 99999999, DSKO635, kNoCode},
      {'N', 0, kDec2012End, kNoCode, DSKO630_},
      {'P'}},
     DSKO635,
     DSKO630,
     true},  // from 2012 FEHLER-KENNZ is refused in the pay office's file alone
    {DBFE001, DBFE910},
    // BW03, old form
    {BW03010,
     BW03V01,
     BW03020,
     BW03030,
     BW03040,
     BW03050,
     BW03060,
     BW03070,  // the reserve at 41: "0"
     BW03080,
     BW03090,
     BW03092,
     BW03096,
     BW03100,
     BW03102,
     kNoCode,  // no rule on the month of ZREND against ZRBEG
     BW03065,
     BW03105,
     {{BW03110, BW03120},                      // KVBEITR1
      {BW03130, BW03140, AmountRule::zeros},   // RESERVE2
      {BW03150, BW03160, AmountRule::zeros},   // RESERVE3
      {BW03170, BW03180},                      // PVBEITR
      {BW03190, BW03200, AmountRule::zeros},   // RESERVE4 ...
      {BW03210, BW03220, AmountRule::zeros},
      {BW03230, BW03240, AmountRule::zeros},
      {BW03250, BW03260, AmountRule::zeros},
      {BW03270, BW03280, AmountRule::zeros},
      {BW03290, BW03300, AmountRule::zeros},
      {BW03310, BW03320, AmountRule::zeros},
      {BW03330, BW03340, AmountRule::zeros},
      {BW03350, BW03360, AmountRule::zeros},
      {BW03370, BW03380, AmountRule::zeros},
      {BW03390, BW03400, AmountRule::zeros},   // ... RESERVE14
      {BW03410, BW03420},                      // ZWS
      {BW03430, BW03440, AmountRule::zeros},   // RESERVE15 ...
      {BW03450, BW03460, AmountRule::zeros},
      {BW03470, BW03480, AmountRule::zeros},
      {BW03490, BW03500, AmountRule::zeros},
      {BW03510, BW03520, AmountRule::zeros},
      {BW03530, BW03540, AmountRule::zeros},   // ... RESERVE20
      {BW03550, BW03560}},                     // SUM, the control sum
     kNoCode,  // no rule on an increased contribution
     BW03570,
     BW03580,
     BW03590,
     BW03600,
     BW03610,
     BW03620,  // RESERVE22
     kNoCode,  // no rule on an increased rate
     BW03630,  // RESERVE23
     BW03640,
     BW03650,  // RESERVE24
     BW03660,
     BW03665,
     BW03095,
     BW03670,
     BW03680,
     BW03685,
     BW03690,
     {BW03700, BW03710, AmountRule::zeros},  // the reserve amount at 549
     BW03720,
     true},  // reserves at 527, 531 and 536
    // BW03, 2012 form
    {BW03010_,
     BW03V01,
     BW03V20,
     BW03V30,
     BW03034,
     BW03030,
     BW03040,
     BW03050_,
     // VERSIONS-NR 09, 10, 11 and 12 outside their windows (before, after) ...
     {{BW03052_minus_, BW03052_minus_}, {BW03052_, BW03052_}, {BW03052_, BW03052_dot_}, {BW03052_, BW03052_}},
     // ... and any other value, by the processing date
     {BW03052_, BW03052_minus_, BW03052_, BW03052_dot_},
     {BW03060_, BW03062, BW03064, BW03066},
     BW03070_,
     BW03074,
     BW03072,
     {BW03080_, BW03082, BW03V50_},
     kNoCode,  // bytes 63-102 not examined
     BW03090_,
     BW03100_,
     kNoCode,  // no version-12 rule on KENNZEICHEN KORREKTUR
     BW03110_,
     BW03120_,
     kBbnrPrefix106To108,  // BBNR-ZA: a pay office, with the processing date
     false,
     BW03130_,
     BW03134_,
     BW03132_,
     BW03135,
     BW03136_,
     date_plus_3_months,
     true,  // a begin after the creation month plus three stays usable
     BW03140_,
     {BW03144_, BW03142_, BW03148_, BW03102_, BW03146_},
     {BW03148_minus_, BW03142_, BW03146_minus_, BW03142_minus_, BW03144_minus_},
     BW03148_minus_,
     BW03144_minus_,
     BW03146,
     {{BW03150_, BW03160_},  // KV-BEITRAG ALLGEMEIN
      {BW03170_, BW03180_, Amount2012Rule::zeros},
      {BW03190_, BW03200_, Amount2012Rule::zeros},
      {BW03210_, BW03220_},  // PV-BEITRAG
      {BW03230_, BW03240_, Amount2012Rule::zeros},
      {BW03250_, BW03260_, Amount2012Rule::zbp, BW03260_minus_, BW03262},  // ZBP
      {BW03270_, BW03280_, Amount2012Rule::zeros},  // nine reserves at 209-305
      {BW03290_, BW03300_, Amount2012Rule::zeros},
      {BW03310_, BW03320_, Amount2012Rule::zeros},
      {BW03330_, BW03340_, Amount2012Rule::zeros},
      {BW03350_, BW03360_, Amount2012Rule::zeros},
      {BW03370_, BW03380_, Amount2012Rule::zeros},
      {BW03390_, BW03400_, Amount2012Rule::zeros},
      {BW03410_, BW03420_, Amount2012Rule::zeros},
      {BW03430_, BW03440_, Amount2012Rule::zeros},
      {BW03450_, BW03460_},  // ZWISCHENSUMME
      {BW03470_, BW03480_, Amount2012Rule::zeros},  // six reserves at 329-389
      {BW03490_, BW03500_, Amount2012Rule::zeros},
      {BW03510_, BW03520_, Amount2012Rule::zeros},
      {BW03530_, BW03540_, Amount2012Rule::zeros},
      {BW03550_, BW03560_, Amount2012Rule::zeros},
      {BW03570_, BW03580_, Amount2012Rule::zeros},
      {BW03590_, BW03600_}},  // SUMME
     BW03P02,
     BW03P03,
     // KVBEITR1SA beside KV-BEITRAG ALLGEMEIN; the reserves at 425 and 437
     {{BW03610_, BW03620_, BW03622_, BW03622_minus_, BW03624, BW03620_minus_},
      {BW03630_, BW03640_, kNoCode, kNoCode, kNoCode, kNoCode, true},
      {BW03650_, BW03660_, kNoCode, kNoCode, kNoCode, kNoCode, true}},
     BW03610_dot_,
     BW03660_,
     BW03670_,
     BW03680_,
     {BW03690_, BW03692_, BW03694_, BW03696_},
     BW03700_,
     BW03710,
     BW03710_minus_,
     BW03712_,
     BW03100_minus_,
     BW03710_minus_,
     true,  // the pay office's marks
     BW03720_,
     BW03730_,
     kNoCode,  // the increased rate is a reserve
     BW03740_,
     BW03750_,
     BW03760_,
     BW03770_,
     BW03780_,
     {BW03790_, BW03800_, Amount2012Rule::zeros},
     kNoCode,  // no flat-rate rule
     BW03810_,
     true},  // reserves at 632-641
    {check_bnz_vosz_from_2012, check_bnz_ncsz_from_2012, check_bnz_bw03_from_2012},
};

}  // namespace

TVR_DEFINE_STATEMENT_CHECKS(bnz, bw03, kProfile)

}  // namespace tvr::bnz
