// DSVZ, the ZAV data record: a paying agent of pensions reports a pension
// recipient to the recipient's health insurer, or the insurer answers. The
// fixed part is 190 bytes (version 01) or 237 bytes (versions 02 and 03); the
// blocks DBZK, DBNA, DBGA, DBKZ, DBAN and DBPS (version 01) or DBBF (version
// 02) follow as its markers announce them, then the DBFE blocks.
//
// The fixed part is checked top to bottom; the combination of GD and the
// markers (DSVZ248, once per record) is judged by one table of rules per
// period of processing dates: before the blocks up to 20120630, after the
// DBZK (with its cancellation mark) from 20120701.
#include "core/betriebsnummer.h"
#include "core/charset.h"
#include "core/framing.h"
#include "core/inventory_block.h"
#include "core/person_blocks.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "core/vsnr_codes.h"
#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

// ---- layouts ------------------------------------------------------------------------

// The fields of every version, bytes 0-166.
struct DsvzHeadLayout {
  Field kennung{0, 4};       // "DSVZ"
  Field verfahren{4, 5};     // "ZAHLS"
  Field absn{9, 15};         // 8 characters and 7 blanks
  Field epnr{24, 15};        // 8 characters and 7 blanks
  Field vernr{39, 2};        // 01, 02 or 03
  Field ed{41, 20};          // creation date, time and six further digits
  Field fekz{61, 1};
  Field fean{62, 1};
  Field kvnr{63, 14};
  Field bbnrvu{77, 15};      // the paying agent: 8 digits and 7 blanks
  Field azvu{92, 20};        // the paying agent's file reference
  Field bbnrkk{112, 15};     // the health insurer: 8 digits and 7 blanks
  Field unexamined_127{127, 20};
  Field bbnras{147, 15};     // a further establishment, or blank
  Field unexamined_162{162, 3};
  Field gd{165, 2};          // reason of the report
};

// Version 01, 190 bytes.
struct DsvzV01Layout : DsvzHeadLayout {
  Field unexamined_167{167, 3};
  Field mmzk{170, 1};
  Field mmna{171, 1};
  Field mmga{172, 1};
  Field mmkz{173, 1};
  Field mman{174, 1};
  Field mmps{175, 1};  // from the processing date 20120101
  Field vsnr{176, 12};  // from the processing date 20120101
  Field unexamined_188{188, 2};
};
inline constexpr DsvzV01Layout kDsvzV01{};
inline constexpr int kDsvzV01Length = 190;
static_assert(fields_chain(kDsvzV01, kDsvzV01Length));

// Versions 02 and 03, 237 bytes.
struct DsvzV02Layout : DsvzHeadLayout {
  Field produkt_identifier{167, 7};
  Field modifikations_identifier{174, 8};
  Field datensatz_id{182, 32};
  Field unexamined_214{214, 3};
  Field mmzk{217, 1};
  Field mmna{218, 1};
  Field mmga{219, 1};
  Field mmkz{220, 1};
  Field mman{221, 1};
  Field mmbf{222, 1};  // version 02: DBBF; version 03: not examined
  Field vsnr{223, 12};
  Field unexamined_235{235, 2};
};
inline constexpr DsvzV02Layout kDsvzV02{};
inline constexpr int kDsvzV02Length = 237;
static_assert(fields_chain(kDsvzV02, kDsvzV02Length));

inline constexpr DsvzHeadLayout kDsvzHead{};
// With RecordFlags 1, before 20180101.
inline constexpr int kDsvzShortMinimum = 175;
// The KVNR test of a blank KVNR reads this byte (MMGA of version 01).
inline constexpr int kKvnrBlankMarkerByte = 172;

// The markers, in the order of the chain's blocks; the last is MMPS in
// version 01 and the DBBF marker in version 02.
enum Marker : int { kZk, kNa, kGa, kKz, kAn, kLast, kMarkers };

