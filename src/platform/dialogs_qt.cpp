// The dialog host of the running program: the toolkit's own modal dialogs,
// centred over the active program window (else the
// main window), which owns them, and kept on the desktop by the toolkit.
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/file_dialog.h"
#include "platform/printer_setup.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

QWidget* DialogParent() {
  QWidget* active = QApplication::activeWindow();
  return active && WindowNumberOfTopLevel(active) >= 0 ? active : MainTopLevel();
}

// A question without Cancel cannot be escaped: the user has to answer it.
class SwallowEscape : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    return QObject::eventFilter(watched, event);
  }
};

int BoldWidth(QFont font, const QString& text) {
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(text);
}

// Window managers cut a title that does not fit into the title bar beside
// the window's icon and buttons: the box is made wide enough for it. They
// draw it bold in the desktop's title face, which is often wider than the
// program's own font (a Tahoma-wide face against DejaVu Sans): the wider of
// the two measures.
void MakeRoomForTitle(QMessageBox& box) {
  constexpr int kTitleBarDecoration = 140;  // icon, up to three buttons, margins
  const QString title = box.windowTitle();
  const int needed = std::max(BoldWidth(box.font(), title),
                              BoldWidth(QFontDatabase::systemFont(QFontDatabase::TitleFont), title)) +
                     kTitleBarDecoration;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

int AnswerOf(QMessageBox::StandardButton button, Buttons buttons) {
  switch (button) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    case QMessageBox::Cancel: return kAnswerCancel;
    default: break;
  }
  // Closed without a button: the answer Esc would give.
  if (buttons == Buttons::Ok) return kAnswerOk;
  return buttons == Buttons::YesNoCancel ? kAnswerCancel : kAnswerNo;
}

class QtDialogHost : public DialogHost {
 public:
  int MessageBox(const std::string& title, const std::string& text, Buttons buttons, Icon icon) override {
    QMessageBox box(DialogParent());
    box.setWindowTitle(ToQt(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    switch (buttons) {
      case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
      case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
      case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    MakeRoomForTitle(box);
    SwallowEscape swallowEscape;
    if (buttons == Buttons::YesNo) box.installEventFilter(&swallowEscape);
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()), buttons);
  }

  std::string InputBox(const std::string& title, const std::string& prompt, const std::string& preset) override {
    bool accepted = false;
    const QString text = QInputDialog::getText(DialogParent(), ToQt(title), ToQt(prompt), QLineEdit::Normal,
                                               ToQt(preset), &accepted);
    return accepted ? FromQt(text) : "";
  }

  std::string OpenFileDialog(const std::string& title, const std::string& initialName,
                             const std::string& filter) override {
    return ChooseFile(DialogParent(), FileChoice::Open, title, initialName, filter);
  }

  // The save dialog asks before it names a file that exists, so a project is
  // never replaced unasked (file_dialog.h).
  std::string SaveFileDialog(const std::string& title, const std::string& initialName,
                             const std::string& filter) override {
    return ChooseFile(DialogParent(), FileChoice::Save, title, initialName, filter);
  }

  PrinterChoice PrintDialog(const std::string& jobName) override {
    // A new printer for every dialog, so that it opens at the default printer
    // and not at the one chosen before.
    auto configured = std::make_shared<ConfiguredPrinter>();
    QPrinter& printer = configured->printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ToQt(jobName));  // print to file proposes <jobName>.pdf
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return {};
    PrinterChoice choice;
    choice.chosen = true;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
      choice.pdfPath = FromQt(printer.outputFileName());
    } else {
      choice.printerName = FromQt(printer.printerName());
    }
    choice.configured = std::move(configured);
    return choice;
  }
};

}  // namespace

std::unique_ptr<DialogHost> MakeQtDialogHost() { return std::make_unique<QtDialogHost>(); }

}  // namespace platform
