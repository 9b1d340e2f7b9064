#pragma once

#include <QObject>
#include <QString>

class QEvent;

namespace quillmoor::bench {

// Built into a library that is preloaded into a Qt program, so that the
// program itself is measured unchanged. It ends the process, without any
// shutdown work, once the first window has painted:
//   QUILLMOOR_BENCH_REPORT_SIZE=1   first prints the window's size, "WxH"
//   QUILLMOOR_BENCH_OPEN=FILE       first opens FILE through the window's
//                                   Open command and its file dialog, and
//                                   waits for the ID list to paint it
//   QUILLMOOR_BENCH_EDITS=N         after the Open, types N edits into the
//                                   first-sound box, each on a record of
//                                   its own, as N undo steps
//   QUILLMOOR_BENCH_IMPORT=CSV      after the Open (and the edits), imports
//                                   CSV through the menu, its file dialog
//                                   and its preview, accepted
// Exit status 0 when all went as asked; 3 when a message box appeared
// instead (its text goes to stderr), 4 when the Open command or its dialog
// could not be found or the lists stayed empty, 5 when an edit or the
// import could not be made.
class FirstPaintHook : public QObject
{
    Q_OBJECT

public:
    static constexpr int MessageBoxShown = 3;
    static constexpr int OpenFailed = 4;
    static constexpr int ChangeFailed = 5;

    explicit FirstPaintHook(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstPaintDone();
    void openThenExit();
    void edit(int count);
    void import();
    // Runs `command`, answering its file dialog with `path`, its preview
    // with OK, and ending the run on a message.
    void triggerAnswering(const char *command, const QString &path);
    void answerModal();

    QWidget *m_window = nullptr;
    // Set once Open has filled the lists.
    QWidget *m_idListViewport = nullptr;
    QString m_openPath;
    QString m_answerPath;
    bool m_painted = false;
    bool m_imported = false;
};

} // namespace quillmoor::bench