// The fields that stand at other offsets in the two layouts.
struct VersionFields {
  Field markers[kMarkers];
  Field vsnr;
};
inline constexpr VersionFields kV01Fields{
    {kDsvzV01.mmzk, kDsvzV01.mmna, kDsvzV01.mmga, kDsvzV01.mmkz, kDsvzV01.mman, kDsvzV01.mmps}, kDsvzV01.vsnr};
inline constexpr VersionFields kV02Fields{
    {kDsvzV02.mmzk, kDsvzV02.mmna, kDsvzV02.mmga, kDsvzV02.mmkz, kDsvzV02.mman, kDsvzV02.mmbf}, kDsvzV02.vsnr};

// The establishment numbers that stand for themselves from 20150401 (the
// prefixes 106 to 108).
constexpr bool paying_agent_range(int number) noexcept { return in(number, 10600000, 10899999); }
// A number written with "A" (parse_sender_number reads it as 100 and its digits).
inline constexpr int kANumberValue = 1000000000;

constexpr bool agent_side(int kind) noexcept { return kind == kWltkv || kind == kAgdaz; }
constexpr bool insurer_side(int kind) noexcept { return kind == kKvtwl || kind == kKvdaz; }

// ---- what the check carries -------------------------------------------------------

struct DsvzContext {
  int date = 0;
  int time = 0;
  int sender_kind = 0;
  const char* summary = nullptr;
  int version = 1;
  int absn = 0;      // ABSN's value, 0 when unreadable
  int epnr = -1;     // EPNR's value, -1 when unreadable or refused as a number of the wrong side
  int bbnrkk = -1;   // BBNRKK's digits, -1 when not 8 digits
  int created = -1;  // ED's date, -1 when none
  int fekz = 0;
  int fean = 0;
  int gd = 0;
  int kvnr_state = kKvnrNotExamined;
  int vsnr_state = kVsnrNotExamined;
  const char* azvu = nullptr;
  bool yes[kMarkers] = {};  // the marker counts as "J"
  // The step-13 findings of versions 02 and 03, recorded when the report
  // proves not to be a cancellation.
  bool blank_produkt = false;
  bool blank_modifikation = false;
  bool bad_datensatz_id = false;
  int cancellation = kNoCancellationMark;
  int dbbf_count = 0;
  bool combination_recorded = false;
};

// ---- the combination rules ------------------------------------------------------------

enum class Senders : unsigned char { all, agents, insurers };

// One rule: for the senders and the case it names, the markers must read
// `markers` ('J', 'N', '-' for either, in the order of Marker), or
// `or_markers` where a second set is accepted.
struct CombinationRule {
  Senders senders;
  bool (*applies)(const DsvzContext& c) noexcept;  // null: always
  const char* markers;
  const char* or_markers = nullptr;
};

bool kvnr_blank(const DsvzContext& c) noexcept { return c.kvnr_state == kKvnrBlank; }
bool kvnr_zeros(const DsvzContext& c) noexcept { return c.kvnr_state == kKvnrZeros; }
bool kvnr_not_zeros(const DsvzContext& c) noexcept { return c.kvnr_state != kKvnrZeros; }
bool gd_2(const DsvzContext& c) noexcept { return c.gd == 2; }
bool gd_not_3(const DsvzContext& c) noexcept { return c.gd != 3; }
bool cancellation(const DsvzContext& c) noexcept { return c.cancellation == 1; }
bool vsnr_given_or_blank(const DsvzContext& c) noexcept {
  return c.cancellation != 1 && (c.vsnr_state == kVsnrGiven || c.vsnr_state == kVsnrBlank);
}
bool vsnr_zeros(const DsvzContext& c) noexcept { return c.cancellation != 1 && c.vsnr_state == kVsnrZeros; }
bool gd_2_no_cancellation(const DsvzContext& c) noexcept { return c.cancellation != 1 && c.gd == 2; }
bool gd_3_no_cancellation(const DsvzContext& c) noexcept { return c.cancellation != 1 && c.gd == 3; }

