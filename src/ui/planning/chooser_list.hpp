#pragma once
// The list of a planning chooser: rows drawn with tab stops (thousands of them without a widget
// item each), read by screen readers as shown, told to the chooser by what is selected, not by
// what is current (a list that takes the focus makes its first row current without choosing
// it), and a double click that stands for OK.
#include <QListView>
#include <QStringList>

#include <string>
#include <vector>

class QDialog;
class QKeyEvent;

namespace zelvo::planning {
enum class ChooserOutcome;
}

namespace zelvo::ui {

class ChooserRowsModel;

class ChooserList : public QListView {
    Q_OBJECT
public:
    // `widthUnits` and `rowsShown` give its smallest size in dialog units and rows.
    ChooserList(const std::vector<int>& tabStops, int widthUnits, int rowsShown, QWidget* parent);

    // The rows' texts and the row selected (-1 for none); tells nothing of the change.
    template <class Rows> void setRows(const Rows& rows, int selected) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(rows.size()));
        for (const auto& row : rows) {
            texts.push_back(QString::fromStdString(row.text));
        }
        setTexts(std::move(texts), selected);
    }
    int count() const;
    QString text(int row) const;
    // The selected row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);

signals:
    void rowChosen(int row);
    void doubleClickedRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTexts(QStringList texts, int selected);

    ChooserRowsModel* rows_;
    bool filling_ = false;
};

// Ends the chooser as its model decided: accepted, cancelled, or (Open) not at all.
void finishChooser(QDialog& dialog, planning::ChooserOutcome outcome);

} // namespace zelvo::ui
