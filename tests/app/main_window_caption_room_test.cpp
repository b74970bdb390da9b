// Every caption of the main window fits its control in every interface
// language on the desktops the window is laid out for: its width in the
// control's font within the room the control leaves it, and a label's
// wrapped lines within the label's height.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/language_switch.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/norm_inputs.h"
#include "platform/controls.h"
#include "platform/window_registry.h"
#include "platform/windows.h"

namespace {

struct Desktop {
  int width, height;
};
constexpr int kLooseFillCaptionRow = 652;
constexpr int kInsulationCaptionRow = 653;
constexpr Desktop kDesktops[] = {{1024, 768}, {1280, 1024}};

struct RestoreDesktop {
  ~RestoreDesktop() {
    platform::CloseWindow(kMainWindow);
    platform::SetDesktopSizeOverride(1280, 1024);
    ResetProgramState();
  }
};

// Builds the main window anew in a language on a desktop: the texts are taken
// from the label table when the window is built.
void BuildIn(int language, Desktop d) {
  platform::CloseWindow(kMainWindow);
  platform::SetDesktopSizeOverride(d.width, d.height);
  ResetProgramState();
  CopyLanguageColumn(language);
  TextTables.Language = std::uint8_t(language);
  ASSERT_TRUE(BuildMainWindow());
}

std::string Where(Desktop d, int language, int control, const std::string& text) {
  return std::to_string(d.width) + "x" + std::to_string(d.height) + " language " + std::to_string(language) +
         " control " + std::to_string(control) + " \"" + text + "\"";
}

TEST(MainWindowCaptionRoom, EveryCaptionFitsItsControlInEveryLanguage) {
  RestoreDesktop restore;
  for (const Desktop d : kDesktops) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      BuildIn(language, d);
      int captions = 0;
      for (int control = 0; control < 1000; ++control) {
        const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, control);
        if (room.neededWidth == 0) continue;
        ++captions;
        const std::string where = Where(d, language, control, platform::GetText(kMainWindow, control));
        EXPECT_LE(room.neededWidth, room.width) << where;
        EXPECT_LE(room.neededHeight, room.height) << where;
      }
      // The labels, checks, options and buttons of the result bar, the
      // four tabs and the strip were seen.
      EXPECT_GT(captions, 120);
      // The fill check names the element's fill once an element is loaded.
      for (const int row : {kLooseFillCaptionRow, kInsulationCaptionRow}) {
        platform::SetText(kMainWindow, kFillCheck, TextTables.Message[row]);
        const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, kFillCheck);
        EXPECT_LE(room.neededWidth, room.width) << Where(d, language, kFillCheck, TextTables.Message[row]);
      }
    }
  }
}

// The norm options as the user sets them: the inputs of the other norm hide.
void UseNorm(int norm) {
  platform::SetState(kMainWindow, kNormDinOption, norm == kNormDinOption);
  platform::SetState(kMainWindow, kNormEnOption, norm == kNormEnOption);
  ApplyNormInputs();
}

// Each fault `faults` finds with the inputs of either norm shown.
void FailInEitherNorm(std::vector<std::string> (*faults)(Desktop, int), Desktop d, int language) {
  for (const int norm : {kNormDinOption, kNormEnOption}) {
    UseNorm(norm);
    for (const std::string& fault : faults(d, language)) ADD_FAILURE() << fault;
  }
}

// The combos whose widest item does not fit their text area, one line each.
std::vector<std::string> CombosCut(Desktop d, int language) {
  std::vector<std::string> cut;
  for (int control = 0; control < 1000; ++control) {
    const platform::CaptionRoom room = platform::WidestItemRoomOf(kMainWindow, control);
    if (room.neededWidth <= room.width && room.neededHeight <= room.height) continue;
    std::string items;
    for (int item = 0; item < platform::ItemCount(kMainWindow, control); ++item)
      items += " \"" + platform::GetItemText(kMainWindow, control, item) + "\"";
    cut.push_back(Where(d, language, control, "") + " needs " + std::to_string(room.neededWidth) + " of " +
                  std::to_string(room.width) + " px:" + items);
  }
  return cut;
}

