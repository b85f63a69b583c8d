#pragma once

#include "drill/answer_key.h"
#include "drill/drill_screen.h"
#include "ui/context.h"
#include "ui/window.h"
#include "words/verb_table.h"

#include <QPushButton>

#include <memory>

// The main menu: the first window and the hub. Its load step checks that the
// verb table holds verbs; its buttons lead to the four drills, each window
// made on its first showing and kept, hidden, afterwards. The context, from
// main(), says where the table is, where messages go and how the program
// ends; every drill window gets it from here.
class MainMenu : public ui::Window
{
    Q_OBJECT
public:
    static inline const QString NoDataMessage = QStringLiteral("活用表データがありません");

    explicit MainMenu(const ui::Context &context);
    ~MainMenu() override;

    const ui::Context &context() const { return m_context; }
    VerbTable &verbTable() { return m_verbTable; }
    AnswerKey &answerKey() { return m_answerKey; }

    QPushButton *const Command1; // 動詞
    QPushButton *const Command2; // 代名詞
    QPushButton *const Command3; // 終了
    QPushButton *const Command4; // その他
    QPushButton *const Command5; // 分詞

    // The drill windows, null until first shown.
    std::unique_ptr<DrillScreen> TOV_VERB;
    std::unique_ptr<DrillScreen> TOV_PART;
    std::unique_ptr<DrillScreen> TOV_NOUN;
    std::unique_ptr<DrillScreen> TOV_OTHR;

protected:
    bool load() override;
    // A close request, whatever its cause, ends the program; it is never refused.
    void closeRequest() override;

private:
    const ui::Context &m_context;
    VerbTable m_verbTable;
    AnswerKey m_answerKey;
};
