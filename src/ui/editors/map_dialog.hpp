#pragma once
// The map dialog "Karte": the congregation's map picture over the whole frame, another file
// chosen with "Wähle eine Karte", and how to make one under "Kartenerklärung".
#include <QDialog>
#include <QFrame>

#include <optional>
#include <string>

#include "editors/map_dialog_model.hpp"
#include "ui/platform/picture.hpp"

class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

// Paints a picture stretched over its inner area; empty without one.
class PictureFrame : public QFrame {
    Q_OBJECT
public:
    explicit PictureFrame(const CPicture& picture, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CPicture& picture_;
};

class MapDialog : public QDialog {
    Q_OBJECT
public:
    MapDialog(editors::MapDialogModel& model, data::CZvDoc& doc, QWidget* parent);

    const CPicture& picture() const { return picture_; }

private:
    void load();
    void choose();
    void showState();

    editors::MapDialogModel& model_;
    data::CZvDoc& doc_;
    CPicture picture_;
    PictureFrame* frame_;
    QPushButton* choose_;
    QPushButton* explain_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// The dialog for the map file name `mapFile`; the name chosen on OK (not yet cut to the
// record's 27 characters), nothing after "Abbrechen".
std::optional<std::string> runMapDialog(QWidget* parent, data::CZvDoc& doc,
                                        const std::string& mapFile);

} // namespace zelvo::ui