// A combo shows its chosen item in the field left of its arrow: the widest
// item must fit there whole, with the use categories of either norm.
TEST(MainWindowCaptionRoom, EveryComboShowsItsWidestItemWholeInEveryLanguage) {
  RestoreDesktop restore;
  for (const Desktop d : kDesktops) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      BuildIn(language, d);
      FailInEitherNorm(CombosCut, d, language);
      int combos = 0;
      for (int control = 0; control < 1000; ++control) {
        const platform::CaptionRoom room = platform::WidestItemRoomOf(kMainWindow, control);
        if (room.neededWidth == 0) continue;
        ++combos;
      }
      // The element lists, the span count, the duration and category lists.
      EXPECT_GT(combos, 5);
    }
  }
}

// The widget a shown main-window control lies in: a tab's page, a frame, the
// window; null for a hidden control (the inputs of the other norm).
const QWidget* ContainerOf(int control) {
  const platform::ControlRecord* record = platform::FindControl(kMainWindow, control);
  return record && record->widget && !record->widget->isHidden() ? record->widget->parentWidget() : nullptr;
}

// The main window's fields and lists.
std::vector<int> InputControls() {
  std::vector<int> inputs;
  for (int control = 0; control < 1000; ++control) {
    const platform::ControlKind kind = platform::KindOf(kMainWindow, control);
    if (kind == platform::ControlKind::EditField || kind == platform::ControlKind::ComboList ||
        kind == platform::ControlKind::ComboEditable)
      inputs.push_back(control);
  }
  return inputs;
}

// The shown labels with a caption.
std::vector<int> CaptionLabels() {
  std::vector<int> labels;
  for (int control = 0; control < 1000; ++control) {
    if (platform::KindOf(kMainWindow, control) != platform::ControlKind::Label || !ContainerOf(control)) continue;
    if (platform::CaptionRoomOf(kMainWindow, control).neededWidth != 0) labels.push_back(control);
  }
  return labels;
}

// The labels whose caption runs under a shown field or list laid over the
// label's rectangle, one line each.
std::vector<std::string> CaptionsUnderInputs(Desktop d, int language) {
  std::vector<std::string> under;
  const std::vector<int> inputs = InputControls();
  for (const int control : CaptionLabels()) {
    const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, control);
    const platform::Rect label = platform::ControlRect(kMainWindow, control);
    const int right = label.x + std::min(room.neededWidth, label.width);
    const int bottom = label.y + std::min(room.neededHeight, label.height);
    for (const int input : inputs) {
      if (ContainerOf(control) != ContainerOf(input)) continue;
      const platform::Rect r = platform::ControlRect(kMainWindow, input);
      if (label.x < r.x + r.width && r.x < right && label.y < r.y + r.height && r.y < bottom)
        under.push_back(Where(d, language, control, platform::GetText(kMainWindow, control)) + " under input " +
                        std::to_string(input));
    }
  }
  return under;
}

// A label's caption may run under a field or list laid over the label's
// rectangle; the part it needs must stay clear of them, on every tab, with
// the inputs of either norm.
TEST(MainWindowCaptionRoom, NoCaptionRunsUnderAFieldOrListInEveryLanguage) {
  RestoreDesktop restore;
  for (const Desktop d : kDesktops) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      BuildIn(language, d);
      FailInEitherNorm(CaptionsUnderInputs, d, language);
    }
  }
}

// The end of the caption a control shows, in window pixels: a label's from
// its left edge, a button's from the right end of its caption area.
int CaptionEnd(int control) {
  const platform::Rect rect = platform::ControlRect(kMainWindow, control);
  const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, control);
  if (platform::KindOf(kMainWindow, control) == platform::ControlKind::Label) return rect.x + room.neededWidth;
  return rect.x + rect.width - room.width + room.neededWidth;
}

// The units "kN/m" read with a raised "2" in a label of its own: in every
// language the caption ends before the "2" and the "2" stands close enough
// to read as the unit's exponent.
TEST(MainWindowCaptionRoom, EveryRaisedTwoFollowsItsUnitInEveryLanguage) {
  RestoreDesktop restore;
  constexpr int kDeadLoadUnitMark = 126;
  constexpr int kImposedLoadUnitMark = 130;
  constexpr int kMostGap = 2;  // px between the unit's "m" and its "2"
  struct Pair {
    int caption, mark;
  };
  const Pair pairs[] = {{kDeadLoadCaption, kDeadLoadUnitMark},
                        {kImposedLoadCaption, kImposedLoadUnitMark},
                        {kSnowLoadCaption, kSnowLoadUnitMark},
                        {kPartitionLightOption, kPartitionLightUnitMark},
                        {kPartitionHeavyOption, kPartitionHeavyUnitMark}};
  for (int language = 1; language <= kLanguageCount; ++language) {
    BuildIn(language, kDesktops[1]);
    for (const Pair p : pairs) {
      const int end = CaptionEnd(p.caption);
      const int mark = platform::ControlRect(kMainWindow, p.mark).x;
      const std::string where = Where(kDesktops[1], language, p.caption, platform::GetText(kMainWindow, p.caption));
      EXPECT_LE(end, mark) << where;
      EXPECT_LE(mark - end, kMostGap) << where;
    }
  }
}

