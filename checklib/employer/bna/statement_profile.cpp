// BNA's profile of the contribution-statement kit: its codes, its markers
// BWNAC (48) and, in the 2012 header, KVTAG (59), the date 0 that its
// establishment-number tests take, and its values of KENNZ-FEHLRUECK. The
// checks of the four exports are the kit's with this profile.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "employer/bna/bna.h"

namespace tvr::bna {
namespace {

constexpr StatementProfile kProfile{
    "BWNAC",
    kBwnac,
    "KVTAG",
    kKvtag,
    false,  // check_betriebsnummer with date 0
    kBbnrAnyPrefix,  // AGNR
    "BW02",
    // VOSZ, both forms
    {{VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
     VOSZv20,
     VOSZv30,
     VOSZv35,
     VOSZv30,  // a KVTAG file's receiver in test mode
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
     DSKOe40,
     DSKO070,
     DSKO072,
     DSKOv50,
     DSKOv80,
     DSKO620,
     // KENNZ-FEHLRUECK: "J" and "P" always, "K" from 2012, "N" until 2012.
     {{'J'}, {'P'}, {'K', kJan2012, 99999999, DSKO630, kNoCode}, {'N', 0, kDec2012End, kNoCode, DSKO630_}},
     DSKO630,
     DSKO630},
    {DBFE001, DBFE910},
    // BW02, old form
    {BW02010,
     BW02v01,
     BW02020,
     BW02030,
     BW02040,
     BW02050,
     BW02060,
     BW02070,  // KENNZWERTGUTH: "0" only ("1" is refused as well)
     BW02080,
     BW02090,
     BW02092,
     BW02096,
     BW02100,
     BW02102,
     BW02106,
     BW02065,
     BW02104,
     {{BW02110, BW02120},
      {BW02130, BW02140},
      {BW02150, BW02160},
      {BW02170, BW02180},
      {BW02190, BW02200},
      {BW02210, BW02220, AmountRule::zeros},  // BEITRRVANG
      {BW02230, BW02240},
      {BW02250, BW02260},
      {BW02270, BW02280},
      {BW02290, BW02300},
      {BW02310, BW02320},
      {BW02330, BW02340},
      {BW02350, BW02360},
      {BW02370, BW02380},
      {BW02390, BW02400, AmountRule::zeros},  // BEITRRVANGPSCHL
      {BW02410, BW02420},
      {BW02430, BW02440},
      {BW02450, BW02460},
      {BW02470, BW02480},
      {BW02490, BW02500, AmountRule::zeros},  // BETRAG1
      {BW02510, BW02520},
      {BW02530, BW02540},
      {BW02550, BW02560}},
     BW02145,
     BW02570,
     BW02580,
     BW02590,
     BW02600,
     BW02610,
     BW02620,
     BW02625,
     BW02630,
     BW02640,
     BW02650,
     BW02660,
     BW02665,
     BW02094,
     BW02670,
     BW02680,
     BW02685,
     BW02690,
     {BW02700, BW02710},
     BW02720},
    // BW02, 2012 form
    {BW02010_,
     BW02v01,
     BW02v20,
     BW02032,
     BW02034,
     BW02v30,
     BW02040,
     BW02050_,
     // VERSIONS-NR 09, 10, 11 and 12 outside their windows (before, after) ...
     {{BW02052_minus_, BW02052_minus_}, {BW02052, BW02052_}, {BW02052_, BW02052_dot_}, {BW02052_dot_, BW02052_dot_}},
     // ... and any other value, by the processing date
     {BW02052, BW02052_minus_, BW02052_, BW02052_dot_},
     {BW02060_, BW02062, BW02064, BW02066},
     BW02070_,
     BW02074,
     BW02072,
     {BW02080_, BW02082, BW02v50_},
     BW02086,
     BW02090_,
     BW02100_,
     BW02100_dot_,
     BW02110_,
     BW02120_,
     kBbnrAnyPrefix,
     true,  // BBNR-AG: no pay office's prefix 106-108
     BW02130_,
     BW02134_,
     BW02132_,
     BW02135,
     BW02136_,
     date_plus_1_month,
     false,  // before 20140101 a begin after the creation month plus one is unusable
     BW02140_,
     {BW02144_, BW02142_, BW02148_, BW02102_, BW02146_},
     {BW02148_minus_, BW02148_minus_, BW02146_minus_, BW02102_, BW02144_minus_},
     BW02148_minus_,
     BW02144_minus_,
     BW02146,
     {{BW02150_, BW02160_},
      {BW02170_, BW02180_, Amount2012Rule::increased, BW02182_},
      {BW02190_, BW02200_},
      {BW02210_, BW02220_},
      {BW02230_, BW02240_},
      {BW02250_, BW02260_, Amount2012Rule::zbp, BW02260_minus_, BW02262},
      {BW02270_, BW02280_},
      {BW02290_, BW02300_},
      {BW02310_, BW02320_},
      {BW02330_, BW02340_},
      {BW02350_, BW02360_},
      {BW02370_, BW02380_},
      {BW02390_, BW02400_, Amount2012Rule::flat_rate, BW02402_minus_, BW02402_},
      {BW02410_, BW02420_, Amount2012Rule::flat_rate, BW02422_minus_, BW02422_},
      {BW02430_, BW02440_, Amount2012Rule::zeros},  // the reserve at 305
      {BW02450_, BW02460_},                         // ZWISCHENSUMME
      {BW02470_, BW02480_},
      {BW02490_, BW02500_},
      {BW02510_, BW02520_},
      {BW02530_, BW02540_, Amount2012Rule::zbp, BW02540_minus_, BW02542},  // ZBF
      {BW02550_, BW02560_},
      {BW02570_, BW02580_},
      {BW02590_, BW02600_}},  // SUMME
     BW02P02,
     BW02P03,
     {{BW02610_, BW02620_, BW02622_, BW02622_minus_, BW02624, BW02620_minus_},
      {BW02630_, BW02640_, BW02642_, BW02642_minus_, BW02644, BW02640_minus_},
      {BW02650_, BW02660_, BW02662_, BW02662_minus_, BW02664, BW02660_minus_}},
     BW02610_dot_,
     BW02660_minus_,
     BW02670_,
     BW02680_,
     {BW02690_, BW02692_, BW02694_, BW02696_},
     BW02700_,
     BW02710_,
     BW02710_minus_,
     BW02712_,
     BW02100_minus_,
     BW02710_minus_,
     false,  // the employer's marks
     BW02720_,
     BW02730_,
     BW02732_,
     BW02740_,
     BW02750_,
     BW02760_,
     BW02770_,
     BW02780_,
     {BW02790_, BW02800_},
     BW02802_,
     kNoCode,  // bytes 658-677 not examined
     false},   // the employer's rates and marks
    {check_bna_vosz_from_2012, check_bna_ncsz_from_2012, check_bna_bw02_from_2012},
};

}  // namespace

TVR_DEFINE_STATEMENT_CHECKS(bna, bw02, kProfile)

}  // namespace tvr::bna
