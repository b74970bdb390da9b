#include "platform/file_dialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStorageInfo>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QUtf8StringView>
#include <algorithm>
#include <vector>

#include "platform/byte_listing.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

struct OwnTexts {
  int language = 0;  // 1 German, 2 French, 3 Italian, 4 English; 0 none yet
  std::string hiddenNamesNote = "This folder holds names that cannot be shown here.";
  std::string byteListingButton = "Show all names...";
};

OwnTexts& Texts() {
  static OwnTexts texts;
  return texts;
}

// The dialog's state lives in the user's settings file
// ($XDG_CONFIG_HOME/Vendralith/KVT.ini), under one group.
QSettings Settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Vendralith", "KVT"); }
constexpr const char* kStateKey = "FileDialog/state";  // folders, view, sidebar, columns
constexpr const char* kSizeKey = "FileDialog/size";
constexpr const char* kFolderKey = "FileDialog/lastFolder";  // bytes: the folder may be no UTF-8
constexpr const char* kHiddenKey = "FileDialog/showHidden";

void KeepFolderOf(const std::string& path) {
  const std::string folder = FolderOfPath(path);
  Settings().setValue(kFolderKey, QByteArray(folder.data(), qsizetype(folder.size())));
}

// The toolkit's dialog reads a state of its own from the toolkit's settings
// file (QtProject.conf) when it is made and writes it there when it goes,
// which no option turns off. For the dialog's life that file is looked for
// in an empty scratch folder, removed afterwards, so that the dialog's state
// lives in the program's settings file alone. The path is the process's:
// any other use of the toolkit's default (native) settings format while the
// dialog is open would go to the scratch folder too, and be lost with it.
// The program's own settings are in the INI format and stay where they are;
// a dialog opened from the dialog moves the path again and puts it back
// first.
class ToolkitSettingsAside {
 public:
  ToolkitSettingsAside()
      : before_(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"))
                              .fileName())
                    .absolutePath()) {
    if (scratch_.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch_.path());
  }
  ~ToolkitSettingsAside() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, before_); }
  ToolkitSettingsAside(const ToolkitSettingsAside&) = delete;
  ToolkitSettingsAside& operator=(const ToolkitSettingsAside&) = delete;

 private:
  QString before_;
  QTemporaryDir scratch_;
};

// While the dialog is open the default locale is the interface language's:
// the list sorts names with its collation ("2.kvt" before "10.kvt", which
// the C locale of a bare system would not). The previous default comes
// back when the dialog closes; the program runs no code of its own while
// the modal dialog is open.
class InterfaceLocale {
 public:
  explicit InterfaceLocale(int language) {
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                               QLocale(QLocale::Italian, QLocale::Italy),
                               QLocale(QLocale::English, QLocale::UnitedKingdom)};
    if (language >= 1 && language <= 4) QLocale::setDefault(locales[language - 1]);
  }
  ~InterfaceLocale() { QLocale::setDefault(before_); }
  InterfaceLocale(const InterfaceLocale&) = delete;
  InterfaceLocale& operator=(const InterfaceLocale&) = delete;

 private:
  QLocale before_;
};

bool IsUtf8(const std::string& bytes) { return QUtf8StringView(bytes.data(), qsizetype(bytes.size())).isValidUtf8(); }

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

// Whether the folder holds a name that the toolkit leaves out of its listing.
bool HoldsNamesNotUtf8(const std::string& folder) {
  const auto entries = ListFolder(folder);
  if (!entries) return false;
  for (const FolderEntry& entry : *entries) {
    if (!IsUtf8(entry.name)) return true;
  }
  return false;
}

// The detail view's size and date columns as the byte listing writes them,
// in the interface language: the toolkit's model writes them in the
// system's locale, which is the C locale on a bare system.
class InterfaceLanguageDetails : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
    if (!model) return;
    if (index.column() == kSizeColumn && !model->isDir(index)) option->text = FileSizeText(model->size(index));
    if (index.column() == kDateColumn) option->text = FileDateText(model->lastModified(index));
  }

 private:
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
};

// Mounted drives (USB sticks, network shares) beside the home folder and the
// computer's root in the sidebar.
void AddMountedDrives(QFileDialog& dialog) {
  QList<QUrl> places = dialog.sidebarUrls();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    const bool drive = root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/mnt/")) ||
                       root.startsWith(QStringLiteral("/run/media/"));
    const QUrl place = QUrl::fromLocalFile(root);
    if (drive && volume.isReady() && !places.contains(place)) places << place;
  }
  dialog.setSidebarUrls(places);
}

