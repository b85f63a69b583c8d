// The floor for the verb screen's first showing: a window with one focused
// button, placed as the menu's 動詞; pressing it maps esp_verb.dat, decodes every record's first 20
// bytes from code page 932 and shows them in one list in a second window,
// titled like the verb screen. The argument picks how the list is filled,
// so the techniques can be compared:
//   model    a QListView over a QStringListModel with uniform item sizes (default)
//   additems QListWidget::addItems
//   items    QListWidget::addItem, one item at a time
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

namespace {
constexpr int RecordSize = 1060;
constexpr int NameSize = 20;

// The file is mapped, not read: only the pages that hold names are touched.
QStringList readNames()
{
    QFile file(QStringLiteral("esp_verb.dat"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read esp_verb.dat");
    const qint64 size = file.size();
    const char *bytes = size > 0 ? reinterpret_cast<const char *>(file.map(0, size)) : nullptr;
    QStringDecoder decoder("windows-31j");
    QStringList names;
    names.reserve(size / RecordSize);
    for (qint64 at = 0; bytes && at + RecordSize <= size; at += RecordSize)
        names << decoder.decode(QByteArrayView(bytes + at, NameSize));
    return names;
}

QWidget *makeList(const QString &technique, const QStringList &names, QWidget *parent)
{
    if (technique == u"items") {
        auto *list = new QListWidget(parent);
        for (const QString &name : names)
            list->addItem(name);
        return list;
    }
    if (technique == u"additems") {
        auto *list = new QListWidget(parent);
        list->addItems(names);
        return list;
    }
    auto *view = new QListView(parent);
    view->setUniformItemSizes(true);
    view->setModel(new QStringListModel(names, view));
    return view;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString technique = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("model");
    if (technique != u"model" && technique != u"additems" && technique != u"items") {
        std::fprintf(stderr, "usage: floor_list [model|additems|items]\n");
        return 2;
    }

    QWidget menu;
    menu.setWindowTitle(QStringLiteral("ラパルタ"));
    menu.resize(523, 323);
    auto *button = new QPushButton(QStringLiteral("動詞"), &menu);
    button->setGeometry(24, 240, 65, 33); // where the menu has its 動詞 button
    button->setAutoDefault(true);
    button->setFocus();

    QWidget verbs;
    verbs.setWindowTitle(QStringLiteral("動詞の活用練習"));
    verbs.resize(523, 315);
    QObject::connect(button, &QPushButton::clicked, [&] {
        auto *layout = new QVBoxLayout(&verbs);
        layout->addWidget(makeList(technique, readNames(), &verbs));
        menu.hide();
        verbs.show();
    });

    menu.show();
    return app.exec();
}
