// Profile files and the results export: dialogs, files and boxes. The documents themselves
// come from the core, line endings included, and are written unchanged.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "fields/catalogue.h"
#include "form/form_model.h"
#include "magnification_calculator.h"
#include "profile/profile_file.h"
#include "profile/profile_json.h"
#include "profile/recent_files.h"
#include "qt_text.h"
#include "report/results_text.h"
#include "result_label.h"
#include "settings_store.h"

namespace ocravel {
namespace {

const FileDialogOptions PROFILE_FILES{QStringLiteral("json"),
                                      QStringLiteral(OC_TEXT("JSON files (*.json)"))};
const FileDialogOptions TEXT_FILES{QStringLiteral("txt"),
                                   QStringLiteral(OC_TEXT("Text files (*.txt)"))};

}  // namespace

void MagnificationCalculator::save_profile() {
    _on_fstop_commit();  // a typed F-stop is committed by a save too
    const FormState form = _snapshot();
    // Said before a file is chosen: no profile is written that no load could take back.
    if (const auto refusal = profile_refusal(form)) {
        dialogs_->critical(this, ui_text("Save Error"),
                           ui_text("Could not save the profile: %1; a profile holding it "
                                   "could not be loaded again.")
                               .arg(QString::fromStdString(*refusal)));
        return;
    }
    const std::vector<ProfileMember> members = profile_members(form);
    const auto path = ask_file(*dialogs_, *settings_, this, PROFILE_FILES, "profile", true);
    if (!path) {
        return;
    }
    if (const auto error =
            dialogs_->write_file(*path, bytes_of(encode_profile(members, PLATFORM_LINE_ENDING)))) {
        dialogs_->critical(
            this, ui_text("Save Error"),
            ui_text("Could not save the profile to %1: %2").arg(shown_path(*path), *error));
        return;
    }
    _remember_profile(*path);
    dialogs_->information(this, ui_text("Saved"), ui_text("Profile saved to ") + shown_path(*path));
}

void MagnificationCalculator::load_profile() {
    if (const auto path = ask_file(*dialogs_, *settings_, this, PROFILE_FILES, "profile", false)) {
        open_profile(*path);
    }
}

bool MagnificationCalculator::open_profile(const QString& file) {
    const QString* path = &file;
    const auto fail = [&](const QString& reason) {
        dialogs_->critical(
            this, ui_text("Load Error"),
            ui_text("Could not load the profile %1: %2").arg(shown_path(*path), reason));
        return false;
    };
    // Bounded and regular files only: a huge file or a FIFO picked by mistake must not
    // freeze the window.
    const auto read = read_profile_file(std::filesystem::path(path->toStdU16String()));
    if (const auto* error = std::get_if<FileError>(&read)) {
        return fail(QString::fromStdString(error->reason));
    }
    const std::string& bytes = std::get<std::string>(read);

    std::vector<std::string> ignored;
    const auto decoded = decode_profile(bytes, all_inputs, &ignored);
    if (const auto* error = std::get_if<ProfileError>(&decoded)) {
        return fail(QString::fromStdString(error->reason));
    }
    // Every member has been checked: apply them all, then the loaded rig's control states.
    _apply(apply_profile(_snapshot(), std::get<std::vector<ProfileMember>>(decoded)));
    _remember_profile(*path);
    QString said = ui_text("Profile loaded from ") + shown_path(*path);
    if (const std::string sentence = ignored_sentence(ignored); !sentence.empty()) {
        said += QStringLiteral("\n") + QString::fromStdString(sentence);
    }
    dialogs_->information(this, ui_text("Loaded"), said);
    return true;
}

void MagnificationCalculator::_remember_profile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    std::vector<std::string> list;
    for (const QString& entry : settings_->recent_profiles()) {
        list.push_back(entry.toStdString());
    }
    QStringList stored;
    for (const std::string& entry : with_recent(list, absolute.toStdString())) {
        stored.push_back(QString::fromStdString(entry));
    }
    settings_->set_recent_profiles(stored);
    profile_members_ = profile_members(_snapshot());  // the form is what the file holds now
    profile_name_ = QFileInfo(path).fileName();
    if (status_label_) {
        status_label_->setToolTip(absolute);
    }
    _refresh_profile_line(_snapshot());
}

