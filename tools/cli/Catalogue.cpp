#include "Catalogue.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillmoor::cli {

namespace {

// To add a language: its code in MessageLanguages and its text in each
// entry, in the same place.
constexpr CatalogueEntry Catalogue[] = {
    {"Shows, exports, patches and compares relink tables: the game's compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.",
     {"Zeigt, exportiert, patcht und vergleicht Relink-Tabellen: den komprimierten Container des Spiels, einen bloßen zlib-Datenstrom oder eine entpackte Tabelle, jede in der Form zurückgeschrieben, in der sie gelesen wurde.",
      "Muestra, exporta, parchea y compara tablas de relink: el contenedor comprimido del juego, un flujo zlib simple o una tabla descomprimida, cada una escrita de nuevo en la forma en que se leyó.",
      "Affiche, exporte, corrige et compare des tables de relink : le conteneur compressé du jeu, un simple flux zlib ou une table décompressée, chacune réécrite sous la forme où elle a été lue.",
      "Mostra, esporta, corregge e confronta tabelle di relink: il contenitore compresso del gioco, un semplice flusso zlib o una tabella espansa, ciascuna riscritta nella forma in cui è stata letta.",
      "Pokazuje, eksportuje, łata i porównuje tabele relink: skompresowany kontener gry, sam strumień zlib lub rozpakowaną tabelę, każdą zapisując z powrotem w postaci, w jakiej została odczytana.",
      "Mostra, exporta, aplica patches e compara tabelas de relink: o contêiner compactado do jogo, um fluxo zlib simples ou uma tabela descompactada, cada uma gravada de volta na forma em que foi lida."}},
    {"Print the records as an aligned table.",
     {"Die Datensätze als ausgerichtete Tabelle ausgeben.",
      "Mostrar los registros como una tabla alineada.",
      "Afficher les enregistrements sous forme de table alignée.",
      "Stampa i record come tabella allineata.",
      "Wypisz rekordy jako wyrównaną tabelę.",
      "Mostrar os registros como uma tabela alinhada."}},
    {"the relink table file",
     {"die Relink-Tabellendatei",
      "el archivo de la tabla de relink",
      "le fichier de table de relink",
      "il file della tabella di relink",
      "plik tabeli relink",
      "o arquivo da tabela de relink"}},
    {"Write the table as CSV, on standard output by default.",
     {"Die Tabelle als CSV schreiben, standardmäßig auf die Standardausgabe.",
      "Escribir la tabla como CSV, en la salida estándar por defecto.",
      "Écrire la table en CSV, sur la sortie standard par défaut.",
      "Scrive la tabella come CSV, sull'output standard se non indicato altro.",
      "Zapisz tabelę jako CSV, domyślnie na standardowe wyjście.",
      "Gravar a tabela como CSV, na saída padrão por padrão."}},
    {"write the CSV into this file instead",
     {"die CSV stattdessen in diese Datei schreiben",
      "escribir el CSV en este archivo en su lugar",
      "écrire le CSV dans ce fichier à la place",
      "scrivi il CSV in questo file invece",
      "zapisz CSV zamiast tego do tego pliku",
      "gravar o CSV neste arquivo em vez disso"}},
    {"only the records that differ from ORIGINAL at the same position, and those beyond its count",
     {"nur die Datensätze, die an derselben Position von ORIGINAL abweichen, und die jenseits seiner Anzahl",
      "solo los registros que difieren de ORIGINAL en la misma posición, y los que pasan de su número",
      "seulement les enregistrements qui diffèrent d'ORIGINAL à la même position, et ceux au-delà de son nombre",
      "solo i record che differiscono da ORIGINAL nella stessa posizione, e quelli oltre il suo numero",
      "tylko rekordy różniące się od ORIGINAL na tej samej pozycji oraz te poza jego liczbą rekordów",
      "só os registros que diferem de ORIGINAL na mesma posição, e os que passam da sua contagem"}},
    {"Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.",
     {"Einen CSV-Patch auf jede FILE anwenden: Jede Datei wird gelesen und jede Zeile geprüft, bevor eine Datei ersetzt wird.",
      "Aplicar un parche CSV a cada FILE: se lee cada archivo y se comprueba cada fila antes de reemplazar ningún archivo.",
      "Appliquer un correctif CSV à chaque FILE : chaque fichier est lu et chaque ligne vérifiée avant qu'un fichier soit remplacé.",
      "Applica una patch CSV a ogni FILE: ogni file viene letto e ogni riga controllata prima che un file sia sostituito.",
      "Zastosuj łatkę CSV do każdego pliku FILE: każdy plik jest odczytywany, a każdy wiersz sprawdzany, zanim jakikolwiek plik zostanie zastąpiony.",
      "Aplicar um patch CSV a cada FILE: todo arquivo é lido e toda linha verificada antes que algum arquivo seja substituído."}},
    {"the CSV patch",
     {"der CSV-Patch",
      "el parche CSV",
      "le correctif CSV",
      "la patch CSV",
      "łatka CSV",
      "o patch CSV"}},
    {"the relink table files",
     {"die Relink-Tabellendateien",
      "los archivos de tablas de relink",
      "les fichiers de table de relink",
      "i file delle tabelle di relink",
      "pliki tabel relink",
      "os arquivos de tabelas de relink"}},
    {"print the changes and write nothing",
     {"die Änderungen ausgeben und nichts schreiben",
      "mostrar los cambios sin escribir nada",
      "afficher les modifications sans rien écrire",
      "stampa le modifiche senza scrivere nulla",
      "wypisz zmiany i niczego nie zapisuj",
      "mostrar as alterações e não gravar nada"}},
    {"replace a file that has other names (hard links) too; the other names keep the old table",
     {"auch eine Datei mit weiteren Namen (harten Links) ersetzen; die anderen Namen behalten die alte Tabelle",
      "reemplazar también un archivo que tiene otros nombres (enlaces duros); los demás nombres conservan la tabla anterior",
      "remplacer aussi un fichier qui a d'autres noms (liens physiques) ; les autres noms gardent l'ancienne table",
      "sostituisci anche un file che ha altri nomi (collegamenti fisici); gli altri nomi mantengono la vecchia tabella",
      "zastąp także plik mający inne nazwy (twarde dowiązania); pozostałe nazwy zachowają starą tabelę",
      "substituir também um arquivo que tem outros nomes (links físicos); os outros nomes mantêm a tabela antiga"}},
    {"Set one ID's values in each FILE, as a one-row patch would.",
     {"Die Werte einer ID in jeder FILE setzen, wie es ein einzeiliger Patch täte.",
      "Fijar los valores de un ID en cada FILE, como lo haría un parche de una fila.",
      "Fixer les valeurs d'un ID dans chaque FILE, comme le ferait un correctif d'une ligne.",
      "Imposta i valori di un ID in ogni FILE, come farebbe una patch di una riga.",
      "Ustaw wartości jednego ID w każdym pliku FILE, tak jak zrobiłaby to jednowierszowa łatka.",
      "Definir os valores de um ID em cada FILE, como faria um patch de uma linha."}},
    {"the team ID, 1 to 32767",
     {"die Team-ID, 1 bis 32767",
      "el ID del equipo, de 1 a 32767",
      "l'ID de l'équipe, de 1 à 32767",
      "l'ID della squadra, da 1 a 32767",
      "ID drużyny, od 1 do 32767",
      "o ID do time, de 1 a 32767"}},
    {"a number, or national, nationals or club",
     {"eine Zahl oder national, nationals bzw. club",
      "un número, o national, nationals o club",
      "un nombre, ou national, nationals ou club",
      "un numero, oppure national, nationals o club",
      "liczba albo national, nationals lub club",
      "um número, ou national, nationals ou club"}},
    {"the first sound's number",
     {"die Nummer des ersten Sounds",
      "el número del primer sonido",
      "le numéro du premier son",
      "il numero del primo suono",
      "numer pierwszego dźwięku",
      "o número do primeiro som"}},
    {"the second-name sound's number",
     {"die Nummer des Sounds des Zweitnamens",
      "el número del sonido del segundo nombre",
      "le numéro du son du second nom",
      "il numero del suono del secondo nome",
      "numer dźwięku drugiej nazwy",
      "o número do som do segundo nome"}},
    {"Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.",
     {"Die abweichenden Datensätze Feld für Feld ausgeben; Exitcode 0, wenn die Tabellen gleich sind, 1, wenn sie abweichen.",
      "Mostrar los registros que difieren, campo por campo; código de salida 0 si las tablas son iguales, 1 si difieren.",
      "Afficher les enregistrements qui diffèrent, champ par champ ; code de sortie 0 si les tables sont égales, 1 si elles diffèrent.",
      "Stampa i record che differiscono, campo per campo; codice di uscita 0 se le tabelle sono uguali, 1 se differiscono.",
      "Wypisz rekordy, które się różnią, pole po polu; kod wyjścia 0, gdy tabele są równe, 1, gdy się różnią.",
      "Mostrar os registros que diferem, campo a campo; código de saída 0 quando as tabelas são iguais, 1 quando diferem."}},
    {"the first relink table file",
     {"die erste Relink-Tabellendatei",
      "el primer archivo de tabla de relink",
      "le premier fichier de table de relink",
      "il primo file della tabella di relink",
      "pierwszy plik tabeli relink",
      "o primeiro arquivo de tabela de relink"}},
    {"the second relink table file",
     {"die zweite Relink-Tabellendatei",
      "el segundo archivo de tabla de relink",
      "le second fichier de table de relink",
      "il secondo file della tabella di relink",
      "drugi plik tabeli relink",
      "o segundo arquivo de tabela de relink"}},
    {"Print this help message and exit",
     {"Diese Hilfe ausgeben und beenden",
      "Mostrar esta ayuda y salir",
      "Afficher cette aide et quitter",
      "Stampa questo aiuto ed esci",
      "Wypisz tę pomoc i zakończ",
      "Mostrar esta ajuda e sair"}},
    {"Display program version information and exit",
     {"Versionsinformationen ausgeben und beenden",
      "Mostrar la versión del programa y salir",
      "Afficher la version du programme et quitter",
      "Mostra la versione del programma ed esci",
      "Wypisz informacje o wersji i zakończ",
      "Mostrar a versão do programa e sair"}},
    {"Usage",
     {"Aufruf",
      "Uso",
      "Utilisation",
      "Uso",
      "Użycie",
      "Uso"}},
    {"Options",
     {"Optionen",
      "Opciones",
      "Options",
      "Opzioni",
      "Opcje",
      "Opções"}},
    {"Positionals",
     {"Argumente",
      "Argumentos",
      "Arguments",
      "Argomenti",
      "Argumenty",
      "Argumentos"}},
    {"Subcommands",
     {"Unterbefehle",
      "Subcomandos",
      "Sous-commandes",
      "Sottocomandi",
      "Polecenia",
      "Subcomandos"}},
    {"REQUIRED",
     {"ERFORDERLICH",
      "OBLIGATORIO",
      "OBLIGATOIRE",
      "OBBLIGATORIO",
      "WYMAGANE",
      "OBRIGATÓRIO"}},
    {"no file was changed",
     {"keine Datei wurde geändert",
      "no se cambió ningún archivo",
      "aucun fichier n'a été modifié",
      "nessun file è stato modificato",
      "żaden plik nie został zmieniony",
      "nenhum arquivo foi alterado"}},
    {"replaced: %1; not replaced: %2",
     {"ersetzt: %1; nicht ersetzt: %2",
      "reemplazados: %1; no reemplazados: %2",
      "remplacés : %1 ; non remplacés : %2",
      "sostituiti: %1; non sostituiti: %2",
      "zastąpione: %1; niezastąpione: %2",
      "substituídos: %1; não substituídos: %2"}},
    {"not enough memory",
     {"nicht genug Speicher",
      "no hay memoria suficiente",
      "mémoire insuffisante",
      "memoria insufficiente",
      "za mało pamięci",
      "memória insuficiente"}},
    {"unexpected failure: %1",
     {"unerwarteter Fehler: %1",
      "fallo inesperado: %1",
      "échec inattendu : %1",
      "errore imprevisto: %1",
      "nieoczekiwany błąd: %1",
      "falha inesperada: %1"}},
    {"%1 (see quillmoor-cli --help)",
     {"%1 (siehe quillmoor-cli --help)",
      "%1 (consulte quillmoor-cli --help)",
      "%1 (voir quillmoor-cli --help)",
      "%1 (vedi quillmoor-cli --help)",
      "%1 (zobacz quillmoor-cli --help)",
      "%1 (veja quillmoor-cli --help)"}},
    {"the value is empty",
     {"der Wert ist leer",
      "el valor está vacío",
      "la valeur est vide",
      "il valore è vuoto",
      "wartość jest pusta",
      "o valor está vazio"}},
    {"unknown command \"%1\"; did you mean \"%2\"?",
     {"unbekannter Befehl „%1“; meinten Sie „%2“?",
      "comando desconocido «%1»; ¿quiso decir «%2»?",
      "commande inconnue « %1 » ; vouliez-vous dire « %2 » ?",
      "comando sconosciuto «%1»; forse intendevi «%2»?",
      "nieznane polecenie „%1”; czy chodziło o „%2”?",
      "comando desconhecido “%1”; você quis dizer “%2”?"}},
    {"unknown command \"%1\"; the commands are %2",
     {"unbekannter Befehl „%1“; die Befehle sind %2",
      "comando desconocido «%1»; los comandos son %2",
      "commande inconnue « %1 » ; les commandes sont %2",
      "comando sconosciuto «%1»; i comandi sono %2",
      "nieznane polecenie „%1”; polecenia to %2",
      "comando desconhecido “%1”; os comandos são %2"}},
    {"%1 and %2",
     {"%1 und %2",
      "%1 y %2",
      "%1 et %2",
      "%1 e %2",
      "%1 i %2",
      "%1 e %2"}},
    {"the file has 1 other name (hard links), which would keep the old table; --break-hard-links replaces this name only",
     {"die Datei hat 1 weiteren Namen (harten Link), der die alte Tabelle behielte; --break-hard-links ersetzt nur diesen Namen",
      "el archivo tiene 1 nombre más (enlace duro), que conservaría la tabla anterior; --break-hard-links reemplaza solo este nombre",
      "le fichier a 1 autre nom (lien physique), qui garderait l'ancienne table ; --break-hard-links ne remplace que ce nom",
      "il file ha 1 altro nome (collegamento fisico), che manterrebbe la vecchia tabella; --break-hard-links sostituisce solo questo nome",
      "plik ma 1 inną nazwę (twarde dowiązanie), która zachowałaby starą tabelę; --break-hard-links zastępuje tylko tę nazwę",
      "o arquivo tem mais 1 nome (link físico), que manteria a tabela antiga; --break-hard-links substitui só este nome"}},
    {"the file has %1 other names (hard links), which would keep the old table; --break-hard-links replaces this name only",
     {"die Datei hat %1 weitere Namen (harte Links), die die alte Tabelle behielten; --break-hard-links ersetzt nur diesen Namen",
      "el archivo tiene %1 nombres más (enlaces duros), que conservarían la tabla anterior; --break-hard-links reemplaza solo este nombre",
      "le fichier a %1 autres noms (liens physiques), qui garderaient l'ancienne table ; --break-hard-links ne remplace que ce nom",
      "il file ha altri %1 nomi (collegamenti fisici), che manterrebbero la vecchia tabella; --break-hard-links sostituisce solo questo nome",
      "plik ma inne nazwy (twarde dowiązania: %1), które zachowałyby starą tabelę; --break-hard-links zastępuje tylko tę nazwę",
      "o arquivo tem mais %1 nomes (links físicos), que manteriam a tabela antiga; --break-hard-links substitui só este nome"}},
    {"the link leads to no file: %1",
     {"der Link führt zu keiner Datei: %1",
      "el enlace no lleva a ningún archivo: %1",
      "le lien ne mène à aucun fichier : %1",
      "il collegamento non porta ad alcun file: %1",
      "dowiązanie nie prowadzi do żadnego pliku: %1",
      "o link não leva a nenhum arquivo: %1"}},
    {"the file is read-only",
     {"die Datei ist schreibgeschützt",
      "el archivo es de solo lectura",
      "le fichier est en lecture seule",
      "il file è di sola lettura",
      "plik jest tylko do odczytu",
      "o arquivo é somente leitura"}},
    {"its folder cannot be written to: %1",
     {"in ihren Ordner kann nicht geschrieben werden: %1",
      "no se puede escribir en su carpeta: %1",
      "son dossier n'est pas accessible en écriture : %1",
      "non si può scrivere nella sua cartella: %1",
      "nie można zapisywać w jego folderze: %1",
      "não é possível gravar na pasta dele: %1"}},
    {"its folder cannot be read: %1",
     {"ihr Ordner kann nicht gelesen werden: %1",
      "no se puede leer su carpeta: %1",
      "son dossier ne peut pas être lu : %1",
      "non si può leggere la sua cartella: %1",
      "nie można odczytać jego folderu: %1",
      "não é possível ler a pasta dele: %1"}},
    {"the file is mounted over its folder's disk, so a new file cannot be renamed over it",
     {"die Datei ist über den Datenträger ihres Ordners eingehängt, daher kann keine neue Datei über sie umbenannt werden",
      "el archivo está montado sobre el disco de su carpeta, así que no se puede renombrar un archivo nuevo sobre él",
      "le fichier est monté par-dessus le disque de son dossier, un nouveau fichier ne peut donc pas être renommé par-dessus",
      "il file è montato sopra il disco della sua cartella, quindi non si può rinominare un nuovo file sopra di esso",
      "plik jest zamontowany nad dyskiem swojego folderu, więc nie można nad nim przemianować nowego pliku",
      "o arquivo está montado sobre o disco da sua pasta, então um novo arquivo não pode ser renomeado sobre ele"}},
    {"it is a folder, not a file",
     {"es ist ein Ordner, keine Datei",
      "es una carpeta, no un archivo",
      "c'est un dossier, pas un fichier",
      "è una cartella, non un file",
      "to folder, a nie plik",
      "é uma pasta, não um arquivo"}},
    {"it is a named pipe, not a file",
     {"es ist eine benannte Pipe, keine Datei",
      "es una tubería con nombre, no un archivo",
      "c'est un tube nommé, pas un fichier",
      "è una pipe con nome, non un file",
      "to nazwany potok, a nie plik",
      "é um pipe nomeado, não um arquivo"}},
    {"it is a device, not a file",
     {"es ist ein Gerät, keine Datei",
      "es un dispositivo, no un archivo",
      "c'est un périphérique, pas un fichier",
      "è un dispositivo, non un file",
      "to urządzenie, a nie plik",
      "é um dispositivo, não um arquivo"}},
    {"it is a socket, not a file",
     {"es ist ein Socket, keine Datei",
      "es un socket, no un archivo",
      "c'est une socket, pas un fichier",
      "è un socket, non un file",
      "to gniazdo, a nie plik",
      "é um socket, não um arquivo"}},
    {"it is not a plain file",
     {"es ist keine gewöhnliche Datei",
      "no es un archivo normal",
      "ce n'est pas un fichier ordinaire",
      "non è un file normale",
      "to nie jest zwykły plik",
      "não é um arquivo comum"}},
    {"a quote inside a cell that does not start with one",
     {"ein Anführungszeichen in einer Zelle, die nicht mit einem beginnt",
      "unas comillas dentro de una celda que no empieza con ellas",
      "un guillemet dans une cellule qui ne commence pas par un guillemet",
      "una virgoletta dentro una cella che non inizia con una virgoletta",
      "cudzysłów w komórce, która nie zaczyna się od cudzysłowu",
      "aspas dentro de uma célula que não começa com aspas"}},
    {"a quoted cell is not closed",
     {"eine Zelle in Anführungszeichen ist nicht geschlossen",
      "una celda entre comillas no está cerrada",
      "une cellule entre guillemets n'est pas fermée",
      "una cella tra virgolette non è chiusa",
      "komórka w cudzysłowie nie jest zamknięta",
      "uma célula entre aspas não está fechada"}},
    {"text after the closing quote of a cell",
     {"Text nach dem schließenden Anführungszeichen einer Zelle",
      "texto después de las comillas de cierre de una celda",
      "du texte après le guillemet fermant d'une cellule",
      "testo dopo la virgoletta di chiusura di una cella",
      "tekst po zamykającym cudzysłowie komórki",
      "texto depois das aspas de fechamento de uma célula"}},
    {"the header names no id column",
     {"die Kopfzeile nennt keine Spalte id",
      "la cabecera no nombra ninguna columna id",
      "l'en-tête ne nomme aucune colonne id",
      "l'intestazione non nomina alcuna colonna id",
      "nagłówek nie zawiera kolumny id",
      "o cabeçalho não nomeia nenhuma coluna id"}},
    {"the row has no id",
     {"die Zeile hat keine id",
      "la fila no tiene id",
      "la ligne n'a pas d'id",
      "la riga non ha un id",
      "wiersz nie ma id",
      "a linha não tem id"}},
    {"the file is UTF-16 text that is cut or damaged; save it as UTF-8",
     {"die Datei ist UTF-16-Text, der abgeschnitten oder beschädigt ist; speichern Sie sie als UTF-8",
      "el archivo es texto UTF-16 cortado o dañado; guárdelo como UTF-8",
      "le fichier est un texte UTF-16 tronqué ou endommagé ; enregistrez-le en UTF-8",
      "il file è testo UTF-16 troncato o danneggiato; salvalo come UTF-8",
      "plik to tekst UTF-16, który jest ucięty lub uszkodzony; zapisz go jako UTF-8",
      "o arquivo é texto UTF-16 cortado ou danificado; salve-o como UTF-8"}},
    {"there is no header row",
     {"es gibt keine Kopfzeile",
      "no hay fila de cabecera",
      "il n'y a pas de ligne d'en-tête",
      "non c'è una riga di intestazione",
      "brak wiersza nagłówka",
      "não há linha de cabeçalho"}},
    {"The expanded file was not found.",
     {"Die entpackte Datei wurde nicht gefunden.",
      "No se encontró el archivo descomprimido.",
      "Le fichier décompressé est introuvable.",
      "Il file espanso non è stato trovato.",
      "Nie znaleziono rozpakowanego pliku.",
      "O arquivo descompactado não foi encontrado."}},
    {"The expanded file could not be opened.",
     {"Die entpackte Datei konnte nicht geöffnet werden.",
      "No se pudo abrir el archivo descomprimido.",
      "Le fichier décompressé n'a pas pu être ouvert.",
      "Non è stato possibile aprire il file espanso.",
      "Nie udało się otworzyć rozpakowanego pliku.",
      "Não foi possível abrir o arquivo descompactado."}},
    {"This is not a relink table: its first signature is not 1.",
     {"Dies ist keine Relink-Tabelle: Ihre erste Signatur ist nicht 1.",
      "No es una tabla de relink: su primera firma no es 1.",
      "Ce n'est pas une table de relink : sa première signature n'est pas 1.",
      "Non è una tabella di relink: la sua prima firma non è 1.",
      "To nie jest tabela relink: jej pierwsza sygnatura nie wynosi 1.",
      "Esta não é uma tabela de relink: sua primeira assinatura não é 1."}},
    {"This is not a relink table: its second signature is not 8.",
     {"Dies ist keine Relink-Tabelle: Ihre zweite Signatur ist nicht 8.",
      "No es una tabla de relink: su segunda firma no es 8.",
      "Ce n'est pas une table de relink : sa deuxième signature n'est pas 8.",
      "Non è una tabella di relink: la sua seconda firma non è 8.",
      "To nie jest tabela relink: jej druga sygnatura nie wynosi 8.",
      "Esta não é uma tabela de relink: sua segunda assinatura não é 8."}},
    {"This is not a relink table: its data offset is not 32.",
     {"Dies ist keine Relink-Tabelle: Ihr Datenoffset ist nicht 32.",
      "No es una tabla de relink: su desplazamiento de datos no es 32.",
      "Ce n'est pas une table de relink : son décalage des données n'est pas 32.",
      "Non è una tabella di relink: il suo offset dei dati non è 32.",
      "To nie jest tabela relink: jej przesunięcie danych nie wynosi 32.",
      "Esta não é uma tabela de relink: seu deslocamento de dados não é 32."}},
    {"This is not a relink table: its third signature is not -16.",
     {"Dies ist keine Relink-Tabelle: Ihre dritte Signatur ist nicht -16.",
      "No es una tabla de relink: su tercera firma no es -16.",
      "Ce n'est pas une table de relink : sa troisième signature n'est pas -16.",
      "Non è una tabella di relink: la sua terza firma non è -16.",
      "To nie jest tabela relink: jej trzecia sygnatura nie wynosi -16.",
      "Esta não é uma tabela de relink: sua terceira assinatura não é -16."}},
    {"This is not a relink table: a reserved header field is not 0.",
     {"Dies ist keine Relink-Tabelle: Ein reserviertes Kopffeld ist nicht 0.",
      "No es una tabla de relink: un campo reservado de la cabecera no es 0.",
      "Ce n'est pas une table de relink : un champ réservé de l'en-tête n'est pas 0.",
      "Non è una tabella di relink: un campo riservato dell'intestazione non è 0.",
      "To nie jest tabela relink: zarezerwowane pole nagłówka nie wynosi 0.",
      "Esta não é uma tabela de relink: um campo reservado do cabeçalho não é 0."}},
    {"This is not a relink table: its record count is not positive.",
     {"Dies ist keine Relink-Tabelle: Ihre Datensatzanzahl ist nicht positiv.",
      "No es una tabla de relink: su número de registros no es positivo.",
      "Ce n'est pas une table de relink : son nombre d'enregistrements n'est pas positif.",
      "Non è una tabella di relink: il suo numero di record non è positivo.",
      "To nie jest tabela relink: jej liczba rekordów nie jest dodatnia.",
      "Esta não é uma tabela de relink: sua contagem de registros não é positiva."}},
    {"This is not a relink table: its data size is not positive.",
     {"Dies ist keine Relink-Tabelle: Ihre Datengröße ist nicht positiv.",
      "No es una tabla de relink: su tamaño de datos no es positivo.",
      "Ce n'est pas une table de relink : sa taille de données n'est pas positive.",
      "Non è una tabella di relink: la sua dimensione dei dati non è positiva.",
      "To nie jest tabela relink: jej rozmiar danych nie jest dodatni.",
      "Esta não é uma tabela de relink: seu tamanho de dados não é positivo."}},
    {"The relink table holds no records.",
     {"Die Relink-Tabelle enthält keine Datensätze.",
      "La tabla de relink no contiene registros.",
      "La table de relink ne contient aucun enregistrement.",
      "La tabella di relink non contiene record.",
      "Tabela relink nie zawiera żadnych rekordów.",
      "A tabela de relink não contém registros."}},
    {"The relink table is incomplete: the file ends before its last record.",
     {"Die Relink-Tabelle ist unvollständig: Die Datei endet vor ihrem letzten Datensatz.",
      "La tabla de relink está incompleta: el archivo termina antes de su último registro.",
      "La table de relink est incomplète : le fichier se termine avant son dernier enregistrement.",
      "La tabella di relink è incompleta: il file finisce prima del suo ultimo record.",
      "Tabela relink jest niekompletna: plik kończy się przed jej ostatnim rekordem.",
      "A tabela de relink está incompleta: o arquivo termina antes do seu último registro."}},
    {"The relink table could not be read.",
     {"Die Relink-Tabelle konnte nicht gelesen werden.",
      "No se pudo leer la tabla de relink.",
      "La table de relink n'a pas pu être lue.",
      "Non è stato possibile leggere la tabella di relink.",
      "Nie udało się odczytać tabeli relink.",
      "Não foi possível ler a tabela de relink."}},
};

std::size_t &languageIndex()
{
    static std::size_t index = MessageLanguages.size();
    return index;
}

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return result;
}

