#include "text_builder.hpp"

#include <utility>

namespace lettercase {

// The spare bytes take the escapes of ordinary prose, and the quotation marks of a short text.
TextBuilder::TextBuilder(std::size_t expected_size) {
  Reallocate(AddSizes(expected_size, expected_size / 8 + 16));
}

Text TextBuilder::Finish() && {
  Text text;
  text.size_ = Size();
  text.storage_ = std::move(storage_);
  return text;
}

void TextBuilder::Grow(std::size_t count) {
  const std::size_t needed = AddSizes(Size(), count);
  Reallocate(AddSizes(needed, needed / 2));
}

void TextBuilder::Reallocate(std::size_t capacity) {
  auto storage = std::make_shared_for_overwrite<char[]>(capacity);
  end_ = std::copy(storage_.get(), end_, storage.get());
  limit_ = storage.get() + capacity;
  storage_ = std::move(storage);
}

}  // namespace lettercase
