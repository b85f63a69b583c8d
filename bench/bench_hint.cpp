// The CPU time of a hint with the real clock: the answer shows in red for
// about a second while the wait sleeps. Ten hints, each timed in wall-clock
// and in process CPU time.
#include "bench_table.h"
#include "drill/hint_wait.h"
#include "screens/main_menu.h"
#include "screens/verb_screen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
void BM_Hint(benchmark::State &state)
{
    BenchTable table(1);
    const ui::Context context{.showMessage = [](const QString &) {},
                              .end = [](int) {},
                              .clock = HintWait::systemClock,
                              .sleep = HintWait::systemSleep,
                              .tablePath = table.path()};
    MainMenu menu(context);
    VerbScreen screen(menu, context, menu.verbTable(), menu.answerKey());
    screen.showWindow();
    // The window's first painting, fonts and all, is not part of a hint.
    QCoreApplication::processEvents();
    menu.answerKey()[0] = u"hablo";
    for (auto _ : state)
        screen.panel.hint();
}
BENCHMARK(BM_Hint)->Iterations(10)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
