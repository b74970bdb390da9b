// The open and save dialog is the toolkit's own, run for real: it answers
// the chosen path, asks before a save replaces a file, keeps its state from
// one dialog to the next and across runs in the program's settings file
// alone, writes sizes and dates in the interface language, and leads from a folder holding
// names it cannot list to that folder's byte listing, where a Latin-1 name
// from an old archive is picked and answered under exactly its bytes. Each
// step acts on the dialog in front.
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/byte_listing.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt_bridge.h"
#include "platform/stock_texts.h"
#include "support/temporary_folder.h"

// The toolkit's entry to its shortcuts for a key the window system
// reports, as its own test library presses keys: a key press sent to a
// widget would pass them by.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool repeated,
                                               ushort count);

namespace {

namespace fs = std::filesystem;

const std::string kAllFiles = "Alle Dateien|*";
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD, as a byte that is no UTF-8 is shown

void PutFile(const fs::path& path) { std::ofstream(path) << "x"; }

// Folder and file names as bytes, Latin-1 among them.
class FolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::MakeTemporaryFolder("kvt-chooser");
    ASSERT_FALSE(root_.empty());
    root_ = fs::canonical(root_).string();  // as the chooser shows it
    folder_ = root_ + "/Projekte";
    ASSERT_TRUE(fs::create_directory(folder_));
    PutFile(folder_ + "/M\xFCller.kvt");
    PutFile(folder_ + "/b.KVT");
    PutFile(folder_ + "/c.txt");
    PutFile(folder_ + "/.versteckt.kvt");
    ASSERT_TRUE(fs::create_directory(folder_ + "/Alt\xE4"));
    PutFile(folder_ + "/Alt\xE4/Plan.kvt");
    fs::create_symlink(folder_ + "/Alt\xE4", folder_ + "/Verweis");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string root_;
  std::string folder_;
};

using FolderListing = FolderFixture;

TEST_F(FolderListing, ListsEveryNameByItsBytesButHiddenOnes) {
  const auto entries = platform::ListFolder(folder_);
  ASSERT_TRUE(entries);
  std::set<std::pair<std::string, bool>> listed;
  for (const platform::FolderEntry& entry : *entries) listed.insert({entry.name, entry.isFolder});
  const std::set<std::pair<std::string, bool>> expected = {
      {"M\xFCller.kvt", false}, {"b.KVT", false}, {"c.txt", false}, {"Alt\xE4", true}, {"Verweis", true}};
  EXPECT_EQ(listed, expected);
  EXPECT_FALSE(platform::ListFolder(folder_ + "/fehlt"));
  EXPECT_FALSE(platform::ListFolder(folder_ + "/c.txt"));
}

