#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace core {

// A copy of a list to walk while the list itself may change. Nested walks
// each get a buffer of their own, and buffers keep their capacity between
// walks, so a walk in a steady frame allocates nothing. Snapshots live on
// the stack of one thread and end in the reverse order of their making.
template <class T>
class Snapshot {
 public:
  Snapshot() : items_(acquire()) {}
  template <class Range>
  explicit Snapshot(const Range& from) : Snapshot() {
    items_.assign(std::begin(from), std::end(from));
  }
  ~Snapshot() {
    items_.clear();
    --depth();
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  std::vector<T>& items() { return items_; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  static std::vector<T>& acquire() {
    auto& buffers = pool();
    std::size_t& used = depth();
    if (used == buffers.size()) buffers.push_back(std::make_unique<std::vector<T>>());
    return *buffers[used++];
  }
  static std::vector<std::unique_ptr<std::vector<T>>>& pool() {
    thread_local std::vector<std::unique_ptr<std::vector<T>>> buffers;
    return buffers;
  }
  static std::size_t& depth() {
    thread_local std::size_t used = 0;
    return used;
  }

  std::vector<T>& items_;
};

}  // namespace core