// The labels whose caption starts against a shown field or list before it
// on its line (less than two pixels clear), one line each.
std::vector<std::string> CaptionsAgainstInputs(Desktop d, int language) {
  constexpr int kLeastGap = 2;
  std::vector<std::string> against;
  const std::vector<int> inputs = InputControls();
  for (const int control : CaptionLabels()) {
    const platform::Rect label = platform::ControlRect(kMainWindow, control);
    for (const int input : inputs) {
      if (ContainerOf(control) != ContainerOf(input)) continue;
      const platform::Rect r = platform::ControlRect(kMainWindow, input);
      const bool sameLine = label.y < r.y + r.height && r.y < label.y + label.height;
      if (sameLine && r.x < label.x && label.x - (r.x + r.width) < kLeastGap && label.x <= r.x + r.width)
        against.push_back(Where(d, language, control, platform::GetText(kMainWindow, control)) + " against input " +
                          std::to_string(input));
    }
  }
  return against;
}

// A label stands clear of the field or list that ends before it, on every
// tab, in every language as the window is built in it and as the user
// switches to it (the switch to Italian moves the partition caption left).
TEST(MainWindowCaptionRoom, NoCaptionStartsAgainstAFieldOrListInEveryLanguage) {
  RestoreDesktop restore;
  for (const Desktop d : kDesktops) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      BuildIn(language, d);
      FailInEitherNorm(CaptionsAgainstInputs, d, language);
      ApplyLanguage();
      FailInEitherNorm(CaptionsAgainstInputs, d, language);
    }
  }
}

// The width a label's caption needs up to (not including) position end, in
// the label's font; the label keeps its caption.
int CaptionWidthTo(int label, std::size_t end) {
  const std::string caption = platform::GetText(kMainWindow, label);
  platform::SetText(kMainWindow, label, caption.substr(0, end));
  const int width = platform::CaptionRoomOf(kMainWindow, label).neededWidth;
  platform::SetText(kMainWindow, label, caption);
  return width;
}

// The point-load position rows read "x_F of G_k [mm]" with the index k in a
// label of its own at a fixed place: the blanks of each language's caption
// bring the letter up to the index and keep the unit clear of it.
TEST(MainWindowCaptionRoom, PointLoadIndexFollowsItsLetterInEveryLanguage) {
  RestoreDesktop restore;
  constexpr int kDeadIndex = 135;
  constexpr int kImposedIndex = 140;
  constexpr int kMostGapAfterLetter = 4;  // px, about one blank of the caption font
  struct Row {
    int caption, index;
    char letter;
  };
  for (int language = 1; language <= kLanguageCount; ++language) {
    BuildIn(language, kDesktops[0]);
    for (const Row r : {Row{kPointDeadPosCaption, kDeadIndex, 'G'}, Row{kPointImposedPosCaption, kImposedIndex, 'Q'}}) {
      const std::string caption = platform::GetText(kMainWindow, r.caption);
      const std::size_t letter = caption.rfind(r.letter);
      const std::size_t unit = caption.find('[');
      ASSERT_NE(letter, std::string::npos) << caption;
      ASSERT_NE(unit, std::string::npos) << caption;
      const int x = platform::ControlRect(kMainWindow, r.caption).x;
      const platform::Rect index = platform::ControlRect(kMainWindow, r.index);
      const int letterEnd = x + CaptionWidthTo(r.caption, letter + 1);
      const int indexEnd = index.x + platform::CaptionRoomOf(kMainWindow, r.index).neededWidth;
      const std::string where = Where(kDesktops[0], language, r.caption, caption);
      EXPECT_LE(letterEnd, index.x) << where;
      EXPECT_LE(index.x - letterEnd, kMostGapAfterLetter) << where;
      EXPECT_LE(indexEnd, x + CaptionWidthTo(r.caption, unit)) << where;
    }
  }
}

}  // namespace
