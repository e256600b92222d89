// libFuzzer target for the file-name rules of "Bild speichern" (and of
// velmora-cli render --out): FormatDerEndung, FormatBeimSpeichern,
// MitStandardendung. Built by CMake with -DVELMORA_FUZZ=ON (scripts/fuzz
// bildname).
//
// The input is a name in UTF-8. The format must follow from the ending
// alone (the text after the last dot of the last path part, compared
// without case); the name with its standard ending must keep the name in
// front, have an ending, stay as it is when given again and be saved in the
// same format as the name itself.

#include "output/Bilddatei.h"

#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using output::Bildformat;

// The ending as this target reads it, independently of QFileInfo.
QString endung(const QString& name)
{
    const QString teil = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype punkt = teil.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : teil.mid(punkt + 1);
}

std::optional<Bildformat> erwartet(const QString& e)
{
    const QString g = e.toUpper();
    if (g == QLatin1String("BMP") || g == QLatin1String("DIB"))
        return Bildformat::Bmp;
    if (g == QLatin1String("JPG") || g == QLatin1String("JPEG"))
        return Bildformat::Jpeg;
    if (g == QLatin1String("PNG"))
        return Bildformat::Png;
    if (g == QLatin1String("SVG"))
        return Bildformat::Svg;
    if (g == QLatin1String("PDF"))
        return Bildformat::Pdf;
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const std::optional<Bildformat> format = output::FormatDerEndung(name);
    if (format != erwartet(endung(name)))
        std::abort();
    if (output::FormatBeimSpeichern(name) != format.value_or(Bildformat::Bmp))
        std::abort();
    if (output::IstVektorformat(output::FormatBeimSpeichern(name)) !=
        (format == Bildformat::Svg || format == Bildformat::Pdf))
        std::abort();

    const QString mit = output::MitStandardendung(name);
    if (name.isEmpty()) {
        if (!mit.isEmpty())
            std::abort();
        return 0;
    }
    if (!mit.startsWith(name) || QFileInfo(mit).suffix().isEmpty() || output::MitStandardendung(mit) != mit)
        std::abort();
    if (output::FormatBeimSpeichern(mit) != output::FormatBeimSpeichern(name))
        std::abort();
    return 0;
}
