// GUI tests run on real widgets: offscreen unless a display was asked for, with one fixed
// font so that sizes are the same on every machine.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fields/field_tables.h"
#include "form/rig_modes.h"
#include "gui_support.h"
#include "tests/support/offscreen.h"

namespace ocravel::testing {

std::optional<QString> ScriptedDialogs::write_file(const QString& path, const QByteArray& bytes) {
    if (script_->fail_write) {
        // A writer that dies part-way: half the bytes reach a temporary file, then it gives up.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.left(bytes.size() / 2));
            file.cancelWriting();
        }
        return script_->fail_write;
    }
    return real_.write_file(path, bytes);
}

void WindowTest::type(std::string_view label, const QString& text) const {
    QLineEdit* input = edit(label);
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        QTest::keyClicks(input, text);
    } else {
        input->insert(text);  // as pasted: the test keyboard only knows ASCII keys
    }
}

QWidget* WindowTest::input(std::string_view label) const {
    QString name = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    if (label == label::EXTENSION) {
        const std::string lens_type = text(label::LENS_TYPE).toStdString();
        if (lens_type == choices::LENS_TYPE[1]) {
            name = QString::fromUtf8(text::CAPTION_TUBE_CLOSEUP_EXTENSION.data()).chopped(1);
        } else if (lens_type == choices::LENS_TYPE[2]) {
            name = QString::fromUtf8(text::CAPTION_OBJECTIVE_EXTENSION.data()).chopped(1);
        }
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) &&
            widget->accessibleName() == name && widget->parent() &&
            !qobject_cast<QComboBox*>(widget->parent())) {
            return widget;
        }
    }
    ADD_FAILURE() << "no input named " << name.toStdString();
    return nullptr;
}

QString WindowTest::text(std::string_view label) const {
    if (label == label::LENS_TYPE) {  // found by name below; read first to resolve the extension
        for (auto* box : window->findChildren<QComboBox*>()) {
            if (box->accessibleName() == QString::fromUtf8(label.data())) {
                return box->currentText();
            }
        }
    }
    QWidget* widget = input(label);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        return box->currentText();
    }
    return qobject_cast<QLineEdit*>(widget)->text();
}

ResultLabel* WindowTest::result(std::string_view label) const {
    const QString name = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    for (ResultLabel* value : window->findChildren<ResultLabel*>()) {
        if (value->accessibleDescription() == name) {
            return value;
        }
    }
    ADD_FAILURE() << "no result described as " << name.toStdString();
    return nullptr;
}

QStringList WindowTest::all_rows() const {
    QStringList rows;
    for (const auto name : result_labels) {
        rows << row(name);
    }
    return rows;
}

void WindowTest::pick(std::string_view label, const QString& choice) const {
    QComboBox* box = combo(label);
    const int index = box->findText(choice);
    ASSERT_GE(index, 0) << choice.toStdString();
    ASSERT_TRUE(box->isEnabled()) << "a person cannot pick in a disabled drop-down";
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void WindowTest::press(std::string_view button) const {
    auto* target = window->findChild<QPushButton*>(QString::fromUtf8(button.data(), button.size()));
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
}

namespace {

// A real modal dialog opened by a test would wait for a person forever: after a while the
// watchdog fails the test and closes the dialog, so the suite goes on.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(int patience_ms) : patience_ms_(patience_ms) {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start();
    }

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched_) {
            watched_ = modal;
            since_.start();
            return;
        }
        if (modal && since_.elapsed() > patience_ms_) {
            ADD_FAILURE() << "a modal dialog waited for a person: "
                          << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            watched_ = nullptr;
        }
    }

    int patience_ms_;
    QTimer timer_;
    QElapsedTimer since_;
    QPointer<QWidget> watched_;
};

// A test that leaves a modal dialog open would hang a real session: fail it.
class NoDialogLeftOpen : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*info*/) override {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal dialog was left open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    }
};

}  // namespace
}  // namespace ocravel::testing

int main(int argc, char** argv) {
    ocravel::testing::use_offscreen_unless_asked();
    // Recent profiles, folders and the user's gear go to a scratch store, never the tester's.
    const QTemporaryDir settings_home;
    qputenv("XDG_CONFIG_HOME", settings_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", settings_home.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    ocravel::testing::use_fixed_font();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ocravel::testing::NoDialogLeftOpen);
    const ocravel::testing::ModalWatchdog watchdog(ocravel::testing::MODAL_PATIENCE_MS);
    return RUN_ALL_TESTS();
}
