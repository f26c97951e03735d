// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the device's lettering as ready pictures, a C++ source file the canvas
// is built with:   make_text_pictures core/canvas/TextPictureData.cpp
//
// A developer's tool, run when the lettering changes: it draws each text the
// device writes (the digits, the scales' numerals, the arrows, the brand and the
// face labels) in its face, size and colour through the toolkit, smoothed in
// grey, from the installed fonts (Liberation Sans answers for "Arial",
// Standard Symbols PS for "Symbol"), and stores the premultiplied pixels with
// the text's cell. The device then needs no font at run time.
//
// It refuses to draw when another font would answer (ExpectedFonts.h), and the
// file it writes names the set-up that drew it (SetUpBanner.h): the same set-up
// writes the same file again, byte for byte.
#include "ExpectedFonts.h"
#include "SetUpBanner.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Face {
    const char* Name;
    int PixelSize;
    bool Bold;
};

struct Ink {
    int Red, Green, Blue;
};

struct Lettering {
    Face Typeface;
    Ink Colour;
    std::vector<char32_t> Texts; // single characters ...
    std::vector<QString> Words;  // ... and whole words
};

std::vector<char32_t> HexDigits() {
    std::vector<char32_t> digits;
    for (char32_t c : U"0123456789ABCDEF") {
        if (c != 0) {
            digits.push_back(c);
        }
    }
    return digits;
}

// The device's faces at their pixel sizes: 12 points are 16 pixels, 10 points
// 13, 28 points 37, 18 points 24. The arrows are the "Symbol" face's codes 173
// and 175, and its Unicode arrows where a face has those.
const Face DigitFace{"Arial", 16, true};
const Face ScaleFace{"Arial", 13, true};
const Face ArrowFace{"Symbol", 13, true};
const Face BrandFace{"Arial", 37, true};
const Face LabelFace{"Arial", 24, true};
constexpr Ink Black{0, 0, 0};
constexpr Ink White{255, 255, 255};
constexpr Ink Red{255, 0, 0};
constexpr Ink Lettering204{204, 204, 204};

QFont MakeFont(const Face& face) {
    QFont font(QString::fromLatin1(face.Name));
    font.setPixelSize(face.PixelSize);
    font.setBold(face.Bold);
    // Grey smoothing only: coloured fringes would put colours into the picture
    // that none of the device's parts has.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// The ink may reach outside the cell (overhangs); a pixel of room is left around.
QImage Render(const QFont& font, Ink ink, const QString& text, QPoint& offset) {
    const QFontMetrics metrics(font);
    const QRect cell(0, 0, metrics.horizontalAdvance(text), metrics.height());
    const QRect bounds = metrics.boundingRect(text).translated(0, metrics.ascent());
    const QRect area = cell.united(bounds).adjusted(-1, -1, 1, 1);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor(ink.Red, ink.Green, ink.Blue));
    painter.drawText(QPoint(-area.left(), metrics.ascent() - area.top()), text);
    painter.end();
    offset = area.topLeft();
    return image;
}

std::string Escaped(const QString& text) {
    std::string out;
    for (const char32_t c : text.toStdU32String()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer,
                      c < 0x80 && c >= 0x20 && c != '"' && c != '\\' ? "%c" : "\\U%08X",
                      unsigned(c));
        out += buffer;
    }
    return out;
}

bool SameFace(const Face& a, const Face& b) {
    return a.PixelSize == b.PixelSize && a.Bold == b.Bold && std::string(a.Name) == b.Name;
}

std::vector<Lettering> DeviceLetterings() {
    return {
        {DigitFace, Black, HexDigits(), {}},
        {ScaleFace, Black, HexDigits(), {}},
        {ScaleFace, White, HexDigits(), {}},
        {ArrowFace, Red, {0x2191, 0x2193, 173, 175}, {}},
        {BrandFace, Lettering204, {}, {QStringLiteral("TAVIMOR")}},
        {LabelFace, Lettering204, {}, {QStringLiteral("ADDITION"), QStringLiteral("SUBTRAKTION")}},
    };
}

// The faces in the order the letterings first use them.
std::vector<Face> DistinctFaces(const std::vector<Lettering>& letterings) {
    std::vector<Face> faces;
    for (const Lettering& lettering : letterings) {
        bool known = false;
        for (const Face& face : faces) {
            known = known || SameFace(face, lettering.Typeface);
        }
        if (!known) {
            faces.push_back(lettering.Typeface);
        }
    }
    return faces;
}

int FaceIndex(const std::vector<Face>& faces, const Face& face) {
    int index = 0;
    while (!SameFace(faces[index], face)) {
        ++index;
    }
    return index;
}

// The words first, then the single characters.
std::vector<QString> TextsOf(const Lettering& lettering) {
    std::vector<QString> texts = lettering.Words;
    for (const char32_t c : lettering.Texts) {
        texts.push_back(QString::fromUcs4(&c, 1));
    }
    return texts;
}

