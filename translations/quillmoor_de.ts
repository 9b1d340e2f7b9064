<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>ID %1 hat bereits einen Datensatz. Einen weiteren hinzufügen?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Diese Datei liegt im Arbeitsordner des Programms, der nach jedem Speichern geleert wird. Kopieren Sie sie in einen anderen Ordner und öffnen Sie sie von dort.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Der Arbeitsordner fehlt, daher kann nichts geöffnet oder gespeichert werden:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Die Datei konnte nicht in den Arbeitsordner kopiert werden:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Eine alte Datei im Arbeitsordner konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>Das Kompressionswerkzeug wurde nicht gefunden:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>Das Kompressionswerkzeug kann nicht ausgeführt werden:</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>Das Kompressionswerkzeug konnte die Datei nicht entpacken.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>Das Kompressionswerkzeug konnte die Tabelle nicht komprimieren.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>Es lief zu lange und wurde angehalten.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Es wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>Das Kompressionswerkzeug hat keine Datei geschrieben:</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>Die Datei konnte nicht als Relink-Tabelle geöffnet werden.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Die Datei enthält keine Datensätze.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>Die Ausgabe des Kompressionswerkzeugs ergibt entpackt nicht wieder dieselbe Tabelle:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Die Datei konnte nicht ersetzt werden; sie ist unverändert wie vor diesem Speichern:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 hat %n weiteren Namen (harter Link) auf diesem Datenträger. Beim Speichern erhält dieser Name die neue Tabelle; der andere Name behält den alten Inhalt. Trotzdem speichern?</numerusform>
            <numerusform>%1 hat %n weitere Namen (harte Links) auf diesem Datenträger. Beim Speichern erhält dieser Name die neue Tabelle; die anderen Namen behalten den alten Inhalt. Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Dies ist keine gewöhnliche Datei mehr (sondern jetzt ein Ordner, ein Gerät oder eine Pipe), daher wurde sie nicht überschrieben:</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Nationalteam</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Erster Sound</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Sound des Zweitnamens</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID der weiteren Sounds</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Feld 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Feld 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Feld 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Feld 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Feld 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Feld 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Feld 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Feld 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Feld 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Feld 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Feld 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>ID %1 hat %n Datensatz.</numerusform>
            <numerusform>ID %1 hat %n Datensätze.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Kein Teamname ergibt die ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>Sound %1 wird auch vom Datensatz der ID %2 verwendet.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Tabelle - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Nach Teamname oder Zahl filtern</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>%1 von %Ln Datensatz angezeigt</numerusform>
            <numerusform>%1 von %Ln Datensätzen angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Ä&amp;nderungen exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>S&amp;palten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtern</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>Nichts wurde eingefügt: „%1“ ist keine ganze Zahl von -32768 bis 32767 (%2 des Datensatzes der ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Nichts wurde eingefügt: Der Block reicht in die Spalte „%1“, die hier nicht geändert werden kann.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Nichts wurde eingefügt: Der Block ist %1 breit, ab der aktuellen wird aber nur %n Spalte angezeigt.</numerusform>
            <numerusform>Nichts wurde eingefügt: Der Block ist %1 breit, ab der aktuellen werden aber nur %n Spalten angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Nichts wurde eingefügt: Der Block ist %1 hoch, ab der aktuellen wird aber nur %n Zeile angezeigt.</numerusform>
            <numerusform>Nichts wurde eingefügt: Der Block ist %1 hoch, ab der aktuellen werden aber nur %n Zeilen angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Änderungen seit dem Öffnen der Datei als CSV exportieren</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>CSV-Datei importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Kein Datensatz weicht von der Datei beim Öffnen ab, daher wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Die CSV-Datei konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Die Datei ist größer als 64 MiB.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>Die CSV-Datei ändert nichts an der Tabelle:</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>Die Tabelle hat sich geändert, während die Vorschau offen war, daher wurde nichts importiert. Importieren Sie die Datei erneut, um zu sehen, was sie jetzt ändern würde.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Importvorschau</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 ändert %Ln Datensatz und fügt %2 hinzu.</numerusform>
            <numerusform>%1 ändert %Ln Datensätze und fügt %2 hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>&amp;Kommentarordner…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Kommentarordner</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Kommentarordner: %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Kein Kommentarordner</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Soundnummern</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>&amp;Ersten Sound abspielen</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Sound des &amp;Zweitnamens abspielen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Abspielen (keine Soundnummer)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Nächste freie Nummer verwenden (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>Es gibt keine Soundnummer zum Abspielen.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>Der Wert %1 benennt keine Sounddatei.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Übersicht:</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>Arbeitsdateien </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>Dateien des Kommentars </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Suchen..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>Die Teamliste fehlt oder ist leer, daher können Teams nicht nach Namen gewählt werden. Wählen Sie Datensätze stattdessen in der ID-Liste:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>Die Teamliste ist größer als 1 MiB und wurde nicht gelesen:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>Die Teamliste hat eine Zeile mit mehr als 1.024 Zeichen und wurde nicht gelesen:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>Das Wertfeld „%1“ enthält keine ganze Zahl. Geben Sie eine Zahl von -32768 bis 32767 ein und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>Tabelle als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Ä&amp;nderungen als CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Fehler beim Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Relink-Wert</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Relink-Wert für den ersten Sound des Teams:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Relink-Wert für den Zweitnamen des Teams:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Relink-Wert für die ID der weiteren Sounds:</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Neue ID hinzufügen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>NEUE ID ANLEGEN</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;Arbeitsdatei</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Besuchen</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>&amp;Copyright</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>&amp;Community-Seite</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>&amp;Liga-Seite</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>&amp;Entwickelt von den Quillmoor-Entwicklern</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 die Quillmoor-Entwickler.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor Relink-Tabellen-Editor</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Dank an alle, die die Tabellen kartiert haben,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>an alle, die frühe Versionen getestet haben,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>und an alle, die die Teamnamen gesammelt haben.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Relink-Datei öffnen</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>Datei (*.bin)|*.bin| Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>Es wurde keine Datei gewählt!</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Nur %1 wurde geöffnet: Ein Fenster enthält eine Tabelle, daher wurde die andere abgelegte Datei nicht geöffnet.</numerusform>
            <numerusform>Nur %1 wurde geöffnet: Ein Fenster enthält eine Tabelle, daher wurden die anderen %n abgelegten Dateien nicht geöffnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung, am %2 um %3). Wiederherstellen?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen, die letzte am %2 um %3). Wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung, am %2 um %3). Die Datei wurde seitdem auf dem Datenträger geändert. Die Änderung auf die Datei in ihrem jetzigen Zustand anwenden?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen, die letzte am %2 um %3). Die Datei wurde seitdem auf dem Datenträger geändert. Die Änderungen auf die Datei in ihrem jetzigen Zustand anwenden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung, am %2 um %3), und die Datei ist nicht mehr vorhanden. In einer neuen Datei wiederherstellen?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen, die letzte am %2 um %3), und die Datei ist nicht mehr vorhanden. In einer neuen Datei wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 ist nicht die Tabelle, an der diese Änderungen vorgenommen wurden: Die Tabelle wurde seitdem geändert. Die Änderungen auf die Tabelle in ihrem jetzigen Zustand anwenden?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>Datei (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Änderungen in einer neuen Datei wiederherstellen</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>Die neue Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Die Änderungen an %1 wurden nicht wiederhergestellt; sie bleiben erhalten und werden beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Diese Aufzeichnungen ungespeicherter Änderungen konnten nicht gelesen werden und wurden beiseitegelegt:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>&amp;Sprache des Systems</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>Die Übersetzung in %1 fehlt, daher wird Quillmoor auf Englisch angezeigt.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Exitcode %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Die entpackte Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Die entpackte Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Dies ist keine Relink-Tabelle: Die erste Signatur ist nicht 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Dies ist keine Relink-Tabelle: Die zweite Signatur ist nicht 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Dies ist keine Relink-Tabelle: Der Datenoffset ist nicht 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Dies ist keine Relink-Tabelle: Die dritte Signatur ist nicht -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Dies ist keine Relink-Tabelle: Ein reserviertes Kopffeld ist nicht 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Dies ist keine Relink-Tabelle: Die Datensatzanzahl ist nicht positiv.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Dies ist keine Relink-Tabelle: Die Datengröße ist nicht positiv.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>Die Relink-Tabelle enthält keine Datensätze.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>Die Relink-Tabelle ist unvollständig: Die Datei endet vor ihrem letzten Datensatz.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Die Relink-Tabelle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Hinzufügen der ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Bearbeitung von Datensatz %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Import von %1 geänderten und %n hinzugefügten Datensatz</numerusform>
            <numerusform>Import von %1 geänderten und %n hinzugefügten Datensätzen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>%1 kann nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Neue ID</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Wiederhergestellter Schritt</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>Die Tabelle konnte nicht komprimiert werden.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>Sounds können nicht abgespielt werden: Die Soundunterstützung fehlt (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 ist nicht das Sound-Plugin dieses Programms</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>Der Kommentarordner ist nicht mehr vorhanden: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Der Kommentarordner kann nicht gelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>Im Kommentarordner gibt es keine Sounddatei %1.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Die Sounddatei kann nicht gelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>Die Sounddatei ist leer: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>Die Sounddatei ist zu groß für einen Kommentar-Sound: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>Die Sounddatei ist kein ADX-Sound: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>Die Sounddatei ist beschädigt und kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>Die Sounddatei ist abgeschnitten und kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>Die Sounddatei ist zu lang für einen Kommentar-Sound: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>Die Sounddatei enthält keinen Ton: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Die Sounddatei konnte nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Es wurde kein Audioausgabegerät gefunden, daher kann %1 nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>Die Audioausgabe konnte %1 nicht abspielen (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>kein Ausgabegerät</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>das Ausgabegerät nimmt keine %1 Hz mit %n Kanal an</numerusform>
            <numerusform>das Ausgabegerät nimmt keine %1 Hz mit %n Kanälen an</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>das Ausgabegerät hat den Sound abgelehnt</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB und wurde nicht gelesen: Quillmoor startet mit den Voreinstellungen und behält keine Einstellungen dieses Laufs.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Englisch</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Englisch</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Französisch</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Französisch</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Deutsch</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Deutsch</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Griechisch</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Griechisch</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Italienisch</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Italienisch</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Japanisch</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Japanisch</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Spanisch (Lateinamerika)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Spanisch (Lateinamerika)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Portugiesisch</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Portugiesisch</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Spanisch </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Spanisch</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>Dateien, die kein Datensatz verwendet</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Nummern ohne Datei</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Nummern, die sich zwei oder mehr Teams teilen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Sounddatei</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>Team-IDs</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>Für diese Datei ist kein Kommentarordner gewählt.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>%1 wird aufgelistet…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n Sounddatei</numerusform>
            <numerusform>%1: %n Sounddateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Nächste freie Nummer: %1 (%2 liegt im Ordner, kein Datensatz verwendet sie)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Nächste freie Nummer: %1 (kein Datensatz verwendet sie; der Ordner hat kein %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Ein anderes Programm hat die Datei geöffnet.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>ein Anführungszeichen in einer Zelle, die nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>Text nach dem schließenden Anführungszeichen einer Zelle</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>die Kopfzeile nennt keine Spalte id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>die Zeile hat keine id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>die Datei ist UTF-16-Text, der abgeschnitten oder beschädigt ist; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>es gibt keine Kopfzeile</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen: %2 Quillmoor startet mit den Voreinstellungen und behält keine Einstellungen dieses Laufs.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>Die Übersetzung in %1 ist beschädigt, daher wird Quillmoor auf Englisch angezeigt.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Nichts wurde eingefügt: Die Zelle, die mit „%1…“ beginnt, ist zu lang für einen Wert (%2 des Datensatzes der ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor wurde geschlossen, ohne die Änderungen an mehreren Tabellen zu speichern:
%1
Die Änderungen an %2 in diesem Fenster wiederherstellen? Die übrigen werden aufbewahrt und beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (letzte Änderung am %2 um %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(%n weitere)</numerusform>
            <numerusform>(%n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>Die ungespeicherten Änderungen an diesen Dateien werden in einem anderen Fenster wiederhergestellt:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Ungespeicherte Änderungen sind nicht gegen einen Absturz geschützt: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1: Datensatz nicht in der Tabelle</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>ID %1 hinzufügen: Die Tabelle hat schon einen Datensatz dieser ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>ID %1 entfernen: Der Datensatz ist nicht der letzte der Tabelle</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Hier nicht aufgeführt: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Diese Änderungen an %1 passen nicht zur Tabelle in ihrem jetzigen Zustand:

%2

Die übrigen Änderungen ohne sie wiederherstellen?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Keine der Änderungen an %1 passt zur Tabelle in ihrem jetzigen Zustand:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung). Wiederherstellen?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen). Wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung). Die Datei wurde seitdem auf dem Datenträger geändert. Die Änderung auf die Datei in ihrem jetzigen Zustand anwenden?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen). Die Datei wurde seitdem auf dem Datenträger geändert. Die Änderungen auf die Datei in ihrem jetzigen Zustand anwenden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderung an %1 zu speichern (%n Änderung), und die Datei ist nicht mehr vorhanden. In einer neuen Datei wiederherstellen?</numerusform>
            <numerusform>Quillmoor wurde geschlossen, ohne die Änderungen an %1 zu speichern (%n Änderungen), und die Datei ist nicht mehr vorhanden. In einer neuen Datei wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Teams suchen</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Dekoratives Bild</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Zu importierende Änderungen</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Hier passt nur eine ganze Zahl von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Diese Datei wurde nicht in die Zusammenführung aufgenommen:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Sie konnte nicht als Relink-Tabelle gelesen werden:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Sie ist weder eine Relink-Tabelle noch ein CSV-Patch (als Patch, Zeile %1: %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>Ihre Datensätze sind %1 Byte lang, nicht 48 Byte wie die einer Relink-Tabelle.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>Ihr Kopf ergibt keine Datensätze von 48 Byte (Datengröße %1, Anzahl der Datensätze %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>Der Patch nennt Spalten, die zu keinem Feld einer Zusammenführung gehören: %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>Sie ist die Datei der geöffneten Tabelle selbst.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>Sie ist bereits in der Zusammenführung, als %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>Die Zusammenführung enthält bereits so viele Mods, wie sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Aus einem Mod übernommen</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Übereinstimmend</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Konflikt, noch nicht gelöst</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Konflikt, durch Ihre Wahl gelöst</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Mods zusammenführen...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Mods zusammenführen - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Mod zum Zusammenführen mit der Tabelle wählen</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Relink-Tabellen und CSV-Patches (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>Es wurde kein Mod gewählt, daher wurde nichts zusammengeführt.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Nur Konflikte</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Eingabe übernimmt den Wert der Zelle. Strg+1 bis Strg+9 übernehmen für die gewählten Zeilen die Datensätze dieses Mods, Strg+0 die der Basis; Strg+Umschalt+1 bis Strg+Umschalt+9 lassen diesen Mod überall gewinnen. Strg+Z nimmt eine Wahl zurück.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 enthält die Datensätze der Tabelle und ändert daher nichts.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Mod hinzufügen...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Letzte Wahl zurücknehmen</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>Die zusammengeführte Tabelle ist die Tabelle, wie sie ist; daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>Die Tabelle wurde geändert, während das Fenster der Zusammenführung offen war, daher wurde nichts übernommen. Führen Sie die Mods erneut zusammen, um sie über der Tabelle in ihrem jetzigen Zustand zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Zusammenführung von %n Mod</numerusform>
            <numerusform>Zusammenführung von %n Mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>%n Konflikt übrig</numerusform>
            <numerusform>%n Konflikte übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>%1 kann nicht hinzugefügt werden: Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>%1 kann nicht hinzugefügt werden: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>%1 kann nicht hinzugefügt werden: Die Datei ist zu groß für einen Kommentarsound.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>%1 kann nicht hinzugefügt werden: Es ist kein WAV-, FLAC-, Ogg-Vorbis- oder Opus- oder MP3-Sound.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Sound darin ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>%1 kann nicht hinzugefügt werden: Er dauert länger als eine Minute.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>%1 kann nicht hinzugefügt werden: Er enthält keinen Ton oder nur Stille.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Kommentarordner ist nicht mehr vorhanden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Kommentarordner kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>%1 kann nicht hinzugefügt werden: Für den Ordner wurde keine Abtastrate gewählt.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>%1 kann nicht hinzugefügt werden: Kommentarsounds nehmen keine solche Abtastrate oder Kanalzahl an.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>%1 kann nicht hinzugefügt werden: Die Nummer ist keine Soundnummer.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Ordner enthält bereits %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>%1 kann nicht hinzugefügt werden: Ein Datensatz nennt diese Nummer bereits.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>%1 kann nicht hinzugefügt werden: Jede Soundnummer ist vergeben.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>%1 kann nicht hinzugefügt werden: Er ließ sich nicht als Kommentarsound kodieren.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Kommentarordner ist schreibgeschützt: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>%1 kann nicht hinzugefügt werden: Der Datenträger des Kommentarordners ist voll: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>%1 kann nicht hinzugefügt werden: Die neue Sounddatei konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>%1 kann nicht hinzugefügt werden: Die Soundunterstützung hat ihn abgelehnt.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Sound hinzufügen…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Sound hinzufügen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>Sounddateien (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>Sounds können nicht hinzugefügt werden: Die Soundunterstützung fehlt (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 ist jetzt im Kommentarordner.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Geschrieben als:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1, %2, as the folder&apos;s sounds</source>
        <translation>%1, %2, wie die Sounds des Ordners</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>Der Ordner hat keinen Sound, dem das Format entnommen werden kann: Bitte eines wählen.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Stille am Anfang und am Ende entfernen</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Lautheit an die Sounds des Ordners angleichen</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Ein- und ausblenden</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>Der Ordner enthält bereits %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Ein Datensatz nennt bereits %1, aber der Ordner hat kein %2. Diesem Sound die Nummer geben?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Wellenform des Sounds</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Soundnummer</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>Die Eingabedatei ist leer.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>Die Eingabe ist weder eine komprimierte Relink-Tabelle noch ein zlib-Datenstrom.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>Die Eingabe endet innerhalb ihres 16 Byte langen Container-Headers.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>Der Header gibt eine entpackte Größe über der Grenze von 64 MiB an.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>Der zlib-Datenstrom ist beschädigt.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>Der zlib-Datenstrom endet zu früh.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>Der zlib-Datenstrom ist länger, als der Header angibt.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>Die entpackte Länge weicht vom Header ab.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>Die entpackten Daten überschreiten die Grenze von 64 MiB.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>Die Eingabedatei ist zu groß.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>Die Eingabedatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>Die alte Ausgabedatei kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>Die Ausgabedatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>Die Komprimierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>Der zlib-Entpacker ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>Der Arbeitsspeicher reichte nicht aus.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>Das Werkzeug ist unerwartet fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Bearbeitet die Kommentar-Relink-Tabelle einer komprimierten Relink-Datei.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Zeigt die Version des Programms an.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>Die Relink-Datei, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>die Spalte %1 steht zweimal</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 ist weder eine 16-Bit-Ganzzahl noch national, nationals oder club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 ist keine 16-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 liegt außerhalb von 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>die Zeile hat %n Zelle, die Kopfzeile %1</numerusform>
            <numerusform>die Zeile hat %n Zellen, die Kopfzeile %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 ist keine 16-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (siehe quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 kann nicht zusammen mit %2 angegeben werden</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 kann den Wert %2 nicht annehmen</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 braucht auch %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 wurde mit der falschen Anzahl von Werten angegeben</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 kann den Wert %1 nicht annehmen</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 nennt keinen der Mods</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Einen CSV-Patch auf jede FILE anwenden: Jede Datei wird gelesen und jede Zeile geprüft, bevor eine Datei ersetzt wird.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Versionsinformationen ausgeben und beenden</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Schließt aus</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Die Sound-Dateien in FOLDER auflisten, die sich nicht dekodieren lassen, mit dem Grund; Exit-Code 0, wenn sich alle dekodieren lassen, 1, wenn nicht.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Eine Audiodatei (WAV, FLAC, Ogg Vorbis oder Opus, MP3) zu einem Kommentar-Sound in FOLDER machen, mit der Abtastrate und den Kanälen seiner Sounds, und die Nummer ausgeben, die er erhält.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Kommentar-Sounds erstellen und einen Kommentarordner prüfen.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>MODs (Relink-Tabellen oder CSV-Patches) über die Tabelle BASE zusammenführen, dreifach und Feld für Feld; Exit-Code 3, ohne etwas zu schreiben, wenn Konflikte ungelöst bleiben.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Benötigt</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Die Datensätze als ausgerichtete Tabelle ausgeben.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Die abweichenden Datensätze Feld für Feld ausgeben; Exitcode 0, wenn die Tabellen gleich sind, 1, wenn sie abweichen.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>UNTERBEFEHL</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>UNTERBEFEHLE</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Die Werte einer ID in jeder FILE setzen, wie es ein einzeiliger Patch täte.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Zeigt, exportiert, patcht und vergleicht Relink-Tabellen: den komprimierten Container des Spiels, einen bloßen zlib-Datenstrom oder eine entpackte Tabelle, jede in der Form zurückgeschrieben, in der sie gelesen wurde.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Unterbefehle</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Die entpackte Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Die entpackte Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Die Relink-Tabelle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>Die Relink-Tabelle enthält keine Datensätze.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>Die Relink-Tabelle ist unvollständig: Die Datei endet vor ihrem letzten Datensatz.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Dies ist keine Relink-Tabelle: Ein reserviertes Kopffeld ist nicht 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Dies ist keine Relink-Tabelle: Der Datenoffset ist nicht 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Dies ist keine Relink-Tabelle: Die Datengröße ist nicht positiv.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Dies ist keine Relink-Tabelle: Die erste Signatur ist nicht 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Dies ist keine Relink-Tabelle: Die Datensatzanzahl ist nicht positiv.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Dies ist keine Relink-Tabelle: Die zweite Signatur ist nicht 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Dies ist keine Relink-Tabelle: Die dritte Signatur ist nicht -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Die Tabelle als CSV schreiben, standardmäßig auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>ein Befehl ist erforderlich</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>eine Zahl oder national, nationals bzw. club</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>ein Anführungszeichen in einer Zelle, die nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>an argument was not expected: %1</source>
        <translation>ein Argument wurde nicht erwartet: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>ein anderes Programm hat die Datei geöffnet</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>Argumente wurden nicht erwartet: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>jede Nummer von 0 bis 32767 ist vergeben</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 liegt außerhalb von 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>sie enthält die Datensätze der Basis und ändert daher nichts</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>sie ist eine Datei, die diese Zusammenführung liest</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>es ist eine Tabelle, die dieser Export liest</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>sie ist weder eine Relink-Tabelle noch ein CSV-Patch (als Patch, Zeile %1: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>es ist kein lesbarer Sound (WAV, FLAC, Ogg Vorbis oder Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>sie ist die Basis, die diese Zusammenführung liest; --in-place schreibt über sie</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>sie ist die Datei der zusammengeführten Tabelle</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>sie ist dieselbe Datei wie %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>ihr Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>in ihren Ordner kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>ihr Kopf ergibt keine Datensätze zu 48 Byte (Datengröße %1, Anzahl der Datensätze %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>die Stille vor und nach dem Sound behalten</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>die eigene Lautheit des Sounds behalten, statt sie an die des Ordners anzugleichen</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge braucht -o FILE, --in-place oder --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge braucht mindestens einen Mod</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>keine Datei wurde geändert</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>Nummer %1 ist von einem Datensatz vergeben</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>Nummer %1 ist vergeben: der Ordner hat %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>nur die Datensätze, die an derselben Position von ORIGINAL abweichen, und die jenseits seiner Anzahl</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>die Änderungen ausgeben und nichts schreiben</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>die Konflikte ausgeben und nichts schreiben</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>auch eine Datei mit weiteren Namen (harten Links) ersetzen; die anderen Namen behalten die alte Tabelle</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>ersetzt: %1; nicht ersetzt: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>jeden Konflikt, an dem MOD beteiligt ist, mit dessen Wert lösen; kann für die nächste Vorliebe erneut angegeben werden</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>die übrigen Konflikte mit dem letzten daran beteiligten Mod lösen</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 ist weder eine 16-Bit-Ganzzahl noch national, nationals oder club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>Text nach dem schließenden Anführungszeichen einer Zelle</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>der CSV-Patch</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>die Audiodatei</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>die Spalte %1 steht zweimal</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>der Kommentarordner</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>die Dekodierbibliothek ist an dem Sound gescheitert</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>die Datei ist UTF-16-Text, der abgeschnitten oder beschädigt ist; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>die Datei ist über den Datenträger ihres Ordners eingehängt, daher kann keine neue Datei über sie umbenannt werden</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>die Datei ist zu groß für einen Sound (mehr als 48 MiB)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>die erste Relink-Tabellendatei</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>die Nummer des ersten Sounds</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>der Ordner hat keinen ADX-Sound, von dem Abtastrate und Kanäle übernommen werden können</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>die Sounds des Ordners haben eine Abtastrate oder Kanalzahl, die ADX nicht unterstützt</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>die Kopfzeile nennt keine Spalte id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>der Link führt zu keiner Datei: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>die Mods: Relink-Tabellen oder CSV-Patches, der Reihe nach</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>die Nummer muss zwischen 0 und 32767 liegen</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>die zu vergebende Nummer, 0 bis 32767; standardmäßig die kleinste, die kein Sound des Ordners hat</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>der Patch nennt Spalten, die kein Feld einer Zusammenführung sind: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>die Relink-Tabellendatei</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>die Relink-Tabellendateien</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>die Zeile hat keine id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>die zweite Relink-Tabellendatei</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>die Nummer des Sounds des Zweitnamens</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>der Sound konnte nicht als ADX kodiert werden</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>der Sound konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>der Sound hat keine Samples oder ist durchgehend still</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>der Sound ist beschädigt: er lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>der Sound ist länger als 60 Sekunden</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>die Tabelle, aus der die Mods entstanden sind</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>die Team-ID, 1 bis 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>es gibt keine Kopfzeile</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>auf ihrem Datenträger ist nicht genug Speicherplatz frei</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>unbekannter Befehl „%1“; meinten Sie „%2“?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>unbekannter Befehl „%1“; die Befehle sind %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>jeden berührten Datensatz und jedes berührte Feld als CSV in diese Datei schreiben; - ist die Standardausgabe</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>die CSV stattdessen in diese Datei schreiben; - ist die Standardausgabe</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>die zusammengeführte Tabelle in diese Datei schreiben</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>die zusammengeführte Tabelle über BASE schreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>%n Konflikt bleibt ungelöst; lösen Sie ihn mit --prefer MOD oder --order</numerusform>
            <numerusform>%n Konflikte bleiben ungelöst; lösen Sie sie mit --prefer MOD oder --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>ihre Datensätze sind %n Byte lang, nicht 48 wie in einer Relink-Tabelle</numerusform>
            <numerusform>ihre Datensätze sind %n Byte lang, nicht 48 wie in einer Relink-Tabelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge nimmt höchstens %n Mod</numerusform>
            <numerusform>merge nimmt höchstens %n Mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>die Datei hat %n weiteren Namen (harten Link), der die alte Tabelle behielte; --break-hard-links ersetzt nur diesen Namen</numerusform>
            <numerusform>die Datei hat %n weitere Namen (harte Links), die die alte Tabelle behielten; --break-hard-links ersetzt nur diesen Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>die Zeile hat %n Zelle, die Kopfzeile %1</numerusform>
            <numerusform>die Zeile hat %n Zellen, die Kopfzeile %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>die Eingabedatei ist leer</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>die Eingabe ist weder ein komprimierter Container noch ein zlib-Datenstrom</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>die Eingabe endet innerhalb ihres 16-Byte-Container-Headers</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>der Header nennt eine entpackte Größe über der Grenze von 64 MiB</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>der zlib-Datenstrom ist beschädigt</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>der zlib-Datenstrom endet zu früh</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>der zlib-Datenstrom ist länger, als der Header angibt</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>die entpackte Länge weicht vom Header ab</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>die entpackten Daten überschreiten die Grenze von 64 MiB</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>die Eingabedatei ist zu groß</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>die Eingabedatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>die alte Ausgabedatei kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>die Ausgabedatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>das Komprimieren ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>der zlib-Entpacker ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>die Sound-Befehle können nicht geladen werden: %1</translation>
    </message>
</context>
</TS>
