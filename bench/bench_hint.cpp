// The CPU time of a hint with the real clock: the answer shows in red for
// about a second while the wait sleeps. Ten hints, each timed in wall-clock
// and in process CPU time.
#include "bench_table.h"
#include "drill/hint_wait.h"
#include "screens/main_menu.h"
#include "screens/verb_screen.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {
void BM_Hint(benchmark::State &state)
{
    BenchTable table(1);
    const ui::Context context{.showMessage = [](const QString &) {},
                              .end = [](int) {},
                              .clock = HintWait::systemClock,
                              .sleep = HintWait::systemSleep};
    VerbTable verbTable(table.path());
    AnswerKey answerKey;
    MainMenu menu(context, verbTable, answerKey);
    VerbScreen screen({menu, context, verbTable, answerKey});
    screen.showWindow();
    // The window's first painting, fonts and all, is not part of a hint.
    QCoreApplication::processEvents();
    answerKey[0] = u"hablo";
    QPushButton *hint = screen.panel().hintButton();
    for (auto _ : state)
        hint->click();
}
BENCHMARK(BM_Hint)->Iterations(10)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
