// The main of a harness built without libFuzzer (the normal build): it
// replays the files given as arguments (or the files of the folders given)
// once through the harness's LLVMFuzzerTestOneInput, so that the seed corpus
// of the sanitizer build's fuzz run also runs there. Included by the
// harness's source, once, when it is built as a replayer.
#ifndef TVR_FUZZ_CORPUS_REPLAY_H
#define TVR_FUZZ_CORPUS_REPLAY_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        if (!replay_file(entry.path())) return 2;
        ++replayed;
      }
    } else {
      if (!replay_file(path)) return 2;
      ++replayed;
    }
  }
  std::printf("%d inputs replayed\n", replayed);
  return replayed > 0 ? 0 : 2;
}

#endif
