#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <string_view>

namespace quillmoor {

// The "Work File" guide: for each commentary language, which file of the
// game's archive holds the relink table to open, and which commentary files
// belong to it. Not a child of the main window: the main window is disabled
// while the guide is shown and enabled again when it closes.
class frmMainWork : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        std::string_view workingFile;
        std::string_view commentaryFiles;
    };

    // One row per language: Label1's entry and Label2's entry. The trailing
    // space of the last working file is part of the text. A translation
    // keeps the file names and translates the language's description.
    static constexpr std::array<Entry, 10> Entries = {{
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1855 dt0f.img Portugal Brazilian Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_b Portugal Brazilian Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1856 dt0f.img English Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_e English Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1857 dt0f.img French Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_f French Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1858 dt0f.img Germany Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_g Germany Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1859 dt0f.img Greec Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_h Greec Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1860 dt0f.img Italian Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_i Italian Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1861 dt0f.img Japanese Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_j Japanese Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1862 dt0f.img Spainsh Latin Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_m Spainsh Latin Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1863 dt0f.img Portugal Virson"),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_q Portugal Virson")},
        {QT_TRANSLATE_NOOP("Quillmoor", "Unnamed_1864 dt0f.img Spainsh Virson "),
         QT_TRANSLATE_NOOP("Quillmoor", "dt00_s Spainsh Virson")},
    }};

    // Between two entries of a label.
    static constexpr std::string_view EntrySeparator = "\r\n\r\n";

    static constexpr std::string_view Caption = QT_TRANSLATE_NOOP("Quillmoor", "Map:");
    static constexpr std::string_view WorkingFilesCaption = QT_TRANSLATE_NOOP("Quillmoor", "Working Files ");
    static constexpr std::string_view CommentaryFilesCaption = QT_TRANSLATE_NOOP("Quillmoor", "Files of the Commentary ");

    // `mainWindow` is enabled again when the guide closes; it may be gone
    // by then.
    explicit frmMainWork(QWidget *mainWindow);

    // A label's text: the entries of one column joined by EntrySeparator.
    static QString labelText(std::string_view Entry::*column);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the guide, as it closes a dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_mainWindow;
};

} // namespace quillmoor