// From 20100701 to 20111231.
inline constexpr CombinationRule kRules2010[] = {
    {Senders::all, nullptr, "-J----"},
    {Senders::agents, nullptr, "J--N--"},
    {Senders::agents, kvnr_blank, "--J---"},
    {Senders::insurers, nullptr, "N-NJN-"},
};
// From 20120101 to 20120630; with KVNR "00000000000000" the agents may also
// announce no DBGA and no DBAN.
inline constexpr CombinationRule kRules2012[] = {
    {Senders::agents, kvnr_not_zeros, "JJJNJN"},
    {Senders::agents, kvnr_zeros, "JJJNJN", "JJNNNN"},
    {Senders::insurers, nullptr, "NJN-N-"},
    {Senders::insurers, gd_2, "---J--"},
    {Senders::insurers, gd_not_3, "-----N"},
};
// From 20120701, after the DBZK: version 01 ...
inline constexpr CombinationRule kRulesV01[] = {
    {Senders::agents, cancellation, "JJ-N-N"},
    {Senders::agents, vsnr_given_or_blank, "JJJNJN"},
    {Senders::agents, vsnr_zeros, "JJ-N-N"},
    {Senders::insurers, gd_2_no_cancellation, "NJNJNN"},
    {Senders::insurers, gd_3_no_cancellation, "NJN-NJ"},
};
// ... and versions 02 and 03.
inline constexpr CombinationRule kRulesV02[] = {
    {Senders::agents, cancellation, "JJ-N-N"},
    {Senders::agents, vsnr_given_or_blank, "JJJNJN"},
    {Senders::agents, vsnr_zeros, "JJ-N-N"},
    {Senders::insurers, gd_2_no_cancellation, "NJNJN-"},
};

bool markers_read(const DsvzContext& c, const char* markers) noexcept {
  for (int i = 0; i < kMarkers; ++i)
    if (markers[i] != '-' && (markers[i] == 'J') != c.yes[i]) return false;
  return true;
}

bool senders_match(Senders senders, int kind) noexcept {
  switch (senders) {
    case Senders::all: return true;
    case Senders::agents: return agent_side(kind);
    case Senders::insurers: return insurer_side(kind);
  }
  return false;
}

// The first broken rule of the table records DSVZ248, at most once per record.
template <std::size_t N>
int apply_rules(CheckState& st, DsvzContext& c, const CombinationRule (&rules)[N]) noexcept {
  if (c.combination_recorded) return st.count;
  for (const CombinationRule& rule : rules) {
    if (!senders_match(rule.senders, c.sender_kind) || (rule.applies && !rule.applies(c))) continue;
    if (markers_read(c, rule.markers) || (rule.or_markers && markers_read(c, rule.or_markers))) continue;
    c.combination_recorded = true;
    TVR_RECORD(st, DSVZ248);
    break;
  }
  return st.count;
}

// The rules of the processing dates up to 20120630, before the blocks.
int apply_early_rules(CheckState& st, DsvzContext& c) noexcept {
  if (before(c.date, kJul2010) || from(c.date, kJul2012)) return st.count;
  if (before(c.date, kJan2012)) return apply_rules(st, c, kRules2010);
  return apply_rules(st, c, kRules2012);
}

// The rules from 20120701, after the DBZK or at its place.
int apply_late_rules(CheckState& st, DsvzContext& c) noexcept {
  if (before(c.date, kJul2012)) return st.count;
  return c.version == 1 ? apply_rules(st, c, kRulesV01) : apply_rules(st, c, kRulesV02);
}

// ---- the rules after the DBZK and the DBKZ -----------------------------------------------

// The step-13 findings of versions 02 and 03.
int record_findings(CheckState& st, const DsvzContext& c) noexcept {
  if (c.blank_produkt) TVR_RECORD(st, DSVZ250);
  if (c.blank_modifikation) TVR_RECORD(st, DSVZ252);
  if (c.bad_datensatz_id) TVR_RECORD(st, DSVZ254);
  return st.count;
}

