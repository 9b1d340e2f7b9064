/*
 * Builds the fixed-size editing window in its constructor, then passes signals between the parts
 * that do the work. The session owns the document, the journal, the record editor and the file
 * commands; the window makes the controls, hands them over in buildCommands and handles the
 * search, the title, the guide and the table window itself. A user's action runs from a control or
 * menu to the session, and the answer comes back through recordShown, opened and busyChanged. The
 * build steps lean on each other, so their order matters, and the destructor takes the controls
 * down while the session still lives.
 */
#include "frmMain.h"

#include "AboutMenu.h"
#include "AboutSettings.h"
#include "Button_XP.h"
#include "CommentaryControls.h"
#include "CommentarySounds.h"
#include "CrashProtectionNotice.h"
#include "CsvCommands.h"
#include "EditJournal.h"
#include "EditorActions.h"
#include "FormControls.h"
#include "FileCommands.h"
#include "IdListModel.h"
#include "IdListView.h"
#include "Int16Validator.h"
#include "ListBox.h"
#include "MainAccessibility.h"
#include "MainButtons.h"
#include "MainMenu.h"
#include "MergeCommands.h"
#include "MainTexts.h"
#include "MdlSearch.h"
#include "MenuAccelerators.h"
#include "MessageBoxes.h"
#include "ProgramArt.h"
#include "RecordEditor.h"
#include "RelinkTableModel.h"
#include "ProgramLanguage.h"
#include "ProgramSettings.h"
#include "RestoreOffer.h"
#include "Retranslation.h"
#include "SearchBoxKeys.h"
#include "ShortcutsOverBoxes.h"
#include "SoundAdder.h"
#include "SoundsMenu.h"
#include "TableWindow.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "frmMainWork.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace quillmoor {

namespace {

// With 1440 twips to the inch and 96 pixels to the inch, a pixel is 15 twips, so the client area
// is 926 by 316 pixels.
constexpr int ClientWidthTwips = 13890;
constexpr int ClientHeightTwips = 4740;

constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;

// Value boxes txt(1) to txt(3): left and top in their frames (all alike).
constexpr QRect ValueBoxPlace = twipsRect(1560, 360, 735, 285);

using FormControls::colour;
using FormControls::frame;
using FormControls::label;
using FormControls::textBox;

} // namespace

// AppDir is read back from the session's document, because the argument may be empty. This relies
// on m_session being declared before AppDir: members are initialised in the order of their
// declaration, whatever the order written here.
frmMain::frmMain(const QString &appDir, QWidget *parent)
    : QMainWindow(parent),
      m_session(std::make_unique<EditorSession>(appDir)),
      AppDir(m_session->document().folder().AppDir())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramArt::windowIcon());
    // A fixed single border: no resizing and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFonts::defaultFont());
    setPalette(FormControls::onWhite(palette()));

    // The sounds attach to value boxes that buildControls makes, the session takes over the
    // finished controls, and the menus need both the sounds' folder action and the text boxes that
    // exist by then.
    buildControls();
    buildSounds();
    buildCommands();
    buildMenus();
    setFocusOrder();
    connect(&document(), &RelinkDocument::modifiedChanged, this, &frmMain::updateTitle);
    Retranslation::keep(this, [this] { updateTitle(); });

    const int clientWidth = twipsToPixels(ClientWidthTwips);
    const int clientHeight = twipsToPixels(ClientHeightTwips);
    centralWidget()->setFixedSize(clientWidth, clientHeight);
    // The menu bar's height depends on its entries, so it is asked for after buildMenus. A bar of
    // 22 pixels over a client area of 316 gives a window 338 high. A result of zero or less means
    // no height for that width, and the size hint serves instead.
    const int menuHeight = menuBar()->heightForWidth(clientWidth);
    setFixedSize(clientWidth,
                 clientHeight + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    // Subtracting the window's own centre turns the screen's centre into a top left corner: a free
    // area of 1920 by 1040 has its centre at 959,519, a window of 926 by 338 at 462,168, so it
    // moves to 497,351.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Comes last, since it fills Combo1 and connects it to an editor that already holds the
    // controls.
    Form_Load();
}

