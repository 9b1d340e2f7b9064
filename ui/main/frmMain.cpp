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
#include "MainButtons.h"
#include "MainMenu.h"
#include "MainTexts.h"
#include "MdlSearch.h"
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

constexpr int ClientWidthTwips = 13890;
constexpr int ClientHeightTwips = 4740;

constexpr QRgb White = 0xFFFFFF;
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

frmMain::frmMain(const QString &appDir, QWidget *parent)
    : QMainWindow(parent),
      m_document(appDir),
      AppDir(m_document.folder().AppDir())
{
    setObjectName(QStringLiteral("frmMain"));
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
    buildSounds();
    buildCommands();
    buildMenus();
    setFocusOrder();
    connect(&m_document, &RelinkDocument::modifiedChanged, this, &frmMain::updateTitle);
    Retranslation::keep(this, [this] { updateTitle(); });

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
    // The views before the models; the members then go in reverse order:
    // the commands, the models, the document last.
    delete m_tableWindow;
    delete m_sounds;
    List1->setModel(nullptr);
}

void frmMain::buildControls()
{
    using namespace WindowFonts;
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Frame9 = frame(client, "Frame9", MainTexts::NameFrame, twipsRect(120, 0, 4695, 4695), arialBold());
    Frame1 = frame(Frame9, "Frame1", MainTexts::IdFrame, twipsRect(3120, 120, 1455, 4455), arialBold());
    // The models first: they hear of every change before the window does.
    m_tableModel = std::make_unique<RelinkTableModel>(m_document);
    m_idList = std::make_unique<IdListModel>(*m_tableModel);
    List1 = new IdListView(Frame1);
    List1->setModel(m_idList.get());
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
    Combo1->setEnabled(false);
    txt[0] = textBox(Frame4, QStringLiteral("txt(0)"), twipsRect(120, 240, 375, 285), defaultFont());
    txt[0]->setAlignment(Qt::AlignCenter);
    txt[0]->setVisible(false);

    Frame5 = frame(Frame3, "Frame5", MainTexts::FirstSoundFrame, twipsRect(120, 960, 4215, 735), arialBold());
    Frame6 = frame(Frame3, "Frame6", MainTexts::SecondNameFrame, twipsRect(120, 1680, 4215, 735), arialBold());
    Frame7 = frame(Frame3, "Frame7", MainTexts::OtherSoundsFrame, twipsRect(120, 2400, 4215, 735), arialBold());
    const QString unnamed = QStringLiteral("unnamed_");
    const QString adx = QStringLiteral(".adx");
    label(Frame5, "Label1", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame5, "Label4", adx, twipsRect(2400, 480, 330, 210), arialBold());
    label(Frame6, "Label2", unnamed, twipsRect(720, 480, 870, 210), arialBold());
    label(Frame6, "Label5", adx, twipsRect(2400, 480, 330, 210), arialBold());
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

    connect(List1, &IdListView::Click, this, &frmMain::List1_Click);
    connect(List2, &ListBox::Click, this, &frmMain::List2_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMain::txtSearch_Change);
    for (std::size_t i = 0; i < txt.size(); ++i)
        connect(txt[i], &QLineEdit::textChanged, this, [this, i] { txt_Change(int(i)); });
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
    Retranslation::keep(this, [&controls] { controls.retranslate(); }, &controls);
    // The table window in front says it in its status line.
    connect(&controls, &CommentaryControls::problem, this, [this](const QString &message) {
        if (!m_tableWindow || !m_tableWindow->isActiveWindow())
            tell(message);
    });
}

void frmMain::buildCommands()
{
    m_journal = std::make_unique<EditJournal>(m_document);
    new CrashProtectionNotice(*m_journal, *this);
    m_editor = std::make_unique<RecordEditor>(m_document, RecordEditor::Controls{List1, List2, Combo1, txt, ID_txt, cmd_Add});
    connect(m_editor.get(), &RecordEditor::recordShown, this, [this](int row) {
        if (m_tableWindow)
            m_tableWindow->showRecord(row);
    });
    m_files = std::make_unique<FileCommands>(m_document, *this);
    m_files->setSaveRefusal([this] { return m_editor->saveRefusal(); });
    connect(m_files.get(), &FileCommands::opened, this, &frmMain::opened);
    m_csv = std::make_unique<CsvCommands>(m_document);
    m_actions = std::make_unique<EditorActions>(m_document, *m_csv);
    connect(m_actions.get(), &EditorActions::tableRequested, this, &frmMain::MnuTable_Click);
    connect(m_files.get(), &FileCommands::busyChanged, this, [this](bool busy) {
        m_actions->setBusy(busy);
        // No edit may reach the table while the tool works on its file.
        if (m_tableWindow)
            m_tableWindow->setEnabled(!busy);
    });
}

