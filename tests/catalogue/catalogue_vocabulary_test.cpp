#include "catalogue/catalogue_vocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Codes as the catalogue names its rows, against their keys.
TEST(CatalogueVocabularyTest, TypeCodeIsComposedFromTheKey) {
  struct Case {
    CatalogueKey key;
    int fireClass;
    const char* code;
  };
  const Case cases[] = {
      {{174, 13, 500, 482, 518}, 0, "RippeK5 z0 p0 NSI 150"},
      {{174, 12, 500, 482, 518}, 0, "RippeK5 z0 p0 a0 150"},
      {{175, 12, 503, 481, 525}, 0, "RippeK5 r25 z26 p26mw a0 Akustik 290"},
      {{177, 12, 500, 480, 515}, 0, "BlockK z0 p0 a50g Akustik 90"},
      {{180, 181, 513, 485, 533}, 0, "AkustikK5klassik z26 ql d 450 bv 625 54 8"},
      {{180, 181, 513, 485, 518}, 0, "AkustikK5klassik z26 ql d 150 625 54 8"},
      {{174, 13, 500, 482, 518}, 1, "RippeK5 z0 p0 NSI 150 R30"},
      {{174, 12, 510, 480, 533}, 0, "RippeK5 z80 p53 a50g Akustik 450 bv"},
      {{175, 12, 508, 481, 521}, 0, "RippeK5 r25 z80 p0 a0 Akustik 210"},
      {{178, 12, 508, 482, 520}, 3, "BlockK5 z80 p0 a0 190 R90"},
      {{176, 13, 500, 482, 525}, 0, "RippeK5 r50 z0 p0 NSI 290"},
      {{174, 12, 500, 482, 526}, 0, "RippeK5 z0 p0 a0 310 bv"},
      {{179, 181, 511, 483, 515}, 2, "AkustikKklassik z0 90 625 105 20 R60"},
      {{179, 181, 512, 484, 517}, 0, "AkustikKklassik z0 ql d 130 625 95 30"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeTypeCode(c.key, c.fireClass), c.code);
}

TEST(CatalogueVocabularyTest, HeightRowsStepByTwentyMillimetres) {
  EXPECT_EQ(HeightOfRow(kFirstHeightRow), 70);
  EXPECT_EQ(HeightOfRow(525), 290);
  EXPECT_EQ(HeightOfRow(kFirstBvHeightRow), 310);
  EXPECT_EQ(HeightOfRow(kLastHeightRow), 450);
  EXPECT_EQ(kHeightRows.back(), kLastHeightRow);
  EXPECT_EQ(kLayerVariantRows.back(), kLastLayerVariantRow);
  EXPECT_EQ(kProfileRows.back(), kLastProfileRow);
  EXPECT_EQ(kModelRows.back(), kLastModelRow);
}

}  // namespace
