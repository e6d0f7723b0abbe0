// The ELENA employer and further data blocks DBAG, DBAB, DBAS, DBZD, DBNB and
// DBHA: the length rule and KENNUNG that the MVDS chain needs; the field rules
// follow, each named below by its codes. In a cancellation after 20100913
// (DBNB: from 20100914) the blocks are tested only for length and KENNUNG.
#include "insured/elena/employer_blocks.h"

#include "core/framing.h"
#include "insured/elena/elena.h"

namespace tvr::elena {

int check_elena_dbag(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation, int version) noexcept {
  const int full = version == 1 ? kDbagV01Length : kDbagV02Length;
  if (!check_block_length(st, remaining, full, kDbagMinimum, DBAG910)) return st.count;
  if (!field_at(block, kDbagV01.kennung).equals("DBAG")) return record_error(st, DBAG001);
  // NAME1AG (4, 30): DBAG010
  // AGLDKZ (94, 3): DBAG012
  // AGPLZ (97, 10): DBAG020, DBAG024, DBAG026
  // AGORT (107, 34): DBAG118-DBAG144
  // AGSTR (141, 33): DBAG150-DBAG168
  // AGHAUSNR (174, 9): DBAG170-DBAG176
  // AGADRZU (183, 40): DBAG180-DBAG188
  // AGAP (223, 60): DBAG190
  // AGTEL (283, 25): DBAG195
  // AGEMAIL (308, 40 in version 01, 70 in version 02): DBAG205, DBAG210
  return st.count;
}

int check_elena_dbab(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbabLength, kDbabMinimum, DBAB910)) return st.count;
  if (!field_at(block, kDbab.kennung).equals("DBAB")) return record_error(st, DBAB001);
  // BORTLDKZ (4, 3): DBAB012, DBAB013
  // BPLZ (7, 10): DBAB018-DBAB026
  // BORT (17, 34): DBAB120-DBAB144
  return st.count;
}

int check_elena_dbas(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbasLength, kDbasLength, DBAS910)) return st.count;
  if (!field_at(block, kDbas.kennung).equals("DBAS")) return record_error(st, DBAS001);
  // MMARTAS (4, 1): DBAS010
  // ASBEG (5, 8): DBAS020, DBAS030
  // ASVOREND (13, 8): DBAS040-DBAS070
  // TATASEND (21, 8): DBAS090-DBAS110
  return st.count;
}

int check_elena_dbzd(CheckState& st, const char* block, int remaining, [[maybe_unused]] int sender_kind, int,
                     [[maybe_unused]] int date, [[maybe_unused]] bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbzdLength, kDbzdLength, DBZD910)) return st.count;
  if (!field_at(block, kDbzd.kennung).equals("DBZD")) return record_error(st, DBZDz01);
  // SenderKind: DBZD004
  // FIBR (4, 10): DBZD040
  // VPAULSB, PAULSB (14, 11): DBZD089, DBZD090; VPAULGER, PAULGER (25, 11): DBZD099, DBZD100
  // VPAULSO, PAULSO (36, 11): DBZD109, DBZD110
  // AGFREIWKV, AGFREIWPV, BYFREIWKVLFE, BYFREIWPVLFE, PBRVBERVERS (47, 50): DBZD120-DBZD160
  // VLSTPAU, LSTPAU (97, 11): DBZD169, DBZD170; VSOLIPAU, SOLIPAU (108, 11): DBZD179, DBZD180
  // VKISTPAU, KISTPAU (119, 11): DBZD189, DBZD190
  // AZAEGR (130, 1): DBZD202
  // AZVG (131, 4): DBZD210, DBZD212
  return st.count;
}

int check_elena_dbnb(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbnbLength, kDbnbMinimum, DBNB910)) return st.count;
  if (!field_at(block, kDbnb.kennung).equals("DBNB")) return record_error(st, DBNB001);
  // STU1KW to STU6KW (4, 24): DBNB010, DBNB020, DBNB030, DBNB040, DBNB050, DBNB060
  return st.count;
}

int check_elena_dbha(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbhaLength, kDbhaLength, DBHA910)) return st.count;
  if (!field_at(block, kDbha.kennung).equals("DBHA")) return record_error(st, DBHA001);
  // URLTAGE (4, 3): DBHA010, DBHA012
  // TATSURLTAGE (7, 3): DBHA020
  // URLEG (10, 10): DBHA030
  // URLEGGEZ (20, 1): DBHA042, DBHA044
  return st.count;
}

}  // namespace tvr::elena
