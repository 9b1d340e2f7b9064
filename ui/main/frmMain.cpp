#include "frmMain.h"

#include "AboutSettings.h"
#include "Button_XP.h"
#include "CommentaryControls.h"
#include "CommentarySounds.h"
#include "CsvCommands.h"
#include "IdListModel.h"
#include "InputBlocker.h"
#include "Int16Validator.h"
#include "MainButtons.h"
#include "MainTexts.h"
#include "MdlSearch.h"
#include "MessageBoxes.h"
#include "NumberText.h"
#include "ProgramArt.h"
#include "RecentFilesMenu.h"
#include "RelinkTableModel.h"
#include "Scn_Common_Dialog.h"
#include "ShellOpen.h"
#include "TableDrop.h"
#include "TableWindow.h"
#include "TeamLookup.h"
#include "Twips.h"
#include "WindowFonts.h"
#include "frmMainWork.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace quillmoor {

namespace {

constexpr int ClientWidthTwips = 13890;
constexpr int ClientHeightTwips = 4740;

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;
// A value box that holds no whole number yet.
constexpr QRgb IncompletePink = 0xFFB0B0;

// Value boxes txt(1) to txt(3): left and top in their frames (all alike).
constexpr QRect ValueBoxPlace = twipsRect(1560, 360, 735, 285);

std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString fromPath(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

QGroupBox *frame(QWidget *parent, const char *name, std::string_view caption, QRect place,
                 const QFont &font)
{
    auto *box = new QGroupBox(toQString(caption), parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(font);
    return box;
}

// A label that sizes itself to its text; labels draw no background.
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect place,
              const QFont &font)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setFont(font);
    result->move(place.topLeft());
    result->adjustSize();
    return result;
}

// A framed box paints every pixel of itself (its frame, then its base), so
// a change of its text or state repaints the box alone and not the frame it
// stands in.
QLineEdit *textBox(QWidget *parent, const QString &name, QRect place, const QFont &font)
{
    auto *box = new QLineEdit(parent);
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    return box;
}

void colour(QLineEdit *box, QRgb background, QRgb text)
{
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(background));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(text));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(text));
    box->setPalette(palette);
    box->setAlignment(Qt::AlignCenter);
}

} // namespace

// Marks a file command as running; a second one is refused meanwhile, and a
// close asked for meanwhile happens when the command ends. The lists and
// boxes take no input while it runs: what the user clicked or typed
// meanwhile was aimed at what was on show before, and is dropped.
class frmMain::BusyScope
{
public:
    explicit BusyScope(frmMain &window)
        : m_window(window), m_focus(QApplication::focusWidget())
    {
        m_window.setCommandsEnabled(false);
        // Last: once set, only the destructor clears it.
        m_window.m_busy = true;
    }
    ~BusyScope()
    {
        // Enabled first, so that the window paints its end state once.
        m_window.setCommandsEnabled(true);
        // Input that queued up while the command read files without waiting
        // for events reaches the window now, while the blocker still drops it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        m_window.m_busy = false;
        m_window.endOfCommand();
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    frmMain &m_window;
    const InputBlocker m_blocker;
    QPointer<QWidget> m_focus;
};

frmMain::frmMain(const QString &appDir, QWidget *parent)
    : QMainWindow(parent),
      m_document(this, appDir),
      Baza(m_document.table()),
      AppDir(m_document.folder().AppDir())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(toQString(MainTexts::WindowCaption));
    setWindowIcon(ProgramArt::windowIcon());
    // A fixed single border: no resizing and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFonts::defaultFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(White));
    setPalette(white);

