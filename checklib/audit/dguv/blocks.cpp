// The DGUV blocks DBAP and DBFU: the length test of each block, then its
// fields in layout order. A block shortened under RecordFlags 1 is read
// through a blank-padded view, so that nothing past the record is read.
#include "audit/dguv/blocks.h"

#include "core/text.h"

namespace tvr::dguv {

// Fewer than 321 bytes only with RecordFlags 1 and down to the first byte of
// ORT; every field a blank test.
int check_dguv_dbap(CheckState& st, const char* block, int remaining, DguvContext&) noexcept {
  if (!check_block_length(st, remaining, kDbapLength, kDbapMinimum, DBAP910)) return st.count;
  const PaddedView<kDbapLength> dbap(block, remaining);
  if (!dbap.field(kDbap.kennung).equals("DBAP")) TVR_RECORD(st, DBAP010);
  if (dbap.field(kDbap.name_ansprechpartner).blank()) TVR_RECORD(st, DBAP030);
  if (dbap.field(kDbap.telefon_ansprechpartner).blank()) TVR_RECORD(st, DBAP040);
  if (dbap.field(kDbap.name1).blank()) TVR_RECORD(st, DBAP050);
  if (dbap.field(kDbap.plz).blank()) TVR_RECORD(st, DBAP060);
  if (dbap.field(kDbap.ort).blank()) TVR_RECORD(st, DBAP070);
  return st.count;
}

// A head of fewer than 20 bytes only with RecordFlags 1 and down to
// ANZAHL-FU; a count that is no digit ends the check. The entries the count
// announces must follow; of those that do not, none is read.
int check_dguv_dbfu(CheckState& st, const char* block, int remaining, DguvContext&,
                    int* entry_count) noexcept {
  *entry_count = 0;
  if (!check_block_length(st, remaining, kDbfuHeadLength, kDbfuMinimum, DBFU910)) return st.count;
  const PaddedView<kDbfuHeadLength> head(block, remaining);
  if (!head.field(kDbfuHead.kennung).equals("DBFU")) TVR_RECORD(st, DBFUP01);
  const unsigned char anzahl = head.field(kDbfuHead.anzahl_fu).byte();
  if (!is_digit(anzahl)) {
    record_error(st, DBFUP10);
    return st.count;
  }
  const int entries = anzahl - '0';
  *entry_count = entries;
  if (!head.field(kDbfuHead.reservefeld).blank()) TVR_RECORD(st, DBFUP20);
  if (remaining < dbfu_length(entries)) TVR_RECORD(st, DBFU910);
  for (int i = 0; i < entries && dbfu_length(i + 1) <= remaining; ++i) {
    const char mark = field_at(block + dbfu_length(i), kDbfuEntry.qm_db_eintrag).ch();
    if (mark != '0' && mark != '1') TVR_RECORD(st, DBFUP40);
  }
  return st.count;
}

int walk_dguv_dbfu(CheckState& st, const char* block, int remaining, DguvContext& ctx,
                   int* block_length) noexcept {
  int entries = 0;
  const int answer = check_dguv_dbfu(st, block, remaining, ctx, &entries);
  *block_length = dbfu_length(entries);
  return answer;
}

}  // namespace tvr::dguv
