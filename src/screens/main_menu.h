#pragma once

#include "drill/answer_key.h"
#include "ui/window.h"
#include "words/verb_table.h"

#include <QPushButton>

#include <memory>

// The main menu: the first window and the hub. Its load step checks that the
// verb table holds verbs; its buttons lead to the four drills, each window
// made on its first showing and kept, hidden, afterwards.
class MainMenu : public ui::Window
{
    Q_OBJECT
public:
    static inline const QString NoDataMessage = QStringLiteral("活用表データがありません");

    MainMenu();
    ~MainMenu() override;

    VerbTable &verbTable() { return m_verbTable; }
    AnswerKey &answerKey() { return m_answerKey; }

    QPushButton *Command1; // 動詞
    QPushButton *Command2; // 代名詞
    QPushButton *Command3; // 終了
    QPushButton *Command4; // その他
    QPushButton *Command5; // 分詞

    // The drill windows, null until first shown.
    std::unique_ptr<ui::Window> TOV_VERB;
    std::unique_ptr<ui::Window> TOV_PART;
    std::unique_ptr<ui::Window> TOV_NOUN;
    std::unique_ptr<ui::Window> TOV_OTHR;

private:
    void load();
    void openDrill(std::unique_ptr<ui::Window> &window, const std::function<std::unique_ptr<ui::Window>()> &create);

    VerbTable m_verbTable;
    AnswerKey m_answerKey;
};
