// The verb data: opening the table and reading every record, as the verb list
// does on its first showing, and the comparison of a typed answer.
#include "bench_table.h"
#include "words/cp932.h"
#include "words/fixed_text20.h"

#include <benchmark/benchmark.h>

namespace {

void openAndRead(benchmark::State &state, bool decodeNames)
{
    const int count = int(state.range(0));
    BenchTable table(count);
    for (auto _ : state) {
        VerbTable verbs(table.path());
        Cp932 codec;
        if (!verbs.open())
            state.SkipWithError("cannot open the table");
        for (int n = 1; n <= verbs.recordCount(); ++n) {
            verbs.readInOrder(n);
            if (decodeNames)
                benchmark::DoNotOptimize(verbs.record().field(VerbRecord::Infinitive, codec).text());
            else
                benchmark::DoNotOptimize(verbs.record().bytes().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Open plus readInOrder(n) for every record, as the verb list reads them.
void BM_VerbTableReadAll(benchmark::State &state)
{
    openAndRead(state, false);
}
BENCHMARK(BM_VerbTableReadAll)->Arg(1)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

// The same, and every infinitive decoded into the text the list shows.
void BM_VerbTableReadAllNames(benchmark::State &state)
{
    openAndRead(state, true);
}
BENCHMARK(BM_VerbTableReadAllNames)->Arg(1)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

// What starting an item reads: one record, the file's length looked at
// first, from here and there in a table of 1451 verbs.
void BM_VerbTableReadOne(benchmark::State &state)
{
    BenchTable table(1451);
    VerbTable verbs(table.path());
    if (!verbs.open())
        state.SkipWithError("cannot open the table");
    int n = 1;
    for (auto _ : state) {
        verbs.read(n);
        benchmark::DoNotOptimize(verbs.record().bytes().data());
        n = (n + 96) % 1451 + 1;
    }
}
BENCHMARK(BM_VerbTableReadOne)->Unit(benchmark::kMicrosecond);

// What Enter in an entry box does: the typed text made a FixedText20 and
// compared with the expected answer, right and wrong.
void BM_AnswerComparison(benchmark::State &state)
{
    const FixedText20 expected(u"habla'ramos");
    const QString typed = state.range(0) ? QStringLiteral("habla'ramos") : QStringLiteral("hablaramos");
    for (auto _ : state)
        benchmark::DoNotOptimize(FixedText20(typed) == expected);
}
BENCHMARK(BM_AnswerComparison)->ArgName("right")->Arg(1)->Arg(0);

} // namespace

BENCHMARK_MAIN();