frmMain::~frmMain()
{
    // The windows and sounds over the session's document go first, then the
    // form, while the window its controls tell is whole; the session goes
    // with the members, taking the connections of the controls to its parts.
    delete m_guide;
    // This pointer and m_guide are QPointers, which turn null when their window has gone, so
    // deleting either one then does nothing.
    delete m_tableWindow;
    // A plain pointer to a child of the window: deleting it also takes it off the list of
    // children, so QObject does not delete it a second time.
    delete m_sounds;
    // List1 shows a model that belongs to the session. Left to the base class, the controls would
    // go after the members, and the list would outlive its model.
    delete centralWidget();
}

// Creates the controls, each owned by its parent and placed relative to it. Frame9 holds the two
// lists and the search box, Frame3 the values of a record with its buttons, Frame8 the credits.
void frmMain::buildControls()
{
    using namespace WindowFonts;
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Frame9 = frame(client, "Frame9", MainTexts::NameFrame, twipsRect(120, 0, 4695, 4695), arialBold());
    Frame1 = frame(Frame9, "Frame1", MainTexts::IdFrame, twipsRect(3120, 120, 1455, 4455), arialBold());
    List1 = new IdListView(Frame1);
    // The view does not own this model. It has to be set before the column, as a view without a
    // model has no columns to choose from.
    List1->setModel(&m_session->idList());
    List1->setModelColumn(IdListModel::idColumn());
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(120, 240, 1215, 4155));
    List1->setFont(defaultFont());
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2 = new ListBox(Frame9);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(twipsRect(120, 240, 2895, 4050));
    List2->setFont(arialBold());
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every entry is one line of one font: measuring each one is what makes
    // filling a list of many thousand IDs slow.
    for (QListView *list : std::initializer_list<QListView *>{List1, List2})
        list->setUniformItemSizes(true);
    txtSearch = textBox(Frame9, QStringLiteral("txtSearch"), twipsRect(120, 4320, 2895, 285),
                        arialItalic());
    new SearchBoxKeys(*txtSearch, *List2);

    Frame3 = frame(client, "Frame3", MainTexts::RelinkValueFrame, twipsRect(4920, 0, 4455, 4695), arialBold());
    Frame4 = frame(Frame3, "Frame4", MainTexts::StatusFrame, twipsRect(120, 240, 4215, 735), arialBold());
    Combo1 = new QComboBox(Frame4);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(1080, 240, 2055, 330));
    Combo1->setFont(arialBold());
    Combo1->setEditable(true);
    // Framed, it paints all of itself, as the text boxes do.
    Combo1->setAttribute(Qt::WA_OpaquePaintEvent);
    // The typed text is the status word as it stands: no completion that
    // would turn "nat" into "Nationals", no new items from typing.
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The status box and the value boxes start disabled, and nothing in this class enables them.
    Combo1->setEnabled(false);
    // Stays hidden, but keeps its place in the array so that txt[1] is the box named txt(1), and
    // so on.
    txt[0] = textBox(Frame4, QStringLiteral("txt(0)"), twipsRect(120, 240, 375, 285), defaultFont());
    txt[0]->setAlignment(Qt::AlignCenter);
    txt[0]->setVisible(false);

    Frame5 = frame(Frame3, "Frame5", MainTexts::FirstSoundFrame, twipsRect(120, 960, 4215, 735), arialBold());
    Frame6 = frame(Frame3, "Frame6", MainTexts::SecondNameFrame, twipsRect(120, 1680, 4215, 735), arialBold());
    Frame7 = frame(Frame3, "Frame7", MainTexts::OtherSoundsFrame, twipsRect(120, 2400, 4215, 735), arialBold());
    const QString unnamed = QStringLiteral("unnamed_");
    const QString adx = QStringLiteral(".adx");
    // The two labels stand on either side of the value box, so that a row reads as a file name:
    // the value 1234 shows as unnamed_1234.adx. Frame7 has no such labels.
    label(Frame5, "Label1", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame5, "Label4", adx, twipsRect(2400, 480, 330, 210), arialBold());
    label(Frame6, "Label2", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame6, "Label5", adx, twipsRect(2400, 480, 330, 210), arialBold());
    // The loop starts at 1 because txt[0] is made above, so the frame's index is one less: txt[1]
    // goes into Frame5, txt[2] into Frame6 and txt[3] into Frame7.
    const std::array<QGroupBox *, 3> valueFrames{Frame5, Frame6, Frame7};
    for (std::size_t i = 1; i < txt.size(); ++i) {
        txt[i] = textBox(valueFrames[i - 1], QStringLiteral("txt(%1)").arg(i), ValueBoxPlace, arialBold());
        colour(txt[i], Yellow, Red);
        txt[i]->setValidator(new Int16Validator(txt[i]));
        txt[i]->setEnabled(false);
    }

    Frame2 = frame(Frame3, "Frame2", MainTexts::AddFrame, twipsRect(360, 3240, 3615, 615), defaultFont());
    ID_txt = textBox(Frame2, QStringLiteral("ID_txt"), twipsRect(120, 240, 1095, 285), arialBold());
    colour(ID_txt, Yellow, Blue);
    cmd_Add = MainButtons::create(Frame2, "cmd_Add", twipsRect(1800, 240, 1695, 255),
                                  MainButtons::addSettings());
    cmd_QSave = MainButtons::create(Frame3, "cmd_QSave", twipsRect(1320, 4200, 1575, 375),
                                    MainButtons::saveSettings());
    // The lambdas copy the button and the caption, as the pair they come from is gone after its
    // turn of the loop.
    for (auto [button, caption] : {std::pair{cmd_Add, MainTexts::AddButton}, std::pair{cmd_QSave, MainTexts::SaveButton}})
        Retranslation::keep(button, [button, caption] { button->Caption(toQString(caption)); });

    Frame8 = frame(client, "Frame8", MainTexts::OtherFrame, twipsRect(9360, 3360, 4455, 1335), defaultFont());
    label(Frame8, "Label7", AboutSettings::AuthorCredit, twipsRect(120, 240, 2040, 195), arialBoldItalic());
    label(Frame8, "Label8", AboutSettings::Thanks1, twipsRect(120, 480, 3150, 210), arialBold());
    label(Frame8, "Label9", AboutSettings::Thanks2, twipsRect(120, 720, 4245, 210), arialBold());
    label(Frame8, "Label10", AboutSettings::Thanks3, twipsRect(120, 960, 3135, 210), arialBold());

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(9720, 240, 3975, 2760));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(ProgramArt::decorativePicture());
    MainAccessibility::name({List2, txtSearch, List1, Combo1, txt, ID_txt, Image1});

    connect(txtSearch, &QLineEdit::textChanged, this, &frmMain::txtSearch_Change);
}

