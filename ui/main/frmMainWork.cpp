/*
 * Shows a small fixed-size window with two framed columns of text and gives the main window back
 * when it closes. The constructor works in two passes: it first creates and measures both columns
 * from the Frames table, then places them once fitGuide has worked out sizes that suit both.
 * Closing, by the close box or Escape, runs through closeEvent, which enables the main window
 * again.
 */
#include "frmMainWork.h"

#include "FormControls.h"
#include "GuideLayout.h"
#include "MainTexts.h"
#include "ProgramArt.h"
#include "Twips.h"
#include "WindowFonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

namespace quillmoor {

namespace {

// 431 by 285 pixels at 15 twips to the pixel, as the starting size for fitGuide.
constexpr int ClientWidthTwips = 6465;
constexpr int ClientHeightTwips = 4275;

// Describes one column. The frame's place is relative to the window, the label's to its frame, and
// the member pointer says which text of an Entry the column lists, so one loop can build both.
struct FramePlace
{
    const char *frameName;
    std::string_view caption;
    QRect frame;
    const char *labelName;
    QRect label;
    std::string_view frmMainWork::Entry::*column;
};

// The first frame ends at 120 + 3735 = 3855 and the second starts at 3840, so they overlap by one
// pixel of 15 twips. The constructor's arrays hold two elements each and must grow with this
// table.
const FramePlace Frames[] = {
    {"Frame1", frmMainWork::WorkingFilesCaption, twipsRect(120, 120, 3735, 4095), "Label1",
     twipsRect(120, 240, 3480, 3705), &frmMainWork::Entry::workingFile},
    {"Frame2", frmMainWork::CommentaryFilesCaption, twipsRect(3840, 120, 2535, 4095), "Label2",
     twipsRect(120, 240, 2235, 3705), &frmMainWork::Entry::commentaryFiles},
};

} // namespace

// Puts separators between entries only, so ten entries and nine blank lines make nineteen lines.
QString frmMainWork::labelText(std::string_view Entry::*column)
{
    QStringList entries;
    for (const Entry &entry : Entries)
        entries.append(toQString(entry.*column));
    return entries.join(toQString(EntrySeparator));
}

frmMainWork::frmMainWork(QWidget *mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmMainWork"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(toQString(Caption));
    setWindowIcon(ProgramArt::windowIcon());
    setFont(WindowFonts::defaultFont());
    setPalette(FormControls::onWhite(palette()));
    setAutoFillBackground(true);
    std::array<QGroupBox *, 2> frames{};
    std::array<QLabel *, 2> labels{};
    std::array<QRect, 2> framePlaces{};
    std::array<QRect, 2> labelPlaces{};
    std::array<QSize, 2> needed{};
    for (std::size_t i = 0; i < std::size(Frames); ++i) {
        const FramePlace &place = Frames[i];
        auto *frame = new QGroupBox(toQString(place.caption), this);
        frame->setObjectName(QLatin1String(place.frameName));
        frame->setGeometry(place.frame);
        auto *label = new QLabel(labelText(place.column), frame);
        label->setObjectName(QLatin1String(place.labelName));
        label->move(place.label.topLeft());
        // A translated entry longer than the frame: a smaller size of the
        // window's font, as the main window does.
        QString widest;
        // Compares drawn widths, not numbers of letters. The empty start has width zero, so the
        // first entry with any width replaces it.
        for (const Entry &entry : Entries) {
            const QString text = toQString(entry.*place.column);
            if (label->fontMetrics().horizontalAdvance(text) > label->fontMetrics().horizontalAdvance(widest))
                widest = text;
        }
        // Has to come before sizeHint() is read below, because a smaller font changes the room the
        // label needs.
        FormControls::fit(label, font(), widest, FormControls::labelRoom(label));
        frames[i] = frame;
        labels[i] = label;
        framePlaces[i] = place.frame;
        labelPlaces[i] = place.label;
        needed[i] = label->sizeHint();
    }
    // The form's size, grown where a font's lines need more room (the ten
    // entries are nineteen lines).
    const GuideGeometry fitted = fitGuide(framePlaces, labelPlaces, needed,
                                          QSize(twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips)));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i]->setGeometry(fitted.frames[i]);
        labels[i]->setGeometry(fitted.labels[i]);
        // A label centres its text vertically by default; starting at the top keeps the rows of
        // the two columns level.
        labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Set before the window is centred, which uses its final size.
    setFixedSize(fitted.client);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Without this the main window would stay disabled after the guide is gone. The pointer is null if
// the main window went first.
void frmMainWork::closeEvent(QCloseEvent *event)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    event->accept();
}

void frmMainWork::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held is passed on like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quillmoor
