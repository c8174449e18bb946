/*
 * Maps the Japanese font names the windows ask for onto IPA gothic faces. It also warns on
 * standard error when no font with Japanese glyphs is installed. After printing, the warning sets
 * an environment variable, which processes started later by this one inherit, so they stay silent.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

namespace platform {
namespace {

// Set once the notice is printed, so that the game the launcher starts does not repeat it.
constexpr char kNoticeShown[] = "QUORVIN_FONT_NOTICE_SHOWN";

} // namespace

void registerGameFonts() {
    // Substitutes are tried in order: IPAPGothic first, then IPAGothic when that one is missing.
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               QStringList{QStringLiteral("IPAGothic")});
}

QString missingJapaneseFontNotice() {
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return {};
    return QStringLiteral("No font with Japanese characters is installed, so the game's text "
                          "shows as boxes. Install one, such as the package "
                          "fonts-ipafont-gothic, and start the game again.");
}

void warnOfMissingJapaneseFont() {
    if (qEnvironmentVariableIsSet(kNoticeShown))
        return;
    const QString notice = missingJapaneseFontNotice();
    if (notice.isEmpty())
        return;
    std::fprintf(stderr, "Quorvin: %s\n", qPrintable(notice));
    // Set only after a notice was printed, so a process where fonts exist marks nothing.
    qputenv(kNoticeShown, "1");
}

} // namespace platform
