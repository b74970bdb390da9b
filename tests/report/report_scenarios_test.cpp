// Whole reports of design cases printed to PDF and read back with
// pdftotext: the first sections' headings in report order, with the values
// taken from the records the calculation left.
// pdftotext runs in layout mode, so that a table row reads as one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "analysis/beam_model.h"
#include "catalogue/current_element.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using platform::FormatFixed;

class ReportScenario : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-scenario");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ElementTabFixture::TearDown();
  }

  // The case entered and calculated, then printed; the text of every page.
  std::string PrintCase(const std::string& name) {
    std::string error;
    const test_support::DesignCase c =
        test_support::ReadDesignCase(KVT_SOURCE_DIR "/tests/design_cases/" + name + ".case", error);
    EXPECT_EQ(error, "");
    test_support::EnterAndCalculate(c);
    const std::string pdf = folder_ + "/report.pdf";
    dialogs_->Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    // In layout mode every printed line reads as one line of text.
    return test_support::CommandOutput("pdftotext -layout '" + pdf + "' -");
  }

  std::string folder_;
};

// Each text found after the one before it.
void ExpectInOrder(const std::string& text, std::initializer_list<std::string> parts) {
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << '"' << part << "\" missing after position " << from << " of\n" << text;
    from = at + part.size();
  }
}

std::string Decimal(double value) { return FormatFixed(value, 2); }

TEST_F(ReportScenario, CatalogueElementInNormalDesignUnderEc) {
  const std::string text = PrintCase("one_span_cold");
  ExpectInOrder(text, {"Element:", platform::GetText(kMainWindow, kElementModelCombo), "Nutzungsklasse 1",
                       "BERECHNUNG NACH EN 1995-1-1", "R-0", "System und Belastung:",
                       "Tragfähigkeits- und Steifigkeitskennwerte:", "Feld Nr.", "EI", "1", "4.20",
                       Decimal(BeamModel.MomentResistancePos[1] / 1e6), Decimal(BeamModel.ShearResistance[1] / 1000.0),
                       Decimal(BeamModel.BendingStiffness[1] / 1e9), "Abschnitt 2.1.2.1", "Flächenlasten:",
                       "Eigengewicht des Elementes:", Decimal(CurrentElement.SelfWeightArea), "Kombinationsbeiwerte:",
                       "ψ", "= 0.70 /", "ψ", "= 0.30", "für die Verkehrslast", "Feld Nr.", "KLED", "1", "1.00",
                       "2.00", "mittel"});
  // One span has no inner support: no support table before the area loads.
  EXPECT_EQ(text.substr(0, text.find("Flächenlasten:")).find("Stütze"), std::string::npos);
  EXPECT_EQ(text.find("Einzellasten:"), std::string::npos);
  EXPECT_EQ(text.find("DIE BERECHNUNG ERFOLGT NUR"), std::string::npos);
}

TEST_F(ReportScenario, TheSameElementInFireDesignR30) {
  const std::string text = PrintCase("fire_r30");
  ExpectInOrder(text, {"Element:", "DIE BERECHNUNG ERFOLGT NUR FÜR R-30", "BERECHNUNG NACH EN 1995-1-1", "R-30",
                       "System und Belastung:", "fi,Rk", "4.20", Decimal(BeamModel.MomentResistancePos[1] / 1e6),
                       "Flächenlasten:", "Kombinationsbeiwerte:", "für die Verkehrslast"});
  EXPECT_EQ(text.find("Nutzungsklasse"), std::string::npos);
}

TEST_F(ReportScenario, DinWithPartitionsSnowAboveAThousandMetresAndPointLoads) {
  const std::string text = PrintCase("din_partitions_snow");
  ASSERT_EQ(platform::GetState(kMainWindow, kNormDinOption), 1);
  const auto& r = BeamModel.ReportResistance;
  // Category and light partitions on the spans, turned back into kN/m².
  const std::string imposed = Decimal((LoadInput.CategoryLoad + LoadInput.PartitionLoad) * 100.0 / 62.5);
  const std::string dead = Decimal(LoadInput.DeadLoad[1] * 100.0 / 62.5);
  ExpectInOrder(text, {"Element:", "BERECHNUNG NACH DIN 1052:2008", "R-0", "System und Belastung:", "Feld Nr.", "1",
                       "4.20", "2", "4.20", "Stütze", "a", Decimal(r[0] / 1e6), "b", Decimal(r[3] / 1e6),
                       Decimal(r[4] / 1e6), "c", Decimal(r[6] / 1e6), "Abschnitt 3.2.1.4", "Flächenlasten:",
                       "Kombinationsbeiwerte:", "für die Verkehrslast", "für die Schneelast",
                       // Snow 1.0 of medium duration above 1000 m.
                       "Feld Nr.", "1", dead, imposed, "mittel", "1.00", "mittel", "2", imposed, "mittel", "1.00",
                       "mittel", "Trennwandzuschlag von 0.80", "HüNN = 1200", "(> 1000 m)", "Einzellasten:", "1",
                       "1.50", "2100", "2", "1.00", "1000", "mittel", "b = 625 mm."});
  EXPECT_EQ(ReportState.LastSupportLetter, "c");
  EXPECT_EQ(LoadInput.SnowDurationClass, 3);
  EXPECT_FLOAT_EQ(LoadInput.PartitionLoad, 0.5f);  // 0.8 kN/m² on 62.5 cm
}

}  // namespace
