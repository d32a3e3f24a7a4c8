#pragma once
// The map picture of a congregation: a file name of at most 27 characters (".jpg" included),
// without a folder, of a file in the data folder; a blank name means no map. Also the sizes a
// loaded picture is known by, and the messages when it cannot be loaded.
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::editors {

inline constexpr std::size_t kMapNameLimit = 27;

// The name without trailing blanks, as it is looked up in the data folder; empty: no map.
std::string trimmedMapName(std::string_view name);

// The name as the congregation record stores it: its first 27 characters.
std::string storedMapName(std::string_view name);

// The name of a chosen file without its folder ("/home/a/Karten/weg.jpg" gives "weg.jpg"). A
// picture chosen in another folder is then looked for in the data folder under that name.
std::string mapNameOfPath(std::string_view path);

// a * b / c rounded to the nearest whole number (halves away from zero), computed wide so
// that the product does not overflow; 0 when c is 0.
long mulDivRounded(long a, long b, long c);

// The sizes of a decoded picture: in hundredths of a millimetre, from its pixels and its
// resolution (96 dots per inch when the file names none), and the same at 96 dots per inch.
struct PictureSize {
    long himetricWidth = 0;
    long himetricHeight = 0;
    long pixelWidth = 0;
    long pixelHeight = 0;
};
PictureSize pictureSize(long pixelWidth, long pixelHeight, long dotsPerMeterX, long dotsPerMeterY);

// Why a picture could not be loaded.
enum class PictureFailure { CannotOpen, NotAPicture, OutOfMemory };

// The caption of the box that says so.
inline constexpr std::string_view kPictureErrorCaption = "CPicture Error";

// What the box says, naming the file; `detail` is the system's reason where there is one.
std::string pictureFailureText(PictureFailure failure, std::string_view fileName,
                               std::string_view detail = {});

} // namespace zelvo::editors