// Gives txt[1] and txt[2] their sound controls; txt[3] gets none. Needs the boxes from
// buildControls, and must run before buildMenus, which uses m_sounds.
void frmMain::buildSounds()
{
    m_sounds = new CommentarySounds(document(), this);
    CommentaryControls &controls = m_sounds->controls();
    controls.attach(txt[1], ValueSound::First);
    controls.attach(txt[2], ValueSound::SecondName);
    // An action added to the window can answer to its shortcut there without being in a menu.
    addAction(controls.playAction(ValueSound::First));
    addAction(controls.playAction(ValueSound::SecondName));
    Retranslation::keep(this, [&controls] { controls.retranslate(); }, &controls);
    // A sound added from a value box becomes the shown record's value.
    connect(&controls, &CommentaryControls::addSoundRequested, this, [this](ValueSound which) {
        // The index is read when the request comes, not when the connection is made, so the sound
        // goes to the record on show at that moment. With no record shown the request is dropped.
        const RecordEditor &editor = m_session->editor();
        if (editor.isRecordShown())
            m_sounds->adder().add(this, SoundTarget{editor.currentIndex(), which});
    });
    // The table window in front says it in its status line.
    connect(&controls, &CommentaryControls::problem, this, [this](const QString &message) {
        // Without a table window, or with it behind, the message appears as a box here, so it is
        // told in one place and not in both.
        if (!m_tableWindow || !m_tableWindow->isActiveWindow())
            tell(message);
    });
}