// A marker against GD: "J" with GD 2 or 3, or "N" with GD 1 and a VSNR given
// or blank, records `code`.
int check_marker_against_gd(CheckState& st, const DsvzContext& c, Marker m, int code) noexcept {
  const bool yes = c.yes[m];
  if ((yes && (c.gd == 2 || c.gd == 3)) ||
      (!yes && c.gd == 1 && (c.vsnr_state == kVsnrGiven || c.vsnr_state == kVsnrBlank)))
    TVR_RECORD(st, code);
  return st.count;
}

int after_dbzk(CheckState& st, DsvzContext& c) noexcept {
  if (from(c.date, kJan2012) && c.sender_kind == kAgdaz && c.cancellation == 0 && c.summary && c.absn != 0) {
    const int vosz_sender = parse_sender_number(c.summary + 5, 8);
    if (vosz_sender > 0 && vosz_sender != c.absn) TVR_RECORD(st, DSVZv15);
  }
  if (before(c.date, kJul2012)) return st.count;
  if (c.cancellation == 0) {
    TVR_STOP_AT_NINE(check_marker_against_gd(st, c, kGa, DSVZ281));
    TVR_STOP_AT_NINE(check_marker_against_gd(st, c, kAn, DSVZ322));
    if (c.version >= 2) TVR_STOP_AT_NINE(record_findings(st, c));
  }
  return apply_late_rules(st, c);
}

int after_dbkz(CheckState& st, DsvzContext& c) noexcept {
  if (c.version >= 2 && c.cancellation == 0) return record_findings(st, c);
  return st.count;
}

// ---- the DataBlockChain ---------------------------------------------------------------

template <Marker M>
bool announced(const DsvzContext& c) noexcept {
  return c.yes[M];
}
bool version_01(const DsvzContext& c) noexcept { return c.version == 1; }
bool versions_02_03(const DsvzContext& c) noexcept { return c.version >= 2; }
bool has_dbps(const DsvzContext& c) noexcept { return version_01(c) && c.yes[kLast]; }
bool has_dbbf(const DsvzContext& c) noexcept { return versions_02_03(c) && c.yes[kLast]; }

int walk_dbzk(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  *len = kDbzkLength;
  return check_zav_dbzk(st, b, r, c.created, c.yes[kAn] ? 1 : 0, c.date, c.kvnr_state, &c.cancellation,
                        c.vsnr_state, c.azvu);
}
int walk_dbna(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  *len = kDbnaLength;
  return check_zav_dbna(st, b, r, c.sender_kind, c.date);
}
int walk_dbga(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  *len = kDbgaLength;
  return check_zav_dbga(st, b, r, c.date);
}
int walk_dbkz(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  *len = kDbkzLength;
  return check_zav_dbkz(st, b, r, c.bbnrkk, c.date, c.version, &c.cancellation);
}
int walk_dban(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  *len = kDbanLength;
  return check_zav_dban(st, b, r, c.date);
}
int walk_dbps(CheckState& st, const char* b, int r, DsvzContext&, int* len) noexcept {
  *len = kDbpsLength;
  return check_zav_dbps(st, b, r);
}
int walk_dbbf(CheckState& st, const char* b, int r, DsvzContext& c, int* len) noexcept {
  const int rc = check_zav_dbbf(st, b, r, &c.dbbf_count);
  *len = dbbf_length(c.dbbf_count);
  return rc;
}

