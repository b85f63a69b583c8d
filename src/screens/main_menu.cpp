#include "main_menu.h"

#include "article_screen.h"
#include "participle_screen.h"
#include "pronoun_screen.h"
#include "verb_screen.h"

#include "ui/message_box.h"
#include "ui/program.h"

#include <cstdio>

using namespace ui;

namespace {
const WindowSpec WindowRow{QStringLiteral("TOV_MAIN"), QStringLiteral("ラパルタ"), 1245, 2295, 7965, 5295, {}};

const ControlSpec Controls[] = {
    {QStringLiteral("Label1"), Kind::Label, QStringLiteral("ラパルタソフト"), 960, 720, 5775, 495, {Face::Gothic, 24}, 0, WordWrap},
    {QStringLiteral("Picture1"), Kind::Picture, QStringLiteral(":/icons/laparta-32.xpm"), 240, 720, 480, 480, {}, 7, NoFlags, QStringLiteral("ラパルタのアイコン")},
    {QStringLiteral("Label2(0)"), Kind::Label, QStringLiteral("V1.0.0"), 3360, 1560, 735, 255, {Face::PGothic, 12}, 1},
    {QStringLiteral("Label2(1)"), Kind::Label, QStringLiteral("スペイン語の活用を練習しましょう"), 1680, 2160, 4215, 255, {Face::PGothic, 12}, 5},
    {QStringLiteral("Command1"), Kind::Button, QStringLiteral("動詞"), 360, 3600, 975, 495, {Face::Gothic, 12}, 2},
    {QStringLiteral("Command5"), Kind::Button, QStringLiteral("分詞"), 1800, 3600, 975, 495, {Face::PGothic, 12}, 8, DefaultFace},
    {QStringLiteral("Command2"), Kind::Button, QStringLiteral("代名詞"), 3240, 3600, 975, 495, {Face::PGothic, 12}, 3},
    {QStringLiteral("Command4"), Kind::Button, QStringLiteral("その他"), 4680, 3600, 975, 495, {Face::PGothic, 12}, 6},
    {QStringLiteral("Command3"), Kind::Button, QStringLiteral("終了"), 6120, 3600, 1332, 1092, {Face::PGothic, 12}, 4},
};
} // namespace

MainMenu::MainMenu()
    : Window(WindowRow, Controls)
{
    Command1 = control<QPushButton>(QStringLiteral("Command1"));
    Command2 = control<QPushButton>(QStringLiteral("Command2"));
    Command3 = control<QPushButton>(QStringLiteral("Command3"));
    Command4 = control<QPushButton>(QStringLiteral("Command4"));
    Command5 = control<QPushButton>(QStringLiteral("Command5"));

    onLoad([this] { load(); });
    // A close request, whatever its cause, ends the program; it is never refused.
    onCloseRequest([this] {
        m_verbTable.close();
        Program::end(0);
    });
    connect(Command3, &QPushButton::clicked, this, [] { Program::end(0); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        openDrill(TOV_VERB, [this] { return std::make_unique<VerbScreen>(*this, m_verbTable, m_answerKey); });
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        openDrill(TOV_PART, [this] { return std::make_unique<ParticipleScreen>(*this, m_verbTable, m_answerKey); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        openDrill(TOV_NOUN, [this] { return std::make_unique<PronounScreen>(*this, m_answerKey); });
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        openDrill(TOV_OTHR, [this] { return std::make_unique<ArticleScreen>(*this, m_answerKey); });
    });
}

MainMenu::~MainMenu() = default;

void MainMenu::load()
{
    if (!m_verbTable.open()) {
        Program::fail(m_verbTable.errorString());
        return;
    }
    const QStringList warnings = m_verbTable.warnings();
    for (const QString &warning : warnings)
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    if (m_verbTable.recordCount() != 0) {
        // Verbs the lists will not show are worth telling the learner before
        // the menu; a part-record is listed and read like the others.
        if (!m_verbTable.recordsLeftOut().isEmpty())
            MessageBox::show(m_verbTable.recordsLeftOut());
        return;
    }
    MessageBox::show(NoDataMessage);
    m_verbTable.close();
    // Without verbs there is nothing to drill: the program has failed its job.
    Program::end(1);
}

void MainMenu::openDrill(std::unique_ptr<Window> &window, const std::function<std::unique_ptr<Window>()> &create)
{
    if (!window)
        window = create();
    hideWindow();
    window->showWindow();
}
