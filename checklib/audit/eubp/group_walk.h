// The walk of the pension side's counted groups, each followed by its
// counted entries (DSGM, DSUM): before a group or entry the bytes it needs
// must remain (else the record's 910 error ends the check); the entries of a
// group count in the length argument once the group is read; the position
// moves on by the layout's widths. The group and entry are read through
// views that pad the bytes beyond the record with blanks.
#ifndef TVR_AUDIT_EUBP_GROUP_WALK_H
#define TVR_AUDIT_EUBP_GROUP_WALK_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::eubp {

struct GroupWalk {
  int group_needed;   // bytes a group needs before it is read
  int group_length;   // the position moves by
  int entry_counted;  // bytes an entry needs and counts in the length argument
  int entry_length;   // the position moves by
  int length_code;    // the record's 910
};

// Walks `groups` groups. check_group(view, &entries) answers the count and
// sets entries (-1: the check ends); check_entry(view) answers the count.
// Answers false when the check ends.
template <int GroupWidth, int EntryWidth, class CheckGroup, class CheckEntry>
bool walk_groups(CheckState& st, RecordArg& arg, ChainCursor& chain, int groups, const GroupWalk& w,
                 CheckGroup check_group, CheckEntry check_entry) noexcept {
  for (int i = 0; i < groups; ++i) {
    if (chain.remaining() < w.group_needed) {
      record_error(st, w.length_code);
      return false;
    }
    int entries = -1;
    {
      const PaddedView<GroupWidth> group(chain.here(), chain.remaining());
      if (check_group(group, &entries) == kMaxErrors || entries < 0) return false;
    }
    chain.advance(w.group_length);
    arg.add_length(w.entry_counted * entries);
    for (int j = 0; j < entries; ++j) {
      if (chain.remaining() < w.entry_counted) {
        record_error(st, w.length_code);
        return false;
      }
      const PaddedView<EntryWidth> entry(chain.here(), chain.remaining());
      if (check_entry(entry) == kMaxErrors) return false;
      chain.advance(w.entry_length);
    }
  }
  return true;
}

}  // namespace tvr::eubp

#endif
