/*
 * Copies the bytes into shared storage, filled before `storage_` makes it const.
 */
#include "text.hpp"

#include <utility>

namespace lettercase {

Text::Text(std::string_view bytes) : size_(bytes.size()) {
  auto storage = std::make_shared_for_overwrite<char[]>(size_);
  bytes.copy(storage.get(), size_);
  storage_ = std::move(storage);
}

}  // namespace lettercase
