#include "platform/byte_listing.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// The toolkit's own file dialog texts: its translations carry them in every
// interface language.
QString DialogText(const char* text) { return QCoreApplication::translate("QFileDialog", text); }
QString ColumnText(const char* text) { return QCoreApplication::translate("QFileSystemModel", text); }

QString Shown(const std::string& path) { return ToQt(ShownFileName(path)); }

constexpr int kNameRole = Qt::UserRole;  // the entry's bytes
constexpr int kFolderRole = Qt::UserRole + 1;

std::string NameBytesOf(const QTreeWidgetItem& row) {
  const QByteArray bytes = row.data(0, kNameRole).toByteArray();
  return {bytes.constData(), std::size_t(bytes.size())};
}

bool IsFolderRow(const QTreeWidgetItem& row) { return row.data(0, kFolderRole).toBool(); }

class ByteListing : public QDialog {
 public:
  ByteListing(QWidget* parent, FileChoice choice, const std::string& title, std::string patterns);
  bool ShowFolder(const std::string& folder);
  void Propose(const std::string& name);
  const std::string& Chosen() const { return chosen_; }

 private:
  void Relist(const std::vector<FolderEntry>& entries);
  void OnRowOpened(const QTreeWidgetItem* row);
  void OnAccept();
  void Commit(const std::string& path);
  std::string BytesOfListedName(const QString& text) const;

  FileChoice choice_;
  std::string patterns_;
  std::string folder_;
  std::string chosen_;
  std::string proposed_;
  QLabel* folderLabel_;
  QTreeWidget* list_;
  QLineEdit* name_;
};

ByteListing::ByteListing(QWidget* parent, FileChoice choice, const std::string& title, std::string patterns)
    : QDialog(parent), choice_(choice), patterns_(std::move(patterns)) {
  setWindowTitle(ToQt(title));
  setSizeGripEnabled(true);

  auto* lookInLabel = new QLabel(DialogText("Look in:"), this);
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName(QStringLiteral("folderLabel"));
  folderLabel_->setTextFormat(Qt::PlainText);
  auto* up = new QToolButton(this);
  up->setObjectName(QStringLiteral("toParentButton"));
  up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  up->setToolTip(DialogText("Parent Directory"));
  up->setAutoRaise(true);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("fileList"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setHeaderLabels({ColumnText("Name"), ColumnText("Size"), ColumnText("Date Modified")});
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

  auto* nameLabel = new QLabel(DialogText("File &name:"), this);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("fileNameEdit"));
  nameLabel->setBuddy(name_);

  auto* buttons = new QDialogButtonBox(this);
  const bool saving = choice == FileChoice::Save;
  QPushButton* accept = buttons->addButton(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open);
  accept->setText(DialogText(saving ? "&Save" : "&Open"));
  accept->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);

  auto* grid = new QGridLayout(this);
  grid->addWidget(lookInLabel, 0, 0);
  grid->addWidget(folderLabel_, 0, 1);
  grid->addWidget(up, 0, 2);
  grid->addWidget(list_, 1, 0, 1, 3);
  grid->addWidget(nameLabel, 2, 0);
  grid->addWidget(name_, 2, 1, 1, 2);
  grid->addWidget(buttons, 3, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  resize(560, 380);

  connect(up, &QToolButton::clicked, this, [this] { ShowFolder(FolderOfPath(folder_)); });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* row) {
    if (row && !IsFolderRow(*row)) name_->setText(row->text(0));
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* row) { OnRowOpened(row); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnAccept(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  name_->setFocus();
}

// Shows the folder and answers true; stays where it was when the folder
// cannot be listed.
bool ByteListing::ShowFolder(const std::string& folder) {
  const std::optional<std::string> resolved = ResolvedFolder(folder);
  if (!resolved) return false;
  const std::optional<std::vector<FolderEntry>> entries = ListFolder(*resolved);
  if (!entries) return false;
  folder_ = *resolved;
  folderLabel_->setText(Shown(folder_));
  Relist(*entries);
  return true;
}

// Folders first, then the files the patterns let through, each group by
// shown name (digits as numbers, case ignored).
void ByteListing::Relist(const std::vector<FolderEntry>& entries) {
  struct Row {
    QString shown;
    const FolderEntry* entry;
  };
  std::vector<Row> rows;
  for (const FolderEntry& entry : entries) {
    if (entry.isFolder || MatchesPatterns(entry.name, patterns_)) rows.push_back({Shown(entry.name), &entry});
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    if (a.entry->isFolder != b.entry->isFolder) return a.entry->isFolder;
    const int order = collator.compare(a.shown, b.shown);
    return order != 0 ? order < 0 : a.entry->name < b.entry->name;
  });
  list_->clear();
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, row.shown);
    item->setIcon(0, style()->standardIcon(row.entry->isFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    item->setData(0, kNameRole, QByteArray(row.entry->name.data(), qsizetype(row.entry->name.size())));
    item->setData(0, kFolderRole, row.entry->isFolder);
    if (!row.entry->isFolder) item->setText(1, FileSizeText(row.entry->size));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(2, FileDateText(QDateTime::fromSecsSinceEpoch(row.entry->modified)));
  }
  // Entered by Enter in the list, the view repainted only its new rows and
  // left the old folder's rows below them on screen.
  list_->viewport()->update();
}

