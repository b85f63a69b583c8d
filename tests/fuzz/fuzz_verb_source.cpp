// libFuzzer target: the input's bytes, read from memory, are the verb list
// that "verbtable build" reads. Whatever the text, reading it either fails with
// messages that name the file (and, for a line, its number) or gives
// records that "verbtable check" passes.

#include "verbsource/table_check.h"
#include "verbsource/verb_source.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace {
void check(bool ok, const char *what, const QString &detail = {})
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz_verb_source: %s %s\n", what, qPrintable(detail));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QStringLiteral("verbs.txt");
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    check(buffer.open(QIODevice::ReadOnly | QIODevice::Text), "cannot open the buffer");

    VerbSource source;
    const bool ok = source.read(buffer, path);
    check(ok == source.errors().isEmpty(), "read() and errors() disagree");
    for (const QString &error : source.errors())
        check(error.startsWith(path + u':'), "a message that does not name the file:", error);
    if (!ok)
        return 0;

    check(!source.verbs().empty(), "no records and no error");
    QByteArray table;
    for (const VerbSource::Verb &verb : source.verbs())
        table.append(verb.record.bytes());
    const QStringList problems = TableCheck::problems(table);
    check(problems.isEmpty(), "the check refuses a table built from the source:", problems.join(u'\n'));
    return 0;
}
