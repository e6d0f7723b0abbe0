// How the XML module allocates: with malloc and free only. A failed
// allocation is a null pointer that the caller turns into its failure, never
// an exception, and the records, the nodes, the message and the reader are
// all freed the same way.
#ifndef TVR_XML_ALLOCATION_H
#define TVR_XML_ALLOCATION_H

#include <cstdlib>
#include <new>
#include <type_traits>

namespace tvr::xml {

// A value-initialised T, or null when there is no memory.
template <class T>
T* allocate_object() noexcept {
  static_assert(std::is_trivially_destructible_v<T> && std::is_nothrow_default_constructible_v<T>);
  void* memory = std::malloc(sizeof(T));
  return memory != nullptr ? ::new (memory) T{} : nullptr;
}

// Frees an object of allocate_object; null is ignored.
template <class T>
void free_object(T* object) noexcept {
  std::free(object);
}

}  // namespace tvr::xml

#endif
