// The open and save dialog lists folders by their bytes: a Latin-1 name from
// an old archive is listed, picked, entered and answered under exactly its
// bytes. The chooser runs for real; each step acts on the dialog in front.
#include "platform/file_chooser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt_bridge.h"
#include "platform/stock_texts.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD, as a byte that is no UTF-8 is shown

void PutFile(const fs::path& path) { std::ofstream(path) << "x"; }

// Folder and file names as bytes, Latin-1 among them.
class FolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::MakeTemporaryFolder("kvt-chooser");
    ASSERT_FALSE(root_.empty());
    root_ = fs::canonical(root_).string();  // as the chooser shows it
    folder_ = root_ + "/Gr\xFCn";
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

class FileChooser : public FolderFixture {
 protected:
  void SetUp() override {
    platform::UseStockTextLanguage(4);  // the button texts below are English
    FolderFixture::SetUp();
  }
  void TearDown() override {
    platform::UseStockTextLanguage(4);
    FolderFixture::TearDown();
  }

  // Queues `step` to act on the dialog in front once the chooser or its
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

  // Runs the chooser; a step that failed to close it does not hang the test.
  static std::string Run(platform::FileChoice choice, const std::string& initialName, const std::string& filter) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      ADD_FAILURE() << "the chooser was left open";
      while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    guard.start(10000);
    return platform::ChooseFile(nullptr, choice, "Datei", initialName, filter);
  }

  static std::vector<std::string> Rows(QDialog& chooser) {
    std::vector<std::string> rows;
    const auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
      rows.push_back(platform::FromQt(list->topLevelItem(i)->text(0)));
    }
    return rows;
  }

  static QTreeWidgetItem* Row(QDialog& chooser, const std::string& shown) {
    auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    const auto found = list->findItems(platform::ToQt(shown), Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }

  static void Pick(QDialog& chooser, const std::string& shown) {
    auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    list->setCurrentItem(Row(chooser, shown));
  }

  static void OpenRow(QDialog& chooser, const std::string& shown) {
    auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("fileList"));
    emit list->itemDoubleClicked(Row(chooser, shown), 0);
  }

  static void Type(QDialog& chooser, const std::string& text) {
    chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(platform::ToQt(text));
  }

  static std::string Typed(QDialog& chooser) {
    return platform::FromQt(chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
  }

  static std::string LookIn(QDialog& chooser) {
    return platform::FromQt(chooser.findChild<QComboBox*>(QStringLiteral("lookInCombo"))->currentText());
  }

  // The text of a message box in front, "" for any other dialog.
  static std::string BoxText(QDialog& dialog) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    return box ? platform::FromQt(box->text()) : "";
  }

  // Clicks the chooser's or the question's button with this text.
  static void Press(QDialog& dialog, const std::string& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (platform::FromQt(button->text()) == text) {
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button \"" << text << "\"";
  }

  QObject steps_;  // owns the queued steps
  const std::string kProjects = "Projekte|*.kvt";
};

