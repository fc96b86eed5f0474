#pragma once
// What the GUI tests share: a person at the dialogs who answers from a script and notes
// every box, and a window built at once (no splash).

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>

#include "fields/plain_text.h"
#include "magnification_calculator.h"
#include "result_label.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace ocravel::testing {

// Text as the program writes it on this platform: every "\n" its line ending (CRLF on
// Windows), so that a file's bytes are compared as they are.
inline constexpr const char* EOL = PLATFORM_LINE_ENDING == LineEnding::CrLf ? "\r\n" : "\n";
inline QByteArray written(const QByteArray& lf_text) {
    return QByteArray(lf_text).replace('\n', EOL);
}
inline QByteArray written(const char* lf_text) {
    return written(QByteArray(lf_text));
}
inline QString written(const QString& lf_text) {
    return QString(lf_text).replace('\n', QString::fromLatin1(EOL));
}
// The lines of a written text, split at the platform's line ending.
inline QStringList written_lines(const QString& text) {
    return text.split(QString::fromLatin1(EOL));
}

// How long a real modal dialog may wait before the watchdog fails the test.
inline constexpr int MODAL_PATIENCE_MS = 1500;

struct Box {
    QString kind;  // "information", "warning", "critical"
    QString title;
    QString text;
};

struct Script {
    std::deque<std::optional<QString>> paths;  // answers to file dialogs; nothing = cancel
    std::deque<std::optional<QString>> texts;  // answers to text prompts; nothing = cancel
    std::vector<FileDialogOptions> asked;
    std::vector<Box> boxes;
    // When set, write_file fails with this reason after writing half of the bytes.
    std::optional<QString> fail_write;
    // Answers to print dialogs: the PDF file the printer writes, or nothing = cancel.
    std::deque<std::optional<QString>> prints;
    std::vector<QPageSize> print_pages;  // the page each print dialog was offered
};

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(std::shared_ptr<Script> script) : script_(std::move(script)) {}
    std::optional<QString> open_file_name(QWidget*, const FileDialogOptions& options) override {
        return next(options);
    }
    std::optional<QString> save_file_name(QWidget*, const FileDialogOptions& options) override {
        return next(options);
    }
    void information(QWidget*, const QString& title, const QString& text) override {
        script_->boxes.push_back({"information", title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        script_->boxes.push_back({"warning", title, text});
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        script_->boxes.push_back({"critical", title, text});
    }
    std::optional<QString> ask_text(QWidget*, const QString&, const QString&,
                                    const QString&) override {
        if (script_->texts.empty()) {
            ADD_FAILURE() << "a text prompt opened that the test did not expect";
            return std::nullopt;
        }
        // The answer's text, not a copy of the optional (see next() below).
        const bool cancelled = !script_->texts.front().has_value();
        QString text = cancelled ? QString() : std::move(*script_->texts.front());
        script_->texts.pop_front();
        if (cancelled) {
            return std::nullopt;
        }
        return text;
    }
    std::optional<QString> write_file(const QString& path, const QByteArray& bytes) override;
    bool ask_print(QWidget*, QPrinter& printer) override {
        script_->print_pages.push_back(printer.pageLayout().pageSize());
        if (script_->prints.empty()) {
            ADD_FAILURE() << "a print dialog opened that the test did not expect";
            return false;
        }
        const bool cancelled = !script_->prints.front().has_value();
        const QString file = cancelled ? QString() : *script_->prints.front();
        script_->prints.pop_front();
        if (cancelled) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }

private:
    std::optional<QString> next(const FileDialogOptions& options) {
        script_->asked.push_back(options);
        if (script_->paths.empty()) {
            ADD_FAILURE() << "a file dialog opened that the test did not expect";
            return std::nullopt;
        }
        // The answer's text, not a copy of the optional: MinGW's g++ 12 cannot see that a
        // copied empty optional<QString> never reads its payload.
        const bool cancelled = !script_->paths.front().has_value();
        QString path = cancelled ? QString() : std::move(*script_->paths.front());
        script_->paths.pop_front();
        if (cancelled) {
            return std::nullopt;
        }
        return path;
    }
    std::shared_ptr<Script> script_;
    QtDialogs real_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        script = std::make_shared<Script>();
        window = std::make_unique<MagnificationCalculator>(
            StartOptions{StartMode::Immediate, {}}, std::make_unique<ScriptedDialogs>(script));
    }

    // Inputs are found as a screen reader finds them, by accessible name (the extension's
    // name follows its caption); results by their description; buttons by object name.
    QWidget* input(std::string_view label) const;
    QLineEdit* edit(std::string_view label) const { return qobject_cast<QLineEdit*>(input(label)); }
    QComboBox* combo(std::string_view label) const {
        return qobject_cast<QComboBox*>(input(label));
    }
    QString text(std::string_view label) const;
    bool enabled(std::string_view label) const { return input(label)->isEnabled(); }
    ResultLabel* result(std::string_view label) const;
    QString row(std::string_view label) const { return result(label)->full_text(); }
    QStringList all_rows() const;
    // Types into an input as a person would: select all, then the new text.
    void type(std::string_view label, const QString& text) const;
    // Picks an entry of a drop-down as a person would (the selection event included).
    void pick(std::string_view label, const QString& choice) const;
    void press(std::string_view button) const;
    // Shows the window and makes it the active one, so that keys and focus reach it.
    void show_active() const {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::shared_ptr<Script> script;
    std::unique_ptr<MagnificationCalculator> window;
};

// A window test with a scratch folder and the file helpers the save and load tests share.
class FileWindowTest : public WindowTest {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

}  // namespace ocravel::testing
