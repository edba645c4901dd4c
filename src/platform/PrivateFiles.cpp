/*
 * Gives new folders and files owner-only modes. On Unix an empty file gets mode 0600 from open
 * itself as it is created; elsewhere QFile creates it and the mode is set afterwards.
 */
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;
} // namespace

namespace PrivateFiles {

bool makeFolder(const QString& path, QString* error) {
    if (!QDir().mkpath(path)) {
        if (error)
            *error = QCoreApplication::translate("PrivateFiles", "The folder %1 could not be made.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The result is not checked, so a folder that was made but whose mode will not change still
    // counts as made.
    QFile::setPermissions(path, kOwnerFolder);
    return true;
}

bool createEmpty(const QString& path, QString* error) {
#ifdef Q_OS_UNIX
    // Made with its mode at once: there is no moment in which another user could open it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes a name that is already taken fail here, and errno gives the reason.
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::close(fd);
    return true;
#else
    QFile file(path);
    // NewOnly makes a name that is already taken fail, as O_EXCL does on Unix.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.setPermissions(kOwnerFile);
    return true;
#endif
}

bool restrict(const QString& path) {
    // Returns false where the file system refuses the mode.
    return QFile::setPermissions(path, kOwnerFile);
}

bool restrict(QFileDevice& file) {
    return file.setPermissions(kOwnerFile);
}

} // namespace PrivateFiles