// "de_AT.UTF-8@euro" and "de-AT" as "de"; "pt_BR" and "pt" as "pt_BR".
std::string shippedOf(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    const std::string language = lower(name.substr(0, name.find_first_of("_-")));
    if (language == "pt")
        return "pt_BR";
    for (const std::string_view shipped : MessageLanguages) {
        if (shipped == language)
            return language;
    }
    return "en";
}

} // namespace

std::string chooseLanguage(std::initializer_list<std::string_view> settings)
{
    for (const std::string_view setting : settings) {
        if (setting.empty())
            continue;
        // A list such as LANGUAGE's: the first shipped one, unless English
        // comes before it.
        std::string_view rest = setting;
        while (!rest.empty()) {
            const std::string_view name = rest.substr(0, rest.find(':'));
            rest = name.size() < rest.size() ? rest.substr(name.size() + 1) : std::string_view();
            const std::string language = lower(name.substr(0, name.find_first_of("_-.@")));
            if (language == "en" || language == "c" || language == "posix")
                return "en";
            if (const std::string shipped = shippedOf(name); shipped != "en")
                return shipped;
        }
        return "en";
    }
    return "en";
}

std::string environmentLanguage()
{
#ifdef _WIN32
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN: return "de";
    case LANG_SPANISH: return "es";
    case LANG_FRENCH: return "fr";
    case LANG_ITALIAN: return "it";
    case LANG_POLISH: return "pl";
    case LANG_PORTUGUESE: return "pt_BR";
    default: return "en";
    }
#else
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    return chooseLanguage({variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
#endif
}

void setMessageLanguage(std::string_view language)
{
    languageIndex() = std::size_t(std::find(MessageLanguages.begin(), MessageLanguages.end(), language)
                                  - MessageLanguages.begin());
}

std::string_view tr(std::string_view english)
{
    const std::size_t index = languageIndex();
    if (index >= MessageLanguages.size())
        return english;
    for (const CatalogueEntry &entry : Catalogue) {
        if (entry.english == english)
            return entry.translations[index];
    }
    return english;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t argument = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            result += *(arguments.begin() + argument);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

const CatalogueEntry *catalogueBegin()
{
    return std::begin(Catalogue);
}

const CatalogueEntry *catalogueEnd()
{
    return std::end(Catalogue);
}

} // namespace quillmoor::cli
