#include "platform/file_chooser.h"

#include <QCollator>
#include <QComboBox>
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

struct FilterEntry {
  QString shown;
  std::string patterns;
};

// "Projects|*.kvt;*.kv2" is shown as "Projects (*.kvt *.kv2)"; a description
// that already shows its patterns in brackets keeps them once.
std::vector<FilterEntry> FilterEntries(const std::string& filter) {
  std::vector<FilterEntry> entries;
  const QStringList parts = ToQt(filter).split(u'|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    const QString bracketed = QStringLiteral(" (") + patterns + QStringLiteral(")");
    entries.push_back({parts[i].endsWith(bracketed) ? parts[i] : parts[i] + bracketed, FromQt(parts[i + 1])});
  }
  if (entries.empty()) entries.push_back({QStringLiteral("*"), "*"});
  return entries;
}

// The folder of the last file chosen in this run, where the next chooser
// opens.
std::string& LastFolder() {
  static std::string folder;
  return folder;
}

constexpr int kNameRole = Qt::UserRole;  // the entry's bytes
constexpr int kFolderRole = Qt::UserRole + 1;

std::string NameBytesOf(const QTreeWidgetItem& row) {
  const QByteArray bytes = row.data(0, kNameRole).toByteArray();
  return {bytes.constData(), std::size_t(bytes.size())};
}

bool IsFolderRow(const QTreeWidgetItem& row) { return row.data(0, kFolderRole).toBool(); }

class FileChooser : public QDialog {
 public:
  FileChooser(QWidget* parent, FileChoice choice, const std::string& title, std::vector<FilterEntry> filters);
  void Start(const std::string& initialName);
  const std::string& Chosen() const { return chosen_; }

 private:
  bool EnterFolder(const std::string& folder);
  bool ShowFolder(const std::string& folder);
  void FillLookIn();
  void Relist();
  void OnRowChosen(const QTreeWidgetItem* row);
  void OnRowOpened(const QTreeWidgetItem* row);
  void OnAccept();
  void Commit(const std::string& path);
  std::string PathOfTypedName(const QString& text) const;
  std::string BytesOfListedName(const QString& text) const;
  std::string ChosenExtension() const;
  std::optional<std::string> ReplacedFile(const std::string& path) const;
  bool ConfirmReplace(const std::string& path);
  void WarnNoFolder(const std::string& folder);

  FileChoice choice_;
  std::vector<FilterEntry> filters_;
  std::string folder_;
  std::vector<FolderEntry> entries_;
  std::string typedPatterns_;  // a wildcard typed into the name field
  std::string chosen_;
  QComboBox* lookIn_;
  QTreeWidget* list_;
  QLineEdit* name_;
  QComboBox* types_;
};

