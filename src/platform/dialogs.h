// Every modal question and file choice goes through one DialogHost: the real
// one shows the toolkit's modal dialogs, the test one answers from a script
// and records every box.
// Defined in dialogs.cpp, dialogs_qt.cpp, file_dialog.cpp.
#pragma once

#include <memory>
#include <string>

namespace platform {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Information };

constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// The printer exactly as the toolkit's print dialog set it up (printer,
// copies, collation, duplex, paper); known only inside the layer.
struct ConfiguredPrinter;

// Where the print dialog sends the job: a real printer, a PDF file or, for
// tests, a recording printer (recording.h).
struct PrinterChoice {
  bool chosen = false;       // false: the dialog was cancelled
  std::string printerName;   // system printer, when pdfPath is empty
  std::string pdfPath;       // print to this PDF file
  // A recording printer with this printable area in pixels, when either is
  // above 0.
  int recordingWidth = 0;
  int recordingHeight = 0;
  // Set by the real dialog; it wins over the name and the path above, which
  // then only describe it.
  std::shared_ptr<ConfiguredPrinter> configured;
};

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Returns 1 OK, 6 Yes, 7 No, 2 Cancel (Esc gives 2 only with Cancel).
  virtual int MessageBox(const std::string& title, const std::string& text, Buttons buttons, Icon icon) = 0;
  // Returns the typed text, "" on cancel.
  virtual std::string InputBox(const std::string& title, const std::string& prompt, const std::string& preset) = 0;
  // filter: "Description|*.ext"; initialName: the file whose folder and
  // name the dialog proposes, "" for none. Returns the full path as the
  // file system's bytes (files.h), "" on cancel.
  virtual std::string OpenFileDialog(const std::string& title, const std::string& initialName,
                                     const std::string& filter) = 0;
  virtual std::string SaveFileDialog(const std::string& title, const std::string& initialName,
                                     const std::string& filter) = 0;
  // The dialog opens at the system's default printer every time; print to
  // file proposes "<jobName>.pdf". It offers no page range: every page of a
  // job is printed.
  virtual PrinterChoice PrintDialog(const std::string& jobName) = 0;
};

// The host in use; the toolkit's own unless a test installed another.
DialogHost& Dialogs();
void SetDialogHost(std::unique_ptr<DialogHost> host);
std::unique_ptr<DialogHost> MakeQtDialogHost();

// The file dialog's interface language (1 German, 2 French, 3 Italian,
// 4 English), whose collation sorts its list, and its two texts that the
// toolkit's translations do not carry, in that language: the note that the
// folder shown holds names the dialog cannot list, and the button to the
// folder's listing by bytes.
void UseFileDialogTexts(int language, const std::string& hiddenNamesNote, const std::string& byteListingButton);

// Shorthands over Dialogs().
int MessageBox(const std::string& title, const std::string& text, Buttons buttons = Buttons::Ok,
               Icon icon = Icon::None);
std::string InputBox(const std::string& title, const std::string& prompt, const std::string& preset = "");
std::string OpenFileDialog(const std::string& title, const std::string& initialName, const std::string& filter);
std::string SaveFileDialog(const std::string& title, const std::string& initialName, const std::string& filter);

}  // namespace platform