void frmMain::buildMenus()
{
    auto *menu = new MainMenu(this, *m_files, *m_actions, m_sounds->folderAction(),
                              ProgramLanguage::folderOf(AppDir));
    menuBar()->addMenu(menu);
    // Every text box: the window's undo and redo win over the box's own.
    const QList<QLineEdit *> boxes = findChildren<QLineEdit *>();
    new ShortcutsOverBoxes({menu->undoAction(), menu->redoAction()}, QList<QWidget *>(boxes.begin(), boxes.end()),
                           this);
    QAction *work = menuBar()->addAction(QString());
    Retranslation::text(work, MainTexts::WorkFileMenu);
    work->setObjectName(QStringLiteral("work"));
    connect(work, &QAction::triggered, this, &frmMain::work_Click);
    menuBar()->addMenu(new AboutMenu(this));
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
    Retranslation::keep(Combo1, [this] {
        Combo1->setItemText(0, toQString(MainTexts::Nationals));
        Combo1->setItemText(1, toQString(MainTexts::Club));
    });
    // Only now: adding the items is no change of status.
    connect(Combo1, &QComboBox::editTextChanged, this, &frmMain::Combo1_Change);
    connect(Combo1, &QComboBox::activated, this, &frmMain::Combo1_Change);
    Combo1->installEventFilter(this);
}

TeamLists &frmMain::teamLists()
{
    return m_editor->teamLists();
}

bool frmMain::isBusy() const
{
    return m_files->isBusy();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The guide keeps the window disabled; some desktops still offer its
    // close box. The guide has to be closed first.
    if ((m_guide && m_guide->isVisible() && !m_files->isQuitting()) || !m_files->mayClose()) {
        event->ignore();
        return;
    }
    if (m_tableWindow)
        m_tableWindow->close();
    event->accept();
}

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
    if (text.isEmpty())
        return;
    showMessage(this, Message{text, {}, MessageIcon::None});
}

void frmMain::MnuSaveFile_Click()
{
    m_files->save();
}

void frmMain::offerRestore()
{
    // A settings file too large to read is said once, at start.
    tell(settingsNotice());
    RestoreOffer(m_document, *m_files, *m_journal, *this).offer();
}

void frmMain::openFile(const QString &path)
{
    m_files->openFile(path);
}

void frmMain::opened(bool loaded)
{
    updateTitle();
    if (loaded)
        m_editor->readTeamList(this);
}

void frmMain::updateTitle()
{
    const bool open = m_document.fileState() == RelinkDocument::FileState::Loaded;
    const QString caption = toQString(MainTexts::WindowCaption);
    setWindowTitle(open ? m_document.fileName() + QStringLiteral("[*] - ") + caption : caption);
    setWindowModified(open && m_document.isModified());
}

void frmMain::MnuTable_Click()
{
    if (!m_tableWindow) {
        m_tableWindow = new TableWindow(*m_tableModel, this);
        m_actions->addTo(*m_tableWindow);
        m_tableWindow->setSounds(*m_sounds);
        m_tableWindow->setEnabled(!m_files->isBusy());
        connect(m_tableWindow, &TableWindow::recordActivated, this, &frmMain::showTableRecord);
    }
    m_tableWindow->show();
    m_tableWindow->raise();
    m_tableWindow->activateWindow();
    if (m_editor->isRecordShown())
        m_tableWindow->showRecord(m_editor->currentIndex());
}

void frmMain::showTableRecord(int row)
{
    List1->setListIndex(row);
    raise();
    activateWindow();
}

// The handlers of the form's controls; the record editor does their work.
void frmMain::List2_Click()
{
    m_editor->teamSelected();
}

void frmMain::List1_Click()
{
    m_editor->idSelected();
}

void frmMain::Combo1_Change()
{
    m_editor->statusChanged();
}

void frmMain::txt_Change(int Index)
{
    Q_UNUSED(Index);
    m_editor->valueChanged();
}

void frmMain::cmd_Add_Click()
{
    m_editor->addRecord(this);
}

void frmMain::ID_txt_Change()
{
    m_editor->newIdChanged();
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

} // namespace quillmoor