// Block, announced, missing code, check, rule after the block, and the code
// of a block that stands there without its marker. Version 01 walks the DBPS
// row, versions 02 and 03 the DBBF row.
constexpr ChainStep<DsvzContext> kChain[] = {
    {"DBZK", announced<kZk>, DSVZ930, walk_dbzk, after_dbzk, DSVZ937},
    {"DBNA", announced<kNa>, DSVZ931, walk_dbna, nullptr, DSVZ938},
    {"DBGA", announced<kGa>, DSVZ932, walk_dbga, nullptr, DSVZ939},
    {"DBKZ", announced<kKz>, DSVZ934, walk_dbkz, after_dbkz, DSVZ940},
    {"DBAN", announced<kAn>, DSVZ936, walk_dban, nullptr, DSVZ941},
    {"DBPS", has_dbps, DSVZ942, walk_dbps, nullptr, DSVZ943, version_01},
    {"DBBF", has_dbbf, DSVZ942, walk_dbbf, nullptr, DSVZ943, versions_02_03},
};

// ---- the fixed part ---------------------------------------------------------------------

using DsvzView = PaddedView<kDsvzV02Length>;

// How a number of the paying agents' side (the sender of SenderKinds 5 and
// 32, the receiver of 6 and 33) is judged.
enum class AgentNumber { valid, refused_before_2015, refused, refused_a_number };

AgentNumber judge_agent_number(const NumberField& n, int date) noexcept {
  constexpr int kMode = kBbnrOrdinaryPrefix | kBbnrPrefix106To108;
  if (before(date, kApr2015))
    return check_betriebsnummer(n.value, kMode, date) == BetriebsnummerResult::valid
               ? AgentNumber::valid
               : AgentNumber::refused_before_2015;
  if (n.a_number) return check_a_number(n.value) == 0 ? AgentNumber::valid : AgentNumber::refused_a_number;
  if (paying_agent_range(n.value) || n.value >= kANumberValue) return AgentNumber::valid;
  return check_betriebsnummer(n.value, kMode, date) == BetriebsnummerResult::valid ? AgentNumber::valid
                                                                                   : AgentNumber::refused;
}

bool insurer_number_valid(const NumberField& n) noexcept {
  return check_betriebsnummer(n.value, kBbnrOrdinaryPrefix, 0) == BetriebsnummerResult::valid;
}

// The codes of ABSN and EPNR: the number refused on the side it belongs to
// (before 20150401 and on the other side: `wrong_side`), unreadable or
// refused (`faulty`), an A number with a wrong check digit (`a_number`).
struct NumberCodes {
  int faulty, a_number, wrong_side;
};

// ABSN or EPNR. `*value` receives the number's value, -1 when unreadable or
// refused with the wrong-side code. Answers the count, 9 at the ninth error.
int check_sender_or_receiver(CheckState& st, const FieldBytes& field, bool agent_number, bool insurer_number,
                             int date, const NumberCodes& codes, int* value) noexcept {
  const NumberField n = read_number_field(field, date);
  *value = n.value;
  if (!n.readable()) {
    TVR_RECORD(st, codes.faulty);
  } else if (agent_number) {
    switch (judge_agent_number(n, date)) {
      case AgentNumber::valid: break;
      case AgentNumber::refused_before_2015:
        *value = -1;
        TVR_RECORD(st, codes.wrong_side);
        break;
      case AgentNumber::refused: TVR_RECORD(st, codes.faulty); break;
      case AgentNumber::refused_a_number: TVR_RECORD(st, codes.a_number); break;
    }
  } else if (insurer_number && !insurer_number_valid(n)) {
    *value = -1;
    TVR_RECORD(st, codes.wrong_side);
  }
  if (!n.tail_blank) TVR_RECORD(st, codes.faulty);
  return st.count;
}

bool marker_value(char m) noexcept { return m == 'J' || m == 'N'; }

