<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quillmoor</name>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 has %2 records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 records shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the block is %1 columns wide, but only %2 columns are shown from the current one on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was pasted: the block is %1 rows high, but only %2 rows are shown from the current one on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changes %2 records and adds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status %1, first_sound %2, second_name_sound %3, other_sounds_id %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentary folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play First Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Second-Name Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the table as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the changes as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by the Quillmoor developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 was opened: a window holds one table, so the other %2 dropped files were not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to %1 (%2 changes, last at %3). Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to %1 (%2 changes, last at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to %1 (%2 changes, last at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of %1 changed and %2 added records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output device does not take %1 Hz, %2 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
