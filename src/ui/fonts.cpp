#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {
QStringList families(Face face)
{
    switch (face) {
    case Face::PGothic:
        return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),       QStringLiteral("IPAPGothic"),
                QStringLiteral("IPAexGothic"),     QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                QStringLiteral("sans-serif")};
    case Face::Gothic:
        return {QStringLiteral("ＭＳ ゴシック"),         QStringLiteral("MS Gothic"),  QStringLiteral("IPAGothic"),
                QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAPGothic"), QStringLiteral("monospace")};
    case Face::Mincho:
    case Face::None: break;
    }
    return {QStringLiteral("ＭＳ 明朝"),   QStringLiteral("MS Mincho"),         QStringLiteral("IPAMincho"),
            QStringLiteral("IPAexMincho"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAGothic"),
            QStringLiteral("serif")};
}

// The first family of the list that the system has, alone; the whole list
// where it has none of them. A family the system does not know, or a second
// family behind the first, makes Qt ask fontconfig to sort every font by its
// likeness, for each script of each size in use: more than everything else
// in the first painting of a window. A character the family lacks is still
// drawn: Qt looks for another family for it then.
QStringList installed(const QStringList &wanted)
{
    static const QStringList known = QFontDatabase::families();
    for (const QString &family : wanted)
        if (known.contains(family, Qt::CaseInsensitive))
            return {family};
    return wanted;
}
} // namespace

QFont Fonts::font(const FontSpec &wanted)
{
    QFont font;
    font.setFamilies(installed(families(wanted.face)));
    // Point sizes are meant at 96 dots per inch, like the twips of the layout,
    // so text keeps its place in the boxes whatever the screen reports.
    font.setPixelSize((wanted.points * 96 + 36) / 72);
    font.setBold(wanted.bold);
    return font;
}

} // namespace ui
