/*
 * Builds the header, communication and trailer records of a FileKind from its own fields, and the
 * call options whose summary, 49 bytes from offset 4 of a header, is chosen by SenderKind.
 */
#include "audit/dguv/frame_cases.h"

#include <string>

namespace tvr::testkit {

Rec vosz_of(const FileKind& f) { return dguv_vosz(f.vfmm, f.sender, f.receiver); }
Rec dsko_of(const FileKind& f) { return dguv_dsko(f.verfahren, f.sender, f.receiver); }
Rec ncsz_of(const FileKind& f) { return dguv_ncsz(f.vfmm, f.sender, f.receiver); }

Options dguv_options(const char* timestamp, int flags, int sender_kind) {
  // Static, so the c_str pointers put into each Options stay valid after return.
  static const std::string kEmployerSummary = vosz_of(kUnuvl).at(4, 49);
  static const std::string kDataCentreSummary = vosz_of(kUvtun).at(4, 49);
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = sender_kind == 76 ? kDataCentreSummary.c_str() : kEmployerSummary.c_str();
  return o;
}

}  // namespace tvr::testkit
