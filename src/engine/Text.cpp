/*
 * Shortens and cleans foreign text for display on one line.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/QtText.h"

namespace tavolux {
namespace {

// A direction override would turn round whatever follows the text, too.
bool IsUnprintable(char32_t letter) {
    const QChar::Direction direction = QChar::direction(letter);
    return QChar::isSpace(letter) || QChar::category(letter) == QChar::Other_Control ||
           direction == QChar::DirLRO || direction == QChar::DirRLO;
}

}  // namespace

std::string OneLine(std::string_view text, std::size_t maxLetters) {
    // Counted in UTF-32, so that a cut never splits a code point. With a limit of 4, "abcdef"
    // becomes "abcd…".
    std::u32string letters = ToQt(text).toStdU32String();
    if (letters.size() > maxLetters) letters.replace(maxLetters, std::u32string::npos, U"…");
    std::ranges::replace_if(letters, IsUnprintable, U' ');
    // Trimmed last, so that blanks made from line breaks at either end go as well.
    return QString::fromStdU32String(letters).trimmed().toStdString();
}

}  // namespace tavolux
