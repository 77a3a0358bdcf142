#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "text.hpp"
#include "utf8.hpp"

namespace lettercase {

/// The sum of two sizes that cannot wrap: it stops at a size that no allocation can have.
constexpr std::size_t AddSizes(std::size_t first, std::size_t second) {
  constexpr std::size_t kLimit = PTRDIFF_MAX;
  return std::min(std::min(first, kLimit) + std::min(second, kLimit), kLimit);
}

/// Writes a new text into one allocation, and hands that to the `Text` without a copy.
class TextBuilder {
 public:
  /// Makes room for a little more than `expected_size` bytes. The room grows if it must.
  explicit TextBuilder(std::size_t expected_size);

  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;

  void Append(std::string_view bytes) {
    MakeRoom(bytes.size());
    end_ = std::copy(bytes.begin(), bytes.end(), end_);
  }

  void Append(char byte) {
    MakeRoom(1);
    *end_++ = byte;
  }

  /// Appends what `mapping` makes of each character of `bytes`, in order. An ill-formed byte
  /// reaches it as U+FFFD.
  template <typename Mapping>
  void AppendMapped(std::string_view bytes, Mapping mapping) {
    while (!bytes.empty()) {
      MakeRoom(kMaxWidth);
      // Locals, because members would be read again after every byte that is stored.
      char* out = end_;
      const char* const last = limit_ - kMaxWidth;
      while (!bytes.empty() && out <= last) {
        const auto [character, width] = Decode(bytes);
        bytes.remove_prefix(width);
        out = Encode(mapping(character), out);
      }
      end_ = out;
    }
  }

  /// A text with storage of its own, even if it is empty.
  Text Finish() &&;

 private:
  std::size_t Size() const {
    // The sanitizer would miss a short overrun: the reference count lies behind the bytes.
    assert(end_ <= limit_);
    return static_cast<std::size_t>(end_ - storage_.get());
  }

  void MakeRoom(std::size_t count) {
    if (count > static_cast<std::size_t>(limit_ - end_)) Grow(count);
  }

  void Grow(std::size_t count);
  void Reallocate(std::size_t capacity);

  std::shared_ptr<char[]> storage_;
  char* end_ = nullptr;    ///< Of the bytes written.
  char* limit_ = nullptr;  ///< Of the storage.
};

}  // namespace lettercase