// Step 14: each marker "J" or "N", and the markers GD refuses.
int check_markers(CheckState& st, const DsvzView& rec, const VersionFields& vf, DsvzContext& c) noexcept {
  const int date = c.date;
  const int gd = c.gd;
  const bool v01 = c.version == 1;
  const auto mark = [&](Marker m) { return rec.field(vf.markers[m]).ch(); };

  const char zk = mark(kZk);
  if (!marker_value(zk) || (from(date, kJul2010) && ((zk == 'N' && gd == 1) || (zk == 'J' && gd == 2))) ||
      (from(date, kJan2012) && v01 && zk == 'J' && gd == 3))
    TVR_RECORD(st, DSVZ260);
  const char na = mark(kNa);
  if (!marker_value(na) || (na == 'N' && from(date, kJul2010))) TVR_RECORD(st, DSVZ270);
  if (!marker_value(mark(kGa))) TVR_RECORD(st, DSVZ280);
  const char kz = mark(kKz);
  if (!marker_value(kz) || (from(date, kJul2010) && ((kz == 'N' && gd == 2) || (kz == 'J' && gd == 1))) ||
      (from(date, kJan2012) && v01 && kz == 'J' && gd == 3))
    TVR_RECORD(st, DSVZ300);
  if (!marker_value(mark(kAn))) TVR_RECORD(st, DSVZ320);

  for (const Marker m : {kZk, kNa, kGa, kKz, kAn}) c.yes[m] = mark(m) == 'J';

  // The last marker: MMPS of version 01 from 20120101, the DBBF marker of
  // version 02; otherwise not examined (it counts as "N").
  const char last = mark(kLast);
  if (v01 && from(date, kJan2012)) {
    c.yes[kLast] = last == 'J';
    if (!marker_value(last))
      TVR_RECORD(st, DSVZ330);
    else if ((last == 'N' && gd == 3) || (last == 'J' && (gd == 1 || gd == 2)))
      TVR_RECORD(st, DSVZ331);
  } else if (c.version == 2) {
    c.yes[kLast] = last == 'J';
    if (!marker_value(last)) TVR_RECORD(st, DSVZ330);
    if (last == 'J' && c.sender_kind == kAgdaz) TVR_RECORD(st, DSVZ944);
  }
  return st.count;
}

// Step 8: the KVNR, before 20120701.
int check_kvnr_field(CheckState& st, const DsvzView& rec, DsvzContext& c) noexcept {
  if (from(c.date, kJul2012)) return st.count;
  const FieldBytes kvnr = rec.field(kDsvzHead.kvnr);
  if (kvnr.blank()) {
    c.kvnr_state = kKvnrBlank;
    if (rec.ch(kKvnrBlankMarkerByte) == 'N') TVR_RECORD(st, DSVZ090);
    return st.count;
  }
  c.kvnr_state = from(c.date, kJul2010) && kvnr.equals("00000000000000") ? kKvnrZeros : kKvnrGiven;
  for (int i = 0; i < kvnr.width; ++i) {
    const unsigned char ch = kvnr.byte(i);
    if (!char_is_letter(ch, st.charset) && !is_digit(ch) && ch != ' ') {
      TVR_RECORD(st, DSVZ080);
      return st.count;
    }
  }
  if (check_kvnr(kvnr) == 1) TVR_RECORD(st, DSVZ100);
  return st.count;
}

// Steps 9 to 11: BBNRVU, BBNRKK and BBNRAS.
int check_establishments(CheckState& st, const DsvzView& rec, DsvzContext& c) noexcept {
  const int date = c.date;
  const FieldBytes vu = rec.field(kDsvzHead.bbnrvu);
  const BetriebsnummerText vu_number = read_betriebsnummer(vu);
  const bool vu_valid = before(date, kApr2015) ? vu_number.valid(kBbnrPrefix106To108, date)
                                               : paying_agent_range(vu_number.value);
  if (!vu_valid) TVR_RECORD(st, DSVZ140);
  if (!vu.part(kNumberField.tail).blank()) TVR_RECORD(st, DSVZ140);

  const FieldBytes kk = rec.field(kDsvzHead.bbnrkk);
  const BetriebsnummerText kk_number = read_betriebsnummer(kk);
  c.bbnrkk = kk_number.value;
  if (!kk_number.valid(kBbnrOrdinaryPrefix, 0)) {
    TVR_RECORD(st, DSVZ170);
  } else if (from(date, kJan2012) && c.sender_kind == kAgdaz && c.epnr >= 0 && c.epnr != kk_number.value) {
    TVR_RECORD(st, DSVZ180);
  }
  if (!kk.part(kNumberField.tail).blank()) TVR_RECORD(st, DSVZ170);

  const FieldBytes as = rec.field(kDsvzHead.bbnras);
  if (as.blank()) return st.count;
  const BetriebsnummerText as_number = read_betriebsnummer(as);
  const bool as_valid =
      before(date, kApr2015)
          ? as_number.valid(kBbnrOrdinaryPrefix | kBbnrPrefix106To108, date)
          : paying_agent_range(as_number.value) || as_number.valid(kBbnrOrdinaryPrefix, date);
  if (!as_valid) TVR_RECORD(st, DSVZ190);
  if (!as.part(kNumberField.tail).blank()) TVR_RECORD(st, DSVZ190);
  return st.count;
}

