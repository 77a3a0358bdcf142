#pragma once

#include <string>
#include <string_view>

namespace lettercase {

/// Turns UTF-8 that comes in pieces into UTF-16. Where the pieces are cut makes no difference.
class Utf16Stream {
 public:
  /// The whole characters that `piece` completes. A byte that begins no sequence becomes U+FFFD;
  /// a sequence that is still incomplete at the end is held back for the next piece.
  std::u16string Convert(std::string_view piece);

 private:
  std::string pending_;
};

}  // namespace lettercase
