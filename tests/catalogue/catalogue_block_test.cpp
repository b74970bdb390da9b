// Reading a compiled catalogue block given as bytes: damaged counts are
// refused before any table is sized from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/catalogue_block.h"
#include "catalogue/element_catalogue.h"

namespace {

void PutInt32(std::string& block, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) block.push_back(char(bits >> shift));
}

// A row of the given key whose record starts at `start`.
void PutRow(std::string& block, std::int32_t keyPart, std::int32_t start) {
  for (int i = 0; i < 5; ++i) PutInt32(block, keyPart + i);
  PutInt32(block, start);
}

// Tables R-0 .. R-90 with the given row counts written in front, each table
// holding `rows[i]` rows, then 4 record bytes.
std::string Block(std::initializer_list<std::int32_t> counts, std::initializer_list<int> rows) {
  std::string block;
  auto row = rows.begin();
  for (const std::int32_t count : counts) {
    PutInt32(block, count);
    for (int i = 0; i < *row; ++i) PutRow(block, 10 * i, i);
    ++row;
  }
  PutInt32(block, 4);
  block += "abcd";
  return block;
}

class CatalogueBlockTest : public ::testing::Test {
 protected:
  void TearDown() override { ElementCatalogue = {}; }
};

TEST_F(CatalogueBlockTest, ReadsAWholeBlock) {
  ASSERT_TRUE(LoadCatalogueBlock(Block({2, 0, 1, 0}, {2, 0, 1, 0})));
  EXPECT_EQ(ElementCatalogue.Tables[0].size(), 2u);
  EXPECT_EQ(ElementCatalogue.Tables[1].size(), 0u);
  EXPECT_EQ(ElementCatalogue.Tables[2].size(), 1u);
  EXPECT_EQ(ElementCatalogue.Tables[3].size(), 0u);
  EXPECT_EQ(ElementCatalogue.Tables[0][1].Key, (CatalogueKey{10, 11, 12, 13, 14}));
  EXPECT_EQ(ElementCatalogue.Tables[0][1].RecordStart, 1);
  EXPECT_EQ(ElementCatalogue.RecordBlock, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
}

// A count larger than the rows that follow it is refused before the table is
// sized by it (0x7fffffff rows would ask for 51 GB), and the catalogue read
// before stays as it was.
TEST_F(CatalogueBlockTest, RefusesCountsBeyondTheBytesLeft) {
  struct Case {
    const char* what;
    std::string block;
  };
  const Case cases[] = {
      {"largest count in R-0", Block({0x7fffffff, 0, 0, 0}, {1, 0, 0, 0})},
      {"largest count in R-90", Block({1, 1, 1, 0x7fffffff}, {1, 1, 1, 0})},
      {"one row more than present", Block({1, 0, 3, 0}, {1, 0, 2, 0})},
      {"negative count", Block({1, -1, 0, 0}, {1, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadCatalogueBlock(Block({1, 2, 0, 0}, {1, 2, 0, 0})));
    EXPECT_FALSE(LoadCatalogueBlock(c.block)) << c.what;
    EXPECT_EQ(ElementCatalogue.Tables[0].size(), 1u) << c.what;
    EXPECT_EQ(ElementCatalogue.Tables[1].size(), 2u) << c.what;
    EXPECT_EQ(ElementCatalogue.Tables[2].size(), 0u) << c.what;
    EXPECT_EQ(ElementCatalogue.Tables[3].size(), 0u) << c.what;
    EXPECT_EQ(ElementCatalogue.Index[1].size(), 2u) << c.what;
    EXPECT_EQ(ElementCatalogue.RecordBlock.size(), 4u) << c.what;
  }
}

}  // namespace
