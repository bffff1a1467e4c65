#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fwx {

// The distinct courses of a list (COMPARE's first list, or the lists of a game one after the
// other), numbered in order of first appearance, in an
// open-addressing hash table. Their texts are packed one after another, so a look-up touches
// two small blocks of memory instead of a string scattered on the heap: with tens of
// thousands of courses the comparison is bound by memory, not by counting.
class DistinctCourses {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;
  static std::size_t hashOf(std::string_view course) { return std::hash<std::string_view>{}(course); }

  template <class List>
  explicit DistinctCourses(const List& list) {
    const std::size_t slots = std::bit_ceil(2 * list.size() + 2);  // at most half full
    slots_.assign(slots, Slot{});
    mask_ = slots - 1;
    numberOfEntry_.reserve(list.size());
    ends_.reserve(list.size());
    for (const auto& course : list) {
      const std::size_t hash = hashOf(course);
      std::uint32_t number = find(course, hash);
      if (number == kAbsent) {
        number = static_cast<std::uint32_t>(ends_.size());
        slots_[freeSlotFor(hash)] = {tagOf(hash), number};
        texts_ += course;
        ends_.push_back(texts_.size());
      }
      numberOfEntry_.push_back(number);
    }
  }

  std::size_t count() const { return ends_.size(); }
  std::uint32_t numberOfEntry(std::size_t entry) const { return numberOfEntry_[entry]; }

  // The number of the course with this hash, or kAbsent when the list does not hold it.
  std::uint32_t find(std::string_view course, std::size_t hash) const {
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.number == kAbsent) return kAbsent;
      if (slot.tag == tagOf(hash) && text(slot.number) == course) return slot.number;
    }
  }

  // Asks for the slot of a course looked up soon, so that its memory is near when needed.
  void prepare(std::size_t hash) const {
#if defined(__GNUC__)
    __builtin_prefetch(&slots_[hash & mask_]);
#else
    (void)hash;
#endif
  }

 private:
  struct Slot {
    std::uint32_t tag = 0;  // more bits of the hash, to pass over most other courses at once
    std::uint32_t number = kAbsent;
  };

  static std::uint32_t tagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  std::size_t freeSlotFor(std::size_t hash) const {
    std::size_t at = hash & mask_;
    while (slots_[at].number != kAbsent) at = (at + 1) & mask_;
    return at;
  }

  std::string_view text(std::uint32_t number) const {
    const std::size_t begin = number == 0 ? 0 : ends_[number - 1];
    return std::string_view(texts_).substr(begin, ends_[number] - begin);
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::string texts_;              // the distinct courses, one after another
  std::vector<std::size_t> ends_;  // where each one ends in texts_
  std::vector<std::uint32_t> numberOfEntry_;
};

}  // namespace fwx
