#pragma once
// The packet export (from the menu through the congregation picker, and from "Unsere
// Versammlung"), the file chooser of the import and the import dialog "Import - …".
#include <QDialog>

#include <cstdint>

#include "exchange/packet_import_model.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class PacketImportDialog : public QDialog {
    Q_OBJECT
public:
    PacketImportDialog(exchange::PacketImportModel& model, data::CZvDoc& doc, QWidget* parent);

    // What OK imported, once the dialog was accepted.
    const exchange::ImportOutcome& outcome() const { return outcome_; }

private:
    void refresh();
    void fillPreview();
    void pressCircuit();
    void pressOk();

    exchange::PacketImportModel& model_;
    data::CZvDoc& doc_;
    exchange::ImportOutcome outcome_;
    QLineEdit* name_;
    QLabel* circuitNotFound_;
    QPushButton* circuit_;
    QLabel* congregation_;
    QListWidget* brothers_;
    QLabel* selection_;
    QLabel* existing_;
    QLabel* new_;
    QLabel* strike_;
    QComboBox* strikeList_;
    QTreeWidget* preview_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool filling_ = false;
};

// The menu's "&Erstellen und Export eines Pakets": the picker in its export mode, then the
// export of the congregation chosen.
void runPacketExport(QWidget* parent, data::CZvDoc& doc);
// The export of one congregation with its message (the button of "Unsere Versammlung").
void exportCongregationPacket(data::CZvDoc& doc, std::uint16_t key);
// The menu's "&Import Versammlungsdaten": the file chooser, then the import dialog.
void runPacketImport(QWidget* parent, data::CZvDoc& doc);
// The import dialog on a packet built in memory (the CSV import), titled "Import - " + title.
// True when OK imported it.
bool runPacketImportDialog(QWidget* parent, data::CZvDoc& doc, exchange::CongregationPacket packet,
                           const std::string& title);

} // namespace zelvo::ui