void frmMain::buildCommands()
{
    new CrashProtectionNotice(m_session->journal(), *this);
    // Controls is filled by position, so this list has to follow the order of its fields.
    m_session->attach(*this, RecordEditor::Controls{List1, List2, Combo1, txt, ID_txt, cmd_Add});
    // Keeps the table window on the record shown here. Before that window is first opened there is
    // nothing to move, and MnuTable_Click catches up when it makes one.
    connect(&m_session->editor(), &RecordEditor::recordShown, this, [this](int row) {
        if (m_tableWindow)
            m_tableWindow->showRecord(row);
    });
    FileCommands &files = m_session->files();
    connect(cmd_QSave, &Button_XP::Click, &files, &FileCommands::save);
    connect(&files, &FileCommands::opened, this, &frmMain::opened);
    connect(&m_session->actions(), &EditorActions::tableRequested, this, &frmMain::MnuTable_Click);
    // Reaches only a table window that already exists; one made while a command runs gets its
    // state in MnuTable_Click.
    connect(&files, &FileCommands::busyChanged, this, [this](bool busy) {
        // No edit may reach the table while the tool works on its file.
        if (m_tableWindow)
            m_tableWindow->setEnabled(!busy);
    });
}

// Fills the menu bar from left to right in the order of the calls: the main menu, the guide, the
// sounds, About.
void frmMain::buildMenus()
{
    auto *merge = new MergeCommands(document(), m_session->files(), *this);
    auto *menu = new MainMenu(this, m_session->files(), m_session->actions(), merge->action(),
                              m_sounds->folderAction(), ProgramLanguage::folderOf(AppDir));
    menuBar()->addMenu(menu);
    // Every text box: the window's undo and redo win over the box's own.
    const QList<QLineEdit *> boxes = findChildren<QLineEdit *>();
    // The search for boxes goes through all levels, so it also finds the line edit inside the
    // editable Combo1. It is done once, so a box made later would not be covered. The list is
    // copied because a QList of QLineEdit pointers does not convert to one of QWidget pointers.
    new ShortcutsOverBoxes({menu->undoAction(), menu->redoAction()}, QList<QWidget *>(boxes.begin(), boxes.end()),
                           this);
    // An action directly in the bar, with no menu under it: one click opens the guide.
    QAction *work = menuBar()->addAction(QString());
    Retranslation::text(work, MainTexts::WorkFileMenu);
    work->setObjectName(QStringLiteral("work"));
    connect(work, &QAction::triggered, this, &frmMain::work_Click);
    menuBar()->addMenu(new SoundsMenu(this, *m_sounds));
    menuBar()->addMenu(new AboutMenu(this));
    // Called when the four entries are in the bar.
    MenuAccelerators::keep(menuBar());
}

void frmMain::setFocusOrder()
{
    // The reading order: the name frame, the IDs, then the values from the
    // top down, the new ID before its button, Save last.
    const QWidget *order[] = {List2, txtSearch, List1, txt[0], Combo1, txt[1], txt[2], txt[3],
                              ID_txt, cmd_Add, cmd_QSave};
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back: eleven widgets make ten calls. Tab passes over those that are hidden or disabled.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
    // The first control of the order that can take the focus.
    List2->setFocus();
}

void frmMain::Form_Load()
{
    // Relative paths (the buttons' click sound) resolve against the
    // program's folder.
    QDir::setCurrent(AppDir);
    Combo1->addItem(toQString(MainTexts::Nationals));
    Combo1->addItem(toQString(MainTexts::Club));
    // A combo box selects the first item added to an empty list; this takes that back, so the
    // status starts blank.
    Combo1->setCurrentIndex(-1);
    // The texts are replaced by index, so Nationals must stay item 0 and Club item 1.
    Retranslation::keep(Combo1, [this] {
        Combo1->setItemText(0, toQString(MainTexts::Nationals));
        Combo1->setItemText(1, toQString(MainTexts::Club));
    });
    // Only now: adding the items is no change of status.
    RecordEditor &editor = m_session->editor();
    // This signal covers typing and any other change of the text. The activated signal below also
    // comes when the user picks the entry already shown, which changes no text; a pick that does
    // change it calls statusChanged twice.
    connect(Combo1, &QComboBox::editTextChanged, &editor, &RecordEditor::statusChanged);
    connect(Combo1, &QComboBox::activated, &editor, &RecordEditor::statusChanged);
    Combo1->installEventFilter(this);
}