// Throws std::runtime_error unless every text is drawn from its expected font.
void CheckFonts(const std::vector<Lettering>& letterings) {
    for (const Lettering& lettering : letterings) {
        const QFont font = MakeFont(lettering.Typeface);
        for (const QString& text : TextsOf(lettering)) {
            CheckDrawnFonts(font, text);
        }
    }
}

// Each font file once, in the order of the faces.
std::vector<const ExpectedFont*> ExpectedFonts(const std::vector<Face>& faces) {
    std::vector<const ExpectedFont*> fonts;
    for (const Face& face : faces) {
        const ExpectedFont* font = &ExpectedFontFor(QString::fromLatin1(face.Name));
        bool known = false;
        for (const ExpectedFont* other : fonts) {
            known = known || std::string(other->File) == font->File;
        }
        if (!known) {
            fonts.push_back(font);
        }
    }
    return fonts;
}

// The formatter is kept off the data: its layout is the tool's, so that the file
// written again compares equal to the one kept.
void WriteOpening(FILE* out, const std::string& banner) {
    std::fprintf(out,
                 "// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers\n"
                 "// SPDX-License-Identifier: GPL-3.0-or-later\n\n"
                 "// clang-format off\n"
                 "// Written by tools/text-pictures (bash scripts/text_pictures.sh): do not edit.\n"
                 "%s"
                 "#include \"TextPictures.h\"\n\nnamespace {\n\n",
                 banner.c_str());
}

void WriteClosing(FILE* out) {
    std::fprintf(out, "} // namespace\n\n"
                      "std::span<const TextFace> TextFaces() { return Faces; }\n"
                      "std::span<const TextPicture> TextPictures() { return Pictures; }\n"
                      "// clang-format on\n");
}

// The face table's rows: each face with its line height and the family that
// answered.
void WriteFaceTables(FILE* out, const std::vector<Face>& faces) {
    std::string faceTable;
    for (const Face& face : faces) {
        const QFont font = MakeFont(face);
        const QFontMetrics metrics(font);
        const QString family = QFontInfo(font).family();
        char line[256];
        std::snprintf(line, sizeof line, "    {\"%s\", %d, %s, %d, \"%s\"},\n", face.Name,
                      face.PixelSize, face.Bold ? "true" : "false", metrics.height(),
                      Escaped(family).c_str());
        faceTable += line;
    }
    std::fprintf(out, "constexpr TextFace Faces[] = {\n%s};\n\n", faceTable.c_str());
}

void WritePixels(FILE* out, const QImage& image, int number) {
    std::fprintf(out, "constexpr std::uint32_t Picture%d[] = {", number);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int index = y * image.width() + x;
            std::fprintf(out, "%s0x%08x,", index % 8 == 0 ? "\n    " : " ", unsigned(row[x]));
        }
    }
    std::fprintf(out, "\n};\n\n");
}

struct PictureTable {
    std::string Rows;
    int Count = 0;
};

// Each text's pixels; the picture table's rows come after the face tables.
PictureTable WritePictures(FILE* out, const std::vector<Lettering>& letterings,
                           const std::vector<Face>& faces) {
    PictureTable table;
    for (const Lettering& lettering : letterings) {
        const QFont font = MakeFont(lettering.Typeface);
        const QFontMetrics metrics(font);
        const int faceIndex = FaceIndex(faces, lettering.Typeface);
        for (const QString& text : TextsOf(lettering)) {
            QPoint offset;
            const QImage image = Render(font, lettering.Colour, text, offset);
            WritePixels(out, image, table.Count);
            char line[512];
            std::snprintf(line, sizeof line,
                          "    {%d, RGB(%d, %d, %d), U\"%s\", %d, %d, %d, %d, %d, Picture%d},\n",
                          faceIndex, lettering.Colour.Red, lettering.Colour.Green,
                          lettering.Colour.Blue, Escaped(text).c_str(),
                          metrics.horizontalAdvance(text), offset.x(), offset.y(), image.width(),
                          image.height(), table.Count);
            table.Rows += line;
            ++table.Count;
        }
    }
    return table;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);

    const std::vector<Lettering> letterings = DeviceLetterings();
    const std::vector<Face> faces = DistinctFaces(letterings);
    std::string banner;
    try {
        CheckFonts(letterings);
        banner = SetUpBanner(ExpectedFonts(faces));
    } catch (const std::exception& refusal) {
        std::fprintf(stderr, "%s: refused, nothing written: %s\n", argv[0], refusal.what());
        return 1;
    }

    FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    WriteOpening(out, banner);
    const PictureTable pictures = WritePictures(out, letterings, faces);
    WriteFaceTables(out, faces);
    std::fprintf(out, "constexpr TextPicture Pictures[] = {\n%s};\n\n", pictures.Rows.c_str());
    WriteClosing(out);
    std::fclose(out);
    std::printf("%d text pictures in %d faces written to %s\n", pictures.Count, int(faces.size()),
                argv[1]);
    return 0;
}
