#pragma once

#include <memory>
#include <new>
#include <utility>

namespace media {

// A std::allocator whose elements, made without a value, are left as the
// memory gives them: a vector resized this way writes nothing, so a large
// buffer costs no time until its parts are written, where they are written.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  using std::allocator<T>::allocator;

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

}  // namespace media
