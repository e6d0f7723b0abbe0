/* A calling program in ten lines: the version, and a header record that is too short. */
#include <stdio.h>
#include <tvrdtval.h>
int main(void) {
  short major = 0, minor = 0, build = 0;
  int length = 4, sender_kind = -1, count;
  char errors[TVR_DBFE_ENTRIES * TVR_DBFE_WIDTH], summary[TVR_VOSZ_SUMMARY_LEN];
  tvr_dtval_get_version(&major, &minor, &build, NULL, 0);
  count = tvr_dtval_dua_vosz(TVR_CHARSET_LATIN1, 0, "VOSZ", &length, errors, &sender_kind, summary, "20190615120000");
  printf("tvrdtval %d.%d.%d: %d error %.7s, length %d\n", major, minor, build, count, errors + 4, length);
  return count == 1 ? 0 : 1;
}
