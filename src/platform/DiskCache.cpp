/*
 * Keeps each entry as one file named by its key's hash, and trims the folder after each successful
 * write. There is no index in memory: sizes and ages are read from the folder itself.
 */
#include "platform/DiskCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

namespace tavolux {

DiskCache::DiskCache(const std::filesystem::path& path, qint64 capacityBytes)
    : folder(QFile::decodeName(path.c_str())), capacity(capacityBytes) {}

QByteArray DiskCache::Read(std::string_view key) const {
    QFile file(FileOf(key));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void DiskCache::Write(std::string_view key, const QByteArray& bytes) const {
    // `QSaveFile` writes beside the target and replaces it on `commit`, so a failed write leaves
    // the old entry whole.
    QSaveFile file(FileOf(key));
    if (!QDir().mkpath(folder) || !file.open(QFile::WriteOnly)) return;
    file.write(bytes);
    if (file.commit()) Trim();
}

void DiskCache::Clear() const {
    QDir(folder).removeRecursively();
}

QString DiskCache::FileOf(std::string_view key) const {
    return folder + '/' + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
}

void DiskCache::Trim() const {
    qint64 total = 0;
    // Newest first. With a capacity of 100 and sizes 60, 30 and 20, the totals are 60, 90 and 110,
    // so the third file goes. Removed files still count, so all older ones go too.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Time)) {
        total += file.size();
        if (total > capacity) QFile::remove(file.filePath());
    }
}

}  // namespace tavolux
