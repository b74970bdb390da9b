// The Qt dialog host, which the other tests replace with the scripted one:
// its boxes and file dialogs are opened for real, looked at while they run
// and closed again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/stock_texts.h"
#include "platform/windows.h"

namespace {

using platform::Buttons;

class QtDialogs : public ::testing::Test {
 protected:
  void TearDown() override { platform::UseStockTextLanguage(4); }

  // Runs `open` (a blocking call of the host) and, once its dialog runs,
  // hands the dialog to `look` and closes it.
  static void WhileShown(const std::function<void()>& open, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = true;
      look(*dialog);
      dialog->reject();
    });
    open();
    EXPECT_TRUE(seen) << "no dialog ran";
  }

  static std::set<std::string> ButtonTexts(const QWidget& dialog) {
    std::set<std::string> texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->isVisible() && !button->text().isEmpty()) texts.insert(platform::FromQt(button->text()));
    }
    return texts;
  }

  static std::set<std::string> LabelTexts(const QWidget& dialog) {
    std::set<std::string> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.insert(platform::FromQt(label->text()));
    return texts;
  }

  std::unique_ptr<platform::DialogHost> host_ = platform::MakeQtDialogHost();
};

struct ButtonsCase {
  int language;
  Buttons buttons;
  std::set<std::string> texts;
};

TEST_F(QtDialogs, MessageBoxButtonsSpeakTheInterfaceLanguage) {
  const ButtonsCase cases[] = {
      {1, Buttons::YesNo, {"&Ja", "&Nein"}},
      {1, Buttons::YesNoCancel, {"&Ja", "&Nein", "Abbrechen"}},
      {2, Buttons::YesNo, {"&Oui", "&Non"}},  // a later switch replaces German
      {4, Buttons::YesNo, {"&Yes", "&No"}},
  };
  for (const ButtonsCase& c : cases) {
    platform::UseStockTextLanguage(c.language);
    WhileShown([&] { host_->MessageBox("Frage", "Weiter?", c.buttons, platform::Icon::None); },
               [&](QDialog& box) { EXPECT_EQ(ButtonTexts(box), c.texts) << c.language; });
  }
}

TEST_F(QtDialogs, FileDialogsSpeakGermanAndShowTheFilterOnce) {
  platform::UseStockTextLanguage(1);
  WhileShown(
      [&] { host_->SaveFileDialog("Speichern", "neu.vdq", "Vendralith Querschnitt (*.vdq)|*.vdq"); },
      [&](QDialog& dialog) {
        const std::set<std::string> labels = LabelTexts(dialog);
        EXPECT_TRUE(labels.count("Suchen in:")) << "no German \"Look in\"";
        EXPECT_TRUE(labels.count("Datei&name:")) << "no German \"File name\"";
        EXPECT_TRUE(ButtonTexts(dialog).count("S&peichern"));
        const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(platform::FromQt(types->itemText(0)), "Vendralith Querschnitt (*.vdq)");
      });
  WhileShown([&] { host_->OpenFileDialog("Öffnen", "", "Projekte|*.kvt;*.kv2"); },
             [&](QDialog& dialog) {
               const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
               ASSERT_NE(types, nullptr);
               EXPECT_EQ(platform::FromQt(types->itemText(0)), "Projekte (*.kvt *.kv2)");
               EXPECT_TRUE(ButtonTexts(dialog).count("&Öffnen"));
             });
}

// A title bar holds the title in a bold face beside the window's icon and
// up to three buttons of about 30 pixels each; the face is the desktop's
// title face or the program's, whichever is wider. A short text does not
// make the box narrower than its title.
TEST_F(QtDialogs, AMessageBoxIsAsWideAsItsTitleNeeds) {
  const auto boldWidth = [](QFont font, const std::string& text) {
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(platform::ToQt(text));
  };
  for (const std::string title : {"Falsches Passwort", "Vendralith KVT-9: Eingabe außerhalb des Bereichs",
                                  "Die Gesamtlänge des Systems beträgt mehr als 18 m!"}) {
    WhileShown([&] { host_->MessageBox(title, "x", Buttons::Ok, platform::Icon::None); },
               [&](QDialog& box) {
                 const int titleWidth = std::max(boldWidth(box.font(), title),
                                                 boldWidth(QFontDatabase::systemFont(QFontDatabase::TitleFont), title));
                 EXPECT_GE(box.width(), titleWidth + 3 * 30) << title;
               });
  }
}

// A box belongs to the program window that is active, else to the main
// window, so that the window manager keeps it above that window.
TEST_F(QtDialogs, ABoxBelongsToTheActiveProgramWindowElseToTheMainWindow) {
  ASSERT_TRUE(platform::OpenWindow(0, 0, 0, 400, 300, "main", platform::WindowStyle::Main));
  ASSERT_TRUE(platform::OpenWindow(3, 0, 0, 200, 100, "analysis", platform::WindowStyle::Secondary));
  QCoreApplication::processEvents();
  ASSERT_EQ(platform::ActiveWindow(), 3);
  WhileShown([&] { host_->MessageBox("Hinweis", "x", Buttons::Ok, platform::Icon::None); },
             [&](QDialog& box) { EXPECT_EQ(box.parentWidget(), platform::QtWindowWidget(3)); });
  platform::CloseWindow(3);
  QWidget stranger;
  stranger.show();
  stranger.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(platform::ActiveWindow(), -1);
  WhileShown([&] { host_->MessageBox("Hinweis", "x", Buttons::Ok, platform::Icon::None); },
             [&](QDialog& box) { EXPECT_EQ(box.parentWidget(), platform::QtWindowWidget(0)); });
  platform::CloseWindow(0);
}

// Each print dialog starts afresh at the system's default printer, carries
// the job's name (print to file proposes it) and offers no page range.
TEST_F(QtDialogs, PrintDialogStartsAtTheDefaultPrinterForEveryJob) {
  const std::unique_ptr<platform::DialogHost> host = platform::MakeQtDialogHost();
  for (const char* job : {"Decke.kvt", "neu"}) {
    WhileShown([&] { EXPECT_FALSE(host->PrintDialog(job).chosen); },
               [&](QDialog& dialog) {
                 auto* print = qobject_cast<QPrintDialog*>(&dialog);
                 ASSERT_NE(print, nullptr);
                 EXPECT_EQ(platform::FromQt(print->printer()->docName()), job);
                 EXPECT_EQ(print->printer()->printerName(), QPrinterInfo::defaultPrinterName());
                 EXPECT_EQ(print->printer()->pageLayout().pageSize().id(), QPageSize::A4);
                 EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintToFile));
                 EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintPageRange));
               });
  }
}

}  // namespace
