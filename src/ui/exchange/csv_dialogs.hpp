#pragma once
// The CSV import: the file chooser, the column mapping (title: the file's path, "Weiter"), the
// congregation choice "Import CSV", and then the packet import dialog on the packet built.
#include <QDialog>

#include <filesystem>

#include "exchange/csv_choice_model.hpp"
#include "exchange/csv_mapping_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

// Which CSV column feeds which target. Accepted with "Weiter", which has written "zvmap.dat".
class CsvMappingDialog : public QDialog {
    Q_OBJECT
public:
    CsvMappingDialog(exchange::CsvMappingModel& model, const std::filesystem::path& csvPath,
                     std::filesystem::path mappingFile, QWidget* parent);

private:
    void refresh();
    void pressTarget();
    void pressSource();
    void pressReset();
    void pressNext();

    exchange::CsvMappingModel& model_;
    std::filesystem::path mappingFile_;
    QLabel* sourcePrompt_;
    QLabel* targetPrompt_;
    QListWidget* sources_;
    QListWidget* targets_;
    QLabel* note_;
    QPushButton* reset_;
    QPushButton* cancel_;
    QPushButton* next_;
    bool filling_ = false;
};

// The congregations of the file, the speakers of the one selected and the talks of the speaker
// selected. Accepted with OK; the caller then builds the packet of the selected congregation.
class CsvChoiceDialog : public QDialog {
    Q_OBJECT
public:
    CsvChoiceDialog(exchange::CsvChoiceModel& model, const std::filesystem::path& csvPath,
                    QWidget* parent);

private:
    void fillSpeakers();
    void fillTalks();

    exchange::CsvChoiceModel& model_;
    QListWidget* congregations_;
    QListWidget* speakers_;
    QListWidget* talks_;
    QPushButton* ok_;
    bool filling_ = false;
};

// The menu's "Import CSV": the whole chain. The working directory is the data directory again
// afterwards, whatever the user did.
void runCsvImport(QWidget* parent, data::CZvDoc& doc);

} // namespace zelvo::ui
