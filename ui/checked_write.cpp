#include "checked_write.h"
#include "qt_text.h"

#include <QFileInfo>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ocravel {
namespace checked_write_detail {
namespace {

QString errno_text(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

}  // namespace

QString open_failure(const QString& path, const QString& device_reason) {
    // QSaveFile refuses an existing file it may not write with its own sentence; the file
    // system's reason (a read-only file system, no permission) tells the person what to do.
    const QFileInfo existing(path);
    if (existing.exists()) {
#ifdef _WIN32
        const int refused = _waccess(reinterpret_cast<const wchar_t*>(path.utf16()), 2);
#else
        const int refused = ::access(QFile::encodeName(path).constData(), W_OK);
#endif
        if (refused != 0) {
            return errno_text(errno);
        }
    }
    return write_failure(device_reason);
}

QString write_failure(const QString& device_reason) {
    // Qt says "Unknown error" when a write stopped short without a reason of the system's.
    if (device_reason.isEmpty() || device_reason == QIODevice::tr("Unknown error")) {
        return QStringLiteral("the file system did not take all of the data");
    }
    return device_reason;
}

std::optional<QString> sync_failure(int handle) {
    // Some file systems (network ones, delayed allocation) report a full disk only here.
    if (handle < 0) {
        return std::nullopt;
    }
#ifdef _WIN32
    const int failed = _commit(handle);
#else
    const int failed = ::fsync(handle);
#endif
    if (failed != 0 && errno != EINVAL && errno != ENOTSUP) {
        return errno_text(errno);
    }
    return std::nullopt;
}

}  // namespace checked_write_detail

std::optional<QString> write_file_checked(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return write_checked(file, bytes);
}

}  // namespace ocravel
