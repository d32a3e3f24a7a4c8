#pragma once
// A picture loaded from a file and drawn stretched into a rectangle, on the screen or on the
// printer: the whole file is read into memory and decoded by Qt's image readers (JPEG and the
// other formats Qt knows). A file that cannot be read or decoded is reported in a box with the
// caption "CPicture Error"; the object then holds no picture.
#include <QImage>
#include <QRect>
#include <QString>

#include <filesystem>

class QPainter;

namespace zelvo::data {
class DataFiles;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class CPicture {
public:
    // Loads the file, replacing any picture held before; `shownName` names it in the message
    // (the path when empty). False, after the message, when nothing could be loaded.
    bool load(const std::filesystem::path& path, platform::Prompt& prompt,
              const QString& shownName = {});
    // The map file of that name in the data folder (either spelling of a name with umlauts).
    bool loadFromDataFolder(const data::DataFiles& files, const std::string& fileName,
                            platform::Prompt& prompt);
    void clear();

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // Sizes in hundredths of a millimetre, as the file's resolution gives them, and in pixels
    // at 96 dots per inch.
    long himetricWidth() const { return himetricWidth_; }
    long himetricHeight() const { return himetricHeight_; }
    long pixelWidth() const { return pixelWidth_; }
    long pixelHeight() const { return pixelHeight_; }

    // Draws the whole picture stretched over the rectangle (the aspect ratio is not kept).
    // False when there is no picture.
    bool draw(QPainter& painter, const QRect& rect) const;

private:
    QImage image_;
    long himetricWidth_ = 0;
    long himetricHeight_ = 0;
    long pixelWidth_ = 0;
    long pixelHeight_ = 0;
};

} // namespace zelvo::ui
