// The brother list as the user meets it: the window "Brüder" opened on every brother and shown
// once, and one keystroke in its search field up to the list drawn again. The model's own cost
// is measured in bench_brother_list; this adds what the list view does with 40,000 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <array>

#include "data_set.hpp"
#include "editors/brother_list_model.hpp"
#include "ui/editors/brother_list_dialog.hpp"

namespace {

using namespace zelvo;

// A key pressed and released on the widget, through its own key handling.
void press(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

void openBrotherListWindow(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    int rows = 0;
    for (auto _ : state) {
        editors::BrotherListModel model(d.doc(), {});
        ui::BrotherListDialog dialog(model, d.doc(), {}, nullptr);
        dialog.show();
        // Laid out and painted once, as the window first appears.
        dialog.findChild<QListView*>(QStringLiteral("brotherList"))->viewport()->repaint();
        rows = dialog.findChild<QListView*>(QStringLiteral("brotherList"))->model()->rowCount();
        dialog.hide();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(openBrotherListWindow, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBrotherListWindow, large, kLarge)->Unit(benchmark::kMillisecond);

// Typing on in the search field: each step one more letter (or one fewer, as with backspace),
// through the field's signal, and the list painted with its new rows.
void windowKeystroke(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    editors::BrotherListModel model(d.doc(), {});
    ui::BrotherListDialog dialog(model, d.doc(), {}, nullptr);
    dialog.show();
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("brotherList"));
    search->setFocus();
    struct Step {
        Qt::Key key;
        const char* text;
    };
    static const std::array<Step, 8> steps = {{{Qt::Key_M, "m"},
                                               {Qt::Key_U, "u"},
                                               {Qt::Key_L, "l"},
                                               {Qt::Key_L, "l"},
                                               {Qt::Key_Backspace, ""},
                                               {Qt::Key_Backspace, ""},
                                               {Qt::Key_Backspace, ""},
                                               {Qt::Key_Backspace, ""}}};
    std::size_t i = 0;
    for (auto _ : state) {
        press(search, steps[i].key, QString::fromLatin1(steps[i].text));
        list->viewport()->repaint();
        i = i + 1 == steps.size() ? 0 : i + 1;
    }
}
BENCHMARK_CAPTURE(windowKeystroke, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowKeystroke, large, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
