// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedFonts.h"

#include "FontTables.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <stdexcept>

namespace {

// Liberation Sans answers for "Arial" and Standard Symbols PS for "Symbol". The
// device's faces are all bold: Liberation Sans has a bold file, Standard Symbols
// PS only its one file, which the toolkit thickens.
constexpr ExpectedFont Expected[] = {
    {"Arial", "Liberation Sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"Symbol", "Standard Symbols PS", "/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf"},
};

// The toolkit names a family with its foundry where two foundries make one of
// that name: "Standard Symbols PS [URW ]".
QString FamilyWithoutFoundry(const QString& family) {
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

QList<QGlyphRun> LaidOut(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

std::runtime_error Refusal(const QString& message) {
    return std::runtime_error(message.toStdString());
}

void CheckDrawnFont(const QRawFont& drawn, const ExpectedFont& expected, const QString& text) {
    const QString family = FamilyWithoutFoundry(drawn.familyName());
    if (family != QLatin1String(expected.Family)) {
        throw Refusal(QStringLiteral("\"%1\" is drawn in %2 for \"%3\", not in %4")
                          .arg(text, drawn.familyName(), QLatin1String(expected.Requested),
                               QLatin1String(expected.Family)));
    }
    const QRawFont file(QString::fromLatin1(expected.File), drawn.pixelSize());
    if (!file.isValid()) {
        throw Refusal(QStringLiteral("the font file %1 is missing or unreadable")
                          .arg(QLatin1String(expected.File)));
    }
    if (!SameFontFile(drawn, file)) {
        throw Refusal(QStringLiteral("\"%1\" is drawn from a %2 (%3) that is not %4")
                          .arg(text, family, FontVersion(drawn), QLatin1String(expected.File)));
    }
}

} // namespace

const ExpectedFont& ExpectedFontFor(const QString& requested) {
    for (const ExpectedFont& expected : Expected) {
        if (requested == QLatin1String(expected.Requested)) {
            return expected;
        }
    }
    throw Refusal(QStringLiteral("no font is expected for \"%1\"").arg(requested));
}

void CheckDrawnFonts(const QFont& font, const QString& text) {
    const ExpectedFont& expected = ExpectedFontFor(font.family());
    for (const QGlyphRun& run : LaidOut(font, text)) {
        CheckDrawnFont(run.rawFont(), expected, text);
    }
}
