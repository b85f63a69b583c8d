#pragma once

#include <QColor>
#include <QString>

#include <variant>

class QLabel;
class QPushButton;

// The layout tables that every window is built from: one row per control,
// positions and sizes in twips (1/1440 inch; 15 twips make one pixel at 96
// dots per inch).
namespace ui {

class ListBox;
class TextBox;

constexpr int TwipsPerPixel = 15;
constexpr int pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

namespace colours {
inline const QColor Yellow{255, 255, 0};
inline const QColor LightYellow{255, 255, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
} // namespace colours

// The three Japanese typefaces the windows are drawn in.
enum class Face { None, PGothic, Gothic, Mincho };

struct FontSpec
{
    Face face = Face::None; // None: the window's own font
    int points = 0;
    bool bold = false;
};

enum class Kind { Label, Button, TextBox, ListBox, Picture };

enum ControlFlag {
    NoFlags = 0,
    Centred = 1,
    WordWrap = 2,
    DefaultFace = 4, // a button drawn with the toolkit's own face, not the window colour
};

// A rectangle in twips: its top-left corner and its size.
struct Twips
{
    int left, top, width, height;
};

// Where the window puts the control it makes for a row: the typed member of
// the class that works with the control. A caption or a picture that nothing
// changes has none.
using ControlSlot = std::variant<std::monostate, QLabel **, QPushButton **, TextBox **, ListBox **>;

// One control. Rows are written with designated initialisers, so each value
// says what it is; what a row leaves out takes the default here.
struct ControlSpec
{
    QString name; // the objectName, by which labels name their buddy and layout faults name the row
    Kind kind;
    QString text = {}; // a picture's text is where its image comes from
    Twips at;
    FontSpec font = {};
    int tab = -1; // the tab index of a control that takes the focus; -1: not in the tab order
    int flags = NoFlags;
    QString accessibleName = {}; // what a screen reader says, when the text alone does not tell
    QString buddy = {};          // for a label: the row of the control it names, so screen readers pair them
    ControlSlot into = {};
};

struct WindowSpec
{
    QString name;
    QString caption;
    Twips frame; // the outer frame, title bar included
    FontSpec font = {};
};

} // namespace ui
