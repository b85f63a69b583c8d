#include "window.h"

#include "fonts.h"
#include "list_box.h"
#include "pictures.h"
#include "text_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

namespace {
// Room left for the title bar and borders when the outer size is turned into
// the client size, as on a classic desktop.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 30;
// Space kept between the lowest or rightmost control and the window's edge.
constexpr int Margin = 8;

// A plain widget reads to screen readers as a filler; the windows are frames,
// so a screen reader says which window the learner is in.
QAccessibleInterface *accessibleWindow(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Window *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// Puts a row's control in the row's slot, if it has one.
struct SlotFiller
{
    QWidget *control;

    bool operator()(std::monostate) const { return true; }
    template<class Control>
    bool operator()(Control **slot) const
    {
        *slot = qobject_cast<Control *>(control);
        return *slot != nullptr;
    }
};
} // namespace

Window::Window(const WindowSpec &window, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_frame(window.frame)
{
    setObjectName(window.name);
    setWindowTitle(window.caption);
    setAccessibleName(window.caption);
    if (window.font.face != Face::None)
        m_fonts.emplace_back(this, window.font);
    setBackground(this, colours::Yellow);
    // The position is that of the outer frame; the size follows the controls.
    move(pixels(window.frame.left), pixels(window.frame.top));
}

void Window::build(std::span<const ControlSpec> rows)
{
    QHash<QString, QWidget *> byName; // for the labels' buddies
    QRect extent;
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlSpec &row : rows) {
        if (byName.contains(row.name))
            layoutFault(QStringLiteral("two controls named %1").arg(row.name));
        QWidget *widget = createControl(row);
        byName.insert(row.name, widget);
        if (!std::visit(SlotFiller{widget}, row.into))
            layoutFault(QStringLiteral("a slot for %1 that takes no %2")
                            .arg(row.name, QString::fromLatin1(widget->metaObject()->className())));
        extent |= widget->geometry();
        if (row.tab >= 0 && widget->focusPolicy() == Qt::NoFocus)
            layoutFault(QStringLiteral("a tab index on %1, which takes no focus").arg(row.name));
        if (row.tab >= 0)
            tabOrder.emplace_back(row.tab, widget);
    }
    for (const ControlSpec &row : rows) {
        if (row.buddy.isEmpty())
            continue;
        auto *label = qobject_cast<QLabel *>(byName.value(row.name));
        QWidget *named = byName.value(row.buddy);
        if (!label || !named)
            layoutFault(QStringLiteral("no control named %1 for %2 to name").arg(row.buddy, row.name));
        label->setBuddy(named);
    }
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto sameTab = std::adjacent_find(tabOrder.begin(), tabOrder.end(),
                                            [](const auto &a, const auto &b) { return a.first == b.first; });
    if (sameTab != tabOrder.end())
        layoutFault(QStringLiteral("two controls at tab index %1").arg(sameTab->first));
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        m_firstInTabOrder = tabOrder.front().second;

    // The client area is the outer size less the frame, but never so small
    // that it cuts off a control.
    resize(std::max(pixels(m_frame.width) - FrameWidth, extent.right() + 1 + Margin),
           std::max(pixels(m_frame.height) - FrameHeight, extent.bottom() + 1 + Margin));
}

void Window::layoutFault(const QString &what) const
{
    throw std::logic_error(qPrintable(QStringLiteral("%1 has %2").arg(objectName(), what)));
}

QWidget *Window::createControl(const ControlSpec &row)
{
    QWidget *widget = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(this);
        // Whatever a label is given shows as it is, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(row.text);
        label->setAlignment((row.flags & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(row.flags & WordWrap);
        setBackground(label, colours::LightYellow);
        widget = label;
        break;
    }
    case Kind::Picture: {
        auto *picture = new QLabel(this);
        picture->setPixmap(Pictures::load(row.text));
        setBackground(picture, colours::Yellow);
        widget = picture;
        break;
    }
    case Kind::Button: {
        auto *button = new QPushButton(this);
        button->setText(row.text);
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        if (!(row.flags & DefaultFace)) {
            QPalette p = button->palette();
            p.setColor(QPalette::Button, QApplication::palette().color(QPalette::Window));
            button->setPalette(p);
        }
        widget = button;
        break;
    }
    case Kind::TextBox: {
        auto *box = new TextBox(this);
        box->setText(row.text);
        box->setTextColour(colours::Blue);
        widget = box;
        break;
    }
    case Kind::ListBox: {
        auto *list = new ListBox(this);
        widget = list;
        break;
    }
    }
    widget->setObjectName(row.name);
    m_input.watch(widget);
    // A picture's text is where its image comes from; it is named only by its row.
    if (!row.accessibleName.isEmpty() || row.kind != Kind::Picture)
        widget->setAccessibleName(row.accessibleName.isEmpty() ? row.text : row.accessibleName);
    widget->setGeometry(pixels(row.at.left), pixels(row.at.top), pixels(row.at.width), pixels(row.at.height));
    if (row.font.face != Face::None)
        m_fonts.emplace_back(widget, row.font);
    return widget;
}

void Window::installAccessibleRole()
{
    QAccessible::installFactory(accessibleWindow);
}

bool Window::showWindow()
{
    if (!m_loaded) {
        m_loaded = true;
        m_loadedWell = load();
    }
    if (!m_loadedWell)
        return false;
    show();
    if (!m_shownBefore) {
        m_shownBefore = true;
        // The rows' fonts, where the screen has set none of its own, once the
        // window is mapped: the first font reads the system's font list, which
        // would hold back the map while the window manager, which frames and
        // shows the window meanwhile, waits for it. The window is painted
        // after this, so it is never seen without them.
        for (const auto &[widget, font] : std::exchange(m_fonts, {}))
            if (!widget->testAttribute(Qt::WA_SetFont))
                widget->setFont(Fonts::font(font));
        if (m_firstInTabOrder)
            m_firstInTabOrder->setFocus(Qt::OtherFocusReason);
    }
    raise();
    activateWindow();
    return true;
}

void Window::hideWindow()
{
    hide();
}

void Window::closeEvent(QCloseEvent *event)
{
    // The handler decides what a close request does; the window itself never
    // closes on its own.
    event->ignore();
    closeRequest();
}

} // namespace ui
