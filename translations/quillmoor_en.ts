<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quillmoor</name>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 has %n other name (a hard link) on this disk. Saving gives this name the new table; the other name keeps the old contents. Save anyway?</numerusform>
            <numerusform>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>ID %1 has %n record.</numerusform>
            <numerusform>ID %1 has %n records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>%1 of %Ln record shown</numerusform>
            <numerusform>%1 of %Ln records shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Nothing was pasted: the block is %1 wide, but only %n column is shown from the current one on.</numerusform>
            <numerusform>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Nothing was pasted: the block is %1 high, but only %n row is shown from the current one on.</numerusform>
            <numerusform>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 changes %Ln record and adds %2.</numerusform>
            <numerusform>%1 changes %Ln records and adds %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Only %1 was opened: a window holds one table, so the other dropped file was not.</numerusform>
            <numerusform>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change, made on %2 at %3). Restore it?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change, made on %2 at %3). The file has changed on disk since. Restore the change onto the file as it is now?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change, made on %2 at %3), and the file is no longer there. Restore it into a new file?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Import of %1 changed and %n added record</numerusform>
            <numerusform>Import of %1 changed and %n added records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>the output device does not take %1 Hz, %n channel</numerusform>
            <numerusform>the output device does not take %1 Hz, %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n sound file</numerusform>
            <numerusform>%1: %n sound files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(%n more)</numerusform>
            <numerusform>(%n more)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change). Restore it?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change). The file has changed on disk since. Restore the change onto the file as it is now?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor closed without saving changes to %1 (%n change), and the file is no longer there. Restore it into a new file?</numerusform>
            <numerusform>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>%n conflict left</numerusform>
            <numerusform>%n conflicts left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Merge of %n mod</numerusform>
            <numerusform>Merge of %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>the row has %n cell, the header %1</numerusform>
            <numerusform>the row has %n cells, the header %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>%n conflict is left unsettled; settle it with --prefer MOD or --order</numerusform>
            <numerusform>%n conflicts are left unsettled; settle them with --prefer MOD or --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>its records are %n byte long, not the 48 of a relink table</numerusform>
            <numerusform>its records are %n bytes long, not the 48 of a relink table</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge takes at most %n mod</numerusform>
            <numerusform>merge takes at most %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>the file has %n other name (hard links), which would keep the old table; --break-hard-links replaces this name only</numerusform>
            <numerusform>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>the row has %n cell, the header %1</numerusform>
            <numerusform>the row has %n cells, the header %1</numerusform>
        </translation>
    </message>
</context>
</TS>
