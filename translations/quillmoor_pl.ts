<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>ID %1 ma już rekord. Dodać kolejny?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Ten plik znajduje się w folderze roboczym programu, który jest opróżniany po każdym zapisie. Skopiuj go do innego folderu i otwórz go stamtąd.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Brak folderu roboczego, więc nie można nic otworzyć ani zapisać:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Nie udało się skopiować pliku do folderu roboczego:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Nie udało się usunąć starego pliku w folderze roboczym:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>Nie znaleziono narzędzia kompresji:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>Nie można uruchomić narzędzia kompresji:</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>Narzędzie kompresji nie mogło rozpakować pliku.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>Narzędzie kompresji nie mogło skompresować tabeli.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>Działało zbyt długo i zostało zatrzymane.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Zakończyło się nieprawidłowo.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>Narzędzie kompresji nie zapisało żadnego pliku:</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>Nie udało się otworzyć pliku jako tabeli relink.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Plik nie zawiera żadnych rekordów.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>Wynik narzędzia kompresji nie rozpakowuje się z powrotem do tej samej tabeli:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Nie udało się zastąpić pliku; jest taki sam jak przed tym zapisem:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 ma na tym dysku %n inną nazwę (twarde dowiązanie). Zapis nada tej nazwie nową tabelę; tamta nazwa zachowa starą zawartość. Zapisać mimo to?</numerusform>
            <numerusform>%1 ma na tym dysku %n inne nazwy (twarde dowiązania). Zapis nada tej nazwie nową tabelę; pozostałe nazwy zachowają starą zawartość. Zapisać mimo to?</numerusform>
            <numerusform>%1 ma na tym dysku %n innych nazw (twardych dowiązań). Zapis nada tej nazwie nową tabelę; pozostałe nazwy zachowają starą zawartość. Zapisać mimo to?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 zmienił się na dysku od czasu otwarcia. Nadpisać go?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>To nie jest już zwykły plik (jest teraz folderem, urządzeniem lub potokiem), więc nie został nadpisany:</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>Plik nie został zapisany.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 nie został zapisany.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Reprezentacja</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Klub</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Drużyna</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Pierwszy dźwięk</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Dźwięk drugiej nazwy</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID pozostałych dźwięków</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Pole 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Pole 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Pole 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Pole 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Pole 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Pole 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Pole 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Pole 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Pole 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Pole 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Pole 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>ID %1 ma %n rekord.</numerusform>
            <numerusform>ID %1 ma %n rekordy.</numerusform>
            <numerusform>ID %1 ma %n rekordów.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Żadna nazwa drużyny nie daje ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>Dźwięku %1 używa też rekord ID %2.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Tabela - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Filtruj według nazwy drużyny lub liczby</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>Pokazano %1 z %Ln rekordu</numerusform>
            <numerusform>Pokazano %1 z %Ln rekordów</numerusform>
            <numerusform>Pokazano %1 z %Ln rekordów</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>&amp;Eksportuj tabelę...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Eksportuj z&amp;miany...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>&amp;Kolumny</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtruj</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>Nic nie wklejono: „%1” nie jest liczbą całkowitą od -32768 do 32767 (%2 rekordu ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Nic nie wklejono: blok sięga kolumny „%1”, której nie można tu zmienić.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Nic nie wklejono: blok ma %1 szerokości, a od bieżącej pokazano tylko %n kolumnę.</numerusform>
            <numerusform>Nic nie wklejono: blok ma %1 szerokości, a od bieżącej pokazano tylko %n kolumny.</numerusform>
            <numerusform>Nic nie wklejono: blok ma %1 szerokości, a od bieżącej pokazano tylko %n kolumn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Nic nie wklejono: blok ma %1 wysokości, a od bieżącego pokazano tylko %n wiersz.</numerusform>
            <numerusform>Nic nie wklejono: blok ma %1 wysokości, a od bieżącego pokazano tylko %n wiersze.</numerusform>
            <numerusform>Nic nie wklejono: blok ma %1 wysokości, a od bieżącego pokazano tylko %n wierszy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n kolumnę</numerusform>
            <numerusform>%n kolumny</numerusform>
            <numerusform>%n kolumn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Eksportuj tabelę jako CSV</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Eksportuj jako CSV zmiany od otwarcia pliku</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>Importuj plik CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Żaden rekord nie różni się od pliku w chwili otwarcia, więc nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>Nie udało się zapisać pliku CSV:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Nie udało się odczytać pliku CSV:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Plik jest większy niż 64 MiB.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>Plik CSV niczego nie zmienia w tabeli:</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>Tabela zmieniła się, gdy podgląd był otwarty, więc nic nie zaimportowano. Zaimportuj plik ponownie, aby zobaczyć, co zmieniłby teraz.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Podgląd importu</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 zmienia %Ln rekord i dodaje %2.</numerusform>
            <numerusform>%1 zmienia %Ln rekordy i dodaje %2.</numerusform>
            <numerusform>%1 zmienia %Ln rekordów i dodaje %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Stara</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>added</source>
        <translation>dodany</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Przywróć zmiany</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>&amp;Folder komentarza…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Folder komentarza</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Folder komentarza: %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Brak folderu komentarza</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Numery dźwięków</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>Odtwórz &amp;pierwszy dźwięk</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Odtwórz dźwięk &amp;drugiej nazwy</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Odtwórz %1</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Odtwórz (brak numeru dźwięku)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Użyj następnego wolnego numeru (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>Brak numeru dźwięku do odtworzenia.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>Wartość %1 nie wskazuje żadnego pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Mapa:</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>Pliki robocze </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>Pliki komentarza </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Szukaj..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>Brak listy drużyn lub jest pusta, więc nie można wybierać drużyn po nazwie. Wybieraj rekordy na liście ID:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>Lista drużyn jest większa niż 1 MiB i nie została wczytana:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>Lista drużyn ma wiersz dłuższy niż 1024 znaki i nie została wczytana:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>Pole wartości „%1” nie zawiera liczby całkowitej. Wpisz liczbę od -32768 do 32767 i zapisz ponownie.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>&amp;Eksportuj tabelę jako CSV...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Eksportuj z&amp;miany jako CSV...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importuj CSV...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Błąd dodawania</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Wartość relink</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Status relink</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Wartość relink pierwszego dźwięku drużyny:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Wartość relink drugiej nazwy drużyny:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Wartość relink ID pozostałych dźwięków drużyny:</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Dodaj nowe ID</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>DODAJ ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;Plik roboczy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>O&amp;dwiedź</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>P&amp;rawa autorskie</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>Strona &amp;społeczności</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>Strona &amp;ligi</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>&amp;Tworzony przez twórców Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 twórcy Quillmoor.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor – edytor tabeli relink</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Dziękujemy wszystkim, którzy zmapowali tabele,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>wszystkim, którzy testowali pierwsze wersje,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>oraz wszystkim, którzy zebrali nazwy drużyn.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Otwórz plik tabeli relink</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>Plik (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>Nie wybrano pliku!</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Wystąpił błąd</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>Nie można otworzyć %1: nie ma takiego pliku.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Otwarto tylko %1: okno mieści jedną tabelę, więc drugiego upuszczonego pliku nie otwarto.</numerusform>
            <numerusform>Otwarto tylko %1: okno mieści jedną tabelę, więc pozostałych %n upuszczonych plików nie otwarto.</numerusform>
            <numerusform>Otwarto tylko %1: okno mieści jedną tabelę, więc pozostałych %n upuszczonych plików nie otwarto.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana, %2 o %3). Przywrócić ją?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany, ostatnia %2 o %3). Przywrócić je?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian, ostatnia %2 o %3). Przywrócić je?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana, %2 o %3). Od tego czasu plik zmienił się na dysku. Przywrócić zmianę w pliku w jego obecnej postaci?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany, ostatnia %2 o %3). Od tego czasu plik zmienił się na dysku. Przywrócić zmiany w pliku w jego obecnej postaci?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian, ostatnia %2 o %3). Od tego czasu plik zmienił się na dysku. Przywrócić zmiany w pliku w jego obecnej postaci?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana, %2 o %3), a pliku już nie ma. Przywrócić ją do nowego pliku?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany, ostatnia %2 o %3), a pliku już nie ma. Przywrócić je do nowego pliku?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian, ostatnia %2 o %3), a pliku już nie ma. Przywrócić je do nowego pliku?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 to nie ta tabela, w której wprowadzono te zmiany: od tego czasu się zmieniła. Przywrócić je w jej obecnej postaci?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>Plik (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Przywróć zmiany do nowego pliku</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>Nie udało się zapisać nowego pliku:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Zmiany w %1 nie zostały przywrócone; są zachowane i zostaną zaproponowane ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Tych zapisów niezapisanych zmian nie udało się odczytać; odłożono je na bok:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>Język &amp;systemu</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>Brak tłumaczenia na język %1, więc Quillmoor jest wyświetlany po angielsku.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Kod wyjścia %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Nie znaleziono rozpakowanego pliku.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Nie udało się otworzyć rozpakowanego pliku.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>To nie jest tabela relink: jej pierwsza sygnatura nie wynosi 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>To nie jest tabela relink: jej druga sygnatura nie wynosi 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>To nie jest tabela relink: jej przesunięcie danych nie wynosi 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>To nie jest tabela relink: jej trzecia sygnatura nie wynosi -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>To nie jest tabela relink: zarezerwowane pole nagłówka nie wynosi 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>To nie jest tabela relink: jej liczba rekordów nie jest dodatnia.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>To nie jest tabela relink: jej rozmiar danych nie jest dodatni.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>Tabela relink nie zawiera żadnych rekordów.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>Tabela relink jest niekompletna: plik kończy się przed jej ostatnim rekordem.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Nie udało się odczytać tabeli relink.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Dodanie ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Edycja rekordu %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Import: zmienione rekordy %1, dodane %n</numerusform>
            <numerusform>Import: zmienione rekordy %1, dodane %n</numerusform>
            <numerusform>Import: zmienione rekordy %1, dodane %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>Nie można utworzyć %1.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>Nie można zablokować %1.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Nowe ID</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Przywrócony krok</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>Nie udało się skompresować tabeli.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>Nie można odtwarzać dźwięków: brak obsługi dźwięku (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 nie jest wtyczką dźwięku tego programu</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>Folderu komentarza już nie ma: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Nie można odczytać folderu komentarza: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>W folderze komentarza nie ma pliku dźwiękowego %1.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Nie można odczytać pliku dźwiękowego: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>Plik dźwiękowy jest pusty: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>Plik dźwiękowy jest za duży jak na dźwięk komentarza: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>Plik dźwiękowy nie jest dźwiękiem ADX: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>Plik dźwiękowy jest uszkodzony i nie można go odtworzyć: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>Plik dźwiękowy jest ucięty i nie można go odtworzyć: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>Plik dźwiękowy jest za długi jak na dźwięk komentarza: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>Plik dźwiękowy nie zawiera dźwięku: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Nie udało się zdekodować pliku dźwiękowego: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Nie znaleziono urządzenia wyjścia dźwięku, więc nie można odtworzyć %1.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>Wyjście dźwięku nie mogło odtworzyć %1 (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>brak urządzenia wyjścia</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>urządzenie wyjścia nie przyjmuje formatu %1 Hz, %n kanał</numerusform>
            <numerusform>urządzenie wyjścia nie przyjmuje formatu %1 Hz, %n kanały</numerusform>
            <numerusform>urządzenie wyjścia nie przyjmuje formatu %1 Hz, %n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>urządzenie wyjścia odrzuciło dźwięk</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Plik ustawień %1 jest większy niż 1 MiB, więc nie został wczytany: Quillmoor uruchamia się z ustawieniami domyślnymi i nie zachowuje ustawień z tego uruchomienia.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Angielski</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Angielski</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Francuski</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Francuski</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Niemiecki</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Niemiecki</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Grecki</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Grecki</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Włoski</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Włoski</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Japoński</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Japoński</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Hiszpański (Am. Łacińska)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Hiszpański (Am. Łacińska)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Portugalski</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Portugalski</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Hiszpański </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Hiszpański</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>Pliki, których nie używa żaden rekord</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Numery bez pliku</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Numery wspólne dla dwóch lub więcej drużyn</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>ID drużyn</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>Dla tego pliku nie wybrano folderu komentarza.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>Wczytywanie listy %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n plik dźwiękowy</numerusform>
            <numerusform>%1: %n pliki dźwiękowe</numerusform>
            <numerusform>%1: %n plików dźwiękowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Następny wolny numer: %1 (%2 jest w folderze, żaden rekord go nie używa)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Następny wolny numer: %1 (żaden rekord go nie używa; w folderze nie ma %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>To nazwany potok, a nie plik.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>To gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Inny program ma ten plik otwarty.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>cudzysłów w komórce, która nie zaczyna się od cudzysłowu</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>komórka w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>tekst po zamykającym cudzysłowie komórki</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>nagłówek nie zawiera kolumny id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>wiersz nie ma id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>plik to tekst UTF-16, który jest ucięty lub uszkodzony; zapisz go jako UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>brak wiersza nagłówka</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Plik ustawień %1 nie został wczytany: %2 Quillmoor uruchamia się z ustawieniami domyślnymi i nie zachowuje ustawień z tego uruchomienia.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>Tłumaczenie na język %1 jest uszkodzone, więc Quillmoor jest wyświetlany po angielsku.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Nic nie wklejono: komórka zaczynająca się od „%1…” jest za długa, by była wartością (%2 rekordu ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Odrzuć wszystkie</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor zamknął się bez zapisania zmian w kilku tabelach:
%1
Przywrócić zmiany w %2 w tym oknie? Pozostałe zostaną zachowane i zaproponowane ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (ostatnia zmiana %2 o %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(jeszcze %n)</numerusform>
            <numerusform>(jeszcze %n)</numerusform>
            <numerusform>(jeszcze %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>Niezapisane zmiany w tych plikach są przywracane w innym oknie:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Niezapisane zmiany nie są chronione przed awarią: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1: brak rekordu w tabeli</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>dodanie ID %1: tabela ma już rekord o tym ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>usunięcie ID %1: rekord nie jest ostatni w tabeli</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Niewymienione tutaj: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Te zmiany w %1 nie pasują do tabeli w jej obecnej postaci:

%2

Przywrócić pozostałe zmiany bez nich?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Żadna ze zmian w %1 nie pasuje do tabeli w jej obecnej postaci:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana). Przywrócić ją?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany). Przywrócić je?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian). Przywrócić je?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana). Od tego czasu plik zmienił się na dysku. Przywrócić zmianę w pliku w jego obecnej postaci?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany). Od tego czasu plik zmienił się na dysku. Przywrócić zmiany w pliku w jego obecnej postaci?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian). Od tego czasu plik zmienił się na dysku. Przywrócić zmiany w pliku w jego obecnej postaci?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor zamknął się bez zapisania zmiany w %1 (%n zmiana), a pliku już nie ma. Przywrócić ją do nowego pliku?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmiany), a pliku już nie ma. Przywrócić je do nowego pliku?</numerusform>
            <numerusform>Quillmoor zamknął się bez zapisania zmian w %1 (%n zmian), a pliku już nie ma. Przywrócić je do nowego pliku?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Drużyny</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>Identyfikatory</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Szukaj drużyn</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Obraz dekoracyjny</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Zmiany do zaimportowania</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>Otwarto %1.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Tu pasuje tylko liczba całkowita od -32768 do 32767.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Ten plik nie został dodany do scalania:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Nie udało się go odczytać jako tabeli relink:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Nie jest ani tabelą relink, ani łatką CSV (jako łatka, wiersz %1: %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>Jego rekordy mają %1 bajtów, a nie 48 bajtów jak w tabeli relink.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>Jego nagłówek nie daje rekordów 48-bajtowych (rozmiar danych %1, liczba rekordów %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>Łatka wymienia kolumny, które nie są żadnym polem branym przez scalanie: %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>To jest plik samej otwartej tabeli.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>Jest już w scalaniu, jako %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>Scalanie zawiera już tyle modów, ile może przyjąć.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Jest</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Wzięte z jednego moda</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Zgodne</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Konflikt, jeszcze nierozstrzygnięty</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Konflikt, rozstrzygnięty twoim wyborem</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Scal mody...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Scal mody - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Wybierz mod do scalenia z tabelą</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Tabele relink i łatki CSV (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>Nie wybrano żadnego moda, więc niczego nie scalono.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Tylko konflikty</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Enter bierze wartość komórki. Ctrl+1 do Ctrl+9 biorą rekordy tego moda dla zaznaczonych wierszy, Ctrl+0 rekordy bazy; Ctrl+Shift+1 do Ctrl+Shift+9 sprawiają, że ten mod wygrywa wszędzie. Ctrl+Z cofa wybór.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 zawiera rekordy tabeli, więc niczego nie zmienia.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Dodaj mod...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Cofnij ostatni wybór</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>Scalona tabela jest tabelą w obecnym stanie, więc niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>Tabela zmieniła się, gdy okno scalania było otwarte, więc niczego nie zastosowano. Scal mody ponownie, aby zobaczyć je na tabeli w jej obecnym stanie.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Scalenie %n moda</numerusform>
            <numerusform>Scalenie %n modów</numerusform>
            <numerusform>Scalenie %n modów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>Pozostał %n konflikt</numerusform>
            <numerusform>Pozostały %n konflikty</numerusform>
            <numerusform>Pozostało %n konfliktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>Nie można dodać %1: pliku już nie ma.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>Nie można dodać %1: nie można odczytać pliku (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>Nie można dodać %1: plik jest za duży na dźwięk komentarza.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>Nie można dodać %1: to nie jest dźwięk WAV, FLAC, Ogg Vorbis, Opus ani MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>Nie można dodać %1: zawarty w nim dźwięk jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>Nie można dodać %1: trwa dłużej niż minutę.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>Nie można dodać %1: nie zawiera dźwięku albo zawiera tylko ciszę.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>Nie można dodać %1: folderu komentarza już nie ma: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>Nie można dodać %1: nie można odczytać folderu komentarza (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>Nie można dodać %1: nie wybrano częstotliwości próbkowania dla folderu.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>Nie można dodać %1: dźwięki komentarza nie przyjmują takiej częstotliwości próbkowania ani liczby kanałów.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>Nie można dodać %1: ten numer nie jest numerem dźwięku.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>Nie można dodać %1: folder zawiera już %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>Nie można dodać %1: jakiś rekord już używa tego numeru.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>Nie można dodać %1: wszystkie numery dźwięków są zajęte.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>Nie można dodać %1: nie udało się go zakodować jako dźwięku komentarza.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>Nie można dodać %1: folder komentarza jest tylko do odczytu: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>Nie można dodać %1: dysk folderu komentarza jest pełny: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>Nie można dodać %1: nie udało się zapisać nowego pliku dźwiękowego (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>Nie można dodać %1: obsługa dźwięku go odrzuciła.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Dodaj dźwięk…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Dodaj dźwięk</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>Pliki dźwiękowe (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>Nie można dodawać dźwięków: brak obsługi dźwięku (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 jest teraz w folderze komentarza.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numer:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Zapisany jako:</translation>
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
        <translation>%1, %2, jak dźwięki folderu</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>Folder nie ma dźwięku, z którego można wziąć format: wybierz go.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Przytnij ciszę na początku i na końcu</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Dopasuj głośność do dźwięków folderu</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Płynne narastanie i wygaszanie</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>Folder zawiera już %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Jakiś rekord już używa %1, ale folder nie ma %2. Nadać ten numer temu dźwiękowi?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Przebieg fali dźwięku</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Numer dźwięku</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>Plik wejściowy jest pusty.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>Dane wejściowe nie są ani skompresowaną tabelą relink, ani strumieniem zlib.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>Dane wejściowe kończą się wewnątrz 16-bajtowego nagłówka kontenera.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>Nagłówek podaje rozmiar po rozpakowaniu powyżej limitu 64 MiB.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>Strumień zlib jest uszkodzony.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>Strumień zlib kończy się przedwcześnie.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>Strumień zlib jest dłuższy, niż podaje nagłówek.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>Długość po rozpakowaniu różni się od podanej w nagłówku.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>Dane po rozpakowaniu przekraczają limit 64 MiB.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>Plik wejściowy jest za duży.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>Nie można odczytać pliku wejściowego.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>Nie można usunąć starego pliku wyjściowego.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>Nie można zapisać pliku wyjściowego.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>Kompresja nie powiodła się.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>Dekompresor zlib zawiódł.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>Zabrakło pamięci.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>Narzędzie nieoczekiwanie zawiodło.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Edytuje tabelę relink komentarza w skompresowanym pliku relink.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Pokazuje wersję programu.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>Plik relink otwierany przy starcie.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[plik]</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>kolumna %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 nie jest ani 16-bitową liczbą całkowitą, ani national, nationals lub club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 nie jest 16-bitową liczbą całkowitą</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 jest poza zakresem 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>wiersz ma %n komórkę, nagłówek %1</numerusform>
            <numerusform>wiersz ma %n komórki, nagłówek %1</numerusform>
            <numerusform>wiersz ma %n komórek, nagłówek %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 nie jest 16-bitową liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (zobacz quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 nie może być podane razem z %2</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 nie może przyjąć wartości %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 jest wymagane</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 wymaga także %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 otrzymało niewłaściwą liczbę wartości</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 nie może przyjąć wartości %1</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 nie wskazuje żadnego z modów</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Zastosuj łatkę CSV do każdego pliku FILE: każdy plik jest odczytywany, a każdy wiersz sprawdzany, zanim jakikolwiek plik zostanie zastąpiony.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Wypisz informacje o wersji i zakończ</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Wyklucza</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Wypisz pliki dźwiękowe z FOLDER, których nie da się zdekodować, wraz z przyczyną; kod wyjścia 0, gdy wszystkie się dekodują, 1, gdy któryś nie.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Zrób z pliku dźwiękowego (WAV, FLAC, Ogg Vorbis lub Opus, MP3) dźwięk komentarza w FOLDER, z częstotliwością i kanałami jego dźwięków, i wypisz numer, który otrzyma.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Twórz dźwięki komentarza i sprawdzaj folder komentarza.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>Scal MOD-y (tabele relink lub łatki CSV) z tabelą BASE, trójstronnie i pole po polu; kod wyjścia 3, bez zapisywania czegokolwiek, gdy zostają nierozstrzygnięte konflikty.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Wymaga</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Argumenty</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Wypisz rekordy jako wyrównaną tabelę.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Wypisz rekordy, które się różnią, pole po polu; kod wyjścia 0, gdy tabele są równe, 1, gdy się różnią.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Wypisz tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>WYMAGANE</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>POLECENIE</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>POLECENIA</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Ustaw wartości jednego ID w każdym pliku FILE, tak jak zrobiłaby to jednowierszowa łatka.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Pokazuje, eksportuje, łata i porównuje tabele relink: skompresowany kontener gry, sam strumień zlib lub rozpakowaną tabelę, każdą zapisując z powrotem w postaci, w jakiej została odczytana.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Nie udało się otworzyć rozpakowanego pliku.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Nie znaleziono rozpakowanego pliku.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Nie udało się odczytać tabeli relink.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>Tabela relink nie zawiera żadnych rekordów.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>Tabela relink jest niekompletna: plik kończy się przed jej ostatnim rekordem.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>To nie jest tabela relink: zarezerwowane pole nagłówka nie wynosi 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>To nie jest tabela relink: jej przesunięcie danych nie wynosi 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>To nie jest tabela relink: jej rozmiar danych nie jest dodatni.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>To nie jest tabela relink: jej pierwsza sygnatura nie wynosi 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>To nie jest tabela relink: jej liczba rekordów nie jest dodatnia.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>To nie jest tabela relink: jej druga sygnatura nie wynosi 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>To nie jest tabela relink: jej trzecia sygnatura nie wynosi -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Użycie</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Zapisz tabelę jako CSV, domyślnie na standardowe wyjście.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>wymagane jest polecenie</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>liczba albo national, nationals lub club</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>cudzysłów w komórce, która nie zaczyna się od cudzysłowu</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>komórka w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <source>an argument was not expected: %1</source>
        <translation>nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>inny program ma ten plik otwarty</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>nieoczekiwane argumenty: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>wszystkie numery od 0 do 32767 są zajęte</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 jest poza zakresem 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>zawiera rekordy bazy, więc niczego nie zmienia</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>to plik, który to scalanie odczytuje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>to nazwany potok, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>to tabela, którą odczytuje ten eksport</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>to nie jest ani tabela relink, ani łatka CSV (jako łatka, wiersz %1: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>to nie jest dźwięk, który da się odczytać (WAV, FLAC, Ogg Vorbis lub Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>to baza, którą to scalanie odczytuje; --in-place zapisuje w jej miejsce</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>to plik scalonej tabeli</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>to ten sam plik co %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>nie można odczytać jego folderu: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>nie można zapisywać w jego folderze: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>jej nagłówek nie daje rekordów 48-bajtowych (rozmiar danych %1, liczba rekordów %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>zachowaj ciszę przed dźwiękiem i po nim</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>zachowaj własną głośność dźwięku zamiast dopasowywać ją do głośności folderu</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge wymaga -o FILE, --in-place lub --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge wymaga co najmniej jednego moda</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>żaden plik nie został zmieniony</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>numer %1 jest zajęty przez rekord</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>numer %1 jest zajęty: folder zawiera %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>tylko rekordy różniące się od ORIGINAL na tej samej pozycji oraz te poza jego liczbą rekordów</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>wypisz zmiany i niczego nie zapisuj</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>wypisz konflikty i niczego nie zapisuj</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>zastąp także plik mający inne nazwy (twarde dowiązania); pozostałe nazwy zachowają starą tabelę</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>zastąpione: %1; niezastąpione: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>rozstrzygnij każdy konflikt, w którym bierze udział MOD, jego wartością; można podać ponownie dla kolejnego pierwszeństwa</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>rozstrzygnij pozostałe konflikty ostatnim modem, który bierze w nich udział</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 nie jest ani 16-bitową liczbą całkowitą, ani national, nationals lub club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>tekst po zamykającym cudzysłowie komórki</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>łatka CSV</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>plik dźwiękowy</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>kolumna %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>folder komentarza</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>biblioteka dekodująca zawiodła na tym dźwięku</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>plik to tekst UTF-16, który jest ucięty lub uszkodzony; zapisz go jako UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>plik jest zamontowany nad dyskiem swojego folderu, więc nie można nad nim przemianować nowego pliku</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>plik jest za duży jak na dźwięk (ponad 48 MiB)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>pierwszy plik tabeli relink</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>numer pierwszego dźwięku</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>nie można odczytać folderu: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>folder nie ma żadnego dźwięku ADX, z którego można by przejąć częstotliwość i kanały</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>dźwięki folderu mają częstotliwość lub liczbę kanałów, których ADX nie obsługuje</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>nagłówek nie zawiera kolumny id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>dowiązanie nie prowadzi do żadnego pliku: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>mody: tabele relink lub łatki CSV, po kolei</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>numer musi mieścić się w zakresie od 0 do 32767</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>numer do zajęcia, od 0 do 32767; domyślnie najmniejszy, którego nie ma żaden dźwięk folderu</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>łatka podaje kolumny, które nie są żadnym polem scalania: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>plik tabeli relink</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>pliki tabel relink</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>wiersz nie ma id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>drugi plik tabeli relink</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>numer dźwięku drugiej nazwy</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>nie udało się zakodować dźwięku jako ADX</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>nie udało się zapisać dźwięku: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>dźwięk nie ma próbek albo jest w całości ciszą</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>dźwięk jest uszkodzony: nie da się go zdekodować</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>dźwięk trwa dłużej niż 60 sekund</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>tabela, z której powstały mody</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>ID drużyny, od 1 do 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>wartość jest pusta</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>brak wiersza nagłówka</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>na jego dysku nie ma dość wolnego miejsca</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>nieoczekiwany błąd: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>nieznane polecenie „%1”; czy chodziło o „%2”?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>nieznane polecenie „%1”; polecenia to %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>zapisz każdy zmieniany rekord i pole jako CSV do tego pliku; - to standardowe wyjście</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>zapisz CSV zamiast tego do tego pliku; - to standardowe wyjście</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>zapisz scaloną tabelę do tego pliku</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>zapisz scaloną tabelę w miejsce BASE</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>%n konflikt pozostaje nierozstrzygnięty; rozstrzygnij go opcją --prefer MOD lub --order</numerusform>
            <numerusform>%n konflikty pozostają nierozstrzygnięte; rozstrzygnij je opcją --prefer MOD lub --order</numerusform>
            <numerusform>%n konfliktów pozostaje nierozstrzygniętych; rozstrzygnij je opcją --prefer MOD lub --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>jej rekordy mają %n bajt długości, a nie 48 jak w tabeli relink</numerusform>
            <numerusform>jej rekordy mają %n bajty długości, a nie 48 jak w tabeli relink</numerusform>
            <numerusform>jej rekordy mają %n bajtów długości, a nie 48 jak w tabeli relink</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge przyjmuje co najwyżej %n mod</numerusform>
            <numerusform>merge przyjmuje co najwyżej %n mody</numerusform>
            <numerusform>merge przyjmuje co najwyżej %n modów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>plik ma %n inną nazwę (twarde dowiązanie), która zachowałaby starą tabelę; --break-hard-links zastępuje tylko tę nazwę</numerusform>
            <numerusform>plik ma %n inne nazwy (twarde dowiązania), które zachowałyby starą tabelę; --break-hard-links zastępuje tylko tę nazwę</numerusform>
            <numerusform>plik ma %n innych nazw (twardych dowiązań), które zachowałyby starą tabelę; --break-hard-links zastępuje tylko tę nazwę</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>wiersz ma %n komórkę, nagłówek %1</numerusform>
            <numerusform>wiersz ma %n komórki, nagłówek %1</numerusform>
            <numerusform>wiersz ma %n komórek, nagłówek %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>plik wejściowy jest pusty</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>wejście nie jest ani skompresowanym kontenerem, ani strumieniem zlib</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>wejście kończy się wewnątrz 16-bajtowego nagłówka kontenera</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>nagłówek podaje rozmiar po rozpakowaniu powyżej limitu 64 MiB</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>strumień zlib jest uszkodzony</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>strumień zlib kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>strumień zlib jest dłuższy, niż podaje nagłówek</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>długość po rozpakowaniu różni się od nagłówka</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>rozpakowane dane przekraczają limit 64 MiB</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>plik wejściowy jest za duży</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>nie można odczytać pliku wejściowego</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>nie można usunąć starego pliku wyjściowego</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>nie można zapisać pliku wyjściowego</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>kompresja nie powiodła się</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>dekompresor zlib zawiódł</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>nie można wczytać poleceń dźwięków: %1</translation>
    </message>
</context>
</TS>
