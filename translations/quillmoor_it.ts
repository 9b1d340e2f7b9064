<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>L&apos;ID %1 ha già un record. Aggiungerne un altro?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Questo file si trova nella cartella di lavoro del programma, che viene svuotata dopo ogni salvataggio. Copialo in un&apos;altra cartella e aprilo da lì.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Manca la cartella di lavoro, quindi non si può aprire né salvare nulla:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Non è stato possibile copiare il file nella cartella di lavoro:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Non è stato possibile eliminare un vecchio file nella cartella di lavoro:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>Lo strumento di compressione non è stato trovato:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>Lo strumento di compressione non può essere avviato:</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>Lo strumento di compressione non è riuscito a decomprimere il file.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>Lo strumento di compressione non è riuscito a comprimere la tabella.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>È durato troppo ed è stato fermato.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Si è interrotto in modo anomalo.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>Lo strumento di compressione non ha scritto alcun file:</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>Non è stato possibile aprire il file come tabella di relink.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Il file non contiene record.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>L&apos;output dello strumento di compressione decompresso non dà di nuovo la stessa tabella:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Non è stato possibile sostituire il file; è com&apos;era prima di questo salvataggio:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 ha %n altro nome (collegamento fisico) su questo disco. Il salvataggio dà a questo nome la nuova tabella; l&apos;altro nome mantiene il vecchio contenuto. Salvare comunque?</numerusform>
            <numerusform>%1 ha altri %n nomi (collegamenti fisici) su questo disco. Il salvataggio dà a questo nome la nuova tabella; gli altri nomi mantengono il vecchio contenuto. Salvare comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 è cambiato sul disco da quando è stato aperto. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Non è più un file normale (ora è una cartella, un dispositivo o una pipe), quindi non è stato sovrascritto:</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>Il file non è stato salvato.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 non è stato salvato.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Nazionale</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Primo suono</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Suono del secondo nome</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID degli altri suoni</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Campo 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Campo 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Campo 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Campo 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Campo 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Campo 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Campo 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Campo 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Campo 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Campo 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>L&apos;ID %1 ha %n record.</numerusform>
            <numerusform>L&apos;ID %1 ha %n record.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Nessun nome di squadra dà l&apos;ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>Il suono %1 è usato anche dal record dell&apos;ID %2.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Tabella - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Filtra per nome della squadra o numero</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>Record mostrati: %1 su %Ln</numerusform>
            <numerusform>Record mostrati: %1 su %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>&amp;Esporta la tabella...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Esporta le &amp;modifiche...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olonne</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtra</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>Non è stato incollato nulla: «%1» non è un numero intero da -32768 a 32767 (%2 del record dell&apos;ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Non è stato incollato nulla: il blocco arriva alla colonna «%1», che qui non si può modificare.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Non è stato incollato nulla: il blocco è largo %1, ma dalla corrente in poi è mostrata solo %n colonna.</numerusform>
            <numerusform>Non è stato incollato nulla: il blocco è largo %1, ma dalla corrente in poi sono mostrate solo %n colonne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Non è stato incollato nulla: il blocco è alto %1, ma dalla corrente in poi è mostrata solo %n riga.</numerusform>
            <numerusform>Non è stato incollato nulla: il blocco è alto %1, ma dalla corrente in poi sono mostrate solo %n righe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Esporta la tabella come CSV</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Esporta come CSV le modifiche dall&apos;apertura del file</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>Importa un file CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Nessun record differisce dal file come è stato aperto, quindi non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>Non è stato possibile scrivere il file CSV:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Non è stato possibile leggere il file CSV:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Il file è più grande di 64 MiB.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>Il file CSV non cambia nulla nella tabella:</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>La tabella è cambiata mentre l&apos;anteprima era aperta, quindi non è stato importato nulla. Importa di nuovo il file per vedere cosa cambierebbe ora.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Anteprima dell&apos;importazione</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 modifica %Ln record e ne aggiunge %2.</numerusform>
            <numerusform>%1 modifica %Ln record e ne aggiunge %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Vecchio</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>added</source>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Ripristina modifiche</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>&amp;Cartella del commento…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Cartella del commento</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Cartella del commento: %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Nessuna cartella del commento</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Numeri dei suoni</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>Riproduci il &amp;primo suono</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Riproduci il suono del &amp;secondo nome</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Riproduci %1</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Riproduci (nessun numero di suono)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Usa il prossimo numero libero (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>Non c&apos;è alcun numero di suono da riprodurre.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>Il valore %1 non indica alcun file audio.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>File di lavoro </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>File del commento </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Cerca..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>L&apos;elenco delle squadre manca o è vuoto, quindi le squadre non si possono scegliere per nome. Scegli invece i record nell&apos;elenco degli ID:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>L&apos;elenco delle squadre supera 1 MiB e non è stato letto:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>L&apos;elenco delle squadre ha una riga più lunga di 1.024 caratteri e non è stato letto:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>La casella del valore «%1» non contiene un numero intero. Digita un numero da -32768 a 32767, poi salva di nuovo.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>Esp&amp;orta la tabella come CSV...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Esporta le &amp;modifiche come CSV...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importa CSV...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Errore di aggiunta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Valore di relink</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Valore di relink del primo suono della squadra:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Valore di relink del secondo nome della squadra:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Valore di relink dell&apos;ID degli altri suoni:</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Aggiungi nuovo ID</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>AGGIUNGI ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;File di lavoro</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Visita</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>&amp;Copyright</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>Sito della &amp;comunità</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>Sito della &amp;lega</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>S&amp;viluppato dagli sviluppatori di Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 gli sviluppatori di Quillmoor.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor, editor di tabelle di relink</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Grazie a tutti quelli che hanno mappato le tabelle,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>a chi ha provato le prime versioni e ha riferito,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>e a tutti quelli che hanno raccolto i nomi delle squadre.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Apri il file di relink</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>File (*.bin)|*.bin| Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>Non è stato scelto alcun file!</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Errore nel caricamento del file</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 non può essere aperto: il file non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>È stato aperto solo %1: una finestra contiene una sola tabella, quindi l&apos;altro file trascinato non è stato aperto.</numerusform>
            <numerusform>È stato aperto solo %1: una finestra contiene una sola tabella, quindi gli altri %n file trascinati non sono stati aperti.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica, il %2 alle %3). Ripristinarla?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche, l&apos;ultima il %2 alle %3). Ripristinarle?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica, il %2 alle %3). Da allora il file è cambiato sul disco. Ripristinare la modifica sul file com&apos;è ora?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche, l&apos;ultima il %2 alle %3). Da allora il file è cambiato sul disco. Ripristinare le modifiche sul file com&apos;è ora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica, il %2 alle %3) e il file non c&apos;è più. Ripristinarla in un nuovo file?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche, l&apos;ultima il %2 alle %3) e il file non c&apos;è più. Ripristinarle in un nuovo file?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 non è la tabella su cui sono state fatte quelle modifiche: da allora è cambiata. Ripristinarle su di essa com&apos;è ora?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>File (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Ripristina le modifiche in un nuovo file</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>Non è stato possibile scrivere il nuovo file:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Le modifiche a %1 non sono state ripristinate; sono conservate e saranno riproposte al prossimo avvio.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Queste registrazioni di modifiche non salvate non si sono potute leggere e sono state messe da parte:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>Lingua del &amp;sistema</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>Manca la traduzione in %1, quindi Quillmoor è mostrato in inglese.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Codice di uscita %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Il file decompresso non è stato trovato.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Non è stato possibile aprire il file decompresso.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Non è una tabella di relink: la sua prima firma non è 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Non è una tabella di relink: la sua seconda firma non è 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Non è una tabella di relink: il suo offset dei dati non è 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Non è una tabella di relink: la sua terza firma non è -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Non è una tabella di relink: un campo riservato dell&apos;intestazione non è 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Non è una tabella di relink: il suo numero di record non è positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Non è una tabella di relink: la sua dimensione dei dati non è positiva.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La tabella di relink non contiene record.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La tabella di relink è incompleta: il file finisce prima del suo ultimo record.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Non è stato possibile leggere la tabella di relink.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Aggiunta dell&apos;ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Modifica del record %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Importazione di record: %1 modificati, %n aggiunto</numerusform>
            <numerusform>Importazione di record: %1 modificati, %n aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>%1 non può essere creato.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>%1 non può essere bloccato.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Nuovo ID</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Passo ripristinato</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>Non è stato possibile comprimere la tabella.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>Non si possono riprodurre suoni: manca il supporto audio (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 non è il plugin audio di questo programma</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>La cartella del commento non esiste più: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Non è possibile leggere la cartella del commento: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>Nella cartella del commento non c&apos;è il file audio %1.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Non è possibile leggere il file audio: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>Il file audio è vuoto: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>Il file audio è troppo grande per un suono del commento: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>Il file audio non è un suono ADX: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>Il file audio è danneggiato e non può essere riprodotto: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>Il file audio è troncato e non può essere riprodotto: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>Il file audio è troppo lungo per un suono del commento: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>Il file audio non contiene suono: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Non è stato possibile decodificare il file audio: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Non è stato trovato alcun dispositivo di uscita audio, quindi %1 non può essere riprodotto.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>L&apos;uscita audio non è riuscita a riprodurre %1 (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>nessun dispositivo di uscita</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>il dispositivo di uscita non accetta %1 Hz, %n canale</numerusform>
            <numerusform>il dispositivo di uscita non accetta %1 Hz, %n canali</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>il dispositivo di uscita ha rifiutato il suono</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Il file delle impostazioni %1 supera 1 MiB, quindi non è stato letto: Quillmoor parte con i valori predefiniti e non conserva alcuna impostazione di questa sessione.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Inglese</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Inglese</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Francese</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Francese</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Tedesco</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Tedesco</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Greco</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Greco</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Italiano</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Italiano</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Giapponese</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Giapponese</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Spagnolo (America Latina)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Spagnolo (America Latina)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Portoghese</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Portoghese</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Spagnolo </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Spagnolo</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>File che nessun record usa</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Numeri senza file</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Numeri condivisi da due o più squadre</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>ID delle squadre</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>Per questo file non è scelta alcuna cartella del commento.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>Elenco di %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n file audio</numerusform>
            <numerusform>%1: %n file audio</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Prossimo numero libero: %1 (%2 è nella cartella, nessun record lo usa)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Prossimo numero libero: %1 (nessun record lo usa; la cartella non ha %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>È una pipe con nome, non un file.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>È un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>È un socket, non un file.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Un altro programma ha il file aperto.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>una virgoletta dentro una cella che non inizia con una virgoletta</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una cella tra virgolette non è chiusa</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>testo dopo la virgoletta di chiusura di una cella</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>l&apos;intestazione non nomina alcuna colonna id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la riga non ha un id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>il file è testo UTF-16 troncato o danneggiato; salvalo come UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>non c&apos;è una riga di intestazione</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Il file delle impostazioni %1 non è stato letto: %2 Quillmoor parte con i valori predefiniti e non conserva alcuna impostazione di questa sessione.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>La traduzione in %1 è danneggiata, quindi Quillmoor è mostrato in inglese.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Non è stato incollato nulla: la cella che inizia con «%1…» è troppo lunga per essere un valore (%2 del record dell&apos;ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Scarta tutto</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor si è chiuso senza salvare le modifiche a diverse tabelle:
%1
Ripristinare le modifiche a %2 in questa finestra? Le altre sono conservate e saranno riproposte al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (ultima modifica il %2 alle %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(ancora %n)</numerusform>
            <numerusform>(ancora %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>Le modifiche non salvate a questi file sono in corso di ripristino in un&apos;altra finestra:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Le modifiche non salvate non sono protette da un arresto anomalo: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1: record non presente nella tabella</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>aggiunta dell&apos;ID %1: la tabella ha già un record di questo ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>rimozione dell&apos;ID %1: il record non è l&apos;ultimo della tabella</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Non elencate qui: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Queste modifiche a %1 non si adattano alla tabella com&apos;è ora:

%2

Ripristinare le altre modifiche senza di esse?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Nessuna delle modifiche a %1 si adatta alla tabella com&apos;è ora:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica). Ripristinarla?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche). Ripristinarle?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica). Da allora il file è cambiato sul disco. Ripristinare la modifica sul file com&apos;è ora?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche). Da allora il file è cambiato sul disco. Ripristinare le modifiche sul file com&apos;è ora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor si è chiuso senza salvare la modifica a %1 (%n modifica) e il file non c&apos;è più. Ripristinarla in un nuovo file?</numerusform>
            <numerusform>Quillmoor si è chiuso senza salvare le modifiche a %1 (%n modifiche) e il file non c&apos;è più. Ripristinarle in un nuovo file?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Cerca squadre</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Immagine decorativa</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Modifiche da importare</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>%1 aperto.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Qui va solo un numero intero da -32768 a 32767.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Questo file non è stato aggiunto all&apos;unione:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Non è stato possibile leggerlo come tabella di relink:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Non è né una tabella di relink né una patch CSV (come patch, riga %1: %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>I suoi record sono lunghi %1 byte, non i 48 byte di una tabella di relink.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>La sua intestazione non dà record di 48 byte (dimensione dei dati %1, numero di record %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>La patch nomina colonne che non sono campi presi dall&apos;unione: %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>È il file stesso della tabella aperta.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>È già nell&apos;unione, come %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>L&apos;unione contiene già tutti i mod che può accogliere.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Preso da un mod</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Concorde</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflitto</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Conflitto, non ancora risolto</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Conflitto, risolto dalla tua scelta</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Unisci mod...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Unisci mod - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Scegli un mod da unire alla tabella</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Tabelle di relink e patch CSV (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>Non è stato scelto alcun mod, quindi non è stato unito nulla.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Solo conflitti</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Invio prende il valore della cella. Da Ctrl+1 a Ctrl+9 prendono i record di quel mod per le righe selezionate, Ctrl+0 quelli della base; da Ctrl+Maiusc+1 a Ctrl+Maiusc+9 fanno vincere quel mod ovunque. Ctrl+Z annulla una scelta.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 contiene i record della tabella, quindi non cambia nulla.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Aggiungi mod...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Annulla l&apos;ultima scelta</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>La tabella unita è la tabella così com&apos;è, quindi non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>La tabella è cambiata mentre la finestra dell&apos;unione era aperta, quindi non è stato applicato nulla. Unisci di nuovo i mod per vederli sulla tabella com&apos;è ora.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Unione di %n mod</numerusform>
            <numerusform>Unione di %n mod</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>%n conflitto rimasto</numerusform>
            <numerusform>%n conflitti rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>Impossibile aggiungere %1: il file non esiste più.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>Impossibile aggiungere %1: il file non può essere letto (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>Impossibile aggiungere %1: il file è troppo grande per un suono del commento.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>Impossibile aggiungere %1: non è un suono WAV, FLAC, Ogg Vorbis o Opus, né MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>Impossibile aggiungere %1: il suono che contiene è danneggiato.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>Impossibile aggiungere %1: dura più di un minuto.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>Impossibile aggiungere %1: non contiene alcun suono, o solo silenzio.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>Impossibile aggiungere %1: la cartella del commento non esiste più: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>Impossibile aggiungere %1: la cartella del commento non può essere letta (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>Impossibile aggiungere %1: non è stata scelta alcuna frequenza di campionamento per la cartella.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>Impossibile aggiungere %1: i suoni del commento non accettano questa frequenza di campionamento o questi canali.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>Impossibile aggiungere %1: il numero non è un numero di suono.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>Impossibile aggiungere %1: la cartella contiene già %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>Impossibile aggiungere %1: un record usa già quel numero.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>Impossibile aggiungere %1: tutti i numeri di suono sono occupati.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>Impossibile aggiungere %1: non è stato possibile codificarlo come suono del commento.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>Impossibile aggiungere %1: la cartella del commento è di sola lettura: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>Impossibile aggiungere %1: il disco della cartella del commento è pieno: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>Impossibile aggiungere %1: non è stato possibile scrivere il nuovo file audio (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>Impossibile aggiungere %1: il supporto audio lo ha rifiutato.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Aggiungi suono…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Aggiungi suono</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>File audio (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>Non si possono aggiungere suoni: manca il supporto audio (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 ora è nella cartella del commento.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Suono:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Scritto come:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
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
        <translation>%1, %2, come i suoni della cartella</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>La cartella non ha alcun suono da cui prendere il formato: scegline uno.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Taglia il silenzio all&apos;inizio e alla fine</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Uniforma il volume a quello dei suoni della cartella</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Dissolvenza in entrata e in uscita</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>La cartella contiene già %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Un record usa già %1, ma la cartella non ha %2. Dare quel numero a questo suono?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Forma d&apos;onda del suono</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Numero del suono</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>Il file di ingresso è vuoto.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>L&apos;ingresso non è né una tabella di relink compressa né un flusso zlib.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>L&apos;ingresso termina all&apos;interno della sua intestazione di contenitore di 16 byte.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>L&apos;intestazione dichiara una dimensione decompressa oltre il limite di 64 MiB.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>Il flusso zlib è danneggiato.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>Il flusso zlib termina troppo presto.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>Il flusso zlib è più lungo di quanto dichiara l&apos;intestazione.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>La lunghezza decompressa differisce da quella dell&apos;intestazione.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>I dati decompressi superano il limite di 64 MiB.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>Il file di ingresso è troppo grande.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>Non è possibile leggere il file di ingresso.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>Non è possibile rimuovere il vecchio file di uscita.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>Non è possibile scrivere il file di uscita.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>La compressione non è riuscita.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>Il decompressore zlib non è riuscito.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>La memoria non era sufficiente.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>Lo strumento non è riuscito in modo imprevisto.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Modifica la tabella di relink del commento di un file di relink compresso.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>Il file di relink da aprire all&apos;avvio.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>la colonna %1 compare due volte</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 non è né un intero a 16 bit né national, nationals o club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 non è un intero a 16 bit</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 non è un numero intero</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 è fuori da 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la riga ha %n cella, l&apos;intestazione %1</numerusform>
            <numerusform>la riga ha %n celle, l&apos;intestazione %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 non è un intero a 16 bit</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (vedi quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 non può essere indicato insieme a %2</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 non può assumere il valore %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 è obbligatorio</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 richiede anche %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 ha ricevuto un numero di valori errato</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 non può assumere il valore %1</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 non nomina nessuna delle mod</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Applica una patch CSV a ogni FILE: ogni file viene letto e ogni riga controllata prima che un file sia sostituito.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostra la versione del programma ed esci</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Esclude</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Elenca i file sonori di FOLDER che non si decodificano, con il motivo; esce con 0 quando si decodificano tutti, con 1 quando alcuni no.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Trasforma un file audio (WAV, FLAC, Ogg Vorbis o Opus, MP3) in un suono di telecronaca di FOLDER, con la frequenza e i canali dei suoi suoni, e stampa il numero che prende.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Crea suoni di telecronaca e controlla una cartella di telecronaca.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>Unisce le MOD (tabelle di relink o patch CSV) sulla tabella BASE, a tre vie e campo per campo; esce con 3, senza scrivere nulla, se restano conflitti irrisolti.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Richiede</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Stampa i record come tabella allineata.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Stampa i record che differiscono, campo per campo; codice di uscita 0 se le tabelle sono uguali, 1 se differiscono.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Stampa questo aiuto ed esci</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>OBBLIGATORIO</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>SOTTOCOMANDO</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>SOTTOCOMANDI</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Imposta i valori di un ID in ogni FILE, come farebbe una patch di una riga.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Mostra, esporta, corregge e confronta tabelle di relink: il contenitore compresso del gioco, un semplice flusso zlib o una tabella decompressa, ciascuna riscritta nella forma in cui è stata letta.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Sottocomandi</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Non è stato possibile aprire il file decompresso.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Il file decompresso non è stato trovato.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Non è stato possibile leggere la tabella di relink.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La tabella di relink non contiene record.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La tabella di relink è incompleta: il file finisce prima del suo ultimo record.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Non è una tabella di relink: un campo riservato dell&apos;intestazione non è 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Non è una tabella di relink: il suo offset dei dati non è 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Non è una tabella di relink: la sua dimensione dei dati non è positiva.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Non è una tabella di relink: la sua prima firma non è 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Non è una tabella di relink: il suo numero di record non è positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Non è una tabella di relink: la sua seconda firma non è 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Non è una tabella di relink: la sua terza firma non è -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Scrive la tabella come CSV, sull&apos;output standard se non indicato altro.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>è richiesto un comando</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>un numero, oppure national, nationals o club</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>una virgoletta dentro una cella che non inizia con una virgoletta</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una cella tra virgolette non è chiusa</translation>
    </message>
    <message>
        <source>an argument was not expected: %1</source>
        <translation>un argomento non era previsto: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>un altro programma ha il file aperto</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>argomenti non previsti: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>tutti i numeri da 0 a 32767 sono già usati</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 non è un numero intero</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 è fuori da 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>contiene i record della base, quindi non cambia nulla</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>è un file che questa unione legge</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>è una tabella che questa esportazione legge</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>non è né una tabella di relink né una patch CSV (come patch, riga %1: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>non è un suono leggibile (WAV, FLAC, Ogg Vorbis o Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>è la base che questa unione legge; --in-place scrive sopra di essa</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>è il file della tabella unita</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>è lo stesso file di %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>non si può leggere la sua cartella: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>non si può scrivere nella sua cartella: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>la sua intestazione non dà record di 48 byte (dimensione dei dati %1, numero di record %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>mantieni il silenzio prima e dopo il suono</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>mantieni il volume percepito proprio del suono invece di adeguarlo a quello della cartella</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge richiede -o FILE, --in-place o --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge richiede almeno una mod</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>nessun file è stato modificato</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>il numero %1 è già usato da un record</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>il numero %1 è già usato: la cartella contiene %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>solo i record che differiscono da ORIGINAL nella stessa posizione, e quelli oltre il suo numero</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>stampa le modifiche senza scrivere nulla</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>stampa i conflitti e non scrivere nulla</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>sostituisci anche un file che ha altri nomi (collegamenti fisici); gli altri nomi mantengono la vecchia tabella</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>sostituiti: %1; non sostituiti: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>risolvi ogni conflitto a cui partecipa MOD con il suo valore; si può ripetere per la preferenza successiva</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>risolvi gli altri conflitti con l&apos;ultima mod che partecipa a ciascuno</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 non è né un intero a 16 bit né national, nationals o club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>testo dopo la virgoletta di chiusura di una cella</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>la patch CSV</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>il file audio</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>la colonna %1 compare due volte</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>la cartella di telecronaca</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>la libreria di decodifica non è riuscita a elaborare il suono</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>il file è testo UTF-16 troncato o danneggiato; salvalo come UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>il file è montato sopra il disco della sua cartella, quindi non si può rinominare un nuovo file sopra di esso</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>il file è troppo grande per un suono (più di 48 MiB)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>il primo file della tabella di relink</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>il numero del primo suono</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>la cartella non ha nessun suono ADX da cui prendere frequenza e canali</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>i suoni della cartella hanno una frequenza o un numero di canali che ADX non accetta</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>l&apos;intestazione non nomina alcuna colonna id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>il collegamento non porta ad alcun file: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>le mod: tabelle di relink o patch CSV, in ordine</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>il numero deve essere compreso tra 0 e 32767</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>il numero da prendere, da 0 a 32767; se non indicato, il più piccolo che nessun suono della cartella ha</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>la patch nomina colonne che non sono campi di un&apos;unione: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>il file della tabella di relink</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>i file delle tabelle di relink</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la riga non ha un id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>il secondo file della tabella di relink</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>il numero del suono del secondo nome</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>non è stato possibile codificare il suono in ADX</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>non è stato possibile scrivere il suono: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>il suono non ha campioni o è silenzioso dall&apos;inizio alla fine</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>il suono è danneggiato: non si decodifica</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>il suono dura più di 60 secondi</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>la tabella da cui sono state ricavate le mod</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>l&apos;ID della squadra, da 1 a 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>il valore è vuoto</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>non c&apos;è una riga di intestazione</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>non c&apos;è abbastanza spazio libero sul suo disco</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>errore imprevisto: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>comando sconosciuto «%1»; forse intendevi «%2»?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>comando sconosciuto «%1»; i comandi sono %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>scrivi ogni record e campo toccato come CSV in questo file; - è l&apos;output standard</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>scrivi il CSV in questo file invece; - è l&apos;output standard</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>scrivi la tabella unita in questo file</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>scrivi la tabella unita sopra BASE</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>resta %n conflitto irrisolto; risolvilo con --prefer MOD o --order</numerusform>
            <numerusform>restano %n conflitti irrisolti; risolvili con --prefer MOD o --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>i suoi record sono lunghi %n byte, non i 48 di una tabella di relink</numerusform>
            <numerusform>i suoi record sono lunghi %n byte, non i 48 di una tabella di relink</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge accetta al massimo %n mod</numerusform>
            <numerusform>merge accetta al massimo %n mod</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>il file ha %n altro nome (collegamento fisico), che manterrebbe la vecchia tabella; --break-hard-links sostituisce solo questo nome</numerusform>
            <numerusform>il file ha altri %n nomi (collegamenti fisici), che manterrebbero la vecchia tabella; --break-hard-links sostituisce solo questo nome</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la riga ha %n cella, l&apos;intestazione %1</numerusform>
            <numerusform>la riga ha %n celle, l&apos;intestazione %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>il file di input è vuoto</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>l&apos;input non è né un contenitore compresso né un flusso zlib</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>l&apos;input finisce dentro la sua intestazione di contenitore da 16 byte</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>l&apos;intestazione dichiara una dimensione decompressa oltre il limite di 64 MiB</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>il flusso zlib è danneggiato</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>il flusso zlib finisce troppo presto</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>il flusso zlib è più lungo di quanto dice l&apos;intestazione</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>la lunghezza decompressa differisce dall&apos;intestazione</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>i dati decompressi superano il limite di 64 MiB</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>il file di input è troppo grande</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>impossibile leggere il file di input</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>impossibile rimuovere il vecchio file di output</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>impossibile scrivere il file di output</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>la compressione non è riuscita</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>il decompressore zlib non è riuscito</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>errore imprevisto</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>impossibile caricare i comandi dei suoni: %1</translation>
    </message>
</context>
</TS>
