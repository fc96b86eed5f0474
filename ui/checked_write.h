#pragma once
// The one way the program writes a whole file of its own (profiles, results, step plans,
// G-code, chart images, the user's gear): the old file stays unless the new one is complete,
// and a failure says what the operating system said. Only QSettings writes its own file (the
// recent profiles and last folders), which a lost write merely forgets.
//
// QSaveFile alone is not enough: it buffers small writes, and a write that fails inside
// commit() (a full disk) is not seen, so the incomplete file replaces the old one. Here every
// write goes to the file system at once and is checked, then the flush, the device's error
// state and the sync to disk, before commit(); any failure cancels.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace ocravel {

// Replaces the file at `path` with `bytes`. Nothing on success; on failure the reason
// ("No space left on device", "Read-only file system"), with the old file as it was.
std::optional<QString> write_file_checked(const QString& path, const QByteArray& bytes);

namespace checked_write_detail {
QString open_failure(const QString& path, const QString& device_reason);
QString write_failure(const QString& device_reason);
std::optional<QString> sync_failure(int handle);
}  // namespace checked_write_detail

// The steps of write_file_checked over a file with QSaveFile's members, so that tests can
// give it one that fails where a real disk would.
template <typename SaveFile>
std::optional<QString> write_checked(SaveFile& file, const QByteArray& bytes) {
    namespace detail = checked_write_detail;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return detail::open_failure(file.fileName(), file.errorString());
    }
    // cancelWriting() only marks the file; commit() is what removes the temporary file. Left
    // to the destructor, it would stay beside the target as long as `file` lives: on Windows
    // it has its name from open() on, Linux names it only when it is committed.
    const auto discard = [&file](QString reason) {
        file.cancelWriting();
        file.commit();
        return reason;
    };
    const auto cancel = [&file, &discard] {
        return discard(detail::write_failure(file.errorString()));
    };
    // A full disk may take part of a write and refuse the rest: the next write says why.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0 || file.error() != QFileDevice::NoError) {
            return cancel();
        }
        written += count;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        return cancel();
    }
    if (auto reason = detail::sync_failure(file.handle())) {
        return discard(*reason);
    }
    if (!file.commit()) {
        return detail::write_failure(file.errorString());
    }
    return std::nullopt;
}

}  // namespace ocravel
