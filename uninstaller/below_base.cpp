#include "below_base.h"

#include <fcntl.h>
#include <unistd.h>

namespace qor {
namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Open folders of one walk, closed together at its end.
class FolderChain {
 public:
  FolderChain() = default;
  FolderChain(const FolderChain&) = delete;
  FolderChain& operator=(const FolderChain&) = delete;
  ~FolderChain() {
    for (int fd : fds_) ::close(fd);
  }
  // Adds the folder opened by open or openat; false when it did not open.
  bool add(int fd) {
    if (fd < 0) return false;
    fds_.push_back(fd);
    return true;
  }
  int at(std::size_t level) const { return fds_[level]; }
  std::size_t size() const { return fds_.size(); }

 private:
  std::vector<int> fds_;
};

}  // namespace

bool split_item_path(std::string_view path, std::vector<std::string>& names) {
  names.clear();
  if (!path.empty() && is_separator(path.front())) return false;
  if (path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !is_separator(path[end])) ++end;
    const std::string_view name = path.substr(start, end - start);
    if (name == "..") {
      names.clear();
      return false;
    }
    if (!name.empty() && name != ".") names.emplace_back(name);
    start = end + 1;
  }
  return true;
}

std::size_t joined_path_length(std::string_view base, const std::vector<std::string>& names) {
  std::size_t length = base.size();
  for (const std::string& name : names) length += 1 + name.size();
  return length;
}

void delete_below_base(const std::string& base, const std::vector<std::string>& names, bool prune) {
  if (names.empty()) return;
  // O_PATH: walking through a folder needs only the right to search it.
  constexpr int kFolder = O_PATH | O_DIRECTORY | O_CLOEXEC;
  FolderChain chain;
  if (!chain.add(::open(base.c_str(), kFolder))) return;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (!chain.add(::openat(chain.at(i), names[i].c_str(), kFolder | O_NOFOLLOW))) return;
  }
  ::unlinkat(chain.at(names.size() - 1), names.back().c_str(), 0);
  if (!prune) return;
  // The folder names[level - 1] lies in the folder opened at level - 1; level 0 is the base.
  for (std::size_t level = names.size() - 1; level >= 1; --level) {
    if (::unlinkat(chain.at(level - 1), names[level - 1].c_str(), AT_REMOVEDIR) != 0) break;
  }
}

}  // namespace qor
