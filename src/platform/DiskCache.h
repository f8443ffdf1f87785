#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace tavolux {

// Bytes kept in a folder of their own, in files named by the hash of their key. The oldest make room for the
// newest. What cannot be written is simply not kept.
class DiskCache {
public:
    DiskCache(const std::filesystem::path& path, qint64 capacityBytes);

    // Empty when nothing is kept for the key.
    QByteArray Read(std::string_view key) const;
    void Write(std::string_view key, const QByteArray& bytes) const;
    void Clear() const;

private:
    QString FileOf(std::string_view key) const;
    void Trim() const;

    QString folder;
    qint64 capacity;
};

}  // namespace tavolux
