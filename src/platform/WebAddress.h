#pragma once

#include <QUrl>

namespace tavolux {

// Qt would as readily open a local file or one of the game's resources.
inline bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace tavolux