FileChooser::FileChooser(QWidget* parent, FileChoice choice, const std::string& title,
                         std::vector<FilterEntry> filters)
    : QDialog(parent), choice_(choice), filters_(std::move(filters)) {
  setWindowTitle(ToQt(title));
  setSizeGripEnabled(true);

  auto* lookInLabel = new QLabel(DialogText("Look in:"), this);
  lookIn_ = new QComboBox(this);
  lookIn_->setObjectName(QStringLiteral("lookInCombo"));
  lookIn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  lookInLabel->setBuddy(lookIn_);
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
  auto* typesLabel = new QLabel(DialogText("Files of type:"), this);
  types_ = new QComboBox(this);
  types_->setObjectName(QStringLiteral("fileTypeCombo"));
  for (const FilterEntry& entry : filters_) types_->addItem(entry.shown);
  typesLabel->setBuddy(types_);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  const bool saving = choice == FileChoice::Save;
  QPushButton* accept = buttons->addButton(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open);
  accept->setText(DialogText(saving ? "&Save" : "&Open"));
  accept->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);

  auto* grid = new QGridLayout(this);
  grid->addWidget(lookInLabel, 0, 0);
  grid->addWidget(lookIn_, 0, 1);
  grid->addWidget(up, 0, 2);
  grid->addWidget(list_, 1, 0, 1, 3);
  grid->addWidget(nameLabel, 2, 0);
  grid->addWidget(name_, 2, 1, 1, 2);
  grid->addWidget(typesLabel, 3, 0);
  grid->addWidget(types_, 3, 1, 1, 2);
  grid->addWidget(buttons, 2, 3, 2, 1);
  grid->setColumnStretch(1, 1);
  resize(640, 420);

  connect(lookIn_, &QComboBox::activated, this,
          [this](int index) { EnterFolder(lookIn_->itemData(index).toByteArray().toStdString()); });
  connect(up, &QToolButton::clicked, this, [this] { EnterFolder(FolderOfPath(folder_)); });
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [this](const QTreeWidgetItem* row) { OnRowChosen(row); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* row) { OnRowOpened(row); });
  connect(types_, &QComboBox::currentIndexChanged, this, [this] {
    typedPatterns_.clear();
    Relist();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnAccept(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FileChooser::Start(const std::string& initialName) {
  name_->setText(Shown(NameOfPath(initialName)));
  name_->setFocus();
  // A folder that is gone by now is passed over without a word.
  const std::string candidates[] = {FolderOfPath(initialName), LastFolder(), WorkingFolder(), HomeFolder(), "/"};
  for (const std::string& folder : candidates) {
    if (!folder.empty() && ShowFolder(folder)) return;
  }
}

// Shows the folder and answers true; warns and stays where it was when the
// folder cannot be listed.
bool FileChooser::EnterFolder(const std::string& folder) {
  if (ShowFolder(folder)) return true;
  WarnNoFolder(folder);
  FillLookIn();
  return false;
}

bool FileChooser::ShowFolder(const std::string& folder) {
  const std::optional<std::string> resolved = ResolvedFolder(folder);
  if (!resolved) return false;
  std::optional<std::vector<FolderEntry>> entries = ListFolder(*resolved);
  if (!entries) return false;
  folder_ = *resolved;
  entries_ = std::move(*entries);
  FillLookIn();
  Relist();
  return true;
}

// The folder and every folder above it, the root first, then the home folder
// when it is none of them.
void FileChooser::FillLookIn() {
  std::vector<std::string> folders;
  for (std::string folder = folder_; !folder.empty(); folder = folder == "/" ? "" : FolderOfPath(folder)) {
    folders.insert(folders.begin(), folder);
  }
  const int current = int(folders.size()) - 1;
  if (const std::optional<std::string> home = ResolvedFolder(HomeFolder());
      home && std::find(folders.begin(), folders.end(), *home) == folders.end()) {
    folders.push_back(*home);
  }
  lookIn_->clear();
  for (const std::string& folder : folders) {
    lookIn_->addItem(style()->standardIcon(QStyle::SP_DirIcon), Shown(folder),
                     QByteArray(folder.data(), qsizetype(folder.size())));
  }
  lookIn_->setCurrentIndex(current);
}

// Folders first, then the files the chosen type or a typed wildcard lets
// through, each group by shown name (digits as numbers, case ignored).
void FileChooser::Relist() {
  const std::string& patterns = typedPatterns_.empty() ? filters_[std::size_t(types_->currentIndex())].patterns
                                                        : typedPatterns_;
  struct Row {
    QString shown;
    const FolderEntry* entry;
  };
  std::vector<Row> rows;
  for (const FolderEntry& entry : entries_) {
    if (entry.isFolder || MatchesPatterns(entry.name, patterns)) rows.push_back({Shown(entry.name), &entry});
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
  const QLocale locale;
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, row.shown);
    item->setIcon(0, style()->standardIcon(row.entry->isFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    item->setData(0, kNameRole, QByteArray(row.entry->name.data(), qsizetype(row.entry->name.size())));
    item->setData(0, kFolderRole, row.entry->isFolder);
    if (!row.entry->isFolder) item->setText(1, locale.formattedDataSize(row.entry->size));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(2, locale.toString(QDateTime::fromSecsSinceEpoch(row.entry->modified), QLocale::ShortFormat));
  }
  // Entered by Enter in the list, the view repainted only its new rows and
  // left the old folder's rows below them on screen.
  list_->viewport()->update();
}

void FileChooser::OnRowChosen(const QTreeWidgetItem* row) {
  if (row && !IsFolderRow(*row)) name_->setText(row->text(0));
}

void FileChooser::OnRowOpened(const QTreeWidgetItem* row) {
  if (!row) return;
  const std::string path = JoinPath(folder_, NameBytesOf(*row));
  if (IsFolderRow(*row)) {
    EnterFolder(path);
  } else {
    Commit(path);
  }
}

// The accept button, also Enter in the name field or in the list.
void FileChooser::OnAccept() {
  const QTreeWidgetItem* current = list_->currentItem();
  if (list_->hasFocus() && current) {
    OnRowOpened(current);
    return;
  }
  const QString text = name_->text();
  if (text.trimmed().isEmpty()) {
    if (current && IsFolderRow(*current)) OnRowOpened(current);
    return;
  }
  if ((text.contains(u'*') || text.contains(u'?')) && !text.contains(u'/')) {
    typedPatterns_ = PathFromQt(text);
    Relist();
    return;
  }
  Commit(PathOfTypedName(text));
}

void FileChooser::Commit(const std::string& path) {
  if (IsFolder(path)) {
    if (EnterFolder(path)) name_->clear();
    return;
  }
  const std::string folder = FolderOfPath(path);
  if (!IsFolder(folder)) {
    WarnNoFolder(folder);
    return;
  }
  if (choice_ == FileChoice::Save) {
    const std::optional<std::string> replaced = ReplacedFile(path);
    if (replaced && !ConfirmReplace(*replaced)) return;
  }
  chosen_ = path;
  LastFolder() = folder;
  accept();
}

std::string FileChooser::PathOfTypedName(const QString& text) const {
  if (text.startsWith(u'/')) return PathFromQt(text);
  if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/"))) {
    return HomeFolder() + PathFromQt(text.mid(1));
  }
  return JoinPath(folder_, BytesOfListedName(text));
}

// A name shown in the list stands for that entry's bytes, which its shown
// text does not give back when they are not valid UTF-8; the chosen row
// first, as two such names can show alike. Any other name is typed text.
std::string FileChooser::BytesOfListedName(const QString& text) const {
  const QTreeWidgetItem* current = list_->currentItem();
  if (current && current->text(0) == text) return NameBytesOf(*current);
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->text(0) == text) return NameBytesOf(*row);
  }
  return PathFromQt(text);
}

// ".kvt" for the type "*.kvt"; "" for "*.*" and for patterns of more.
std::string FileChooser::ChosenExtension() const {
  const std::string& patterns = filters_[std::size_t(types_->currentIndex())].patterns;
  const bool plain = patterns.starts_with("*.") && patterns.find_first_of("*?[;", 1) == std::string::npos;
  return plain ? patterns.substr(1) : "";
}

// The program adds its type's extension to a name saved without it, so a
// typed "Decke" replaces "Decke.kvt": the file that exists of the two.
std::optional<std::string> FileChooser::ReplacedFile(const std::string& path) const {
  const std::string extension = ChosenExtension();
  if (!extension.empty() && !path.ends_with(extension) && PathExists(path + extension)) return path + extension;
  if (PathExists(path)) return path;
  return std::nullopt;
}

bool FileChooser::ConfirmReplace(const std::string& path) {
  QMessageBox question(QMessageBox::Warning, windowTitle(),
                       DialogText("%1 already exists.\nDo you want to replace it?").arg(Shown(NameOfPath(path))),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setDefaultButton(QMessageBox::No);
  return question.exec() == QMessageBox::Yes;
}

void FileChooser::WarnNoFolder(const std::string& folder) {
  QMessageBox::warning(
      this, windowTitle(),
      DialogText("%1\nDirectory not found.\nPlease verify the correct directory name was given.").arg(Shown(folder)));
}

}  // namespace

std::string ChooseFile(QWidget* parent, FileChoice choice, const std::string& title,
                       const std::string& initialName, const std::string& filter) {
  FileChooser chooser(parent, choice, title, FilterEntries(filter));
  chooser.Start(initialName);
  return chooser.exec() == QDialog::Accepted ? chooser.Chosen() : std::string();
}

}  // namespace platform
