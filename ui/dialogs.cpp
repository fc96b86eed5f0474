#include "dialogs.h"
#include "qt_text.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "checked_write.h"

namespace ocravel {

QString suffix_of_filter(const QString& filter) {
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0) {
        return {};
    }
    qsizetype end = star + 2;
    while (end < filter.size() && filter[end].isLetterOrNumber()) {
        ++end;
    }
    return filter.mid(star + 2, end - star - 2);
}

namespace {

std::optional<QString> run_file_dialog(QWidget* parent, const FileDialogOptions& options,
                                       QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(options.default_suffix);
    if (!options.directory.isEmpty()) {
        dialog.setDirectory(options.directory);
    }
    // The filters are kept in English (the seam's callers compare them) and shown translated.
    if (options.name_filters.isEmpty()) {
        dialog.setNameFilter(shown(options.name_filter.toStdString()));
    } else {
        QStringList filters;
        for (const QString& filter : options.name_filters) {
            filters.append(shown(filter.toStdString()));
        }
        dialog.setNameFilters(filters);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             dialog.setDefaultSuffix(suffix_of_filter(filter));
                         });
        dialog.setDefaultSuffix(suffix_of_filter(options.name_filters.constFirst()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // paths and typed values are never markup
    box.exec();
}

}  // namespace

std::optional<QString> QtDialogs::open_file_name(QWidget* parent,
                                                 const FileDialogOptions& options) {
    return run_file_dialog(parent, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::save_file_name(QWidget* parent,
                                                 const FileDialogOptions& options) {
    return run_file_dialog(parent, options, QFileDialog::AcceptSave);
}

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Information, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Warning, title, text);
}

void QtDialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    show_box(parent, QMessageBox::Critical, title, text);
}

std::optional<QString> QtDialogs::write_file(const QString& path, const QByteArray& bytes) {
    return write_file_checked(path, bytes);
}

bool QtDialogs::ask_print(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtDialogs::ask_text(QWidget* parent, const QString& title,
                                           const QString& label, const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

}  // namespace ocravel
