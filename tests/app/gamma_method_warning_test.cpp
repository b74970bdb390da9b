// The gamma method's warning as the user meets it: in the interface
// language, once for every pass without a zero line in part 2 of the
// analysing action that shows it, never again for an earlier action's.
#include "section/editor/gamma_method_warning.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/beam_model.h"
#include "common/text_tables.h"
#include "section/section_test_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/static_system.h"

namespace {

struct WarningInLanguage {
  const char* name;
  int language;
  const char* title;
  const char* text;
};

const WarningInLanguage kWarnings[] = {
    {"German", 1, "Information",
     "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDas Gamma-Verfahren ist nur bedingt anwendbar.\r"
     "Die Ergebnisse sind zu prüfen!"},
    {"French", 2, "Information",
     "Il n'y a pas d'axe neutre dans la section partielle 2.\rLa méthode gamma n'est applicable que sous "
     "réserve.\rLes résultats sont à vérifier !"},
    {"Italian", 3, "Informazione",
     "Nella sezione parziale 2 non c'è asse neutro.\rIl metodo gamma è applicabile solo con riserva.\r"
     "I risultati sono da verificare!"},
    {"English", 4, "Information",
     "There is no neutral axis in sub-cross-section 2.\rThe gamma method is applicable only to a limited "
     "extent.\rThe results must be checked!"},
};

class GammaMethodWarning : public section_test::SectionFixture,
                           public ::testing::WithParamInterface<WarningInLanguage> {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    TextTables.Language = static_cast<std::uint8_t>(GetParam().language);
    CopyLanguageColumn(GetParam().language);
    test_support::ScriptedDialogs().Clear();
  }

  // A heavy bottom part: the neutral axis lies below part 2, and above its
  // centroid once the section is turned, at every length used here.
  void DescribeSectionWithoutZeroLineInPart2() {
    Describe({{120, 625}, {20, 625, 0, true}, {20, 625}, {20, 625, 0, true}, {20, 625}});
  }

  static void ExpectWarnings(std::size_t count) {
    const auto& shown = test_support::ScriptedDialogs().Shown();
    ASSERT_EQ(shown.size(), count);
    for (const test_support::ShownBox& box : shown) {
      EXPECT_EQ(box.title, GetParam().title);
      EXPECT_EQ(box.text, GetParam().text);
      EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    }
  }
};

// Apply analyses column 0 once: one pass, one box.
TEST_P(GammaMethodWarning, ApplyWarnsOnce) {
  DescribeSectionWithoutZeroLineInPart2();
  Apply(4.0f);
  ExpectWarnings(1);
}

// A calculation of two 5 m spans with a 2 m right cantilever analyses the
// elements 1, 2 and 6 at 4 m (0.8 × 5 m, 2 × 2 m) and the spans 1 and 2 at
// 5 m: five passes, five boxes, and not the box of the Apply before it again.
TEST_P(GammaMethodWarning, CalculationWarnsOncePerPassOfItsOwn) {
  DescribeSectionWithoutZeroLineInPart2();
  Apply(4.0f);
  test_support::ScriptedDialogs().Clear();
  test_support::SetStaticSystem(2, {0, 5000, 5000, 0, 0, 0, 2000});
  ComputeSpanSections();
  ShowGammaMethodWarnings();
  ExpectWarnings(5);
}

// A section whose axis lies in part 2 warns in no language.
TEST_P(GammaMethodWarning, SectionWithZeroLineInPart2StaysSilent) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(4.0f);
  test_support::SetStaticSystem(2, {0, 5000, 5000, 0, 0, 0, 2000});
  ComputeSpanSections();
  ShowGammaMethodWarnings();
  ExpectWarnings(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, GammaMethodWarning, ::testing::ValuesIn(kWarnings),
                         [](const ::testing::TestParamInfo<WarningInLanguage>& info) { return info.param.name; });

}  // namespace
