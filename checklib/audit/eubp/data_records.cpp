// The euBP data records as far as they are built here: the minimum length
// and the head (record_head.h); DSEK, DSKB, DSLA, DSGM, DSSM and DSUM stand in
// files of their own. The rules of each record's body, its blocks
// and then its end (check_eubp_end) are not built yet; each stands as a line
// naming its codes.
#include "audit/eubp/eubp.h"
#include "audit/eubp/record_head.h"

namespace tvr::eubp {
namespace {

// The minimum length and the head of a record on its row.
int check_head_only(CheckState& st, const char* record, int* length, const HeadRow& row, int sender_kind,
                    const char* summary, const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  // The length argument is written once the record's groups are walked.
  const RecordArg arg(record, length);
  EubpHead head;
  check_eubp_head(st, arg, row, sender_kind, summary, date, &head);
  return st.count;
}

}  // namespace

int check_eubp_dsag(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  // DSAG090 to DSAG280: the dated groups and their DBS1 blocks.
  // DBS1001 to DBS1030: the DBS1 block.
  // DSAG910 DSAG850: the DBFE blocks and the end mark (check_eubp_end).
  return check_head_only(st, record, length, kDsagHead, sender_kind, summary, timestamp);
}

int check_eubp_dsan(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  // DSAN090 to DSAN840: the person groups and their DBKN and DBS3 blocks.
  // DBKN001 to DBKN030: the DBKN block.
  // DBS3001 to DBS3070: the DBS3 block.
  // DSAN910 DSAN850: the DBFE blocks and the end mark (check_eubp_end).
  return check_head_only(st, record, length, kDsanHead, sender_kind, summary, timestamp);
}

int check_eubp_dsbn(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  // DSBN090 to DSBN610: the statement groups and their DBSC, DBRB and DBS2 blocks.
  // DBSC001 to DBSC910: the DBSC block.
  // DBRB001 to DBRB910: the DBRB block.
  // DBS2001 to DBS2910: the DBS2 block.
  // DSBN910 DSBN850: the DBFE blocks and the end mark (check_eubp_end).
  return check_head_only(st, record, length, kDsbnHead, sender_kind, summary, timestamp);
}

// The records the procedure does not take: one code for any input.
int check_eubp_dskk(CheckState& st, const char*, int*, int, const char*, const char*) noexcept {
  return record_error(st, DSKKZ99);
}
int check_eubp_dssl(CheckState& st, const char*, int*, int, const char*, const char*) noexcept {
  return record_error(st, DSSLZ99);
}

}  // namespace tvr::eubp