class DesktopFileDialog : public QFileDialog {
 public:
  DesktopFileDialog(QWidget* parent, FileChoice choice, const std::string& title, std::vector<FilterEntry> filters)
      : QFileDialog(parent, ToQt(title)), choice_(choice), filters_(std::move(filters)) {
    setObjectName(QStringLiteral("fileDialog"));
    // The widget form speaks the loaded stock language; a desktop's own
    // dialog would not. Overwriting is asked in accept(), with the
    // program's extension in mind.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(choice == FileChoice::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open refuses a name that names no file, in the toolkit's own words.
    setFileMode(choice == FileChoice::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList shown;
    for (const FilterEntry& entry : filters_) shown << entry.shown;
    setNameFilters(shown);
    AddHiddenNamesBar();
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
      details->setItemDelegate(new InterfaceLanguageDetails(details));
    }
    // Every way to another folder (the list, the path field, the sidebar,
    // back and forward) sets the model's root; only some tell the dialog's
    // own signal.
    if (auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"))) {
      connect(model, &QFileSystemModel::rootPathChanged, this, [this](const QString& folder) {
        UpdateHiddenNamesBar();
        NoteFolderChange(folder);
        FitColumns();
      });
      connect(model, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (QDir(folder) != directory()) return;
        FitColumns();
        SelectFolderCameFrom();
      });
      // Entries shown later, as hidden files are, are fitted too.
      connect(model, &QAbstractItemModel::rowsInserted, this, [this] { FitColumns(); });
      connect(model, &QAbstractItemModel::layoutChanged, this, [this] { FitColumns(); });
    }
  }

  void Start(const std::string& initialName) {
    QSettings settings = Settings();
    // A state saved by an earlier run keeps the user's column widths.
    if (!restoreState(settings.value(kStateKey).toByteArray())) freshColumns_ = true;
    if (settings.value(kHiddenKey).toBool()) setFilter(filter() | QDir::Hidden);
    AddMountedDrives(*this);
    const QSize size = settings.value(kSizeKey).toSize();
    const QRect room = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    resize(size.isValid() ? size : QSize(760, 500));
    resize(width() > room.width() ? room.width() : width(), height() > room.height() ? room.height() : height());
    const QByteArray lastFolder = settings.value(kFolderKey).toByteArray();
    const std::string folders[] = {FolderOfPath(initialName), lastFolder.toStdString(), PathFromQt(QDir::currentPath())};
    for (const std::string& folder : folders) {
      // A folder whose name the toolkit cannot hold, or that is gone by now,
      // is passed over.
      if (!folder.empty() && IsUtf8(folder) && IsFolder(folder)) {
        setDirectory(ToQt(folder));
        break;
      }
    }
    const std::string name = NameOfPath(initialName);
    if (!name.empty() && IsUtf8(name)) selectFile(ToQt(name));
    UpdateHiddenNamesBar();
    shownFolder_ = directory().absolutePath();
  }

  // The path chosen, as bytes; its folder is kept in the settings with the
  // dialog's state.
  std::string Chosen() const { return chosen_; }

  void done(int result) override {
    {
      QSettings settings = Settings();
      settings.setValue(kStateKey, saveState());
      settings.setValue(kSizeKey, size());
      settings.setValue(kHiddenKey, bool(filter() & QDir::Hidden));
    }
    if (result == QDialog::Accepted && chosen_.empty() && !selectedFiles().isEmpty()) {
      chosen_ = PathFromQt(selectedFiles().front());
    }
    if (result == QDialog::Accepted) KeepFolderOf(chosen_);
    QFileDialog::done(result);
  }

  // The save button, Enter and a double click on a file: a save that would
  // replace a file asks first.
  void accept() override {
    if (choice_ == FileChoice::Save && !selectedFiles().isEmpty()) {
      const std::string path = PathFromQt(selectedFiles().front());
      if (!IsFolder(path) && !MayReplace(this, FromQt(windowTitle()), path, PlainExtension(ChosenPatterns()))) {
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  const std::string& ChosenPatterns() const {
    const qsizetype index = nameFilters().indexOf(selectedNameFilter());
    return filters_[index < 0 ? 0 : std::size_t(index)].patterns;
  }

  // The detail view's size, type and date columns are made as wide as their
  // entries and headers whenever entries are listed: texts of another
  // language or folder may need more than the widths kept. Without a saved
  // state they are made just that wide, and the name column takes the
  // rest; a width the user made wider is kept.
  void FitColumns() {
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) return;
    QHeaderView* header = details->header();
    const bool fresh = freshColumns_;
    freshColumns_ = false;
    if (fresh) {
      header->setStretchLastSection(false);
      header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Measured entry by entry: the view's own fitting measures only the
    // laid-out rows, none while the list view is the one shown.
    details->ensurePolished();
    const QAbstractItemModel& model = *details->model();
    const QModelIndex folder = details->rootIndex();
    const int rows = std::min(model.rowCount(folder), header->resizeContentsPrecision());
    for (int column = 1; column < header->count(); ++column) {
      int width = header->sectionSizeHint(column);
      for (int row = 0; row < rows; ++row) {
        width = std::max(width, details->sizeHintForIndex(model.index(row, column, folder)).width());
      }
      if (fresh || header->sectionSize(column) < width) header->resizeSection(column, width);
    }
  }

  // After going up, the folder one came from is selected, as in the
  // desktop's file managers. The toolkit clears the selection after it
  // changes folders, so the selection is made once that is done, and again
  // once the folder is listed and sorted, to keep it in view.
  void NoteFolderChange(const QString& folder) {
    if (shownFolder_.isEmpty()) return;  // still starting
    const QFileInfo cameFrom(shownFolder_);
    cameFrom_ = QDir(folder) == cameFrom.dir() && !cameFrom.isRoot() ? cameFrom.absoluteFilePath() : QString();
    shownFolder_ = QDir(folder).absolutePath();
    if (!cameFrom_.isEmpty()) QTimer::singleShot(0, this, [this] { SelectFolderCameFrom(); });
  }

  void SelectFolderCameFrom() {
    auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (cameFrom_.isEmpty() || !model || !list) return;
    const QModelIndex entry = model->index(cameFrom_);
    if (!entry.isValid() || entry.parent() != list->rootIndex()) return;
    // The list and the detail view share this selection.
    list->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(entry);
    if (auto* details = findChild<QAbstractItemView*>(QStringLiteral("treeView"))) details->scrollTo(entry);
  }

  std::string ShownFolder() const { return PathFromQt(directory().absolutePath()); }

  // A line under the file list, shown only for a folder that holds names
  // the list leaves out, with the button to the folder's byte listing.
  void AddHiddenNamesBar() {
    hiddenNames_ = new QWidget(this);
    hiddenNames_->setObjectName(QStringLiteral("hiddenNamesBar"));
    auto* row = new QHBoxLayout(hiddenNames_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* note = new QLabel(ToQt(Texts().hiddenNamesNote), hiddenNames_);
    note->setWordWrap(true);
    auto* show = new QPushButton(ToQt(Texts().byteListingButton), hiddenNames_);
    show->setObjectName(QStringLiteral("byteListingButton"));
    show->setAutoDefault(false);
    row->addWidget(note, 1);
    row->addWidget(show);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addWidget(hiddenNames_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    connect(show, &QPushButton::clicked, this, [this] { ChooseFromByteListing(); });
  }

  void UpdateHiddenNamesBar() { hiddenNames_->setVisible(HoldsNamesNotUtf8(ShownFolder())); }

  void ChooseFromByteListing() {
    const std::string path = ChooseByBytes(this, choice_, FromQt(windowTitle()), ShownFolder(), ChosenPatterns(), "");
    if (path.empty()) return;
    chosen_ = path;
    done(QDialog::Accepted);
  }

  FileChoice choice_;
  std::vector<FilterEntry> filters_;
  std::string chosen_;
  QWidget* hiddenNames_ = nullptr;
  bool freshColumns_ = false;  // no widths kept from an earlier dialog
  QString shownFolder_;  // "" until the dialog has started
  QString cameFrom_;     // the folder to select after going up, "" for none
};

}  // namespace

void UseFileDialogTexts(int language, const std::string& hiddenNamesNote, const std::string& byteListingButton) {
  Texts() = {language, hiddenNamesNote, byteListingButton};
}

std::string ChooseFile(QWidget* parent, FileChoice choice, const std::string& title,
                       const std::string& initialName, const std::string& filter) {
  const InterfaceLocale locale(Texts().language);
  std::vector<FilterEntry> filters = FilterEntries(filter);
  const std::string folder = FolderOfPath(initialName);
  if (!IsUtf8(initialName) && IsFolder(folder)) {
    const std::string chosen =
        ChooseByBytes(parent, choice, title, folder, filters.front().patterns, NameOfPath(initialName));
    if (!chosen.empty()) KeepFolderOf(chosen);
    return chosen;
  }
  const ToolkitSettingsAside toolkitSettings;  // outlives the dialog, which writes when it goes
  DesktopFileDialog dialog(parent, choice, title, std::move(filters));
  dialog.Start(initialName);
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : std::string();
}

}  // namespace platform
