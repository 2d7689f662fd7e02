// Draws the program's SVG icon at build time, so that no bitmap is kept
// beside its drawing:
//
//     iconrender ICON.svg OUTDIR NAME SIZE...
//         writes OUTDIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE: the icon
//         theme's bitmaps;
//     iconrender --pixels ICON.svg OUT.cpp SIZE...
//         writes a C++ source that defines appIconPixels() (see
//         resources/AppIconPixels.h): the built-in icon at each SIZE, which
//         the program then shows without drawing the SVG at every start.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Accepts only a whole decimal number from 1 to 1024: "12px" stops std::stoi at used = 2 where
// text[2] is 'p', so it is refused; text without digits, or beyond int, throws and is refused
// through used = 0.
std::optional<int> parseSize(const char* text) {
    std::size_t used = 0;
    int size = 0;
    try {
        size = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || text[used] != '\0' || size < 1 || size > 1024) {
        std::fprintf(stderr, "%s: not a size in pixels\n", text);
        return std::nullopt;
    }
    return size;
}

// Starts from a transparent square so that whatever the drawing leaves uncovered stays clear, and
// scales the whole SVG into it; end() finishes the painting before the image is returned.
QImage draw(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

// Writes the sizes in the order given, e.g. 48 into OUTDIR/48x48/apps/NAME.png, creating the
// folder first; the first failure stops with 1 and leaves the bitmaps already written.
int writeThemeBitmaps(QSvgRenderer& renderer, const QDir& out, const QString& name,
                      const std::vector<int>& sizes) {
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file =
            out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !draw(renderer, size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// Builds the whole generated source in memory, one array k<SIZE> per size plus a kSizes row {SIZE,
// k<SIZE>} in the same order, and writes it in one go at the end.
int writePixelSource(QSvgRenderer& renderer, const QString& file, const std::vector<int>& sizes) {
    QByteArray source =
        "// Written by tools/iconrender.cpp from resources/icon.svg; not edited.\n\n"
        "#include \"resources/AppIconPixels.h\"\n\nnamespace {\n\n";
    QByteArray table = "const AppIconPixels kSizes[] = {\n";
    for (const int size : sizes) {
        const QImage image = draw(renderer, size);
        source += "const std::uint32_t k" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            // Each scanline holds one premultiplied ARGB word per pixel, so each image row becomes
            // one line of the array.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            source += "\n   ";
            for (int x = 0; x < size; ++x) {
                // The hex digits are padded to eight, so 0xff becomes 0x000000ff and every entry
                // has the same width.
                source += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
            }
        }
        source += "\n};\n\n";
        table += "    {" + QByteArray::number(size) + ", k" + QByteArray::number(size) + "},\n";
    }
    source += table + "};\n\n} // namespace\n\n"
                      "std::span<const AppIconPixels> appIconPixels() {\n"
                      "    return kSizes;\n}\n";
    QFile out(file);
    // A short write or a failed flush counts as failure, as a failed open does.
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Both forms put the first size at argument 4: ICON.svg is argv[1], or argv[2] after --pixels,
    // followed by two or one more names; argc must exceed firstSize, so at least one size is
    // required.
    const bool pixels = argc > 1 && std::string(argv[1]) == "--pixels";
    const int first = pixels ? 2 : 1;
    const int firstSize = first + (pixels ? 2 : 3);
    if (argc <= firstSize) {
        std::fprintf(stderr,
                     "usage: %s ICON.svg OUTDIR NAME SIZE...\n"
                     "       %s --pixels ICON.svg OUT.cpp SIZE...\n",
                     argv[0], argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG drawing\n", argv[first]);
        return 1;
    }
    std::vector<int> sizes;
    for (int i = firstSize; i < argc; ++i) {
        const std::optional<int> size = parseSize(argv[i]);
        if (!size) {
            // Bad arguments end with 2, like the usage message; unreadable input or unwritable
            // output ends with 1.
            return 2;
        }
        sizes.push_back(*size);
    }
    if (pixels) {
        return writePixelSource(renderer, QString::fromLocal8Bit(argv[first + 1]), sizes);
    }
    return writeThemeBitmaps(renderer, QDir(QString::fromLocal8Bit(argv[first + 1])),
                             QString::fromLocal8Bit(argv[first + 2]), sizes);
}
