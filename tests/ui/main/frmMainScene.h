#pragma once

// What the main window's tests share: the file most of them open, the
// window with the controls they use, and the guide on show.
#include "MainWindowTestSupport.h"

#include "Button_XP.h"
#include "DocumentTexts.h"
#include "frmMain.h"
#include "frmMainWork.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <string_view>
#include <vector>

namespace quillmoor::test {

inline QString text(std::string_view s)
{
    return toQString(s);
}

// The records of the file most tests open: IDs in no order, two of the
// team list's names without a record (UNLISTED TEAM, and ARSENAL FC's 101).
inline std::vector<RelinkRecord> standardRecords()
{
    return {record(7, 0, 1100, 1200, 1100), record(1, 1, 1101, 1201, 1101),
            record(300, 1, 1102, 1202, 1102), record(21, 0, 1500, 1600, 1500),
            record(5, 2, 1400, 1450, 1999), record(50, 0, 1700, 1750, 1700),
            record(193, 1, 1800, 1850, 1800), record(363, 1, 1900, 1950, 1900)};
}

inline frmMainWork *shownGuide()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *guide = qobject_cast<frmMainWork *>(top); guide && guide->isVisible())
            return guide;
    }
    return nullptr;
}

inline const QStringList StandardIds{"7", "1", "300", "21", "5", "50", "193", "363"};

// The window and the controls the tests use, found by their names.
struct Window
{
    explicit Window(const TestProgramFolder &folder) : window(folder.appDir())
    {
        List1 = window.findChild<QListView *>("List1");
        List2 = window.findChild<QListWidget *>("List2");
        txtSearch = window.findChild<QLineEdit *>("txtSearch");
        Combo1 = window.findChild<QComboBox *>("Combo1");
        for (int i = 0; i < 4; ++i)
            txt[i] = window.findChild<QLineEdit *>(QStringLiteral("txt(%1)").arg(i));
        ID_txt = window.findChild<QLineEdit *>("ID_txt");
        cmd_Add = window.findChild<Button_XP *>("cmd_Add");
        cmd_QSave = window.findChild<Button_XP *>("cmd_QSave");
    }

    void trigger(const char *action) { window.findChild<QAction *>(action)->trigger(); }

    void open(FakeServices &services, const QString &path)
    {
        services.chooser.answers.push_back(path);
        trigger("MnuFileOpen");
    }

    // A user's click on an entry.
    static void click(QListView *list, const QString &entry) { clickEntry(list, entry); }

    // The user selects the box's text and types over it.
    static void type(QLineEdit *box, const QString &typed)
    {
        box->setFocus();
        box->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, typed);
    }

    const RelinkRecord &recordAt(int row) const
    {
        return window.table().Records().at(std::size_t(row));
    }

    frmMain window;
    QListView *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QLineEdit *, 4> txt{};
    QLineEdit *ID_txt = nullptr;
    Button_XP *cmd_Add = nullptr;
    Button_XP *cmd_QSave = nullptr;
};

} // namespace quillmoor::test