void MagnificationCalculator::_refresh_profile_line(const FormState& now) {
    if (!status_label_ || !profile_members_) {
        return;
    }
    // Compared as the file would store the form: a control state is no part of it.
    const bool changed = profile_members(now) != *profile_members_;
    status_label_->setText(ui_text("Profile: ") + profile_name_ +
                           (changed ? ui_text(" (changed)") : QString()));
}

void MagnificationCalculator::_fill_recent_menu() {
    if (!recent_menu_) {
        return;
    }
    recent_menu_->clear();
    std::vector<std::string> list;
    for (const QString& entry : settings_->recent_profiles()) {
        list.push_back(entry.toStdString());
    }
    const PrunedRecent pruned = without_missing(
        list, [](const std::string& p) { return QFileInfo::exists(QString::fromStdString(p)); });
    if (pruned.kept.size() != list.size()) {
        QStringList kept;
        for (const std::string& entry : pruned.kept) {
            kept.push_back(QString::fromStdString(entry));
        }
        settings_->set_recent_profiles(kept);
    }
    for (const std::string& entry : pruned.kept) {
        const QString path = QString::fromStdString(entry);
        QAction* action = recent_menu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { open_profile(path); });
    }
    if (pruned.kept.empty()) {
        recent_menu_->addAction(ui_text("No recent profiles"))->setEnabled(false);
    }
    if (!pruned.dropped.empty()) {
        recent_menu_->addSeparator();
        const auto count = static_cast<int>(pruned.dropped.size());
        QAction* note = recent_menu_->addAction(
            count == 1 ? ui_text("Dropped 1 profile that is no longer there")
                       : ui_text("Dropped %1 profiles that are no longer there").arg(count));
        note->setEnabled(false);
        QStringList gone;
        for (const std::string& entry : pruned.dropped) {
            gone.push_back(QString::fromStdString(entry));
        }
        note->setToolTip(gone.join(QLatin1Char('\n')));
    }
}

void MagnificationCalculator::save_results() {
    // A file of empty or earlier results is of no use: calculate now; a failure has shown its
    // box and nothing is written.
    if (!_calculate_if_changed()) {
        return;
    }
    const auto path = ask_file(*dialogs_, *settings_, this, TEXT_FILES, "results", true);
    if (!path) {
        dialogs_->warning(this, ui_text("No Output File"), ui_text("Specify a file path."));
        return;
    }
    const std::string text = _results_export(PLATFORM_LINE_ENDING);
    if (const auto error = dialogs_->write_file(*path, bytes_of(text))) {
        dialogs_->critical(
            this, ui_text("Save Error"),
            ui_text("Could not save the results to %1: %2").arg(shown_path(*path), *error));
        return;
    }
    dialogs_->information(this, ui_text("Saved"), ui_text("Results saved to ") + shown_path(*path));
}

std::string MagnificationCalculator::_results_export(LineEnding ending) const {
    std::vector<LabelledText> rows;
    for (const auto& [name, value] : result_vars) {
        rows.emplace_back(name, value->full_text().toStdString());
    }
    // The advice as shown, in English whatever the window speaks: a results text is a file.
    const EnglishOnly english;
    std::vector<std::string> advice;
    if (calculated_form_ && calculated_results_) {  // before, the advice is only a prompt
        const FormState& form = *calculated_form_;
        advice = advice_lines(form, read_calc_inputs(form), *calculated_results_);
        if (_inputs_changed()) {
            advice.emplace_back(ADVICE_STALE);
        }
    }
    return results_text(rows, export_inputs(_snapshot()), ending, advice);
}

void MagnificationCalculator::_copy_all() const {
    QApplication::clipboard()->setText(QString::fromStdString(_results_export(LineEnding::Lf)));
}

}  // namespace ocravel