// The name offered in the name field, its row chosen when it is listed: the
// name stands for exactly those bytes, also when no such file is there yet.
void ByteListing::Propose(const std::string& name) {
  if (name.empty()) return;
  proposed_ = name;
  name_->setText(Shown(name));
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list_->topLevelItem(i);
    if (NameBytesOf(*row) == name) list_->setCurrentItem(row);
  }
}

void ByteListing::OnRowOpened(const QTreeWidgetItem* row) {
  if (!row) return;
  const std::string path = JoinPath(folder_, NameBytesOf(*row));
  if (IsFolderRow(*row)) {
    ShowFolder(path);
  } else {
    Commit(path);
  }
}

// The accept button, also Enter in the name field or in the list.
void ByteListing::OnAccept() {
  const QTreeWidgetItem* current = list_->currentItem();
  if (list_->hasFocus() && current) {
    OnRowOpened(current);
    return;
  }
  const QString text = name_->text();
  if (text.trimmed().isEmpty() || text.contains(u'/')) return;  // names in this folder only
  Commit(JoinPath(folder_, BytesOfListedName(text)));
}

void ByteListing::Commit(const std::string& path) {
  if (IsFolder(path)) {
    if (ShowFolder(path)) name_->clear();
    return;
  }
  if (choice_ == FileChoice::Open && !PathExists(path)) {
    // The toolkit's dialog refuses such a name with the same words.
    QMessageBox::warning(this, windowTitle(),
                         DialogText("%1\nFile not found.\nPlease verify the correct file name was given.")
                             .arg(Shown(NameOfPath(path))));
    return;
  }
  if (choice_ == FileChoice::Save && !MayReplace(this, FromQt(windowTitle()), path, PlainExtension(patterns_))) {
    return;
  }
  chosen_ = path;
  accept();
}

// A name shown in the list stands for that entry's bytes, which its shown
// text does not give back when they are not valid UTF-8; the chosen row
// first, as two such names can show alike. So does the name proposed; any
// other name is typed text.
std::string ByteListing::BytesOfListedName(const QString& text) const {
  const QTreeWidgetItem* current = list_->currentItem();
  if (current && current->text(0) == text) return NameBytesOf(*current);
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->text(0) == text) return NameBytesOf(*row);
  }
  if (!proposed_.empty() && Shown(proposed_) == text) return proposed_;
  return PathFromQt(text);
}

}  // namespace

std::string ChooseByBytes(QWidget* parent, FileChoice choice, const std::string& title, const std::string& folder,
                          const std::string& patterns, const std::string& proposedName) {
  ByteListing listing(parent, choice, title, patterns);
  if (!listing.ShowFolder(folder)) return "";
  listing.Propose(proposedName);
  return listing.exec() == QDialog::Accepted ? listing.Chosen() : std::string();
}

QString FileSizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes); }

// A two-digit year would leave an archive's 1926 and 2026 alike.
QString FileDateText(const QDateTime& modified) {
  const QLocale locale;
  QString date = locale.dateFormat(QLocale::ShortFormat);
  if (!date.contains(QStringLiteral("yyyy"))) date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return locale.toString(modified, date + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

bool MayReplace(QWidget* parent, const std::string& title, const std::string& path, const std::string& extension) {
  std::string replaced = path;
  if (!extension.empty() && !path.ends_with(extension) && PathExists(path + extension)) {
    replaced = path + extension;
  } else if (!PathExists(path)) {
    return true;
  }
  QMessageBox question(QMessageBox::Warning, ToQt(title),
                       DialogText("%1 already exists.\nDo you want to replace it?").arg(Shown(NameOfPath(replaced))),
                       QMessageBox::Yes | QMessageBox::No, parent);
  question.setDefaultButton(QMessageBox::No);
  return question.exec() == QMessageBox::Yes;
}

std::string PlainExtension(const std::string& patterns) {
  const bool plain = patterns.starts_with("*.") && patterns.find_first_of("*?[;", 1) == std::string::npos;
  return plain ? patterns.substr(1) : "";
}

}  // namespace platform
