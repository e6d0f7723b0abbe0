// Lays a sample installation of the product below a folder, for trying the
// uninstaller on it: the install folder, the shell folders (for the setting
// QOR_SHELL_FOLDER_ROOT=FOLDER/shell) and the registry (for
// QOR_REGISTRY_ROOT=FOLDER/registry). Prints the install folder.
//
//   qor_lay_sample FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] != '/') {
    std::fprintf(stderr, "usage: qor_lay_sample ABSOLUTE-FOLDER\n");
    return 2;
  }
  try {
    qor::testkit::lay_installation(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qor_lay_sample: %s\n", e.what());
    return 1;
  }
  std::printf("%s/%s\n", argv[1], std::string(qor::testkit::kSampleInstallFolder).c_str());
  return 0;
}
