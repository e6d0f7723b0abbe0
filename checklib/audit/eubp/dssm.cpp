// DSSM: the pension insurance's short record with a number, a key and a
// text; no data blocks; the end mark "E" then blanks. VERNR 02 holds eight
// more bytes before the key. A record shorter than its version's length
// (down to the minimum 69) reads its missing fields as blanks.
#include "audit/eubp/eubp.h"
#include "audit/eubp/record_head.h"

namespace tvr::eubp {
namespace {

struct Dssm02Layout : RecordHeadLayout {
  Field nummer{63, 6};
  Field free_02{69, 8};
  Field free{77, 20};
  Field key{97, 3};
  Field text{100, 150};
};
inline constexpr Dssm02Layout kDssm02{};
static_assert(fields_chain(kDssm02, 250));

struct Dssm01Layout : RecordHeadLayout {
  Field nummer{63, 6};
  Field free{69, 20};
  Field key{89, 3};
  Field text{92, 150};
};
inline constexpr Dssm01Layout kDssm01{};
static_assert(fields_chain(kDssm01, 242));

// A version's fields as the check reads them, and its length.
struct DssmVersion {
  Field nummer, key, text;
  int length;
};
inline constexpr DssmVersion kDssmV01{kDssm01.nummer, kDssm01.key, kDssm01.text, 242};
inline constexpr DssmVersion kDssmV02{kDssm02.nummer, kDssm02.key, kDssm02.text, 250};

}  // namespace

int check_eubp_dssm(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDssmHead, sender_kind, summary, date, &head)) return st.count;
  const DssmVersion& v = head.version == 1 ? kDssmV01 : kDssmV02;
  // The record's fields and its end mark.
  arg.write_length(v.length + 1);
  const PaddedView<250> rec(arg.data, arg.given);
  if (!rec.field(v.nummer).numeric()) TVR_RECORD(st, DSSM080);
  if (rec.field(v.key).blank()) TVR_RECORD(st, DSSM100);
  if (rec.field(v.text).blank()) TVR_RECORD(st, DSSM110);
  ChainCursor chain(arg.data, arg.given, v.length);
  return check_eubp_end(st, arg, chain, kDssmHead, head);
}

}  // namespace tvr::eubp
