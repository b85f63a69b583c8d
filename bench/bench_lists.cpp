// Filling the verb list with 32,767 names on the offscreen platform: the
// program's ListBox, VerbList::fill reading the table as well, and the other
// ways Qt offers to fill a list. Each run makes the list, fills it, shows it
// and lets it lay itself out and paint once.
#include "bench_table.h"
#include "screens/verb_list.h"
#include "ui/list_box.h"

#include <QApplication>
#include <QListWidget>
#include <QStringListModel>

#include <benchmark/benchmark.h>

namespace {
constexpr int Names = VerbTable::MaxRecords;

QStringList names()
{
    QStringList list;
    for (int n = 1; n <= Names; ++n)
        list << QStringLiteral("hablar%1 話す").arg(n).leftJustified(20);
    return list;
}

void showOnce(QWidget &list)
{
    list.resize(137, 68);
    list.show();
    QCoreApplication::processEvents();
}

void BM_ListBoxAddItems(benchmark::State &state)
{
    const QStringList items = names();
    for (auto _ : state) {
        ui::ListBox list;
        list.addItems(items);
        showOnce(list);
    }
}
BENCHMARK(BM_ListBoxAddItems)->Unit(benchmark::kMillisecond);

void BM_VerbListFill(benchmark::State &state)
{
    BenchTable table(Names);
    const ui::Context context{.showMessage = [](const QString &) {}, .end = [](int) {}};
    VerbTable verbs(table.path());
    for (auto _ : state) {
        ui::ListBox list;
        VerbList::fill(context, verbs, list);
        showOnce(list);
    }
}
BENCHMARK(BM_VerbListFill)->Unit(benchmark::kMillisecond);

void BM_QListViewModel(benchmark::State &state)
{
    const QStringList items = names();
    const bool uniform = state.range(0);
    for (auto _ : state) {
        QListView list;
        QStringListModel model(items);
        list.setUniformItemSizes(uniform);
        list.setModel(&model);
        showOnce(list);
    }
}
BENCHMARK(BM_QListViewModel)->ArgName("uniform")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_QListWidgetAddItems(benchmark::State &state)
{
    const QStringList items = names();
    for (auto _ : state) {
        QListWidget list;
        list.addItems(items);
        showOnce(list);
    }
}
BENCHMARK(BM_QListWidgetAddItems)->Unit(benchmark::kMillisecond);

void BM_QListWidgetAddItem(benchmark::State &state)
{
    const QStringList items = names();
    for (auto _ : state) {
        QListWidget list;
        for (const QString &item : items)
            list.addItem(item);
        showOnce(list);
    }
}
BENCHMARK(BM_QListWidgetAddItem)->Unit(benchmark::kMillisecond);
} // namespace
