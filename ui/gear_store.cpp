#include "gear_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "dialogs.h"
#include "profile/profile_file.h"
#include "qt_text.h"

namespace ocravel {

GearStore::GearStore(QString path) : path_(std::move(path)) {
    if (path_.isEmpty()) {
        path_ = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .filePath(QStringLiteral("gear.json"));
    }
}

std::optional<QString> GearStore::load() {
    gear_ = {};
    blocked_ = false;
    if (!QFileInfo::exists(path_)) {
        return std::nullopt;
    }
    // A bounded read of its own: a regular file of at most 16 MiB.
    const auto read = read_gear_file(std::filesystem::path(path_.toStdU16String()));
    QString reason;
    if (const auto* error = std::get_if<FileError>(&read)) {
        reason = QString::fromStdString(error->reason);
    } else {
        const auto decoded = decode_gear(std::get<std::string>(read));
        if (const auto* gear = std::get_if<Gear>(&decoded)) {
            gear_ = *gear;
            return std::nullopt;
        }
        reason = QString::fromStdString(std::get<GearError>(decoded).reason);
    }
    const QFileInfo info(path_);
    const QString aside = info.dir().filePath(
        info.completeBaseName() + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QStringLiteral(".json"));
    if (QFile::rename(path_, aside)) {
        return ui_text(
                   "Your gear file %1 could not be read (%2). It was kept as %3; "
                   "your own objectives and bodies start empty.")
            .arg(shown_path(path_), reason, shown_path(aside));
    }
    blocked_ = true;
    return ui_text(
               "Your gear file %1 could not be read (%2), nor set aside: it is left "
               "as it is, and nothing is saved over it.")
        .arg(shown_path(path_), reason);
}

std::optional<QString> GearStore::save(const Gear& next, Dialogs& dialogs) {
    if (blocked_) {
        return ui_text("the damaged gear file %1 is still in the way").arg(shown_path(path_));
    }
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return ui_text("could not make the folder %1")
            .arg(shown_path(QFileInfo(path_).absolutePath()));
    }
    const std::string text = encode_gear(next, PLATFORM_LINE_ENDING);
    // A file the next start could not read would lose all of it: the old one stays.
    if (text.size() > GEAR_MAX_BYTES) {
        return ui_text(
                   "it would be %1 bytes, more than a gear file holds (%2); the file "
                   "is kept as it was")
            .arg(text.size())
            .arg(GEAR_MAX_BYTES);
    }
    if (auto error = dialogs.write_file(path_, bytes_of(text))) {
        return error;
    }
    gear_ = next;
    return std::nullopt;
}

}  // namespace ocravel