    buildControls();
    m_drop = new TableDrop(this);
    connect(m_drop, &TableDrop::dropped, this, &frmMain::openDropped);
    buildSounds();
    buildMenus();
    setFocusOrder();
    connect(&m_document, &RelinkDocument::opening, this, &frmMain::forgetShownRecord);
    connect(&m_document, &RelinkDocument::recordChanged, this, &frmMain::recordChanged);
    connect(&m_document, &RelinkDocument::recordAppended, this, &frmMain::recordAppended);
    connect(&m_document, &RelinkDocument::recordRemoved, this, &frmMain::recordRemoved);
    connect(&m_document, &RelinkDocument::recordsChanged, this, &frmMain::recordsChanged);
    connect(&m_document, &RelinkDocument::recordsRemoved, this, &frmMain::recordsRemoved);
    connect(&m_document, &RelinkDocument::modifiedChanged, this, &frmMain::updateTitle);
    connect(&m_document, &RelinkDocument::toolRunning, this, [](bool running) {
        if (running)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    const int clientWidth = twipsToPixels(ClientWidthTwips);
    const int clientHeight = twipsToPixels(ClientHeightTwips);
    centralWidget()->setFixedSize(clientWidth, clientHeight);
    const int menuHeight = menuBar()->heightForWidth(clientWidth);
    setFixedSize(clientWidth,
                 clientHeight + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

frmMain::~frmMain()
{
    // The children go after this object's members: no handler of theirs may
    // run on a half-destroyed window.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
    delete m_guide;
    // The views before the models, the models before the document.
    delete m_tableWindow;
    delete m_sounds;
    List1->setModel(nullptr);
    delete m_csv;
    delete m_idList;
    delete m_tableModel;
}

void frmMain::buildControls()
{
    using namespace WindowFonts;
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Frame9 = frame(client, "Frame9", "Name", twipsRect(120, 0, 4695, 4695), arialBold());
    Frame1 = frame(Frame9, "Frame1", "ID", twipsRect(3120, 120, 1455, 4455), arialBold());
    // The models first: they hear of every change before the window does.
    m_tableModel = new RelinkTableModel(m_document, this);
    m_idList = new IdListModel(*m_tableModel, this);
    m_csv = new CsvCommands(m_document, this);
    List1 = new IdListView(Frame1);
    List1->setModel(m_idList);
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
    txtSearch->setText(toQString(MainTexts::SearchPrompt));

    Frame3 = frame(client, "Frame3", "Relink Value", twipsRect(4920, 0, 4455, 4695), arialBold());
    Frame4 = frame(Frame3, "Frame4", "Status Relink", twipsRect(120, 240, 4215, 735), arialBold());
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
    Combo1->setEnabled(false);
    txt[0] = textBox(Frame4, QStringLiteral("txt(0)"), twipsRect(120, 240, 375, 285), defaultFont());
    txt[0]->setAlignment(Qt::AlignCenter);
    txt[0]->setVisible(false);

    Frame5 = frame(Frame3, "Frame5", "Relink Value For The first Sound Of Team:",
                   twipsRect(120, 960, 4215, 735), arialBold());
    Frame6 = frame(Frame3, "Frame6", "Relink Value For Second Team Name :",
                   twipsRect(120, 1680, 4215, 735), arialBold());
    Frame7 = frame(Frame3, "Frame7", "Relink Value For ID of Other Sounds Of The Team:",
                   twipsRect(120, 2400, 4215, 735), arialBold());
    const QString unnamed = QStringLiteral("unnamed_");
    const QString adx = QStringLiteral(".adx");
    label(Frame5, "Label1", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame5, "Label4", adx, twipsRect(2400, 480, 330, 210), arialBold());
    label(Frame6, "Label2", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame6, "Label5", adx, twipsRect(2400, 480, 330, 210), arialBold());
    const std::array<QGroupBox *, 3> valueFrames{Frame5, Frame6, Frame7};
    for (std::size_t i = 1; i < txt.size(); ++i) {
        txt[i] = textBox(valueFrames[i - 1], QStringLiteral("txt(%1)").arg(i), ValueBoxPlace,
                         arialBold());
        colour(txt[i], Yellow, Red);
        txt[i]->setValidator(new Int16Validator(txt[i]));
        txt[i]->setEnabled(false);
    }

    Frame2 = frame(Frame3, "Frame2", "Add New ID", twipsRect(360, 3240, 3615, 615), defaultFont());
    ID_txt = textBox(Frame2, QStringLiteral("ID_txt"), twipsRect(120, 240, 1095, 285), arialBold());
    colour(ID_txt, Yellow, Blue);
    cmd_Add = MainButtons::create(Frame2, "cmd_Add", twipsRect(1800, 240, 1695, 255),
                                  MainButtons::addSettings());
    cmd_QSave = MainButtons::create(Frame3, "cmd_QSave", twipsRect(1320, 4200, 1575, 375),
                                    MainButtons::saveSettings());

    Frame8 = frame(client, "Frame8", "Other", twipsRect(9360, 3360, 4455, 1335), defaultFont());
    label(Frame8, "Label7", toQString(AboutSettings::AuthorCredit), twipsRect(120, 240, 2040, 195),
          arialBoldItalic());
    label(Frame8, "Label8", toQString(AboutSettings::Thanks1), twipsRect(120, 480, 3150, 210),
          arialBold());
    label(Frame8, "Label9", toQString(AboutSettings::Thanks2), twipsRect(120, 720, 4245, 210),
          arialBold());
    label(Frame8, "Label10", toQString(AboutSettings::Thanks3), twipsRect(120, 960, 3135, 210),
          arialBold());

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(9720, 240, 3975, 2760));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(ProgramArt::decorativePicture());

    connect(List1, &IdListView::Click, this, &frmMain::List1_Click);
    connect(List2, &ListBox::Click, this, &frmMain::List2_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMain::txtSearch_Change);
    // Every text box: the window's undo and redo win over the box's own.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (std::size_t i = 0; i < txt.size(); ++i)
        connect(txt[i], &QLineEdit::textChanged, this, [this, i] { txt_Change(int(i)); });
    for (std::size_t i = 1; i < txt.size(); ++i)
        connect(txt[i], &QLineEdit::textChanged, this, [this, i] { markIfIncomplete(i); });
    connect(ID_txt, &QLineEdit::textChanged, this, &frmMain::ID_txt_Change);
    connect(cmd_Add, &Button_XP::Click, this, &frmMain::cmd_Add_Click);
    connect(cmd_QSave, &Button_XP::Click, this, &frmMain::MnuSaveFile_Click);
}

void frmMain::buildSounds()
{
    m_sounds = new CommentarySounds(m_document, this);
    CommentaryControls &controls = m_sounds->controls();
    controls.attach(txt[1], ValueSound::First);
    controls.attach(txt[2], ValueSound::SecondName);
    addAction(controls.playAction(ValueSound::First));
    addAction(controls.playAction(ValueSound::SecondName));
    // The table window in front says it in its status line.
    connect(&controls, &CommentaryControls::problem, this, [this](const QString &message) {
        if (!m_tableWindow || !m_tableWindow->isActiveWindow())
            tell(message);
    });
}

void frmMain::buildMenus()
{
    const auto action = [this](QMenu *menu, const char *name, const QString &caption,
                               QKeySequence shortcut, void (frmMain::*handler)()) {
        QAction *entry = menu->addAction(caption);
        entry->setObjectName(QLatin1String(name));
        entry->setShortcut(shortcut);
        connect(entry, &QAction::triggered, this, handler);
        return entry;
    };

    QMenu *menu = menuBar()->addMenu(QStringLiteral("Menu"));
    menu->setObjectName(QStringLiteral("Menu"));
    m_openAction = action(menu, "MnuFileOpen", QStringLiteral("Open"),
                          QKeySequence(Qt::CTRL | Qt::Key_O), &frmMain::MnuFileOpen_Click);
    m_recentMenu = new RecentFilesMenu(toQString(MainTexts::RecentFilesMenu), this);
    menu->addMenu(m_recentMenu);
    connect(m_recentMenu, &RecentFilesMenu::openRequested, this, &frmMain::openRecent);
    menu->addSeparator();
    m_saveAction = action(menu, "MnuSaveFile", QStringLiteral("Save"),
                          QKeySequence(Qt::CTRL | Qt::Key_S), &frmMain::MnuSaveFile_Click);
    m_undoAction = m_document.undoStack().createUndoAction(this, QStringLiteral("Undo"));
    m_undoAction->setObjectName(QStringLiteral("MnuUndo"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAction = m_document.undoStack().createRedoAction(this, QStringLiteral("Redo"));
    m_redoAction->setObjectName(QStringLiteral("MnuRedo"));
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *step : {m_undoAction, m_redoAction}) {
        // Wherever the focus is, the value boxes included.
        step->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(step);
    }
    menu->addSeparator();
    action(menu, "MnuTable", toQString(MainTexts::TableMenu), QKeySequence(Qt::CTRL | Qt::Key_T),
           &frmMain::MnuTable_Click);
    const auto csvCommand = [this, menu](const char *name, std::string_view caption,
                                         const std::function<void()> &run) {
        QAction *entry = menu->addAction(toQString(caption));
        entry->setObjectName(QLatin1String(name));
        connect(entry, &QAction::triggered, this, run);
        entry->setEnabled(m_csv->available());
        m_csvActions.append(entry);
    };
    csvCommand("MnuExportCsv", MainTexts::ExportCsvMenu, [this] { m_csv->exportAll(this); });
    csvCommand("MnuExportChangesCsv", MainTexts::ExportChangesCsvMenu,
               [this] { m_csv->exportChanges(this); });
    csvCommand("MnuImportCsv", MainTexts::ImportCsvMenu, [this] { m_csv->importFile(this); });
    connect(m_csv, &CsvCommands::availableChanged, this, [this] { setCommandsEnabled(!m_busy); });
    menu->addSeparator();
    action(menu, "mnuQuit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
           &frmMain::mnuQuit_Click);
    menu->addSeparator();
    menu->addAction(m_sounds->folderAction());

    QAction *work = menuBar()->addAction(QStringLiteral("Work File"));
    work->setObjectName(QStringLiteral("work"));
    connect(work, &QAction::triggered, this, &frmMain::work_Click);

    QMenu *about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    QMenu *visitMenu = about->addMenu(QStringLiteral("Visit"));
    visitMenu->setObjectName(QStringLiteral("Visit"));
    for (std::size_t i = 0; i < AboutSettings::VisitEntries.size(); ++i) {
        const AboutSettings::VisitEntry &entry = AboutSettings::VisitEntries[i];
        if (i > 0)
            visitMenu->addSeparator();
        QAction *link = visitMenu->addAction(toQString(entry.caption));
        link->setObjectName(toQString(entry.objectName));
        link->setShortcut(QKeySequence(entry.shortcut));
        connect(link, &QAction::triggered, this, [this, i] { visit(i); });
    }
    about->addSeparator();
    action(about, "Copyright", QStringLiteral("Copyright"), QKeySequence(Qt::CTRL | Qt::Key_C),
           &frmMain::Copyright_Click);
}

void frmMain::setFocusOrder()
{
    const QWidget *order[] = {txt[0], Combo1, txt[1], txt[2], txt[3], List2,
                              txtSearch, List1, cmd_QSave, cmd_Add, ID_txt};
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
    Combo1->setCurrentIndex(-1);
    // Only now: adding the items is no change of status.
    connect(Combo1, &QComboBox::editTextChanged, this, &frmMain::Combo1_Change);
    connect(Combo1, &QComboBox::activated, this, &frmMain::Combo1_Change);
    Combo1->installEventFilter(this);
}

std::filesystem::path frmMain::appDir() const
{
    return toPath(AppDir);
}

std::filesystem::path frmMain::teamListFile() const
{
    return toPath(m_document.folder().teamList());
}

void frmMain::clearTeamList()
{
    List2->Clear();
    m_teamRows.clear();
}

void frmMain::appendTeams(const std::vector<std::u16string> &names)
{
    QStringList entries;
    entries.reserve(qsizetype(names.size()));
    for (const std::u16string &name : names)
        entries.append(QString::fromStdU16String(name));
    List2->addItems(entries);
    m_teamRows.append(names);
}

std::u16string frmMain::selectedTeamText() const
{
    return List2->Text().toStdU16String();
}

void frmMain::selectIdText(const std::u16string &idText)
{
    // The first record of the ID, whether the file held it or it was added
    // since (its entry then reads "New ID" after the number): compared as
    // numbers, without making each entry's text.
    const std::optional<std::int16_t> id = textToInt16(idText);
    if (!id || int16ToText(*id) != idText)
        return;
    const std::vector<RelinkRecord> &records = Baza.Records();
    const int rows = std::min(List1->count(), int(records.size()));
    for (int row = 0; row < rows; ++row) {
        if (records[std::size_t(row)].ID == *id) {
            m_teamRecordFound = true;
            List1->setListIndex(row);
            return;
        }
    }
}

std::u16string frmMain::newIdText() const
{
    return ID_txt->text().toStdU16String();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The guide keeps the window disabled; some desktops still offer its
    // close box. The guide has to be closed first.
    if (m_guide && m_guide->isVisible() && !m_quitPending) {
        event->ignore();
        return;
    }
    // The tool may be writing into the work folder: empty it once the
    // command has ended.
    if (m_busy) {
        m_closePending = true;
        event->ignore();
        return;
    }
    if (!maybeSave()) {
        m_quitPending = false;
        event->ignore();
        return;
    }
    ClearTempFolder();
    if (m_tableWindow)
        m_tableWindow->close();
    m_closed = true;
    event->accept();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The status box's text field copies, as the other text boxes do.
        if (watched == Combo1 && key->matches(QKeySequence::Copy)) {
            key->accept();
            return true;
        }
        for (const QAction *step : {m_undoAction, m_redoAction}) {
            for (const QKeySequence &sequence : step->shortcuts()) {
                if (QKeySequence(key->keyCombination()) == sequence)
                    return true; // not accepted: the window's shortcut runs
            }
        }
    }
    if (event->type() == QEvent::FocusOut && watched != txtSearch
        && std::find(txt.begin(), txt.end(), watched) != txt.end())
        ++m_typingRun;
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
            case Qt::ActiveWindowFocusReason:
                // The focus only comes back to the box: it did not move.
                break;
            case Qt::MouseFocusReason:
                // The click that brought the focus places the cursor after
                // this event: select once it has.
                QTimer::singleShot(0, txtSearch, [this] { MdlSearch::Select_All(*txtSearch); });
                break;
            default:
                MdlSearch::Select_All(*txtSearch);
                break;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            // On release, and once however long the key is held.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat()) {
                if (key->key() == Qt::Key_Up)
                    MdlSearch::Step_Selection(*List2, *txtSearch, MdlSearch::DirectionUp);
                else if (key->key() == Qt::Key_Down)
                    MdlSearch::Step_Selection(*List2, *txtSearch, MdlSearch::DirectionDown);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ClearTempFolder()
{
    m_document.clearWork();
}

void frmMain::mnuQuit_Click()
{
    m_quitPending = true;
    if (close())
        QApplication::quit();
}

void frmMain::endOfCommand()
{
    if (!m_closePending)
        return;
    m_closePending = false;
    if (close() && m_quitPending)
        QApplication::quit();
}

void frmMain::tell(const QString &text)
{
    showMessage(this, Message{text, {}, MessageIcon::None});
}

void frmMain::MnuFileOpen_Click()
{
    // A close asked for during the Save under the question may have been
    // carried out.
    if (m_busy || !maybeSave() || m_closed)
        return;
    BusyScope busy(*this);

    Scn_Common_Dialog dialog;
    dialog.setStartFolder(m_recentMenu->lastFolder());
    const QString P = dialog.OpenFileName(this, toQString(MainTexts::OpenDialogTitle),
                                          toQString(MainTexts::OpenDialogFilter));
    const QString T = dialog.TitleName();
    if (parseNumber(P.toStdU16String())) {
        showMessage(this, Message{toQString(MainTexts::NoFileChosen),
                                  toQString(MainTexts::NoFileChosenTitle),
                                  MessageIcon::Information});
        return;
    }
    openChosenFile(P, T);
}

void frmMain::openFile(const QString &path)
{
    // A close asked for during the Save under the question may have been
    // carried out.
    if (m_busy || !maybeSave() || m_closed)
        return;
    BusyScope busy(*this);
    const QFileInfo file(path);
    openChosenFile(file.absoluteFilePath(), file.fileName());
}

void frmMain::openRecent(const QString &path)
{
    if (m_busy)
        return;
    if (!QFileInfo::exists(path)) {
        m_recentMenu->remove(path);
        tell(toQString(MainTexts::FileGone).arg(QDir::toNativeSeparators(path)));
        return;
    }
    openFile(path);
}

void frmMain::openDropped(const QString &path, qsizetype others)
{
    openFile(path);
    if (others > 0 && m_document.sourcePath() == path)
        tell(toQString(MainTexts::DroppedOthers).arg(QFileInfo(path).fileName()).arg(others));
}

void frmMain::openChosenFile(const QString &P, const QString &T)
{
    if (!Baza.File_Exists(toPath(P))) {
        tell(toQString(MainTexts::NoSuchFile));
        return;
    }
    // The work folder is emptied after each save: the user's own file must
    // never live there.
    if (m_document.isInWorkFolder(P)) {
        tell(toQString(MainTexts::FileInWorkFolder));
        return;
    }

    // The document forgets the file on show first (opening()).
    const RelinkDocument::Result opened = m_document.open(P, T);
    updateTitle();
    if (!opened.ok) {
        tell(opened.message);
        return;
    }
    m_recentMenu->add(P);
    Baza.Addteam();
    reportTeamList();
}

void frmMain::reportTeamList()
{
    const TeamListStatus status = Baza.LastTeamListStatus();
    const QString file = QDir::toNativeSeparators(fromPath(teamListFile()));
    switch (status) {
    case TeamListStatus::Read:
        break;
    case TeamListStatus::Missing:
    case TeamListStatus::Empty:
        if (!m_noTeamListTold) {
            m_noTeamListTold = true;
            tell(toQString(MainTexts::TeamListMissing) + QLatin1Char('\n') + file);
        }
        break;
    case TeamListStatus::TooLarge:
        tell(toQString(MainTexts::TeamListTooLarge) + QLatin1Char('\n') + file);
        break;
    case TeamListStatus::LineTooLong:
        tell(toQString(MainTexts::TeamListLineTooLong) + QLatin1Char('\n') + file);
        break;
    }
}

void frmMain::MnuSaveFile_Click()
{
    saveCommand();
}

bool frmMain::saveCommand()
{
    if (m_busy)
        return false;
    // Before the command locks the boxes: only an enabled box counts.
    if (const QLineEdit *box = incompleteValueBox()) {
        const auto *frame = qobject_cast<const QGroupBox *>(box->parentWidget());
        tell(toQString(MainTexts::ValueIncomplete).arg(frame ? frame->title().trimmed() : QString()));
        return false;
    }
    BusyScope busy(*this);

    const RelinkDocument::Result saved = m_document.save([this](const QString &question) {
        return askQuestion(this, Question{question, {}, MessageIcon::Question,
                                          {Answer::Yes, Answer::No}, Answer::No, Answer::No})
            == Answer::Yes;
    });
    if (!saved.ok) {
        if (!saved.message.isEmpty())
            tell(saved.message);
        return false;
    }
    tell(toQString(MainTexts::Saved));
    return true;
}

bool frmMain::maybeSave()
{
    if (!m_document.isModified())
        return true;
    const Answer answer = askQuestion(
        this, Question{toQString(MainTexts::SaveChangesQuestion).arg(m_document.fileName()), {},
                       MessageIcon::Question, {Answer::Save, Answer::Discard, Answer::Cancel},
                       Answer::Save, Answer::Cancel});
    switch (answer) {
    case Answer::Save:
        return saveCommand();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

void frmMain::updateTitle()
{
    const bool open = m_document.fileState() == RelinkDocument::FileState::Loaded;
    const QString caption = toQString(MainTexts::WindowCaption);
    setWindowTitle(open ? m_document.fileName() + QStringLiteral("[*] - ") + caption : caption);
    setWindowModified(open && m_document.isModified());
}

void frmMain::setCommandsEnabled(bool enabled)
{
    m_openAction->setEnabled(enabled);
    m_recentMenu->setAvailable(enabled);
    m_drop->setAvailable(enabled);
    m_saveAction->setEnabled(enabled);
    m_undoAction->setEnabled(enabled && m_document.undoStack().canUndo());
    m_redoAction->setEnabled(enabled && m_document.undoStack().canRedo());
    for (QAction *entry : m_csvActions)
        entry->setEnabled(enabled && m_csv->available());
    // No edit may reach the table while the tool works on its file.
    if (m_tableWindow)
        m_tableWindow->setEnabled(enabled);
}

void frmMain::recordChanged(int row)
{
    if (m_writing)
        return;
    // An undo or redo: the record it changed is shown, as a click shows it.
    List1->setListIndex(row);
}

void frmMain::recordAppended(int row)
{
    // The ID list has its entry already (the model heard first).
    List1->setListIndex(row);
}

void frmMain::recordRemoved(int row)
{
    const bool shown = m_recordShown && CurrentIndex == row;
    if (shown) {
        List1->setListIndex(-1);
        clearValueBoxes();
    }
}

void frmMain::recordsChanged(int first, int last)
{
    // The values on show are the record's again.
    if (m_recordShown && CurrentIndex >= first && CurrentIndex <= last)
        List1->setListIndex(CurrentIndex);
}

void frmMain::recordsRemoved(int first, int last)
{
    if (m_recordShown && CurrentIndex >= first && CurrentIndex <= last) {
        List1->setListIndex(-1);
        clearValueBoxes();
    }
}

void frmMain::MnuTable_Click()
{
    if (!m_tableWindow) {
        m_tableWindow = new TableWindow(*m_tableModel, *m_csv, this);
        m_tableWindow->setSounds(*m_sounds);
        m_tableWindow->setEnabled(!m_busy);
        connect(m_tableWindow, &TableWindow::recordActivated, this, &frmMain::showTableRecord);
    }
    m_tableWindow->show();
    m_tableWindow->raise();
    m_tableWindow->activateWindow();
    if (m_recordShown)
        m_tableWindow->showRecord(CurrentIndex);
}

void frmMain::showTableRecord(int row)
{
    List1->setListIndex(row);
    raise();
    activateWindow();
}

void frmMain::forgetShownRecord()
{
    // The ID list empties itself: the model is reset.
    clearValueBoxes();
}

void frmMain::clearValueBoxes()
{
    m_recordShown = false;
    SuppressEdit = true;
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    for (QLineEdit *box : txt)
        box->clear();
    SuppressEdit = false;
    updateValueBoxes();
}

void frmMain::updateValueBoxes()
{
    // However the record came to be shown, it is the one the window names.
    const bool editable = m_recordShown;
    Combo1->setEnabled(editable);
    for (std::size_t i = 1; i < txt.size(); ++i) {
        txt[i]->setEnabled(editable);
        markIfIncomplete(i);
    }
}

void frmMain::markIfIncomplete(std::size_t box)
{
    const bool incomplete = txt[box]->isEnabled() && !Int16Validator::isComplete(txt[box]->text());
    QPalette palette = txt[box]->palette();
    const QColor base(incomplete ? IncompletePink : Yellow);
    if (palette.color(QPalette::Active, QPalette::Base) == base)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    txt[box]->setPalette(palette);
}

const QLineEdit *frmMain::incompleteValueBox() const
{
    for (std::size_t i = 1; i < txt.size(); ++i) {
        if (txt[i]->isEnabled() && !Int16Validator::isComplete(txt[i]->text()))
            return txt[i];
    }
    return nullptr;
}

void frmMain::List2_Click()
{
    m_teamRecordFound = false;
    Baza.IDtoTEAM();
    // A team without a record: nothing of another team's may stay on show,
    // where an edit would reach that team's record.
    if (List2->ListIndex() >= 0 && !m_teamRecordFound) {
        List1->setListIndex(-1);
        clearValueBoxes();
        const std::optional<std::int16_t> id = teamIdFor(List2->Text().toStdU16String());
        if (id && ID_txt->text().isEmpty())
            ID_txt->setText(QString::fromStdU16String(int16ToText(*id)));
    }
    updateValueBoxes();
}

void frmMain::List1_Click()
{
    if (List1->ListIndex() < 0)
        return;
    SuppressEdit = true;
    ++m_typingRun;
    CurrentIndex = List1->ListIndex();
    const auto show = [](QLineEdit *box, std::int16_t value) {
        box->setText(QString::fromStdU16String(int16ToText(value)));
    };
    show(txt[0], Baza.Get_Pole(CurrentIndex));
    show(txt[1], Baza.Get_FirstValue(CurrentIndex));
    show(txt[2], Baza.Get_TwoValue(CurrentIndex));
    show(txt[3], Baza.Get_ThreeValue(CurrentIndex));
    const bool national = textToInt16(txt[0]->text().toStdU16String()) == std::int16_t(0);
    const QString word = toQString(national ? MainTexts::Nationals : MainTexts::Club);
    // The word's item becomes the current one, so the drop-down opens on it.
    Combo1->setCurrentIndex(Combo1->findText(word));
    Combo1->setEditText(word);
    // The word may have been there already, raising no change: the hidden
    // status box must follow the word all the same.
    Combo1_Change();
    SuppressEdit = false;
    m_recordShown = true;
    updateValueBoxes();
    selectShownTeam();
    if (m_tableWindow)
        m_tableWindow->showRecord(CurrentIndex);
}

void frmMain::selectShownTeam()
{
    List2->showRow(m_teamRows.rowFor(Baza.Get_ID(CurrentIndex), List2->ListIndex()));
}

void frmMain::Combo1_Change()
{
    const bool national = Combo1->currentText() == toQString(MainTexts::Nationals);
    // A change of status is a step of its own.
    ++m_typingRun;
    txt[0]->setText(national ? QStringLiteral("0") : QStringLiteral("1"));
    ++m_typingRun;
}

void frmMain::txt_Change(int Index)
{
    Q_UNUSED(Index);
    if (SuppressEdit || !m_recordShown)
        return;
    const auto value = [this](std::size_t box) {
        return textToInt16(txt[box]->text().toStdU16String());
    };
    const std::optional<std::int16_t> Pole = value(0);
    const std::optional<std::int16_t> FirstValue = value(1);
    const std::optional<std::int16_t> TwoValue = value(2);
    txt[3]->setText(txt[1]->text());
    // A box that does not hold a 16-bit number (empty while retyping,
    // letters, out of range) writes nothing: the record keeps its values.
    if (Pole && FirstValue && TwoValue) {
        m_writing = true;
        m_document.editValues(CurrentIndex, *Pole, *FirstValue, *TwoValue, m_typingRun);
        m_writing = false;
    }
}

void frmMain::cmd_Add_Click()
{
    // The document appends the record; its announcement adds the entry and
    // selects it, which shows the new record.
    if (m_document.addRecord() <= 0) {
        showMessage(this, Message{toQString(MainTexts::AddError), toQString(MainTexts::AddErrorTitle),
                                  MessageIcon::Critical});
    }
}

void frmMain::ID_txt_Change()
{
    cmd_Add->Enabled(!ID_txt->text().isEmpty());
}

void frmMain::txtSearch_Change()
{
    List2->setListIndex(MdlSearch::Find_String(*List2, txtSearch->text()));
}

void frmMain::work_Click()
{
    auto *guide = new frmMainWork(this);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    m_guide = guide;
    guide->show();
    setEnabled(false);
}

void frmMain::Copyright_Click()
{
    showMessage(this, Message{toQString(AboutSettings::CopyrightNotice), {},
                              MessageIcon::Information});
}

void frmMain::visit(std::size_t entry)
{
    // No browser is not the program's concern: nothing is said.
    openUrl(QUrl(toQString(AboutSettings::VisitEntries.at(entry).url)));
}

} // namespace quillmoor
