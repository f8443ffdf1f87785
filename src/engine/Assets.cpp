/*
 * Reads a whole asset from the program's Qt resources; an empty file gives an empty string, not
 * nothing.
 */
#include "engine/Assets.h"

#include <QFile>

#include "engine/QtText.h"

namespace tavolux {

std::optional<std::string> ReadAsset(std::string_view path) {
    QFile file(":/assets/" + ToQt(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

}  // namespace tavolux