TEST(FolderPatterns, MatchLikeTheProgramsFileTypes) {
  struct Case {
    const char* name;
    const char* patterns;
    bool matches;
  };
  const Case cases[] = {
      {"M\xFCller.kvt", "*.kvt", true},
      {"PLAN.KVT", "*.kvt", true},  // letter case ignored
      {"plan.kvt.bak", "*.kvt", false},
      {"plan.kv2", "*.kvt;*.kv2", true},
      {"plan.kv2", "*.kvt; *.kv2", true},
      {"notes.txt", "*.kvt;*.kv2", false},
      {"README", "*.*", true},  // every name, also one without a dot
      {"plan.vdq", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::MatchesPatterns(c.name, c.patterns), c.matches) << c.name;
}

TEST(FolderPaths, SplitAndJoin) {
  EXPECT_EQ(platform::JoinPath("/a/b", "x"), "/a/b/x");
  EXPECT_EQ(platform::JoinPath("/", "x"), "/x");
  EXPECT_EQ(platform::FolderOfPath("/a/b/x"), "/a/b");
  EXPECT_EQ(platform::FolderOfPath("/x"), "/");
  EXPECT_EQ(platform::FolderOfPath("x"), "");
  EXPECT_EQ(platform::NameOfPath("/a/M\xFC.kvt"), "M\xFC.kvt");
  EXPECT_EQ(platform::NameOfPath("/a/"), "");
}


// The real dialog with a scratch settings folder: no test reads or writes the
// user's own settings.
class FileDialog : public FolderFixture {
 protected:
  void SetUp() override {
    platform::UseStockTextLanguage(4);  // the button texts below are English
    FolderFixture::SetUp();
    UseSettingsIn(root_ + "/settings");
  }
  void TearDown() override {
    platform::UseStockTextLanguage(4);
    platform::UseFileDialogTexts(0, "", "");
    FolderFixture::TearDown();
  }

  // The program's settings file and the toolkit's own (QtProject.conf), of
  // which the dialog is to write only the first.
  static void UseSettingsIn(const std::string& folder) {
    for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat}) {
      QSettings::setPath(format, QSettings::UserScope, platform::ToQt(folder));
    }
  }

  // Queues `step` to act on the dialog in front once the dialog or its
  // question runs. A step still queued when the test ends is dropped with it.
  void Then(std::function<void(QDialog&)> step) {
    QTimer::singleShot(0, &steps_, [step = std::move(step)] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no dialog in front";
        return;
      }
      step(*dialog);
    });
  }

  // Runs the dialog; a step that failed to close it does not hang the test.
  static std::string Run(platform::FileChoice choice, const std::string& initialName,
                         const std::string& filter = "Projekte|*.kvt|Alle Dateien|*.*") {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      ADD_FAILURE() << "the dialog was left open";
      while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    guard.start(10000);
    return platform::ChooseFile(nullptr, choice, "Datei", initialName, filter);
  }

  static QFileDialog& Desktop(QDialog& dialog) { return static_cast<QFileDialog&>(dialog); }

  static std::string Folder(QDialog& dialog) {
    return platform::PathFromQt(Desktop(dialog).directory().absolutePath());
  }

  // Types into the name field as the user does: with the field in focus the
  // dialog drops the files picked in the list before, which a test's window
  // without focus would keep.
  static void Type(QDialog& dialog, const std::string& text) {
    dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"))->clearSelection();
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(platform::ToQt(text));
  }

  static std::string Typed(QDialog& dialog) {
    return platform::FromQt(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
  }

  // The text of a message box in front, "" for any other dialog.
  static std::string BoxText(QDialog& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    return box ? platform::FromQt(box->text()) : "";
  }

  static QAbstractButton* Button(QDialog& dialog, const std::string& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (platform::FromQt(button->text()) == text) return button;
    }
    ADD_FAILURE() << "no button \"" << text << "\"";
    return nullptr;
  }

  // Clicks the dialog's or the question's button with this text.
  static void Press(QDialog& dialog, const std::string& text) {
    if (QAbstractButton* button = Button(dialog, text)) button->click();
  }

  static QWidget* HiddenNamesBar(QDialog& dialog) {
    return dialog.findChild<QWidget*>(QStringLiteral("hiddenNamesBar"));
  }

  // The byte listing's rows as shown.
  static std::vector<std::string> Rows(QDialog& listing) {
    std::vector<std::string> rows;
    const auto* list = listing.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
      rows.push_back(platform::FromQt(list->topLevelItem(i)->text(0)));
    }
    return rows;
  }

  static void OpenRow(QDialog& listing, const std::string& shown) {
    auto* list = listing.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    const auto found = list->findItems(platform::ToQt(shown), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << shown;
    list->setCurrentItem(found.front());
    emit list->itemDoubleClicked(found.front(), 0);
  }

  // Lets the dialog work (its folder is listed in a thread of its own)
  // until `done` holds, for at most five seconds.
  static bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  // The names the list shows, in its order.
  static std::vector<std::string> Listed(QDialog& dialog) {
    const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    std::vector<std::string> names;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      names.push_back(platform::FromQt(list->model()->index(row, 0, list->rootIndex()).data().toString()));
    }
    return names;
  }

  static bool Lists(QDialog& dialog, const std::vector<std::string>& names) {
    const std::vector<std::string> listed = Listed(dialog);
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return std::count(listed.begin(), listed.end(), name) == 1; });
  }

  // The names selected in the list.
  static std::vector<std::string> Selected(QDialog& dialog) {
    const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    std::vector<std::string> names;
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) {
      names.push_back(platform::FromQt(index.data().toString()));
    }
    return names;
  }

  QObject steps_;  // owns the queued steps
};

