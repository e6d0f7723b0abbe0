// The parts of the DSME check, for its three files: the fixed part, the GD
// and flag rules, and the chain with the rules between the blocks.
#ifndef TVR_INSURED_DUA_DSME_PARTS_H
#define TVR_INSURED_DUA_DSME_PARTS_H

#include "core/framing.h"
#include "core/record_view.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dua.h"

namespace tvr::dua {

// The fixed part, read blank-padded to the long form's length.
using DsmeView = PaddedView<kDsmeLongLength>;

// Nationality keys of states that no longer exist on the processing date (the
// list grew with it): refused for DSME reports of GD 63 and 99 and for DBME's
// registrations.
bool former_state_key(int key, int date) noexcept;

// KENNUNG, SenderKind, VERFAHREN, sender and receiver numbers.
int check_dsme_head(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept;
// The fields from DATUM-ERSTELLUNG to the end of the fixed part.
int check_dsme_fields(CheckState& st, const DsmeView& rec, DsmeContext& c) noexcept;
// The MM-flags each GD demands (DSME248) and the side value handed to DBME.
int check_gd_and_blocks(CheckState& st, DsmeContext& c) noexcept;

}  // namespace tvr::dua

#endif
