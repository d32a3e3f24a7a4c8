#include "editors/map_file.hpp"

#include <cstdint>

#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

// A resolution the file does not state counts as the screen's 96 dots per inch.
constexpr long kDefaultDotsPerMeter = 3780; // 96 / 0.0254, rounded
constexpr long kHimetricPerInch = 2540;
constexpr long kScreenDpi = 96;

long himetricOf(long pixels, long dotsPerMeter) {
    if (dotsPerMeter <= 0) {
        dotsPerMeter = kDefaultDotsPerMeter;
    }
    // pixels / (dots per metre) metres = pixels * 100000 / dpm hundredths of a millimetre.
    return mulDivRounded(pixels, 100000, dotsPerMeter);
}

} // namespace

std::string trimmedMapName(std::string_view name) {
    const auto end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

std::string storedMapName(std::string_view name) {
    return std::string(text::utf8Prefix(name, kMapNameLimit));
}

std::string mapNameOfPath(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

long mulDivRounded(long a, long b, long c) {
    if (c == 0) {
        return 0;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<long>(negative ? -rounded : rounded);
}

PictureSize pictureSize(long pixelWidth, long pixelHeight, long dotsPerMeterX, long dotsPerMeterY) {
    PictureSize s;
    s.himetricWidth = himetricOf(pixelWidth, dotsPerMeterX);
    s.himetricHeight = himetricOf(pixelHeight, dotsPerMeterY);
    s.pixelWidth = mulDivRounded(s.himetricWidth, kScreenDpi, kHimetricPerInch);
    s.pixelHeight = mulDivRounded(s.himetricHeight, kScreenDpi, kHimetricPerInch);
    return s;
}

std::string pictureFailureText(PictureFailure failure, std::string_view fileName,
                               std::string_view detail) {
    const std::string name(fileName);
    switch (failure) {
    case PictureFailure::CannotOpen: {
        std::string text = text::format(
            "Die Karten-Datei \"%1\" kann nicht geöffnet werden. Sie muss im Zelvo-Datenordner "
            "liegen.",
            name);
        if (!detail.empty()) {
            text += "\n\n(" + std::string(detail) + ")";
        }
        return text;
    }
    case PictureFailure::NotAPicture:
        return text::format("Die Datei \"%1\" ist kein Bild, das Zelvo lesen kann, oder sie ist "
                            "beschädigt. Bitte wähle eine andere Karte (eine JPG-Datei).",
                            name);
    case PictureFailure::OutOfMemory:
        return text::format("Für das Bild \"%1\" reicht der Speicher nicht.", name);
    }
    return {};
}

} // namespace zelvo::editors
