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
// Exit status 0 when all went as asked; 3 when a message box appeared
// instead (its text goes to stderr), 4 when the Open command or its dialog
// could not be found or the lists stayed empty.
class FirstPaintHook : public QObject
{
    Q_OBJECT

public:
    static constexpr int MessageBoxShown = 3;
    static constexpr int OpenFailed = 4;

    explicit FirstPaintHook(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstPaintDone();
    void openThenExit();
    // Answers the file dialog with the file, or ends the run on a message.
    void answerModal();

    QWidget *m_window = nullptr;
    // Set once Open has filled the lists.
    QWidget *m_idListViewport = nullptr;
    QString m_openPath;
    bool m_painted = false;
};

} // namespace quillmoor::bench