// Step 12: GD.
int check_gd(CheckState& st, const DsvzView& rec, DsvzContext& c) noexcept {
  int gd = rec.field(kDsvzHead.gd).digits();
  if (gd < 0) {
    gd = 0;
    TVR_RECORD(st, DSVZ230);
  }
  c.gd = gd;
  if (c.sender_kind == kAgdaz && gd != 1) TVR_RECORD(st, DSVZ232);
  if (c.sender_kind == kKvdaz && !(gd == 2 || (gd == 3 && c.version == 1 && from(c.date, kJan2012))))
    TVR_RECORD(st, DSVZ235);
  return st.count;
}

// Step 15: the VSNR, from 20120101.
int check_vsnr_field(CheckState& st, const FieldBytes& vsnr, DsvzContext& c) noexcept {
  if (before(c.date, kJan2012)) return st.count;
  if (vsnr.equals("000000000000")) {
    c.vsnr_state = kVsnrZeros;
    if (before(c.date, kJul2012)) TVR_RECORD(st, DSVZ402);
  } else if (vsnr.blank()) {
    c.vsnr_state = kVsnrBlank;
  } else {
    c.vsnr_state = kVsnrGiven;
    constexpr VsnrCodes kCodes{DSVZ402, DSVZ404, DSVZ406, DSVZ408};
    return record_mapped(st, vsnr_code(check_vsnr(vsnr, kAgdaz, nullptr, 0), kCodes));
  }
  return st.count;
}

bool version_window(int version, int date) noexcept {
  switch (version) {
    case 1: return until(date, kMar2016End);
    case 2: return within(date, kJan2016, kMar2018End);
    case 3: return from(date, kJan2018);
    default: return false;
  }
}

}  // namespace

