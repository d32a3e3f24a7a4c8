#pragma once
// The map dialog "Karte": shows the congregation's map picture, lets the user pick another
// file of the data folder and explains how to make one. The picture itself is loaded by the
// window; this model says what to load, what is shown and what OK returns.
#include <string>
#include <string_view>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::editors {

class MapDialogModel {
public:
    static constexpr std::string_view kTitle = "Karte";
    static constexpr std::string_view kChooseText = "Wähle eine Karte";
    static constexpr std::string_view kExplainText = "Kartenerklärung";
    // The file chooser: its title, the filter's name and the patterns of the filter ("*.jpg",
    // with the other spellings of the extension, since names on Linux keep their case).
    static constexpr std::string_view kChooserTitle = "Wähle eine Karten-Datei (JPG)";
    static constexpr std::string_view kFilterName = "Versammlungskarten-Datei (.JPG)";
    static constexpr std::string_view kFilterPatterns = "*.jpg *.JPG *.jpeg *.JPEG";
    // What "Kartenerklärung" shows.
    static constexpr std::string_view kExplanation =
        "Benutze den Bild-Editor um eine Karten-Datei zu erstellen.  Das Bild muss als jpeg ( "
        ".JPG ) Datei gesichert werden, das that meets the following requirements:\n\nThe file "
        "name cannot exceed 27 characters including the .jpg extension.\n\nThe file must reside "
        "in your Zelvo directory.  If you are not sure where that is, click the yellow question "
        "mark and examine the box marked Directory.\n\nThe map will be displayed and printed 5\" "
        "high and 7\" wide so it is a good idea to create an image with similar proportions to "
        "avoid distortion.\n\nYou may want to include driving instructions in the map jpeg file.  "
        "It can be a map only, or detailed driving instructions, or a combination of the two.";

    // Opened with the congregation's map file name (trailing blanks are dropped).
    explicit MapDialogModel(std::string_view mapFile);

    // The name to load from the data folder; empty when there is none.
    const std::string& fileName() const { return fileName_; }
    bool hasName() const { return !fileName_.empty(); }

    // What loading fileName() gave.
    void setPictureLoaded(bool loaded) { loaded_ = loaded; }
    bool pictureLoaded() const { return loaded_; }
    // "Kartenerklärung" is offered while no picture is shown.
    bool explanationVisible() const { return !loaded_; }
    void explain(platform::Prompt& prompt) const;
    // What the picture frame says to a screen reader: the file shown, or that there is none.
    std::string frameDescription() const;

    // The file the user picked in the chooser: its name without the folder becomes the map's
    // name, which is then loaded (from the data folder) in place of the old picture. A name
    // longer than the congregation record holds is refused with a message and the old name
    // stays: cut short, it would name a file that is not there. False when refused.
    bool choose(std::string_view path, platform::Prompt& prompt);

    // What the refusal of a name longer than kMapNameLimit characters says.
    static std::string nameTooLongText(std::string_view name);

    // What OK hands back to the editor (which stores at most 27 characters of it).
    const std::string& result() const { return fileName_; }

private:
    std::string fileName_;
    bool loaded_ = false;
};

} // namespace zelvo::editors
