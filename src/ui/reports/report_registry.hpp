#pragma once
// Which renderer draws which report. A renderer draws the pages asked for of its report on
// the canvas, from the document and the report parameters, and returns the page count of the
// whole report.
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"
#include "reports/report_view_model.hpp"

#include <functional>
#include <map>

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Clock;
}

namespace zelvo::ui {

using ReportRenderer = std::function<int(
    const data::CZvDoc& doc, reports::Canvas& canvas, const reports::ReportParameters& parameters,
    const reports::ReportFonts& fonts, const reports::ScreenContext& screen,
    reports::PageSelection pages)>;

class ReportRegistry {
public:
    // Replaces any renderer the report had.
    void add(int reportId, ReportRenderer renderer);
    // nullptr when no renderer draws the report.
    const ReportRenderer* find(int reportId) const;
    bool has(int reportId) const { return find(reportId) != nullptr; }

private:
    std::map<int, ReportRenderer> renderers_;
};

// The reports this build draws. The clock gives the printed stamp its date.
void addBuiltInReports(ReportRegistry& registry, const platform::Clock& clock);

} // namespace zelvo::ui
