/*
 * Checks the quoted form that `Format` gives for `%q`. One test holds a table of characters and
 * bytes with their escapes, the other makes the result outgrow its input at many lengths.
 */
#include "support.hpp"

namespace lettercase {
namespace {

Text Quote(const Text& text) { return Format("%q", text); }

TEST(Quote, EscapesAllThatIsNotPrintable) {
  const std::initializer_list<Row> rows{
      {"empty", "", R"("")"},
      {"printable", " o'к %s \u0306\U0001F600\uFFFD", "\" o'к %s \u0306\U0001F600\uFFFD\""},
      {"quotation mark and backslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"short escapes", "\a\b\t\n\v\f\r", R"("\a\b\t\n\v\f\r")"},
      {"other controls", "\0\x06\x0E\x1F"sv, R"("\x00\x06\x0e\x1f")"},
      {"delete and beyond", "\x7F\u0085", R"("\u007f\u0085")"},
      {"spaces", "\u00A0\u2028\u3000", R"("\u00a0\u2028\u3000")"},
      {"format characters", "\uFEFF\u00AD\U000E0001", R"("\ufeff\u00ad\U000e0001")"},
      {"private or unassigned", "\uE000\uFFFF\U0010FFFF", R"("\ue000\uffff\U0010ffff")"},
      {"later than 8.0", "\u1C80\U000104B0", R"("\u1c80\U000104b0")"},
      {"ill-formed", "\xFFя\xC0\xAF\xED\xA0\x80", R"("\xffя\xc0\xaf\xed\xa0\x80")"},
      {"cut short at the end", "я\xE2\x82", R"("я\xe2\x82")"},
  };
  ExpectRows(Quote, rows);
}

TEST(Quote, OutgrowsItsRoom) {
  for (int count = 0; count < 100; ++count) {
    const std::string plain = Repeat("слово", count);
    const Text input(Repeat("\x7F", count) + plain);
    ASSERT_EQ(Quote(input).Bytes(), '"' + Repeat(R"(\u007f)", count) + plain + '"');
  }
}

}  // namespace
}  // namespace lettercase
