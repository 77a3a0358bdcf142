#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

namespace lettercase {

/// An immutable sequence of bytes: UTF-8, though it may be ill-formed and may hold zero bytes.
/// Copies share their storage, allocate nothing and may be used from several threads.
class Text {
 public:
  Text() = default;

  /// Copies all of `bytes`.
  Text(std::string_view bytes);

  /// Copies a `std::string`, or a literal up to its first zero byte.
  Text(const std::convertible_to<std::string_view> auto& bytes) : Text(std::string_view(bytes)) {}

  /// Valid while this text or a copy of it lives. A text that was moved from is empty.
  std::string_view Bytes() const { return {storage_.get(), storage_ ? size_ : 0}; }

 private:
  friend class TextBuilder;

  std::shared_ptr<const char[]> storage_;
  std::size_t size_ = 0;
};

}  // namespace lettercase
