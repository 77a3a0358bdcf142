/*
 * Checks `ToCase` on whole texts, in both directions. Two tables compare the converted bytes, and
 * a last test checks that a text which needs no change comes back with its own storage.
 */
#include "platform/text_case.hpp"

#include "support.hpp"

namespace lettercase {
namespace {

Text Lower(const Text& text) { return ToCase(Case::kLower, text); }
Text Upper(const Text& text) { return ToCase(Case::kUpper, text); }

TEST(TextCase, Lower) {
  const std::initializer_list<Row> rows{
      {"Russian", " ПРОГРАММЫ НА Ё", " программы на ё"},
      {"zero byte", "A\0B"sv, "a\0b"sv},
      {"no final sigma", "ΟΔΟΣ", "οδο\u03C3"},
      {"no Turkish", "\u0130STI", "isti"},
      {"widths change", "\u1E9E\u212A\u023A", "\u00DFk\u2C65"},
      {"title case, Cherokee, Deseret", "\u01C5\u13A0\U00010400", "\u01C6\uAB70\U00010428"},
      {"ill-formed ahead of the change", "\xFFZ", "\xFFz"},
      {"ill-formed on both sides", "\u00E9\xFF\u00C9\xFF", "\u00E9\xFF\u00E9\uFFFD"},
      {"cut short at the end", "A\xE2\x84", "a\uFFFD\uFFFD"},
  };
  ExpectRows(Lower, rows);
}

TEST(TextCase, Upper) {
  // U+00DF and U+FB00 have no single upper-case character and stay. The "x" before them forces a
  // change, so this row goes through the conversion proper.
  const std::initializer_list<Row> rows{
      {"Russian", "Ловрек ё", "ЛОВРЕК Ё"},
      {"no expansion", "x\u00DF\uFB00", "X\u00DF\uFB00"},
      {"widths change", "\u0131\u017F\u0250", "IS\u2C6F"},
      {"into other blocks", "\u00B5\u0345\u00FF", "\u039C\u0399\u0178"},
      {"title case, Cherokee, Deseret", "\u01C5\uAB70\U00010428", "\u01C4\u13A0\U00010400"},
      {"ill-formed on both sides", "\xFFz\xFF", "\xFFZ\uFFFD"},
  };
  ExpectRows(Upper, rows);
}

// Ill-formed bytes do not count as a change, so they survive here unreplaced.
TEST(TextCase, GivesTheVeryTextWhenNothingChanges) {
  // The last entry has lower-case mappings only in Unicode versions after 8.0, so newer tables
  // would change it and fail here.
  for (const Text text : {"", "уже 1", "x\xFFy\xE2\x84", "\U000104B0\u1C90"}) {
    EXPECT_TRUE(ShareStorage(Lower(text), text)) << text.Bytes();
  }
  for (const Text text : {"", "УЖЕ 1", "X\xFFY\xE2\x84", "\u00DF\u10D0"}) {
    EXPECT_TRUE(ShareStorage(Upper(text), text)) << text.Bytes();
  }
}

}  // namespace
}  // namespace lettercase
