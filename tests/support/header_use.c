/* A calling program's use of the public header, compiled as C and as C++ in
 * every language version (check_header.cmake): the types, the constants and
 * the exports through the check shapes. */
#include "tvrdtval.h"

int main(void) {
  RecordCheckFn record = tvr_dtval_dua_dsme;
  HeaderCheckFn header = tvr_dtval_dua_vosz;
  TrailerCheckFn trailer = tvr_dtval_dua_ncsz;
  char errors[TVR_DBFE_ENTRIES * TVR_DBFE_WIDTH];
  CharsetId charset = TVR_CHARSET_LATIN1;
  errors[0] = 0;
  return record != 0 && header != 0 && trailer != 0 && charset == 1 && errors[0] == 0 ? 0 : 1;
}