TeamLists &frmMain::teamLists()
{
    return m_session->editor().teamLists();
}

bool frmMain::isBusy() const
{
    return m_session->files().isBusy();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The guide keeps the window disabled; some desktops still offer its
    // close box. The guide has to be closed first.
    FileCommands &files = m_session->files();
    // The guide is checked first, so mayClose is not called for a close that is refused anyway.
    // While quitting, an open guide no longer stands in the way, but mayClose still decides.
    if ((m_guide && m_guide->isVisible() && !files.isQuitting()) || !files.mayClose()) {
        event->ignore();
        return;
    }
    // Closed only after the last point of refusal, so a refused close leaves the table window open
    // too.
    if (m_tableWindow)
        m_tableWindow->close();
    event->accept();
}

// Accepting a ShortcutOverride tells Qt to deliver the key to the focused field as an ordinary key
// press and not to fire a shortcut bound to the same keys.
bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The status box's text field copies, as the other text boxes do.
    if (watched == Combo1 && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::tell(const QString &text)
{
    // Empty text means there is nothing to report, which lets offerRestore pass on
    // settingsNotice() unchecked.
    if (text.isEmpty())
        return;
    showMessage(this, Message{text, {}, MessageIcon::None});
}

// The constructor does not call this; whoever makes the window has to.
void frmMain::offerRestore()
{
    // A settings file too large to read is said once, at start.
    tell(settingsNotice());
    RestoreOffer(document(), m_session->files(), m_session->journal(), *this).offer();
}

void frmMain::openFile(const QString &path)
{
    m_session->files().openFile(path);
}

// The title is refreshed even when loading failed, but the team list is read only from a loaded
// table.
void frmMain::opened(bool loaded)
{
    updateTitle();
    if (loaded)
        m_session->editor().readTeamList(this);
}

void frmMain::updateTitle()
{
    const RelinkDocument &table = m_session->document();
    const bool open = table.fileState() == RelinkDocument::FileState::Loaded;
    const QString caption = toQString(MainTexts::WindowCaption);
    // Qt shows the [*] as a modified mark or as nothing, depending on the flag set below: a
    // changed a.bin reads "a.bin* - " and the caption.
    setWindowTitle(open ? table.fileName() + QStringLiteral("[*] - ") + caption : caption);
    // Without an open file the title has no [*], and Qt warns if such a window is marked as
    // modified; hence the test of open.
    setWindowModified(open && table.isModified());
}

void frmMain::MnuTable_Click()
{
    // The window is made on the first request and used again after that, so its connections are
    // made once.
    if (!m_tableWindow) {
        m_tableWindow = new TableWindow(tableModel(), this);
        m_session->actions().addTo(*m_tableWindow);
        m_tableWindow->setSounds(*m_sounds);
        // The busyChanged signal may have been sent before this window existed, so the present
        // state is asked for.
        m_tableWindow->setEnabled(!isBusy());
        connect(m_tableWindow, &TableWindow::recordActivated, this, &frmMain::showTableRecord);
    }
    m_tableWindow->show();
    m_tableWindow->raise();
    m_tableWindow->activateWindow();
    // Records shown while there was no table window did not reach it, so it is brought to the
    // current one here.
    const RecordEditor &editor = m_session->editor();
    if (editor.isRecordShown())
        m_tableWindow->showRecord(editor.currentIndex());
}

void frmMain::showTableRecord(int row)
{
    // The table's row number is used as the index in List1 unchanged: row 12 there selects entry
    // 12 here.
    List1->setListIndex(row);
    raise();
    activateWindow();
}

void frmMain::txtSearch_Change()
{
    // Runs at each change of the search text. The result goes to the list as it is, so Find_String
    // also decides what is selected when nothing matches.
    List2->setListIndex(MdlSearch::Find_String(*List2, txtSearch->text()));
}

void frmMain::work_Click()
{
    auto *guide = new frmMainWork(this);
    // The guide has no parent to delete it, so it deletes itself on closing, and m_guide then
    // turns null.
    guide->setAttribute(Qt::WA_DeleteOnClose);
    m_guide = guide;
    guide->show();
    // Keeps a second guide from being opened; the guide's closeEvent enables the window again.
    setEnabled(false);
}

} // namespace quillmoor
