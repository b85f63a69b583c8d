/*
 * Builds the main menu window and ties each drill button to its drill window. The Drills table
 * drives both the layout, where each entry becomes a button in one row, and the constructor's
 * connections, which index m_drillButtons and m_drillWindows by the same position. load opens the
 * verb table. It then either lets the menu show, after warning of left-out records, or ends the
 * program with status 1 when the table has no record. 終了 and any close request end the program
 * with status 0.
 */
#include "main_menu.h"

#include "article_screen.h"
#include "participle_screen.h"
#include "pronoun_screen.h"
#include "table_messages.h"
#include "verb_screen.h"

#include <cstdio>

using namespace ui;
using namespace Qt::Literals::StringLiterals;

namespace {
const WindowSpec WindowRow{.name = u"TOV_MAIN"_s, .caption = u"ラパルタ"_s, .frame = {1245, 2295, 7965, 5295}};

const FontSpec PGothic12{Face::PGothic, 12};
const QString ExitButtonName = u"Command3"_s;

// The factory for each drill: one instantiation per screen type, kept as a plain function pointer
// in Drills.
template<class Screen>
std::unique_ptr<DrillScreen> open(const DrillScreen::Surroundings &surroundings)
{
    return std::make_unique<Screen>(surroundings);
}

// The drills, in the order of their buttons from the left.
// clang-format off
const MainMenu::Drill Drills[] = {
    {.caption = u"動詞"_s, .buttonName = u"Command1"_s, .tab = 2, .font = {Face::Gothic, 12}, .open = open<VerbScreen>},
    {.caption = u"分詞"_s, .buttonName = u"Command5"_s, .tab = 8, .flags = DefaultFace, .open = open<ParticipleScreen>},
    {.caption = u"代名詞"_s, .buttonName = u"Command2"_s, .tab = 3, .open = open<PronounScreen>},
    {.caption = u"その他"_s, .buttonName = u"Command4"_s, .tab = 6, .open = open<ArticleScreen>},
};
// clang-format on

// The buttons' row: where the first stands, and how far apart they are.
constexpr int ButtonsLeft = 360;
constexpr int ButtonsTop = 3600;
constexpr int ButtonStep = 1440;

// The menu's layout: its drill buttons go to drillButtons, in the order of
// Drills, and 終了 to exitButton.
std::vector<ControlSpec> controls(std::span<QPushButton *> drillButtons, QPushButton *&exitButton)
{
    // clang-format off
    std::vector<ControlSpec> rows = {
        {.name = u"Label1"_s, .kind = Kind::Label, .text = u"ラパルタソフト"_s, .at = {960, 720, 5775, 495},
         .font = {Face::Gothic, 24}, .flags = WordWrap},
        {.name = u"Picture1"_s, .kind = Kind::Picture, .text = u":/icons/laparta-32.xpm"_s, .at = {240, 720, 480, 480}, .accessibleName = u"ラパルタのアイコン"_s},
        {.name = u"Label2(0)"_s, .kind = Kind::Label, .text = u"V1.0.0"_s, .at = {3360, 1560, 735, 255}, .font = PGothic12},
        {.name = u"Label2(1)"_s, .kind = Kind::Label, .text = u"スペイン語の活用を練習しましょう"_s, .at = {1680, 2160, 4215, 255},
         .font = PGothic12},
    };
    // clang-format on
    int left = ButtonsLeft;
    for (size_t i = 0; i < std::size(Drills); ++i) {
        const MainMenu::Drill &drill = Drills[i];
        // Each button's .into points at drillButtons[i], so the span must already hold one slot
        // per drill; the constructor sizes m_drillButtons before it calls controls.
        rows.push_back({.name = drill.buttonName,
                        .kind = Kind::Button,
                        .text = drill.caption,
                        .at = {left, ButtonsTop, 975, 495},
                        .font = drill.font,
                        .tab = drill.tab,
                        .flags = drill.flags,
                        .into = &drillButtons[i]});
        // Worked: the four drill buttons stand at left 360, 1800, 3240 and 4680, and 終了 takes the
        // next step, 6120, with a larger size of its own.
        left += ButtonStep;
    }
    rows.push_back({.name = ExitButtonName,
                    .kind = Kind::Button,
                    .text = u"終了"_s,
                    .at = {left, ButtonsTop, 1332, 1092},
                    .font = PGothic12,
                    .tab = 4,
                    .into = &exitButton});
    return rows;
}
} // namespace

// The span covers the static Drills array, which lives as long as the program, so the span stays
// valid.
std::span<const MainMenu::Drill> MainMenu::drills()
{
    return Drills;
}

MainMenu::MainMenu(const Context &context, VerbTable &verbTable, AnswerKey &answerKey)
    : Window(WindowRow)
    , m_context(context)
    , m_verbTable(verbTable)
    , m_answerKey(answerKey)
    , m_drillButtons(std::size(Drills))
    , m_drillWindows(std::size(Drills))
{
    // build fills m_drillButtons and m_exitButton through the .into pointers, so the connections
    // below must come after it.
    build(controls(m_drillButtons, m_exitButton));
    // 終了 ends the program through the context alone, without the table close that closeRequest
    // performs.
    connect(m_exitButton, &QPushButton::clicked, this, [this] { m_context.end(0); });
    for (size_t i = 0; i < std::size(Drills); ++i) {
        // i is captured by value, so each lambda keeps the slot of its own drill.
        connect(m_drillButtons[i], &QPushButton::clicked, this, [this, i] {
            std::unique_ptr<DrillScreen> &window = m_drillWindows[i];
            // A drill window is made on its first click and kept, so later clicks show the same
            // window; the menu itself goes into its Surroundings as *this.
            if (!window)
                window = Drills[i].open({*this, m_context, m_verbTable, m_answerKey});
            // The menu hides before the drill window shows.
            hideWindow();
            window->showWindow();
        });
    }
}

MainMenu::~MainMenu() = default;

bool MainMenu::load()
{
    if (!m_verbTable.open()) {
        TableMessages::endWithError(m_context, m_verbTable);
        return false;
    }
    // Notes about a part-record or left-out records go to standard error whatever the record
    // count.
    for (const QString &note : TableMessages::notes(m_verbTable))
        std::fprintf(stderr, "%s\n", qPrintable(note));
    // Only a count of zero falls through to the failure below. A table that has records opens the
    // menu, with a message box first when records are left out.
    if (m_verbTable.recordCount() != 0) {
        // Verbs the lists will not show are worth telling the learner before
        // the menu; a part-record is listed and read like the others.
        if (m_verbTable.recordsLeftOut())
            m_context.showMessage(TableMessages::recordsLeftOut(m_verbTable));
        return true;
    }
    // With no records, the detailed reason goes to standard error while the learner sees only the
    // fixed NoDataMessage. The table is then closed before the end with status 1.
    std::fprintf(stderr, "%s\n", qPrintable(TableMessages::noRecords(m_verbTable)));
    m_context.showMessage(NoDataMessage);
    m_verbTable.close();
    // Without verbs there is nothing to drill: the program has failed its job.
    m_context.end(1);
    return false;
}

// Closes the verb table before it ends with status 0.
void MainMenu::closeRequest()
{
    m_verbTable.close();
    m_context.end(0);
}
