#include "ui/platform/picture.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "data/data_files.hpp"
#include "data/file_name_forms.hpp"
#include "editors/map_file.hpp"
#include "platform/prompt.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

void report(platform::Prompt& prompt, editors::PictureFailure failure, const QString& name,
            const QString& detail = {}) {
    prompt.ask({editors::pictureFailureText(failure, toUtf8(name), toUtf8(detail)),
                platform::PromptButtons::Ok, platform::PromptAnswer::Ok,
                platform::PromptIcon::Error, std::string(editors::kPictureErrorCaption)});
}

// The whole file, or why it could not be read, in words a volunteer reads. The path is taken
// as bytes, so that a name in the spelling of an older version is found too.
std::optional<QByteArray> readWhole(const std::filesystem::path& path, QString& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = std::filesystem::exists(path, ec) ? QStringLiteral("Das ist keine Datei.")
                                                : QStringLiteral("Die Datei ist nicht vorhanden.");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = QStringLiteral("Zelvo darf die Datei nicht lesen.");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    QByteArray bytes;
    bytes.resize(ec ? 0 : static_cast<qsizetype>(size));
    in.read(bytes.data(), bytes.size());
    if (in.gcount() != bytes.size()) {
        why = QStringLiteral("Die Datei kann nicht gelesen werden.");
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool CPicture::load(const std::filesystem::path& path, platform::Prompt& prompt,
                    const QString& shownName) {
    clear();
    const QString shown =
        shownName.isEmpty() ? QString::fromStdString(path.filename().string()) : shownName;
    QByteArray bytes;
    try {
        QString why;
        auto read = readWhole(path, why);
        if (!read) {
            report(prompt, editors::PictureFailure::CannotOpen, shown, why);
            return false;
        }
        bytes = std::move(*read);
    } catch (const std::bad_alloc&) {
        report(prompt, editors::PictureFailure::OutOfMemory, shown);
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format, not the name: a ".jpg" may hold a PNG.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        report(prompt, editors::PictureFailure::NotAPicture, shown);
        return false;
    }
    const editors::PictureSize size = editors::pictureSize(
        image.width(), image.height(), image.dotsPerMeterX(), image.dotsPerMeterY());
    image_ = std::move(image);
    himetricWidth_ = size.himetricWidth;
    himetricHeight_ = size.himetricHeight;
    pixelWidth_ = size.pixelWidth;
    pixelHeight_ = size.pixelHeight;
    return true;
}

bool CPicture::loadFromDataFolder(const data::DataFiles& files, const std::string& fileName,
                                  platform::Prompt& prompt) {
    const auto onDisk = data::existingSpelling(files, fileName);
    const std::filesystem::path path =
        files.directory() /
        (onDisk ? std::filesystem::path(*onDisk) : std::filesystem::path(fileName));
    return load(path, prompt, toQString(fileName));
}

void CPicture::clear() {
    image_ = QImage();
    himetricWidth_ = himetricHeight_ = pixelWidth_ = pixelHeight_ = 0;
}

bool CPicture::draw(QPainter& painter, const QRect& rect) const {
    if (image_.isNull()) {
        return false;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image_);
    painter.restore();
    return true;
}

} // namespace zelvo::ui
