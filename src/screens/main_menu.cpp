#include "main_menu.h"

#include "article_screen.h"
#include "participle_screen.h"
#include "pronoun_screen.h"
#include "table_messages.h"
#include "verb_list.h"
#include "verb_screen.h"

#include <cstdio>

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec WindowRow{.name = u"TOV_MAIN"_s, .caption = u"ラパルタ"_s, .frame = {1245, 2295, 7965, 5295}};

const FontSpec PGothic12{Face::PGothic, 12};

// clang-format off
const ControlSpec Controls[] = {
    {.name = u"Label1"_s, .kind = Kind::Label, .text = u"ラパルタソフト"_s, .at = {960, 720, 5775, 495},
     .font = {Face::Gothic, 24}, .tab = 0, .flags = WordWrap},
    {.name = u"Picture1"_s, .kind = Kind::Picture, .text = u":/icons/laparta-32.xpm"_s, .at = {240, 720, 480, 480},
     .tab = 7, .accessibleName = u"ラパルタのアイコン"_s},
    {.name = u"Label2(0)"_s, .kind = Kind::Label, .text = u"V1.0.0"_s, .at = {3360, 1560, 735, 255}, .font = PGothic12, .tab = 1},
    {.name = u"Label2(1)"_s, .kind = Kind::Label, .text = u"スペイン語の活用を練習しましょう"_s, .at = {1680, 2160, 4215, 255},
     .font = PGothic12, .tab = 5},
    {.name = u"Command1"_s, .kind = Kind::Button, .text = u"動詞"_s, .at = {360, 3600, 975, 495}, .font = {Face::Gothic, 12}, .tab = 2},
    {.name = u"Command5"_s, .kind = Kind::Button, .text = u"分詞"_s, .at = {1800, 3600, 975, 495}, .font = PGothic12, .tab = 8,
     .flags = DefaultFace},
    {.name = u"Command2"_s, .kind = Kind::Button, .text = u"代名詞"_s, .at = {3240, 3600, 975, 495}, .font = PGothic12, .tab = 3},
    {.name = u"Command4"_s, .kind = Kind::Button, .text = u"その他"_s, .at = {4680, 3600, 975, 495}, .font = PGothic12, .tab = 6},
    {.name = u"Command3"_s, .kind = Kind::Button, .text = u"終了"_s, .at = {6120, 3600, 1332, 1092}, .font = PGothic12, .tab = 4},
};
// clang-format on

// The four drills: the button that opens each, the member that keeps its
// window, and how the window is made on its first showing.
struct Drill
{
    QPushButton *const MainMenu::*button;
    std::unique_ptr<DrillScreen> MainMenu::*window;
    std::unique_ptr<DrillScreen> (*create)(MainMenu &menu);
};

// clang-format off
const Drill Drills[] = {
    {&MainMenu::Command1, &MainMenu::TOV_VERB,
     [](MainMenu &m) -> std::unique_ptr<DrillScreen> { return std::make_unique<VerbScreen>(m, m.context(), m.verbTable(), m.answerKey()); }},
    {&MainMenu::Command5, &MainMenu::TOV_PART,
     [](MainMenu &m) -> std::unique_ptr<DrillScreen> { return std::make_unique<ParticipleScreen>(m, m.context(), m.verbTable(), m.answerKey()); }},
    {&MainMenu::Command2, &MainMenu::TOV_NOUN,
     [](MainMenu &m) -> std::unique_ptr<DrillScreen> { return std::make_unique<PronounScreen>(m, m.context(), m.answerKey()); }},
    {&MainMenu::Command4, &MainMenu::TOV_OTHR,
     [](MainMenu &m) -> std::unique_ptr<DrillScreen> { return std::make_unique<ArticleScreen>(m, m.context(), m.answerKey()); }},
};
// clang-format on
} // namespace

MainMenu::MainMenu(const Context &context)
    : Window(WindowRow, Controls)
    , Command1(control<QPushButton>(u"Command1"))
    , Command2(control<QPushButton>(u"Command2"))
    , Command3(control<QPushButton>(u"Command3"))
    , Command4(control<QPushButton>(u"Command4"))
    , Command5(control<QPushButton>(u"Command5"))
    , m_context(context)
    , m_verbTable(context.tablePath)
{
    connect(Command3, &QPushButton::clicked, this, [this] { m_context.end(0); });
    for (const Drill &drill : Drills) {
        connect(this->*drill.button, &QPushButton::clicked, this, [this, &drill] {
            std::unique_ptr<DrillScreen> &window = this->*drill.window;
            if (!window)
                window = drill.create(*this);
            hideWindow();
            window->showWindow();
        });
    }
}

MainMenu::~MainMenu() = default;

bool MainMenu::load()
{
    if (!m_verbTable.open()) {
        VerbList::fail(m_context, m_verbTable);
        return false;
    }
    for (const QString &note : TableMessages::notes(m_verbTable))
        std::fprintf(stderr, "%s\n", qPrintable(note));
    if (m_verbTable.recordCount() != 0) {
        // Verbs the lists will not show are worth telling the learner before
        // the menu; a part-record is listed and read like the others.
        if (m_verbTable.recordsLeftOut())
            m_context.showMessage(TableMessages::recordsLeftOut(m_verbTable));
        return true;
    }
    m_context.showMessage(NoDataMessage);
    m_verbTable.close();
    // Without verbs there is nothing to drill: the program has failed its job.
    m_context.end(1);
    return false;
}

void MainMenu::closeRequest()
{
    m_verbTable.close();
    m_context.end(0);
}
