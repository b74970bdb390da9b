// The catalogue built into the program, as compiled from its readable rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "catalogue/catalogue_block.h"
#include "catalogue/catalogue_test_records.h"
#include "catalogue/element_catalogue.h"
#include "section/model/cross_section_record.h"

namespace {

class BuiltInCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltInCatalogue()); }
  static void TearDownTestSuite() { ElementCatalogue = {}; }
};

TEST_F(BuiltInCatalogue, HoldsTheRowsOfEachFireClass) {
  const size_t counts[kFireClassCount] = {1530, 1317, 867, 291};
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    EXPECT_EQ(ElementCatalogue.Tables[size_t(fireClass)].size(), counts[fireClass]) << fireClass;
    EXPECT_EQ(ElementCatalogue.Index[size_t(fireClass)].size(), counts[fireClass]) << "keys repeat in " << fireClass;
  }
}

// A fire-class element weighs what the same element weighs as built: every
// fire-class key has its record in R-0, and a key of no table has none.
TEST_F(BuiltInCatalogue, EveryFireClassElementHasItsElementAsBuilt) {
  for (int fireClass = 1; fireClass < kFireClassCount; ++fireClass) {
    for (const CatalogueRow& row : ElementCatalogue.Tables[size_t(fireClass)]) {
      const std::optional<std::int32_t> start = CatalogueRecordStart(0, row.Key);
      ASSERT_TRUE(start.has_value()) << ComposeTypeCode(row.Key, fireClass);
      EXPECT_EQ(*start, ElementCatalogue.Tables[0][ElementCatalogue.Index[0].at(row.Key)].RecordStart);
    }
  }
  EXPECT_EQ(CatalogueRecordStart(0, CatalogueKey{174, 12, 500, 482, 0}), std::nullopt);
}

// Records lie back to back: each one read with the record reader ends where
// the next begins, and the last ends with the block.
TEST_F(BuiltInCatalogue, EveryRecordReadsToItsExactLength) {
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  std::vector<std::int32_t> starts;
  for (const auto& rows : ElementCatalogue.Tables)
    for (const CatalogueRow& row : rows) starts.push_back(row.RecordStart);
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.front(), 0);
  // clang-format off
  const std::pair<size_t, size_t> lengthRange[kFireClassCount] = {{193, 811}, {193, 693}, {193, 601}, {193, 443}};
  // clang-format on
  size_t row = 0;
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    for (size_t i = 0; i < ElementCatalogue.Tables[size_t(fireClass)].size(); ++i, ++row) {
      const size_t start = size_t(starts[row]);
      const size_t end = row + 1 < starts.size() ? size_t(starts[row + 1]) : block.size();
      const auto decoded =
          DecodeCrossSectionRecord(std::span(block).subspan(start, block.size() - start), RecordSource::Catalogue);
      ASSERT_TRUE(decoded.has_value()) << "record " << row;
      EXPECT_EQ(decoded->Size, end - start) << "record " << row;
      EXPECT_GE(decoded->Size, lengthRange[fireClass].first) << row;
      EXPECT_LE(decoded->Size, lengthRange[fireClass].second) << row;
      const int n = decoded->Record.LayerCount;
      if (fireClass == 0) {
        EXPECT_GE(n, 2) << row;
        EXPECT_LE(n, 8) << row;
      }
    }
  }
}

TEST_F(BuiltInCatalogue, TypeCodesAreUniqueAndOfTheirLength) {
  std::set<std::string> codes;
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    for (const CatalogueRow& row : ElementCatalogue.Tables[size_t(fireClass)]) {
      const std::string code = ComposeTypeCode(row.Key, fireClass);
      EXPECT_GE(code.size(), 18u) << code;
      EXPECT_LE(code.size(), 47u) << code;
      EXPECT_TRUE(codes.insert(code).second) << "repeated " << code;
    }
  }
}

// The one record given byte for byte, compiled from its readable row.
TEST_F(BuiltInCatalogue, RippeK5Z0P0A0150IsTheRecordGivenByteForByte) {
  const std::vector<std::uint8_t> expected = catalogue_test::RippeK5Z0P0A0150Record();
  ASSERT_EQ(expected.size(), 693u);
  for (const CatalogueRow& row : ElementCatalogue.Tables[0]) {
    if (ComposeTypeCode(row.Key, 0) != "RippeK5 z0 p0 a0 150") continue;
    const auto first = ElementCatalogue.RecordBlock.begin() + row.RecordStart;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
    return;
  }
  ADD_FAILURE() << "RippeK5 z0 p0 a0 150 not in the catalogue";
}

}  // namespace
