#include "certificates/a1/field_codes.h"

#include "core/frame.h"

namespace tvr::a1 {
namespace {

int record_value(CheckState& st, int code, const CodeGroup& group) noexcept {
  return code == kNoCode ? st.count : record_error_value(st, code, group.number);
}

}  // namespace

int record_offset(CheckState& st, const CodeGroup& group, int offset) noexcept {
  return offset == kNoOffset ? st.count : record_error_value(st, group.first + offset, group.number);
}

int check_a1_vorname(CheckState& st, const FieldBytes& field, bool same_as_family_name, int date,
                     const CodeGroup& group, int blank_code, bool* lone_plus) noexcept {
  const VornameResult r = check_vorname(field, field.width, same_as_family_name ? 1 : 0, st.charset, date);
  *lone_plus = r == VornameResult::lone_plus;
  if (r == VornameResult::blank) return record_value(st, blank_code, group);
  return record_offset(st, group, vorname_offset(r));
}

int check_a1_familienname(CheckState& st, const FieldBytes& field, int date, const CodeGroup& group,
                          int blank_code, int both_plus_code, bool first_name_lone_plus) noexcept {
  const FamiliennameResult r = check_familienname(field, field.width, st.charset, date, kNameA1);
  if (r == FamiliennameResult::blank) return record_value(st, blank_code, group);
  if (r == FamiliennameResult::lone_plus)
    return first_name_lone_plus ? record_value(st, both_plus_code, group) : st.count;
  return record_offset(st, group, familienname_offset(r));
}

int check_a1_vorsatzwort(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(st, group, listed_word_offset(check_vorsatzwort(field, field.width, st.charset)));
}

int check_a1_namenszusatz(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(st, group, listed_word_offset(check_namenszusatz(field, field.width, st.charset)));
}

int check_a1_namenstitel(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(st, group, titel_offset(check_namenstitel(field, field.width, st.charset)));
}

}  // namespace tvr::a1
