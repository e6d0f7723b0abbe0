// What the DSLW suites of versions 07 to 09 share: the export run with the
// record's SenderKind and processing date, the MM flags that each
// ABGABEGRUND asks for, and the run of a fixed part alone.
#ifndef TVR_TESTS_EEL_DSLW_CASES_H
#define TVR_TESTS_EEL_DSLW_CASES_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "insured/eel/dslw.h"

#include "insured/eel/dslw_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {

// The export on the record (no header summary).
CheckResult check_dslw(const Rec& rec, int kind, const char* timestamp, int flags = 0);

// The entries a check filled, each named as the MessageTable names its
// wording ("DSLW210_dot_" for "DSLW210 MM-NAME nur J zulaessig"), so that a
// case states the wording its version shows; an entry whose text two
// wordings share is named by its code alone.
Codes wordings(const CheckResult& r);
// The same for a block check run directly (run_block), whose texts are the
// table's own, the character after the code included.
Codes block_wordings(const CheckResult& r);
// A DSLW block check called directly with the record's state set by hand:
// its entries by their wordings (block_wordings).
using DslwBlockCheck = int (*)(CheckState&, const char*, int, eel::DslwContext&) noexcept;
Codes run_dslw_block(DslwBlockCheck check, const Rec& block, eel::DslwContext c, const BlockOptions& options = {});
// One line of a block's table: what it shows, the block, the state it is
// checked in (the version included) and the wordings it records.
struct DslwBlockRow {
  const char* what;
  Rec block;
  eel::DslwContext context;
  Codes codes;
};
void expect_block_rows(DslwBlockCheck check, const std::vector<DslwBlockRow>& rows);
// A valid block of a fixed length in the state `c`: it passes at its length
// and records `too_short` one byte short, with and without RecordFlags 1 (no
// shorter form); a wrong identifier records `wrong_id` alone.
void expect_fixed_length(DslwBlockCheck check, const Rec& block, const eel::DslwContext& c, const char* too_short,
                         const char* wrong_id);

// The export's entries by their wordings, its length argument checked on the way.
Codes dslw_wordings(const Rec& rec, int kind, const char* timestamp, int flags = 0, int length = -1);

// The MM flags of versions 07 to 09 by their place in the row of eighteen;
// version 07's ZEITKIND stands where 08 and 09 have EELENDE.
enum MmFlag : int {
  kName, kAnschrift, kAllgemein, kEntgelt, kZeitkg, kZeitkind, kEelende = kZeitkind, kFehlzeit, kFreistell,
  kUnfall, kEntmu, kVoer, kHoeent, kBeiein, kUeglta, kEntsee, kTrakug, kAnsprech, kId,
};

// The eighteen flags that an employer's report of the ABGABEGRUND sets
// without a flag error (the flags left free "N", MM-ANSPRECH "J"), in version
// 07 and in versions 08 and 09; then with some flags changed.
std::string v07_flags(int gd);
std::string v08_flags(int gd);
std::string changed(std::string flags, std::initializer_list<std::pair<MmFlag, char>> changes);

// The record's first `length` bytes (a record shortened under RecordFlags 1).
Rec first_bytes(const Rec& rec, int length);

// The codes of a fixed part checked alone: the walk ends at the first block
// that the flags announce, with its "missing" code, which is left out here
// (the chain suites test those codes); the entries before it, by their
// wordings, are the fixed part's own, in order.
Codes fixed_part_codes(const Rec& fixed, int kind, const char* timestamp);

}  // namespace tvr::testkit

#endif
