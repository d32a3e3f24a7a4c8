#pragma once
// The report view. In console mode it draws nothing of its own; in report mode it shows the
// pages of the current report stacked on one canvas, 8 × 11 inches each at the screen's
// resolution, and scrolls over them. Keys, the schedule's context menu and the font commands
// follow the view state (reports::ReportViewModel); printing goes through ReportPrinter.
#include "reports/report_view_model.hpp"
#include "ui/reports/accessible_report_view.hpp"
#include "ui/reports/report_printer.hpp"
#include "ui/reports/report_registry.hpp"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Clock;
}

namespace zelvo::ui {

struct FontChoice {
    QFont font;
    QColor colour;
    QFont initial; // the font the dialog showed at first
};

class CZvView : public QAbstractScrollArea, public AccessiblePageSource {
    Q_OBJECT
public:
    // Reads the report fonts from the document's settings file and the screen's and the
    // printer's resolution; starts in console mode with the built-in reports registered.
    CZvView(data::CZvDoc& doc, const platform::Clock& clock, QWidget* parent = nullptr);
    // Saves the report fonts (the program ends).
    ~CZvView() override;

    reports::ReportViewModel& model() { return model_; }
    const reports::ReportViewModel& model() const { return model_; }
    ReportRegistry& registry() { return registry_; }
    ReportPrinter& printer() { return *printer_; }
    // Every page of the report shown, each in its band of the canvas where it is scrolled to.
    std::vector<std::string> accessiblePageTexts() const override;
    QRect accessiblePageRect(int index) const override;
    const ReportPrinter& printer() const { return *printer_; }
    data::CZvDoc& document() { return doc_; }
    const platform::Clock& clock() const { return clock_; }

    // A report command after its chooser: report mode, the report drawn. False, and nothing
    // changed, when this build does not draw the report.
    bool showReport(int reportId, const reports::ReportParameters& parameters);
    // "&Zurück zur Eingabe" and Esc.
    void backToConsole();
    bool reportMode() const { return model_.reportMode(); }

    // One pass of the current report's renderer, drawing the pages asked for; the report's page
    // count (1 when no renderer draws the report).
    int drawReport(reports::Canvas& canvas,
                   reports::PageSelection pages = reports::PageSelection::all()) const;
    // Runs a screen pass for the page count and sets the scroll extents again, then redraws.
    void relayout();

    reports::ScrollPosition scrollPosition() const;
    void setScrollPosition(reports::ScrollPosition position);

    // The font commands: the font dialog of a role, and "Reset Fonts to Defaults".
    void chooseFont(reports::FontRole role);
    // For a "&Schriften" command id; false for any other id.
    bool chooseFontCommand(int commandId);
    void resetFonts();
    // Writes the fonts that changed into the settings file.
    bool saveFonts();
    // Tests answer the font dialog here instead of showing it.
    using FontChooser = std::function<std::optional<FontChoice>(
        const QFont& font, const QColor& colour, const QString& caption, QWidget* parent)>;
    void setFontChooser(FontChooser chooser) { fontChooser_ = std::move(chooser); }

    // The right-button menu of the schedule; nullptr when the report shown has none.
    std::unique_ptr<QMenu> makeContextMenu();

signals:
    void modeChanged(int mode);
    void printingChanged(bool printing);
    // "Einstellungen" of the context menu.
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    reports::Size viewportSize() const;
    void fontsChanged();

    data::CZvDoc& doc_;
    const platform::Clock& clock_;
    reports::ReportViewModel model_;
    ReportRegistry registry_;
    std::unique_ptr<ReportPrinter> printer_;
    FontChooser fontChooser_;
};

} // namespace zelvo::ui
