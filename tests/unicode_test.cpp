/*
 * Checks the character tables and the UTF-8 coder by trying whole ranges instead of samples.
 * `CodePointsWhere` walks all code points and collects those for which a condition holds; the
 * table tests compare the resulting lists or their sizes. The UTF-8 tests encode and decode, first
 * from each scalar to bytes and back, then from arbitrary bytes to a character and back. Together
 * they show that neither too little nor too much is accepted.
 */
#include "platform/unicode.hpp"

#include <vector>

#include "platform/utf8.hpp"
#include "support.hpp"

namespace lettercase {
namespace {

// A scalar is a code point up to U+10FFFF outside the surrogates U+D800 to U+DFFF, which UTF-8 may
// not encode.
bool IsScalar(Character code) {
  return (code >= 0 && code < 0xD800) || (code > 0xDFFF && code <= 0x10FFFF);
}

// Surrogates are tried too, so `holds` must accept all 1,114,112 code points. The result is in
// ascending order, as the lists compared with it must be.
std::vector<Character> CodePointsWhere(auto holds) {
  std::vector<Character> found;
  for (Character code = 0; code <= 0x10FFFF; ++code) {
    if (holds(code)) found.push_back(code);
  }
  return found;
}

std::vector<Character> ChangedBy(Case target) {
  return CodePointsWhere([target](Character code) { return ToCase(target, code) != code; });
}

// The buffer has no terminating zero; the width that `Encode` returns sets the length of the
// string.
std::string Encoded(Character character) {
  char bytes[kMaxWidth];
  return {bytes, Encode(character, bytes)};
}

TEST(Unicode, IsVersion8) {
  // The sizes act as a fingerprint of the tables: data from another Unicode version would shift
  // them.
  EXPECT_EQ(ChangedBy(Case::kUpper).size(), 1241U);
  EXPECT_EQ(ChangedBy(Case::kLower).size(), 1233U);
  EXPECT_EQ(CodePointsWhere(IsPrintable).size(), 120504U);
  EXPECT_EQ(CodePointsWhere(IsWhiteSpace),
            (std::vector<Character>{0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085,
                                    0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                    0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                    0x2029, 0x202F, 0x205F, 0x3000}));
  EXPECT_EQ(CodePointsWhere(IsHyphen),
            (std::vector<Character>{0x002D, 0x00AD, 0x058A, 0x1806, 0x2010, 0x2011, 0x2E17, 0x30FB,
                                    0xFE63, 0xFF0D, 0xFF65}));
}

// Converting twice must equal converting once, and no mapping may start from or lead to a word
// opener, so a change of case cannot move the start of a word.
TEST(Unicode, MappingsEndOnSettledScalarsAndTouchNoWordOpener) {
  for (const Case target : {Case::kLower, Case::kUpper}) {
    for (const Character code : ChangedBy(target)) {
      const Character mapped = ToCase(target, code);
      ASSERT_TRUE(IsScalar(mapped)) << code;
      ASSERT_EQ(ToCase(target, mapped), mapped) << code;
      for (const Character end : {code, mapped}) {
        ASSERT_FALSE(IsWhiteSpace(end) || IsHyphen(end)) << code;
      }
    }
  }
}

TEST(Utf8, EveryScalarMakesTheRoundTripButNotWhenCutShort) {
  for (const Character code : CodePointsWhere(IsScalar)) {
    const std::string bytes = Encoded(code);
    const Decoded decoded = Decode(bytes);
    ASSERT_TRUE(decoded.character == code && decoded.width == bytes.size()) << code;
    ASSERT_FALSE(decoded.IllFormed()) << code;
    // Every proper prefix is tried: a character of four bytes is cut to 1, 2 and 3.
    for (std::size_t size = 1; size < bytes.size(); ++size) {
      // With not a byte to spare, so that the sanitizer sees a read past the end.
      const std::vector<char> cut(bytes.data(), bytes.data() + size);
      ASSERT_TRUE(Decode({cut.data(), size}).IllFormed()) << code;
    }
  }
}

// Every two first bytes, and behind them the bytes on either side of the continuation range.
TEST(Utf8, NothingButTheEncodingOfAScalarDecodes) {
  for (int start = 0; start <= 0xFFFF; ++start) {
    // 0x80 and 0xBF are the first and last continuation bytes, 0x7F and 0xC0 their neighbours just
    // outside.
    for (const char third : "\x7F\x80\xBF\xC0"sv) {
      for (const char fourth : "\x7F\x80\xBF\xC0"sv) {
        const std::string bytes{static_cast<char>(start >> 8), static_cast<char>(start), third,
                                fourth};
        const Decoded decoded = Decode(bytes);
        // Rejection is fine here, as the round trip above already shows that no valid encoding is
        // refused.
        if (decoded.IllFormed()) continue;
        ASSERT_TRUE(IsScalar(decoded.character)) << start;
        // Encoding again exposes overlong forms: were C0 AF taken for "/", it would come back as
        // the single byte 2F.
        ASSERT_EQ(Encoded(decoded.character), bytes.substr(0, decoded.width));
      }
    }
  }
}

}  // namespace
}  // namespace lettercase
