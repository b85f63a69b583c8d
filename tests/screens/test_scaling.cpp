// Run once per screen scale (QT_SCALE_FACTOR 1, 1.5 and 2): every window keeps
// its size and proportions in layout pixels, is drawn at the scale, and every
// control's text fits inside the control.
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

    // Every drill of the menu, its list's items included.
    for (const MainMenu::Drill &drill : MainMenu::drills()) {
        auto *screen = f.open<DrillScreen>(drill.caption);
        checkWindow(screen, {523, 337});
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(drill.caption));
        const DrillControls panel(screen);
        // The verdicts, the longest answer a box holds and a hint fit their boxes.
        const QFontMetrics verdict = panel.verdictBox->fontMetrics();
        const int verdictRoom = panel.verdictBox->contentsRect().width() - 4;
        QVERIFY(verdict.horizontalAdvance(DrillPanel::Right) <= verdictRoom);
        QVERIFY(verdict.horizontalAdvance(DrillPanel::Wrong) <= verdictRoom);
        QVERIFY(panel.entryBox(0)->fontMetrics().horizontalAdvance(QStringLiteral("hablari'amos"))
                <= panel.entryBox(0)->contentsRect().width() - 4);
        QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
    }
}

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
