#pragma once
// The talk review "Rückblick": the visiting talks at home or the own speakers' talks elsewhere,
// week by week, with a talk filter and (elsewhere) a speaker filter. Its choosing modes pick
// the week, and for a talk elsewhere the slot, that a letter is printed for.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "planning/talk_review_model.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"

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

class TalkReviewDialog : public QDialog {
    Q_OBJECT
public:
    TalkReviewDialog(data::CZvDoc& doc, platform::Prompt& prompt, planning::TalkReviewMode mode,
                     int talkFilter = 0, QWidget* parent = nullptr);

    planning::TalkReviewModel& model() { return model_; }
    // After OK in a choosing mode: the chosen row's value.
    std::optional<std::uint32_t> chosen() const { return chosen_; }

public slots:
    void accept() override;

private:
    void fillRows();
    void showSelection();

    QtPlanningDialogs dialogs_;
    planning::TalkReviewModel model_;
    QComboBox* talkFilter_;
    QComboBox* speakerFilter_;
    QListWidget* rows_;
    QLabel* talk_;
    QPushButton* speakerReview_;
    QPushButton* ok_;
    QPushButton* close_;
    std::optional<std::uint32_t> chosen_;
    bool filling_ = false;
};

// The review of the visiting talks (or, with `outgoing`, of the talks elsewhere), with the
// talk as its filter (0 = all).
void runTalkReview(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt, bool outgoing,
                   int talkFilter);
// The choosing modes: the week index of the chosen visiting talk, or (slot << 16) | week
// index of the chosen talk elsewhere; nullopt when cancelled or when there was nothing to
// choose.
std::optional<std::uint32_t> chooseFromTalkReview(QWidget* parent, data::CZvDoc& doc,
                                                  platform::Prompt& prompt, bool outgoing);

} // namespace zelvo::ui