int check_zav_dsvz(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsvzContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;
  c.summary = summary;
  RecordArg arg(record, length);

  // Length: 190 or more (the bytes behind are the blocks), or with RecordFlags
  // 1 before 20180101 at least 175. 190 is written back whenever the given
  // length differs, a negative one included; the version's fixed length
  // replaces it once the version is known.
  const int minimum = before(c.date, kJan2018) ? kDsvzShortMinimum : kDsvzV01Length;
  if (!check_record_length(st, arg, kDsvzV01Length, minimum, false, DSVZ910, NegativeLength::writes_full_length))
    return st.count;
  // Every field of either layout, blank beyond the given bytes.
  const DsvzView rec(arg.data, arg.given);
  const int date = c.date;

  if (!rec.field(kDsvzHead.kennung).equals("DSVZ")) TVR_RECORD(st, DSVZv01);
  if (!is_zav_sender_kind(sender_kind)) TVR_RECORD(st, DSVZ004);
  if (!rec.field(kDsvzHead.verfahren).equals("ZAHLS")) TVR_RECORD(st, DSVZv05);

  int absn = -1;
  TVR_STOP_AT_NINE(check_sender_or_receiver(st, rec.field(kDsvzHead.absn), agent_side(sender_kind),
                                            insurer_side(sender_kind), date, {DSVZ020, DSVZ022, DSVZv10}, &absn));
  c.absn = absn > 0 ? absn : 0;
  TVR_STOP_AT_NINE(check_sender_or_receiver(st, rec.field(kDsvzHead.epnr), insurer_side(sender_kind),
                                            agent_side(sender_kind), date, {DSVZ030, DSVZ032, DSVZv32}, &c.epnr));

  // VERNR: a VERNR that is no number counts as 01, the version window included.
  c.version = rec.field(kDsvzHead.vernr).digits();
  if (c.version < 0) {
    c.version = 1;
    TVR_RECORD(st, DSVZ040);
  }
  if (!version_window(c.version, date)) {
    TVR_RECORD(st, DSVZ042);
    return st.count;
  }
  const bool v01 = c.version == 1;
  const VersionFields& vf = v01 ? kV01Fields : kV02Fields;
  const int fixed_length = v01 ? kDsvzV01Length : kDsvzV02Length;

  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kDsvzHead.ed), date, c.time,
                                        {DSVZ050, DSVZ052, DSVZ054, DSVZ056}, DSVZ054, &c.created));

  // FEKZ: a digit, 0, 1, 2 or 5 before 20120101 and 0 or 2 from then on (a
  // refused digit keeps its value); the AGDAZ sender sends no error flag.
  const unsigned char fekz = rec.field(kDsvzHead.fekz).byte();
  if (!is_digit(fekz)) {
    TVR_RECORD(st, DSVZ060);
  } else {
    c.fekz = fekz - '0';
    if (before(date, kJan2012) ? !one_of(c.fekz, 0, 1, 2, 5) : !one_of(c.fekz, 0, 2)) TVR_RECORD(st, DSVZ062);
  }
  if (sender_kind == kAgdaz && c.fekz != 0) TVR_RECORD(st, DSVZ063);
  TVR_STOP_AT_NINE(
      check_error_count(st, rec.field(kDsvzHead.fean).byte(), c.fekz, {DSVZ070, DSVZ072, DSVZv50}, &c.fean));

  TVR_STOP_AT_NINE(check_kvnr_field(st, rec, c));
  TVR_STOP_AT_NINE(check_establishments(st, rec, c));
  c.azvu = rec.field(kDsvzHead.azvu);
  TVR_STOP_AT_NINE(check_gd(st, rec, c));

  // Versions 02 and 03: what is recorded once the report proves not to be a
  // cancellation.
  if (!v01) {
    c.blank_produkt = sender_kind == kAgdaz && rec.field(kDsvzV02.produkt_identifier).blank();
    c.blank_modifikation = sender_kind == kAgdaz && rec.field(kDsvzV02.modifikations_identifier).blank();
    const FieldBytes id = rec.field(kDsvzV02.datensatz_id);
    c.bad_datensatz_id = check_reference_chars(id, id.width) != 0;
  }
  TVR_STOP_AT_NINE(check_markers(st, rec, vf, c));
  TVR_STOP_AT_NINE(check_vsnr_field(st, rec.field(vf.vsnr), c));

  // The version's fixed part: a shortened record ends here.
  arg.write_length(fixed_length);
  bool announces = false;
  for (const bool yes : c.yes) announces = announces || yes;
  if (ends_as_shortened_record(st, arg, fixed_length, announces, DSVZ910)) return st.count;

  TVR_STOP_AT_NINE(apply_early_rules(st, c));
  // From 20120701 the combination rules follow the DBZK; without one they
  // stand at its place, with no cancellation.
  if (!c.yes[kZk]) TVR_STOP_AT_NINE(apply_late_rules(st, c));
  ChainCursor chain(arg.data, arg.given, fixed_length);
  if (!walk_chain<kChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fekz, c.fean, kDbfeCodes, DSVZ910);
}

}  // namespace tvr::zav
