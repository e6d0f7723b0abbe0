// The product's running marker: while the product runs it holds a POSIX named
// semaphore, and the uninstaller only tests whether that semaphore exists.
#ifndef QOR_PLATFORM_RUNNING_MARKER_H
#define QOR_PLATFORM_RUNNING_MARKER_H

#include <string>
#include <string_view>

namespace qor::platform {

// The semaphore's name for a product name (code page 1252): "/", the name in
// UTF-8 with '/' written as %2F and '%' as %25, then "-RUNNING". The product
// creates its marker under the same name.
std::string running_semaphore_name(std::string_view product);

// True when the named semaphore exists. Only "no such semaphore" answers
// false: any other failure, refused access included, counts as existing, so
// that a product that another user runs is never taken for stopped.
bool semaphore_exists(const std::string& name);

}  // namespace qor::platform

#endif