// Open answers the typed name of a file in the folder shown. A name that
// names no file is refused as the toolkit refuses it, in the interface
// language: its Open button stays grey and any other way to accept says so
// and keeps the dialog open. Cancel answers nothing.
TEST_F(FileDialog, OpenAnswersOnlyAFileThatExistsAndCancelNothing) {
  platform::UseStockTextLanguage(1);
  PutFile(root_ + "/da.kvt");
  Then([&](QDialog& dialog) {
    EXPECT_EQ(Folder(dialog), root_);
    Type(dialog, "neu.kvt");
    ASSERT_NE(Button(dialog, "&Öffnen"), nullptr);
    EXPECT_FALSE(Button(dialog, "&Öffnen")->isEnabled());
    Then([](QDialog& refusal) {
      EXPECT_EQ(BoxText(refusal),
                "neu.kvt\nDie Datei konnte nicht gefunden werden.\nStellen Sie sicher, dass der Dateiname richtig ist.");
      refusal.accept();
    });
    dialog.accept();
    ASSERT_TRUE(dialog.isVisible());
    Type(dialog, "da.kvt");
    Press(dialog, "&Öffnen");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/"), root_ + "/da.kvt");
  Then([](QDialog& dialog) { Press(dialog, "Abbrechen"); });
  EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/"), "");
}

// A proposal that the toolkit's dialog cannot show, the open project's path
// in a Latin-1 folder reached through the byte listing or under a Latin-1
// name, opens the byte listing at the project's own folder with its name:
// Save answers exactly its bytes, after the question whether to replace it
// when the file is there.
TEST_F(FileDialog, ProposesAPathThatIsNoUtf8InTheByteListing) {
  const std::string gone = folder_ + "/Neu\xE9.kvt";
  for (const std::string& proposed : {folder_ + "/Alt\xE4/Plan.kvt", folder_ + "/M\xFCller.kvt", gone}) {
    Then([&](QDialog& listing) {
      ASSERT_NE(listing.findChild<QTreeWidget*>(QStringLiteral("fileList")), nullptr) << proposed;
      EXPECT_EQ(platform::FromQt(listing.findChild<QLabel*>(QStringLiteral("folderLabel"))->text()),
                platform::ShownFileName(platform::FolderOfPath(proposed)));
      EXPECT_EQ(Typed(listing), platform::ShownFileName(platform::NameOfPath(proposed)));
      if (proposed != gone) Then([](QDialog& question) { Press(question, "&Yes"); });
      Press(listing, "&Save");
    });
    EXPECT_EQ(Run(platform::FileChoice::Save, proposed), proposed);
  }
}

// In the byte listing, too, Open takes only a file that exists.
TEST_F(FileDialog, TheByteListingOpensOnlyAFileThatExists) {
  Then([&](QDialog& listing) {
    listing.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("neu.kvt"));
    Then([](QDialog& refusal) {
      EXPECT_EQ(BoxText(refusal), "neu.kvt\nFile not found.\nPlease verify the correct file name was given.");
      refusal.accept();
    });
    Press(listing, "&Open");
    ASSERT_TRUE(listing.isVisible());
    OpenRow(listing, "b.KVT");
  });
  EXPECT_EQ(platform::ChooseByBytes(nullptr, platform::FileChoice::Open, "Datei", folder_, "*.kvt", ""),
            folder_ + "/b.KVT");
}

// Saving over a file asks first, in the interface language, also when the
// typed name is the file's without the extension the program adds; "Nein"
// keeps the dialog open, "Ja" answers the name as typed.
TEST_F(FileDialog, SaveAsksBeforeReplacingAFile) {
  platform::UseStockTextLanguage(1);
  PutFile(root_ + "/Decke.kvt");
  Then([&](QDialog& dialog) {
    // Save proposes the open file's name in its folder.
    EXPECT_EQ(Folder(dialog), root_);
    EXPECT_EQ(Typed(dialog), "Decke.kvt");
    Then([&](QDialog& question) {
      EXPECT_EQ(BoxText(question), "Die Datei Decke.kvt existiert bereits.\nSoll sie überschrieben werden?");
      Press(question, "&Nein");
    });
    Press(dialog, "S&peichern");
    ASSERT_TRUE(dialog.isVisible());
    Type(dialog, "Decke");
    Then([&](QDialog& question) {
      EXPECT_EQ(BoxText(question), "Die Datei Decke.kvt existiert bereits.\nSoll sie überschrieben werden?");
      Press(question, "&Ja");
    });
    Press(dialog, "S&peichern");
  });
  EXPECT_EQ(Run(platform::FileChoice::Save, root_ + "/Decke.kvt"), root_ + "/Decke");
  Then([&](QDialog& dialog) {
    Type(dialog, "neu");
    Press(dialog, "S&peichern");
  });
  EXPECT_EQ(Run(platform::FileChoice::Save, root_ + "/"), root_ + "/neu");
}

// The next dialog opens in the folder of the last file chosen, at the size,
// in the view and with the hidden files shown or not as the user left it;
// after a restart too, as the program's settings file keeps them, and only
// that file: the toolkit's own settings file is neither written nor read.
// Fresh settings start at the working folder.
TEST_F(FileDialog, KeepsItsStateFromOneDialogToTheNextAndAcrossARestart) {
  const std::string plans = root_ + "/Pl\xC3\xA4ne";  // "Pläne"
  ASSERT_TRUE(fs::create_directory(plans));
  PutFile(plans + "/a.kvt");
  PutFile(plans + "/.alt.kvt");
  const auto showsHidden = [](QDialog& dialog) { return bool(Desktop(dialog).filter() & QDir::Hidden); };
  Then([&](QDialog& dialog) {
    EXPECT_FALSE(showsHidden(dialog));
    Desktop(dialog).setViewMode(QFileDialog::List);
    dialog.resize(700, 430);
    // "Show hidden files" in the list's context menu.
    dialog.findChild<QAction*>(QStringLiteral("qt_show_hidden_action"))->trigger();
    Type(dialog, plans + "/a.kvt");
    Press(dialog, "&Open");
  });
  ASSERT_EQ(Run(platform::FileChoice::Open, ""), plans + "/a.kvt");
  const auto expectKept = [&](QDialog& dialog) {
    EXPECT_EQ(Folder(dialog), plans);
    EXPECT_EQ(Desktop(dialog).viewMode(), QFileDialog::List);
    EXPECT_EQ(dialog.size(), QSize(700, 430));
    EXPECT_TRUE(showsHidden(dialog));
    EXPECT_TRUE(WaitFor([&] { return Lists(dialog, {"a.kvt", ".alt.kvt"}); }));
    dialog.reject();
  };
  Then(expectKept);
  EXPECT_EQ(Run(platform::FileChoice::Open, ""), "");
  EXPECT_TRUE(fs::exists(root_ + "/settings/Vendralith/KVT.ini"));
  EXPECT_FALSE(fs::exists(root_ + "/settings/QtProject.conf"));

  UseSettingsIn(root_ + "/fresh");
  Then([&](QDialog& dialog) {
    EXPECT_EQ(Folder(dialog), platform::PathFromQt(QDir::currentPath()));
    EXPECT_NE(dialog.size(), QSize(700, 430));
    EXPECT_EQ(Desktop(dialog).viewMode(), QFileDialog::Detail);
    EXPECT_FALSE(showsHidden(dialog));
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, ""), "");
  EXPECT_FALSE(fs::exists(root_ + "/fresh/QtProject.conf"));
  UseSettingsIn(root_ + "/settings");
  Then(expectKept);
  EXPECT_EQ(Run(platform::FileChoice::Open, ""), "");
}

// The detail view writes a file's size and time of change as the interface
// language writes them, as the byte listing does (the toolkit's model would
// write them in the system's locale), with the year whole.
TEST_F(FileDialog, WritesSizesAndDatesInTheInterfaceLanguage) {
  const std::string path = root_ + "/Decke.kvt";
  std::ofstream(path) << std::string(256, 'x');
  {
    QFile file(platform::ToQt(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(20, 47)), QFileDevice::FileModificationTime));
  }
  struct Case {
    int language;
    const char* size;
    const char* date;
  };
  const Case cases[] = {{1, "256 Bytes", "13.12.2026 20:47"},
                        {2, "256 octets", "13/12/2026 20:47"},
                        {3, "256 byte", "13/12/2026 20:47"},
                        {4, "256 bytes", "13/12/2026 20:47"}};
  // The delegate's own texts, as it paints them.
  struct Reader : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
  };
  for (const Case& c : cases) {
    platform::UseFileDialogTexts(c.language, "", "");
    Then([&](QDialog& dialog) {
      ASSERT_TRUE(WaitFor([&] { return Lists(dialog, {"Decke.kvt"}); }));
      auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
      const auto* model = details->model();
      QModelIndex row;
      for (int i = 0; i < model->rowCount(details->rootIndex()); ++i) {
        const QModelIndex entry = model->index(i, 0, details->rootIndex());
        if (entry.data().toString() == QStringLiteral("Decke.kvt")) row = entry;
      }
      ASSERT_TRUE(row.isValid());
      const auto shown = [&](int column) {
        QStyleOptionViewItem option;
        const QModelIndex cell = row.siblingAtColumn(column);
        const auto* delegate = static_cast<const QStyledItemDelegate*>(details->itemDelegateForIndex(cell));
        (delegate->*(&Reader::initStyleOption))(&option, cell);
        return platform::FromQt(option.text);
      };
      EXPECT_EQ(shown(1), c.size) << c.language;
      EXPECT_EQ(shown(3), c.date) << c.language;
      dialog.reject();
    });
    EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/", kAllFiles), "");
  }
  // The byte listing writes them alike.
  platform::UseFileDialogTexts(2, "", "Tous les noms");
  PutFile(root_ + "/M\xFCller.kvt");
  Then([&](QDialog& dialog) {
    Then([](QDialog& listing) {
      const auto* list = listing.findChild<QTreeWidget*>(QStringLiteral("fileList"));
      const auto found = list->findItems(QStringLiteral("Decke.kvt"), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      EXPECT_EQ(platform::FromQt(found.front()->text(1)), "256 octets");
      EXPECT_EQ(platform::FromQt(found.front()->text(2)), "13/12/2026 20:47");
      listing.reject();
    });
    Press(dialog, "Tous les noms");
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/", kAllFiles), "");
}

// A folder holding a Latin-1 name says so and offers its byte listing, where
// the name is picked under its bytes; a Latin-1 folder is entered there too.
TEST_F(FileDialog, LeadsToANameThatIsNoUtf8ThroughTheByteListing) {
  platform::UseFileDialogTexts(1, "Namen fehlen", "Alle Namen");
  // Said for the folder in view only: the root holds no such name.
  Then([&](QDialog& dialog) {
    EXPECT_TRUE(HiddenNamesBar(dialog)->isVisibleTo(&dialog));
    dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton"))->click();
    EXPECT_EQ(Folder(dialog), root_);
    EXPECT_FALSE(HiddenNamesBar(dialog)->isVisibleTo(&dialog));
    dialog.findChild<QAbstractButton*>(QStringLiteral("backButton"))->click();
    EXPECT_EQ(Folder(dialog), folder_);
    EXPECT_TRUE(HiddenNamesBar(dialog)->isVisibleTo(&dialog));
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/"), "");

  Then([&](QDialog& dialog) {
    QWidget* bar = HiddenNamesBar(dialog);
    ASSERT_TRUE(bar->isVisibleTo(&dialog));
    const auto* note = bar->findChild<QLabel*>();
    EXPECT_EQ(platform::FromQt(note->text()), "Namen fehlen");
    Then([&](QDialog& listing) {
      // Folders first, then the projects in any letter case; no hidden
      // name, no other type.
      const std::vector<std::string> rows = {"Alt" + kReplacement, "Verweis", "b.KVT", "M" + kReplacement + "ller.kvt"};
      EXPECT_EQ(Rows(listing), rows);
      OpenRow(listing, "M" + kReplacement + "ller.kvt");
    });
    Press(dialog, "Alle Namen");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/", "Projekte|*.kvt"), folder_ + "/M\xFCller.kvt");

  Then([&](QDialog& dialog) {
    Then([&](QDialog& listing) {
      OpenRow(listing, "Alt" + kReplacement);
      EXPECT_EQ(Rows(listing), std::vector<std::string>{"Plan.kvt"});
      listing.findChild<QAbstractButton*>(QStringLiteral("toParentButton"))->click();
      EXPECT_EQ(Rows(listing).size(), 4u);
      OpenRow(listing, "Alt" + kReplacement);
      OpenRow(listing, "Plan.kvt");
    });
    Press(dialog, "Alle Namen");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/", "Projekte|*.kvt"), folder_ + "/Alt\xE4/Plan.kvt");
}

// Numbers in names sort by their value, by the collation of the interface
// language that is the default locale while the dialog is open (a bare
// system's C locale compares code points and puts "10" before "2"); the
// program's default locale comes back when the dialog closes.
TEST_F(FileDialog, SortsNumbersInNamesByTheirValue) {
  const std::string plans = root_ + "/Nummern";
  ASSERT_TRUE(fs::create_directory(plans));
  for (const char* name : {"10.kvt", "2.kvt", "1.kvt", "Decke 9.kvt", "Decke 11.kvt"}) PutFile(plans + "/" + name);
  ASSERT_TRUE(fs::create_directory(plans + "/20 Alt"));
  platform::UseFileDialogTexts(1, "Namen fehlen", "Alle Namen");
  const QLocale before;
  Then([&](QDialog& dialog) {
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
    ASSERT_TRUE(WaitFor([&] {
      return Listed(dialog) ==
             std::vector<std::string>{"20 Alt", "1.kvt", "2.kvt", "10.kvt", "Decke 9.kvt", "Decke 11.kvt"};
    })) << testing::PrintToString(Listed(dialog));
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, plans + "/"), "");
  EXPECT_EQ(QLocale(), before);
}

// The detail view shows the size, type and date columns whole, entries and
// headers: without a saved state with the name column taking the rest of
// the width; with one, in another language too, widening a column the user
// left too narrow and keeping one the user made wider; and for entries shown
// later, as hidden files are.
TEST_F(FileDialog, ShowsTheDetailColumnsWhole) {
  platform::UseStockTextLanguage(1);
  platform::UseFileDialogTexts(1, "Namen fehlen", "Alle Namen");
  std::ofstream(root_ + "/Deckenelement.kvt") << std::string(188000, 'x');
  PutFile(root_ + "/Plan.pdf");
  const auto expectWhole = [](QDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QHeaderView* header = details->header();
    for (int column = 1; column < header->count(); ++column) {
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
      for (int row = 0; row < details->model()->rowCount(details->rootIndex()); ++row) {
        const QModelIndex entry = details->model()->index(row, column, details->rootIndex());
        EXPECT_GE(header->sectionSize(column), details->sizeHintForIndex(entry).width())
            << column << " " << platform::FromQt(entry.data().toString());
      }
    }
  };
  Then([&](QDialog& dialog) {
    ASSERT_TRUE(WaitFor([&] { return Lists(dialog, {"Projekte", "Deckenelement.kvt", "Plan.pdf"}); }));
    Desktop(dialog).setViewMode(QFileDialog::Detail);
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QHeaderView* header = details->header();
    QCoreApplication::processEvents();
    expectWhole(dialog);
    int widths = 0;
    for (int column = 0; column < header->count(); ++column) widths += header->sectionSize(column);
    EXPECT_EQ(widths, details->viewport()->width());
    details->header()->resizeSection(1, 10);
    details->header()->resizeSection(3, 400);
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/", kAllFiles), "");
  platform::UseStockTextLanguage(2);
  platform::UseFileDialogTexts(2, "Noms absents", "Tous les noms");
  PutFile(root_ + "/.Sicherung.tar.gz");
  Then([&](QDialog& dialog) {
    ASSERT_TRUE(WaitFor([&] { return Lists(dialog, {"Projekte", "Deckenelement.kvt", "Plan.pdf"}); }));
    QCoreApplication::processEvents();
    expectWhole(dialog);
    EXPECT_EQ(dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header()->sectionSize(3), 400);
    // Hidden files shown bring entries of their own.
    dialog.findChild<QAction*>(QStringLiteral("qt_show_hidden_action"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return Lists(dialog, {".Sicherung.tar.gz"}); }));
    QCoreApplication::processEvents();
    expectWhole(dialog);
    dialog.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, root_ + "/", kAllFiles), "");
}

// After going up by the up button, Backspace in the list or Alt+Up, the
// folder one came from is selected, the name typed stays.
TEST_F(FileDialog, SelectsTheFolderCameFromAfterGoingUp) {
  const std::string inner = folder_ + "/Neu";
  ASSERT_TRUE(fs::create_directory(inner));
  const std::vector<std::function<void(QDialog&)>> ways = {
      [](QDialog& dialog) { dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton"))->click(); },
      [](QDialog& dialog) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")), &backspace);
      },
      // One binding of the key only: a second one makes both ambiguous,
      // and the key then merely moves the focus to the up button.
      [](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);  // as the window manager makes it
        QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        const std::string before = Folder(dialog);
        EXPECT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_Up, Qt::AltModifier, QString(), false, 1));
        // The key clicks the up button as a click shows: a moment later.
        WaitFor([&] { return Folder(dialog) != before; });
      },
  };
  for (std::size_t way = 0; way < ways.size(); ++way) {
    Then([&](QDialog& dialog) {
      Type(dialog, "Decke.kvt");
      ways[way](dialog);
      EXPECT_EQ(Folder(dialog), folder_);
      EXPECT_TRUE(WaitFor([&] { return Selected(dialog) == std::vector<std::string>{"Neu"}; }))
          << way << ": " << testing::PrintToString(Selected(dialog));
      ways[way](dialog);
      EXPECT_EQ(Folder(dialog), root_);
      EXPECT_TRUE(WaitFor([&] { return Selected(dialog) == std::vector<std::string>{"Projekte"}; }))
          << way << ": " << testing::PrintToString(Selected(dialog));
      EXPECT_EQ(Typed(dialog), "Decke.kvt");
      dialog.reject();
    });
    EXPECT_EQ(Run(platform::FileChoice::Save, inner + "/"), "");
  }
}

// In the byte listing a save over a listed file asks as the dialog does.
TEST_F(FileDialog, TheByteListingAsksBeforeReplacingAFile) {
  Then([&](QDialog& listing) {
    Then([](QDialog& question) {
      EXPECT_NE(BoxText(question).find("already exists"), std::string::npos);
      Press(question, "&No");
    });
    OpenRow(listing, "M" + kReplacement + "ller.kvt");
    ASSERT_TRUE(listing.isVisible());
    Then([](QDialog& question) { Press(question, "&Yes"); });
    OpenRow(listing, "M" + kReplacement + "ller.kvt");
  });
  EXPECT_EQ(platform::ChooseByBytes(nullptr, platform::FileChoice::Save, "Datei", folder_, "*.kvt", ""),
            folder_ + "/M\xFCller.kvt");
}

}  // namespace
