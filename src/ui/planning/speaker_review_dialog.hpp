#pragma once
// The speaker review "Rückblick Redner": a speaker chosen by circuit and congregation, and
// every week he gave a talk here or, for one of our own speakers, elsewhere.
#include <QDialog>

#include <cstdint>

#include "planning/speaker_review_model.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class SpeakerReviewDialog : public QDialog {
    Q_OBJECT
public:
    SpeakerReviewDialog(data::CZvDoc& doc, std::uint16_t speakerKey = 0, QWidget* parent = nullptr);

    planning::SpeakerReviewModel& model() { return model_; }

private:
    void fillCongregations();
    void fillSpeakers();
    void fillRows();
    void showDetail();

    planning::SpeakerReviewModel model_;
    QComboBox* circuits_;
    QComboBox* congregations_;
    QListWidget* speakers_;
    QListWidget* rows_;
    QLabel* detail_;
    QPushButton* close_;
    bool filling_ = false;
};

// The review of one speaker (0: none chosen yet).
void runSpeakerReview(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt,
                      std::uint16_t speakerKey);

} // namespace zelvo::ui
