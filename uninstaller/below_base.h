// Files named by Uninst.dat relative to a base folder (the install folder or a
// shell folder). Nothing an item says, and no link below the base, may reach
// outside that base: an item path is split into its names and refused when it
// could climb out, and the names are then walked folder by folder below the
// base without following a link.
#ifndef QOR_BELOW_BASE_H
#define QOR_BELOW_BASE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Splits an item path (UTF-8) at '\' and '/' into its names, skipping empty
// and "." names. False, with no names, when the path is absolute (it begins
// with a separator, or with a drive letter and a colon) or holds a ".." name:
// such a path is a fault of the list file. "a\..\b" is refused as well,
// though it stays inside, so that the rule stays simple.
bool split_item_path(std::string_view path, std::vector<std::string>& names);

// The length of the path as used: the base, '/', and the names joined by '/'.
std::size_t joined_path_length(std::string_view base, const std::vector<std::string>& names);

// Deletes the last name below base (a link goes itself, never its target).
// The base folder is taken as it is; below it no link is followed, and a link,
// a missing folder or a refused one on the way ends the walk silently. With
// prune, the folders of the walk that became empty are removed afterwards,
// deepest first, up to the first that does not go, never the base itself;
// this runs whether or not the file went.
void delete_below_base(const std::string& base, const std::vector<std::string>& names, bool prune);

}  // namespace qor

#endif
