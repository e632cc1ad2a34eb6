#pragma once
// The open dialog: a folder to start in and a filter such as
// "Archivos de datos (*.dat)", matched whatever the case of the names.
#include <QFileDialog>
#include <QLocale>
#include <QTimer>
#include <QString>
#include <optional>

namespace platform_qt {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's path, or nothing when the user cancelled.
  virtual std::optional<QString> choose(const QString& folder, const QString& filter) = 0;
};

class QtFileChooser final : public FileChooser {
 public:
  std::optional<QString> choose(const QString& folder, const QString& filter) override;
};

// Qt's file model names the file types in the default locale, from a thread
// of its own: the locale is set before the dialog starts that thread and
// given back once the dialog, and the thread with it, is gone.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale);
  ~DefaultLocale();
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;

 private:
  QLocale previous_;
};

// Qt's own dialog, whose filter ignores case when CaseSensitive is left out,
// speaking Spanish in its columns too (types, sizes, dates) and growing, as
// each folder is read and as another filter brings other files into the
// list, until every column shows whole.
class OpenFileDialog final : private DefaultLocale, public QFileDialog {
 public:
  OpenFileDialog(QWidget* parent, const QString& folder, const QString& filter);

 private:
  void fit_columns();
  // Once the list's changes of this turn of the event loop are all in.
  void fit_columns_soon();
  // Widens the dialog by `missing` pixels within its screen.
  void grow_by(int missing);

  QTimer fit_pending_;
};

}  // namespace platform_qt
