// The ALG termination blocks DBKE (behind a DSAB) and DBKU (behind a DSEU):
// their length by the processing date and version, and their identifier.
// The field rules and the tests against the collected lists are to follow;
// their codes stand below.
#include "core/framing.h"
#include "employer/alg/alg.h"
#include "employer/alg/pay_blocks.h"

namespace tvr::alg {

int check_alg_dbke(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  if (!check_block_length(st, remaining, from_2015 ? kDbkeV02Length : kDbkeV01Length,
                          from_2015 ? kDbkeV02Length : kDbkeV01Minimum, DBKE910))
    return st.count;
  if (!field_at(block, Field{0, 4}).equals("DBKE")) return record_error(st, DBKE001);
  // AVEND DBKE022, DBKE023; BVEND DBKE025; AVBFR DBKE010; AVBFSCHR DBKE011, DBKE012.
  // AVBFURSP DBKE042; AVBFABSCHL DBKE052; VLBAV DBKE054, DBKE056; AVBFABVL DBKE062, DBKE065.
  // AVBFRL DBKE070, DBKE075; AVKUEAM DBKE078, DBKE080, DBKE082; AVUWFWZ DBKE085.
  // AVUWFWZBEG DBKE021, DBKE086, DBKE087; AVLETZTRL DBKE092, DBKE094, DBKE096.
  // AVKUEDU DBKE102, DBKE104; AVKUESCH DBKE110, DBKE112; AVKUEBETR DBKE120, DBKE122.
  // AVKUESCHUKL DBKE130, DBKE132; AVKUEZUST DBKE140, DBKE142; AVKUEAL DBKE150, DBKE152.
  // AVKUEALAM DBKE160, DBKE162; AVAMDAT DBKE172, DBKE174; AVKUEZVB DBKE190, DBKE192.
  // SAW DBKE200, DBKE202; SAWPRSC DBKE210, DBKE212, DBKE214; AGKUEAM DBKE220, DBKE222.
  // AGKUEZU DBKE230, DBKE235; KF DBKE240; KFZE DBKE250, DBKE252; KFBZ DBKE262, DBKE264.
  // KA DBKE270, DBKE272; KAU DBKE242, DBKE280, DBKE281; KAUAUG DBKE244, DBKE282, DBKE284.
  // OKGL DBKE290, DBKE291; OKGLFG DBKE292, DBKE293; AVENLZ DBKE302; AVENLZG DBKE304, DBKE305.
  // ABF DBKE306; ABFHOE DBKE307, DBKE309, DBKE311; BETZU DBKE308, DBKE313; BVEGEN DBKE310.
  // BVEGENB DBKE314, DBKE315, DBKE317; AVENUAG DBKE320; BVENUR DBKE321, DBKE323, DBKE324.
  // AVENVL DBKE330; AVENVGB DBKE334; AVENVG DBKE340, DBKE341; ABFMONAT DBKE350.
  // ABFGEZ DBKE352, DBKE354, DBKE355; BFHG DBKE357, DBKE359.
  // Against the collected lists: DBEN616, DBEN625 per pay month; DBFZ120 once.
  return st.count;
}

int check_alg_dbku(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const int full = before(c.date, kJan2015) ? kDbkuV01Length : (c.version == 3 ? kDbkuV03Length : kDbkuV02Length);
  if (!check_block_length(st, remaining, full, full, DBKU910)) return st.count;
  if (!field_at(block, Field{0, 4}).equals("DBKU")) return record_error(st, DBKU001);
  // AVEND DBKU022, DBKU023; BVEND DBKU025; AVBFR DBKU010; AVBFURSP DBKU012, DBKU013.
  // AVUWFWZ DBKU085; AVUWFWZBEG DBKU021, DBKU086, DBKU087; AVKUEAM DBKU090, DBKU094.
  // AVKUEDU DBKU102, DBKU103, DBKU104; AVKUEBETR DBKU120, DBKU122; AVKUESCHUKL DBKU130, DBKU132.
  // AVKUEAL DBKU150, DBKU152; AVENLZ DBKU302; AVENLZG DBKU304, DBKU305; ABF DBKU306.
  // ABFHOE DBKU308, DBKU309, DBKU311; BETZU DBKU303, DBKU307; BVEGEN DBKU310.
  // BVEGENB DBKU314, DBKU315, DBKU316, DBKU317; AVENUAG DBKU320; URLTAGEAV DBKU325.
  // AVVERZ DBKU331, DBKU332; AVENUR DBKU334, DBKU336, DBKU338; UAGHOE DBKU340, DBKU342.
  // KF DBKU350, DBKU351; KFZE DBKU352, DBKU354; KFBZ DBKU356, DBKU358.
  // Against the collected lists: DBFZ120 once; DBEE616, DBEE625 per pay month.
  return st.count;
}

}  // namespace tvr::alg
