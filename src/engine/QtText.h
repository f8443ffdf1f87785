#pragma once

#include <QString>
#include <string_view>

namespace tavolux {

// Game code speaks UTF-8; broken sequences become replacement characters.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavolux
