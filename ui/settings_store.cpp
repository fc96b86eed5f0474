#include "settings_store.h"

#include "profile/recent_files.h"

#include <QFileInfo>
#include <QSettings>

#include "dialogs.h"

namespace ocravel {
namespace {

const QString RECENT = QStringLiteral("recent/profiles");

QString folder_key(std::string_view kind) {
    return QStringLiteral("folders/") +
           QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()));
}

}  // namespace

// An INI file on every platform: readable, and the same layout everywhere.
SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Ocravel"), QStringLiteral("Ocravel"))) {
}

SettingsStore::~SettingsStore() = default;

QStringList SettingsStore::recent_profiles() const {
    // A hand-edited store may hold any number of entries: only the first ones count, and the
    // next write keeps only those.
    return settings_->value(RECENT).toStringList().mid(0,
                                                       static_cast<qsizetype>(RECENT_PROFILES_MAX));
}

void SettingsStore::set_recent_profiles(const QStringList& paths) {
    settings_->setValue(RECENT, paths);
    settings_->sync();
}

QString SettingsStore::folder(std::string_view kind) const {
    return settings_->value(folder_key(kind)).toString();
}

void SettingsStore::set_folder(std::string_view kind, const QString& folder) {
    settings_->setValue(folder_key(kind), folder);
    settings_->sync();
}

std::optional<QString> ask_file(Dialogs& dialogs, SettingsStore& settings, QWidget* parent,
                                FileDialogOptions options, std::string_view kind, bool save) {
    options.directory = settings.folder(kind);
    auto path =
        save ? dialogs.save_file_name(parent, options) : dialogs.open_file_name(parent, options);
    if (path) {
        settings.set_folder(kind, QFileInfo(*path).absolutePath());
    }
    return path;
}

}  // namespace ocravel
