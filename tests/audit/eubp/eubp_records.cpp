// The euBP record builders of the suites, the benchmark and the fuzz seeds
// (declared and described in eubp_records.h), compiled once into the record
// kit.
#include "audit/eubp/eubp_records.h"

namespace tvr::testkit {
namespace {

const char* sender_of(EubpSide side) { return side == EubpSide::employer ? kEubpEmployer : kEubpPension; }
const char* receiver_of(EubpSide side) { return side == EubpSide::employer ? kEubpPension : kEubpEmployer; }
const char* created(bool new_version) { return new_version ? "20160710" : "20151210"; }

}  // namespace

Rec eubp_vosz(EubpSide side, bool new_version) {
  const bool employer = side == EubpSide::employer;
  return Rec(153)
      .put(0, "VOSZ").put(4, employer ? "AGBPL" : "RVBPL").put(9, sender_of(side)).put(24, receiver_of(side))
      .put(39, created(new_version)).put(47, "000001").put(103, new_version ? "04" : "03").put(108, "JN")
      .put(110, "12345671").put(125, employer ? "3.0.0" : "1.0.0");
}

Rec eubp_dsko(EubpSide side, bool new_version) {
  return Rec(415)
      .put(0, "DSKO").put(4, "EUBP ").put(9, sender_of(side)).put(24, receiver_of(side))
      .put(39, new_version ? "03" : "02").put(41, created(new_version)).put(49, "080000000000").put(61, "00")
      .put(63, "12345671").put(93, "Muster Lohn GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Beispiel").put(300, "030 123456").put(340, "lohn@muster-lohn.de").put(410, "JK");
}

Rec eubp_dsko_nine_errors() {
  return eubp_dsko()
      .put(4, "EUBPX").put(24, "12345671").put(49, "250000").put(62, "1").put(63, "12345678")
      .put(93, std::string(30, ' ')).put(269, "F").put(340, "lohn muster-lohn.de").put(410, "N");
}

Rec eubp_ncsz(EubpSide side, bool new_version, const char* count) {
  return Rec(63)
      .put(0, "NCSZ").put(4, side == EubpSide::employer ? "AGBPL" : "RVBPL").put(9, sender_of(side))
      .put(24, receiver_of(side)).put(39, created(new_version)).put(47, "000001").put(53, count).put(61, "01");
}

Rec eubp_data_head(const char* id, int length, EubpSide side, const char* version) {
  Rec rec = Rec(length).put(0, id).put(4, "EUBP ").put(9, sender_of(side)).put(24, receiver_of(side))
                .put(39, version).put(41, "20160710").put(49, "080000000000").put(61, "00");
  if (side == EubpSide::employer) rec.put(63, "Mandant 1");
  return rec;
}

}  // namespace tvr::testkit
