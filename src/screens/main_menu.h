#pragma once

#include "drill/answer_key.h"
#include "drill/drill_screen.h"
#include "ui/context.h"
#include "ui/layout.h"
#include "ui/window.h"
#include "words/verb_table.h"

#include <QPushButton>

#include <memory>
#include <span>
#include <vector>

// The main menu: the first window and the hub. Its load step opens the verb
// table and checks that it holds verbs; its buttons lead to the drills of its
// table of drills, each window made on its first showing and kept, hidden,
// afterwards. From main() come the context (where messages go, how the
// program ends), the verb table and the answer key; every drill window gets
// them from here.
class MainMenu : public ui::Window
{
    Q_OBJECT
public:
    static inline const QString NoDataMessage = QStringLiteral("活用表データがありません");

    // One drill of the menu: the button that opens it and how its window is
    // made. The buttons stand in one row, in the order of the table, with 終了
    // after them.
    struct Drill
    {
        QString caption;    // the button's text
        QString buttonName; // the button's objectName
        int tab;            // the button's tab index
        ui::FontSpec font = {ui::Face::PGothic, 12};
        int flags = ui::NoFlags;
        std::unique_ptr<DrillScreen> (*open)(const DrillScreen::Surroundings &surroundings);
    };
    static std::span<const Drill> drills();

    MainMenu(const ui::Context &context, VerbTable &verbTable, AnswerKey &answerKey);
    ~MainMenu() override;

    // The button of drills()[i], and 終了.
    QPushButton *drillButton(size_t i) const { return m_drillButtons.at(i); }
    QPushButton *exitButton() const { return m_exitButton; }

protected:
    bool load() override;
    // A close request, whatever its cause, ends the program; it is never refused.
    void closeRequest() override;

private:
    const ui::Context &m_context;
    VerbTable &m_verbTable;
    AnswerKey &m_answerKey;
    std::vector<QPushButton *> m_drillButtons; // in the order of drills()
    QPushButton *m_exitButton = nullptr;
    // The drill windows, in the order of drills(); null until first shown.
    std::vector<std::unique_ptr<DrillScreen>> m_drillWindows;
};
