#pragma once
// The talk list dialog: picks a talk to edit, picks one talk from the catalogue or from a
// brother's talks, or edits a brother's talk set in a grid of talk numbers.
#include <QDialog>

#include <optional>

#include "data/records.hpp"
#include "editors/catalogue_context.hpp"
#include "editors/talk_history.hpp"
#include "editors/talk_list_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class HoverList;

class TalkListDialog : public QDialog {
    Q_OBJECT
public:
    TalkListDialog(editors::TalkListModel& model, QWidget* parent);

    // Catalogue editing: what the talk editor opened by OK works on.
    void setTalkEditor(editors::CatalogueContext context, editors::TalkHistorySource history);

    void reject() override;

private:
    void handle(editors::TalkListOutcome outcome);
    void editTalk();
    void refresh();
    void fillTitles();
    void fillGrid();
    void updateCounts();

    editors::TalkListModel& model_;
    std::optional<editors::CatalogueContext> editorContext_;
    editors::TalkHistorySource history_;
    QStackedWidget* pages_;
    QListWidget* titles_;
    HoverList* grid_;
    QLabel* pointerLine_;
    QLabel* added_;
    QLabel* removed_;
    QPushButton* action_;
    QPushButton* ok_;
    QPushButton* close_;
    bool refreshing_ = false;
};

// "Vor&träge": the catalogue in editing mode, leading to the talk editor and from there to the
// topic list. Closing writes "talk.dat".
void runTalkCatalogueEditor(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent);

// One talk of the catalogue, the talk numbered `preselected` selected (the first for 0).
// The chosen talk number, or nullopt when cancelled.
std::optional<int> pickTalk(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                            int preselected);

// One of the brother's talks. `brother` comes back with the talk set as changed in the grid
// on the way, whether or not a talk was chosen, so that the caller can write it back.
std::optional<int> pickBrotherTalk(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                                   data::SpeakerRecord& brother, int preselected);

// The brother's talk set in the grid; with OK `brother` takes the changed set (true).
bool editBrotherTalkSet(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                        data::SpeakerRecord& brother);

} // namespace zelvo::ui
