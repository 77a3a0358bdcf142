/*
 * Checks that the methods of `Part` and `ПараСтрок` change the object they are called on, by
 * running each on a fresh object and comparing what it holds afterwards.
 */
#include <type_traits>

#include "support.hpp"

namespace lettercase {
namespace {

// The braced lists below fill the members in order, so both types have to stay aggregates;
// declaring a constructor would end that.
static_assert(std::is_aggregate_v<Part> && std::is_aggregate_v<ПараСтрок>);

TEST(Records, PartConvertsItsNameAlone) {
  // Takes a pointer to a method, so each case starts from the same unconverted part, and checks
  // that the number survives.
  const auto name_after = [](auto method) {
    Part part{8427, "мИР дРУГ"};
    (part.*method)();
    EXPECT_EQ(part.Id, 8427);
    return part.Name;
  };
  EXPECT_EQ(name_after(&Part::ПерваяПрописная).Bytes(), "Мир Друг");
  EXPECT_EQ(name_after(&Part::НижнийРегистр).Bytes(), "мир друг");
  EXPECT_EQ(name_after(&Part::ВерхнийРегистр).Bytes(), "МИР ДРУГ");
}

TEST(Records, PairConvertsEachTextOnItsOwn) {
  const auto string_after = [](auto method) {
    ПараСтрок пара{"gO", "нА"};
    (пара.*method)();
    return пара.String();
  };
  EXPECT_EQ(string_after(&ПараСтрок::ПерваяПрописная).Bytes(), R"("Go"+"На")");
  EXPECT_EQ(string_after(&ПараСтрок::НижнийРегистр).Bytes(), R"("go"+"на")");
  EXPECT_EQ(string_after(&ПараСтрок::ВерхнийРегистр).Bytes(), R"("GO"+"НА")");
  // Exchange swaps the two texts and leaves their case alone.
  EXPECT_EQ(string_after(&ПараСтрок::Exchange).Bytes(), R"("нА"+"gO")");
  EXPECT_EQ(ПараСтрок{}.String().Bytes(), R"(""+"")");
}

}  // namespace
}  // namespace lettercase
