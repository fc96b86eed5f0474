#pragma once
// The one seam between the window and the person in front of it: file dialogs, message
// boxes and whole-file writes. The program uses the real Qt one; tests answer it themselves.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace ocravel {

struct FileDialogOptions {
    QString default_suffix;  // without the dot
    QString name_filter;     // e.g. "JSON files (*.json)"
    // When given, the dialog offers these instead, and the default suffix follows the one
    // selected: "PNG images (*.png)" gives "png".
    QStringList name_filters = {};
    // The folder the dialog opens in; empty: the toolkit's choice.
    QString directory = {};
};

// The first extension a name filter names, without the dot: "SVG images (*.svg)" -> "svg".
QString suffix_of_filter(const QString& filter);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path, or nothing when the person cancelled.
    virtual std::optional<QString> open_file_name(QWidget* parent,
                                                  const FileDialogOptions& options) = 0;
    virtual std::optional<QString> save_file_name(QWidget* parent,
                                                  const FileDialogOptions& options) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // A line of text the person types (a name), or nothing when they cancelled.
    virtual std::optional<QString> ask_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& initial) = 0;
    // Replaces the file at `path` with `bytes` as one step: on any failure the old file is
    // left as it was. Returns why it failed, or nothing on success.
    virtual std::optional<QString> write_file(const QString& path, const QByteArray& bytes) = 0;
    // The print dialog on `printer`: whether the person chose to print.
    virtual bool ask_print(QWidget* parent, QPrinter& printer) = 0;
};

// Native dialogs, QMessageBox with plain text, write_file_checked.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> open_file_name(QWidget* parent,
                                          const FileDialogOptions& options) override;
    std::optional<QString> save_file_name(QWidget* parent,
                                          const FileDialogOptions& options) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> ask_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& initial) override;
    std::optional<QString> write_file(const QString& path, const QByteArray& bytes) override;
    bool ask_print(QWidget* parent, QPrinter& printer) override;
};

}  // namespace ocravel
