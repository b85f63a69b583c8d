// Run once per screen scale (QT_SCALE_FACTOR 1, 1.5 and 2): every window keeps
// its size and proportions in layout pixels, is drawn at the scale, and every
// control's text fits inside the control.
#include "screens/article_screen.h"
#include "screens/participle_screen.h"
#include "screens/pronoun_screen.h"
#include "screens/verb_screen.h"
#include "support/test_support.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace testing;

namespace {
// The text a control shows, as one string per line it must fit on.
QStringList shownTexts(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return {label->text()};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {button->text()};
    if (auto *list = qobject_cast<QListView *>(control)) {
        QStringList items;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            items << list->model()->index(row, 0).data().toString().trimmed();
        return items;
    }
    return {};
}

// Checks one window: its size, the scale it is drawn at, each control inside
// it and clear of the others, and each text inside its control.
void checkWindow(QWidget *window, QSize layoutSize)
{
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const QString name = window->objectName();
    QCOMPARE(window->size(), layoutSize);
    QCOMPARE(window->devicePixelRatioF(), scale);
    QCOMPARE(window->grab().size(), (QSizeF(layoutSize) * scale).toSize());

    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString where = name + u' ' + control->objectName();
        QVERIFY2(window->rect().contains(control->geometry()),
                 qPrintable(where + QStringLiteral(" leaves the window")));
        // Entry boxes of the grid share their one-pixel border; more is an overlap.
        for (QWidget *other : controls) {
            const QRect common = other->geometry() & control->geometry();
            QVERIFY2(other == control || common.isEmpty() || common.width() == 1 || common.height() == 1,
                     qPrintable(where + QStringLiteral(" overlaps ") + other->objectName()));
        }

        const QFontMetrics metrics = control->fontMetrics();
        QRect room = control->contentsRect();
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        if (auto *list = qobject_cast<QListView *>(control))
            room = QRect(QPoint(), list->viewport()->size());
        if (auto *box = qobject_cast<ui::TextBox *>(control))
            // A line edit keeps a margin of its own inside its frame.
            QVERIFY2(metrics.height() <= box->contentsRect().height() - 2,
                     qPrintable(where + QStringLiteral(" clips its text")));
        for (const QString &text : shownTexts(control)) {
            // Japanese fonts keep more space between lines than a 12-point
            // label is high; what must fit is the drawn text. A label draws
            // it from its top, the others centre it.
            const QRect ink = metrics.tightBoundingRect(text);
            const int height = qobject_cast<QLabel *>(control) ? metrics.ascent() + ink.bottom() + 1 : ink.height();
            QVERIFY2(metrics.horizontalAdvance(text) <= room.width() && height <= room.height(),
                     qPrintable(where
                                + QStringLiteral(" clips \"%1\": %2x%3 in %4x%5")
                                      .arg(text)
                                      .arg(metrics.horizontalAdvance(text))
                                      .arg(height)
                                      .arg(room.width())
                                      .arg(room.height())));
        }
    }
}
} // namespace

class TestScaling : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowScalesWhole();
};

void TestScaling::everyWindowScalesWhole()
{
    MenuFixture f({"hablar 話す", "comer 食べる"});
    checkWindow(f.menu.get(), {523, 323});
    QVERIFY(!QTest::currentTestFailed());

    auto *verbs = f.open<VerbScreen>("動詞");
    checkWindow(verbs, {523, 337});
    QVERIFY(!QTest::currentTestFailed());
    // The verdicts, the longest answer a box holds and a hint fit their boxes.
    const QFontMetrics verdict = controlsOf(verbs).verdictBox->fontMetrics();
    const int verdictRoom = controlsOf(verbs).verdictBox->contentsRect().width() - 4;
    QVERIFY(verdict.horizontalAdvance(DrillPanel::Right) <= verdictRoom);
    QVERIFY(verdict.horizontalAdvance(DrillPanel::Wrong) <= verdictRoom);
    QVERIFY(controlsOf(verbs).entryBox(0)->fontMetrics().horizontalAdvance(QStringLiteral("hablari'amos"))
            <= controlsOf(verbs).entryBox(0)->contentsRect().width() - 4);
    QTest::mouseClick(controlsOf(verbs).cancelButton, Qt::LeftButton);

    auto *participles = f.open<ParticipleScreen>("分詞");
    checkWindow(participles, {523, 337});
    QVERIFY(!QTest::currentTestFailed());
    QTest::mouseClick(controlsOf(participles).cancelButton, Qt::LeftButton);

    auto *pronouns = f.open<PronounScreen>("代名詞");
    checkWindow(pronouns, {523, 337});
    QVERIFY(!QTest::currentTestFailed());
    QTest::mouseClick(controlsOf(pronouns).cancelButton, Qt::LeftButton);

    auto *articles = f.open<ArticleScreen>("その他");
    checkWindow(articles, {523, 337});
    QVERIFY(!QTest::currentTestFailed());
}

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
