// DSAS, the employer's request for the master data that the accident insurer
// holds on one member for one reporting year, and DSSD, the data centre's
// answer, of which only the identifier and the length are examined.
#include "audit/dguv/reports.h"

namespace tvr::dguv {
namespace {

constexpr ReportProfile kDsasProfile{
    kDsasLength, kDsas.member.offset,
    "DSAS", "UVSDD", DSAS001, DSAS005, DSAS010, DSAS020,
    DSAS030, DSASP31, DSAS034, DSAS036,
    {DSAS050, DSAS051, DSAS052, DSAS053},
    DSAS060, DSAS065, DSAS070, DSAS071, DSAS072,
    DSAS101, DSAS102, DSAS110, DSAS111, DSAS120, DSAS121,
    DSAS130, DSAS140,
    DSAS201,
    DSAS210, DSAS211, DSAS212,
    DSAS220, DSAS221, DSAS245,
    DSAS230, DSAS231, DSAS232,
    DSAS240, DSAS241, DSAS242, DSAS243,
    DSAS249,
    DSAS910,
    true,  // the list test of BBNRUV follows MELDEJAHR, for cancellations too
    true,  // BBNR-LB, BBNR-ABRECHNUNGSSTELLE: the tail a test of its own
};

}  // namespace

int check_dguv_dsas(CheckState& st, const char* record, int* length, int, const char*,
                    const char* timestamp) noexcept {
  RecordArg arg(record, length);
  DguvContext c;
  if (!check_report_front(st, arg, timestamp, kDsasProfile, c)) return st.count;
  if (!field_at(arg.data, kDsas.abfragegrund).equals("UV10")) TVR_RECORD(st, DSAS250);
  ChainCursor chain(arg.data, arg.given, kDsasLength);
  return check_report_blocks<DSAS910>(st, arg, chain, c);
}

// The length argument reads 570 after every call; the entries that bytes
// 568-569 count (none when they are no digits) may stand behind the fixed
// part, a shorter record being accepted; bytes beyond them only blank and
// with RecordFlags 2.
int check_dguv_dssd(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDssdLength, kDssdLength, false, DSSD910, NegativeLength::writes_full_length))
    return st.count;
  if (!field_at(arg.data, kDssdKennung).equals("DSSD")) TVR_RECORD(st, DSSD001);
  const int entries = field_at(arg.data, kDssdEntryCount).digits();
  check_surplus(st, arg, kDssdLength + kDssdEntryLength * (entries < 0 ? 0 : entries), DSSD910);
  return st.count;
}

}  // namespace tvr::dguv