TEST_F(FileChooser, PicksANameThatIsNoUtf8UnderItsBytes) {
  Then([&](QDialog& chooser) {
    EXPECT_EQ(LookIn(chooser), platform::ShownFileName(folder_));
    // Folders first, then the projects in any letter case; no hidden name,
    // no other type.
    const std::vector<std::string> rows = {"Alt" + kReplacement, "Verweis", "b.KVT", "M" + kReplacement + "ller.kvt"};
    EXPECT_EQ(Rows(chooser), rows);
    Pick(chooser, "M" + kReplacement + "ller.kvt");
    EXPECT_EQ(Typed(chooser), "M" + kReplacement + "ller.kvt");
    Press(chooser, "&Open");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/", kProjects), folder_ + "/M\xFCller.kvt");
  // The next chooser opens where the last file was chosen.
  Then([&](QDialog& chooser) {
    EXPECT_EQ(LookIn(chooser), platform::ShownFileName(folder_));
    chooser.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, "", kProjects), "");
}

TEST_F(FileChooser, EntersAndLeavesAFolderThatIsNoUtf8) {
  Then([&](QDialog& chooser) {
    OpenRow(chooser, "Alt" + kReplacement);
    EXPECT_EQ(Rows(chooser), std::vector<std::string>{"Plan.kvt"});
    EXPECT_EQ(LookIn(chooser), platform::ShownFileName(folder_ + "/Alt\xE4"));
    chooser.findChild<QAbstractButton*>(QStringLiteral("toParentButton"))->click();
    EXPECT_EQ(Rows(chooser).size(), 4u);
    // A typed folder name that is shown in the list is entered too.
    Type(chooser, "Alt" + kReplacement);
    Press(chooser, "&Open");
    EXPECT_EQ(Typed(chooser), "");
    Type(chooser, "Plan.kvt");
    Press(chooser, "&Open");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/", kProjects), folder_ + "/Alt\xE4/Plan.kvt");
}

// Open answers a name that does not exist (the program then says it cannot
// read it); a wildcard only filters; a missing folder is refused.
TEST_F(FileChooser, TypedNames) {
  Then([&](QDialog& chooser) {
    Type(chooser, "*.txt");
    Press(chooser, "&Open");
    EXPECT_EQ(Rows(chooser), (std::vector<std::string>{"Alt" + kReplacement, "Verweis", "c.txt"}));
    Then([](QDialog& warning) {
      EXPECT_NE(BoxText(warning).find("Directory not found"), std::string::npos);
      warning.accept();
    });
    Type(chooser, "fehlt/x.kvt");
    Press(chooser, "&Open");
    ASSERT_TRUE(chooser.isVisible());
    Type(chooser, "neu.kvt");
    Press(chooser, "&Open");
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, folder_ + "/", kProjects), folder_ + "/neu.kvt");
}

// Saving over a file asks first, in the interface language; "Nein" keeps the
// chooser open, "Ja" answers the file's own bytes.
TEST_F(FileChooser, SaveAsksBeforeReplacingAFile) {
  platform::UseStockTextLanguage(1);
  Then([&](QDialog& chooser) {
    Pick(chooser, "M" + kReplacement + "ller.kvt");
    Then([&](QDialog& question) {
      EXPECT_EQ(BoxText(question),
                "Die Datei M" + kReplacement + "ller.kvt existiert bereits.\nSoll sie überschrieben werden?");
      Press(question, "&Nein");
    });
    Press(chooser, "S&peichern");
    ASSERT_TRUE(chooser.isVisible());
    Then([&](QDialog& question) { Press(question, "&Ja"); });
    Press(chooser, "S&peichern");
  });
  EXPECT_EQ(Run(platform::FileChoice::Save, folder_ + "/", kProjects), folder_ + "/M\xFCller.kvt");
  // A name typed without the extension that the program adds asks about the
  // file it would replace; a new name is answered without a question.
  PutFile(folder_ + "/Decke.kvt");
  Then([&](QDialog& chooser) {
    Then([&](QDialog& question) {
      EXPECT_EQ(BoxText(question), "Die Datei Decke.kvt existiert bereits.\nSoll sie überschrieben werden?");
      Press(question, "&Ja");
    });
    Type(chooser, "Decke");
    Press(chooser, "S&peichern");
  });
  EXPECT_EQ(Run(platform::FileChoice::Save, folder_ + "/", kProjects), folder_ + "/Decke");
  Then([&](QDialog& chooser) {
    Type(chooser, "neu");
    Press(chooser, "S&peichern");
  });
  EXPECT_EQ(Run(platform::FileChoice::Save, folder_ + "/", kProjects), folder_ + "/neu");
}

// A folder that is gone since the last choice is passed over: the chooser
// opens at the working folder.
TEST_F(FileChooser, StartsAtTheWorkingFolderWhenTheLastOneIsGone) {
  Then([&](QDialog& chooser) {
    Type(chooser, "M" + kReplacement + "ller.kvt");
    Press(chooser, "&Open");
  });
  ASSERT_EQ(Run(platform::FileChoice::Open, folder_ + "/", kProjects), folder_ + "/M\xFCller.kvt");
  fs::remove_all(folder_);
  Then([&](QDialog& chooser) {
    EXPECT_EQ(LookIn(chooser), platform::ShownFileName(fs::canonical(fs::current_path()).string()));
    chooser.reject();
  });
  EXPECT_EQ(Run(platform::FileChoice::Open, "", kProjects), "");
}

}  // namespace
